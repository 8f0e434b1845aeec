/*
 * Turns each TServiceAct into a fake-service script and pairs it with the ending a client should
 * see. ServiceCases holds one row per act, ServiceCase looks a row up, ServiceScript builds the
 * lambda that TFakeService runs for each connection, and TScriptedService joins them into a port
 * to connect to. The timing scripts scale with the exchange's TimeOutMs, and each act's byte
 * counts must agree with the texts its row expects.
 */
#include "ServiceScripts.h"

#include <cerrno>
#include <stdexcept>

namespace {

// A receive buffer small enough that a client's large frame has to wait.
constexpr int SmallReceiveBuffer = 2048;
// Large enough to fill SmallReceiveBuffer and the kernel's buffers behind it,
// small enough to fit a frame.
constexpr int LargeMessagePadding = 65000;

// Texts the client must produce word for word; rows that end the same way share them.
const QString Reset = QStringLiteral("10054:Connection reset by peer");
const QString NothingCame = QStringLiteral("Incomplete Reply: 0 of 16 bytes; the service may have received the URL");
const QString NoReplyInTime = QStringLiteral("Reply Timed out; the service may have received the URL");

} // namespace

TFakeService::TScript ReplyScript(const QByteArray &Reply, int DelayMs, int RequestSize)
{
    return [=](TServiceConnection &Connection) {
        // The default -1 reads the request by its own frame lengths, so the script needs no
        // exchange to size it.
        if (RequestSize < 0)
            Connection.ReadFrames();
        else
            Connection.ReadExactly(RequestSize);
        Connection.Pause(DelayMs);
        Connection.Send(Reply);
        // The service holds the connection until the client closes, so the client is the side that
        // ends it.
        Connection.WaitForClientClose();
    };
}

const QList<TServiceCase> &ServiceCases()
{
    using A = TServiceAct;
    // A service that closes without reading turns the request still in flight
    // into a reset; the client sees the close or the reset first.
    static const QList<TServiceCase> Cases = {
        {A::Refused, "refused", {QStringLiteral("Connection Failed")}, TEnds::Promptly, false},
        {A::CloseAtOnce, "accepted and closed at once", {NothingCame, Reset}, TEnds::Promptly, false},
        {A::CloseAfterName, "closed after the first frame", {NothingCame, Reset}, TEnds::Promptly, false},
        {A::CloseBeforeReply, "closed without a byte of reply", {NothingCame}},
        {A::ShortReply, "short reply, then closed",
            {QStringLiteral("Incomplete Reply: 5 of 16 bytes; the service may have received the URL")}},
        {A::AllButLastByte, "15 bytes, then closed",
            {QStringLiteral("Incomplete Reply: 15 of 16 bytes; the service may have received the URL")}},
        {A::ResetBeforeReply, "reset before the reply", {Reset}},
        {A::ResetDuringReply, "reset during the reply", {Reset}},
        {A::ResetAfterReply, "reset after the reply", {}},
        {A::Reply, "reply", {}},
        {A::ReplyAndMore, "reply longer than a reply", {}},
        {A::HugeReply, "1 MiB of reply", {}},
        {A::TrickleInTime, "reply trickled within the time-out", {}, TEnds::WithinTimeOut},
        {A::TricklePastTimeOut, "reply trickled past the time-out", {NoReplyInTime}, TEnds::AtTimeOut},
        {A::ReplyLate, "reply late, within the time-out", {}, TEnds::WithinTimeOut},
        {A::NeverReply, "never replies", {NoReplyInTime}, TEnds::AtTimeOut},
        // The time-out ends the waiting write as a time-out, not as a cancel.
        {A::StopReading, "stops reading during a large frame", {QStringLiteral("Send Timed out")}, TEnds::AtTimeOut,
            false, true},
        // The client has its reply and does not wait for the service to close.
        {A::SlowClose, "slow close after the reply", {}},
    };
    return Cases;
}

const TServiceCase &ServiceCase(TServiceAct Act)
{
    for (const TServiceCase &Case : ServiceCases()) {
        if (Case.Act == Act)
            return Case;
    }
    // Reaching here means an act was added to the enum without its row.
    throw std::logic_error("a service act without its row in ServiceCases");
}

QStringList TServiceCase::Messages() const
{
    // Only a refused connect has a reason of the system's; the other acts end
    // in texts of the client's own.
    if (Act != TServiceAct::Refused)
        return Errors;
    // Each error gets the errno of a refused connect appended, as in the header's example.
    QStringList Result;
    for (const QString &Error : Errors)
        Result << Error + QStringLiteral(" (%1:Connection refused)").arg(ECONNREFUSED);
    return Result;
}

TExchange TServiceCase::For(const QByteArray &FromName, const QByteArray &Message, int TimeOutMs) const
{
    // Only cases flagged LargeMessage grow: a 27-byte message becomes 65027 bytes, whose frame
    // length takes five digits.
    return {FromName, LargeMessage ? Message + QByteArray(LargeMessagePadding, 'x') : Message, TimeOutMs};
}

TFakeService::TScript ServiceScript(TServiceAct Act, const TExchange &Exchange)
{
    // Sizes are taken now and captured by value; with the default exchange the name frame is 6
    // bytes and the whole request 37.
    const int RequestSize = int(Exchange.Request().size());
    const int NameFrameSize = int(Wire::Frame(Exchange.Name).size());
    const int TimeOut = Exchange.TimeOutMs;
    switch (Act) {
    case TServiceAct::Refused:
    case TServiceAct::CloseAtOnce:
        // TScriptedService builds no service for Refused, so there this script only runs for
        // CloseAtOnce.
        return [](TServiceConnection &Connection) { Connection.Close(); };
    case TServiceAct::CloseAfterName:
        return [=](TServiceConnection &Connection) {
            Connection.ReadExactly(NameFrameSize);
            Connection.Close();
        };
    case TServiceAct::StopReading:
        // Pauses twice the time-out, 6000 ms for 3000, and never reads, so a large write stays
        // stuck against the small receive buffer.
        return [=](TServiceConnection &Connection) { Connection.Pause(2 * TimeOut); };
    default:
        break;
    }
    // Every other act reads the whole request first, then acts; the lambda keeps Act and picks its
    // branch when it runs.
    return [=](TServiceConnection &Connection) {
        Connection.ReadExactly(RequestSize);
        switch (Act) {
        case TServiceAct::CloseBeforeReply:
            Connection.Close();
            break;
        case TServiceAct::ShortReply:
            Connection.Send("SHORT");
            Connection.Close();
            break;
        case TServiceAct::AllButLastByte:
            // chopped(1) drops the last byte, leaving the 15 of 16 that the row expects.
            Connection.Send(Wire::Reply.chopped(1));
            Connection.Close();
            break;
        case TServiceAct::ResetBeforeReply:
            Connection.Reset();
            break;
        case TServiceAct::ResetDuringReply:
            Connection.Send("HALF");
            // The pause lets the four bytes leave before the reset.
            Connection.Pause(50);
            Connection.Reset();
            break;
        case TServiceAct::ResetAfterReply:
            Connection.Send(Wire::Reply);
            // The row lists no error: the whole reply arrives 200 ms ahead of the reset.
            Connection.Pause(200);
            Connection.Reset();
            break;
        case TServiceAct::Reply:
            Connection.Send(Wire::Reply);
            Connection.WaitForClientClose();
            break;
        case TServiceAct::ReplyAndMore:
            Connection.Send(Wire::Reply + "AND MORE BYTES THAT NOBODY READS");
            Connection.WaitForClientClose();
            break;
        case TServiceAct::HugeReply:
            // Padding of 1 MiB minus the reply size makes the whole send exactly 1048576 bytes.
            Connection.Send(Wire::Reply + QByteArray(1024 * 1024 - TMsgClient::ReplySize, 'z'));
            Connection.WaitForClientClose();
            break;
        case TServiceAct::TrickleInTime:
            // At 3000 ms a byte goes every 75 ms, so the 16 bytes take about 1200 ms, inside the
            // time-out.
            Connection.Trickle(Wire::Reply, TimeOut / 40);
            Connection.WaitForClientClose();
            break;
        case TServiceAct::TricklePastTimeOut:
            // At 3000 ms a byte every 300 ms needs about 4800 ms for all 16, past the time-out;
            // Trickle keeps sending until the client leaves.
            Connection.Trickle(Wire::Reply, TimeOut / 10);
            break;
        case TServiceAct::ReplyLate:
            Connection.Pause(TimeOut / 2);
            Connection.Send(Wire::Reply);
            Connection.WaitForClientClose();
            break;
        case TServiceAct::NeverReply:
            Connection.WaitForClientClose();
            break;
        case TServiceAct::SlowClose:
            Connection.Send(Wire::Reply);
            // Holds the connection 2000 ms for a 3000 ms time-out without waiting for the client
            // to close.
            Connection.Pause(2 * TimeOut / 3);
            break;
        case TServiceAct::Refused:
        case TServiceAct::CloseAtOnce:
        case TServiceAct::CloseAfterName:
        case TServiceAct::StopReading:
            // Acts handled by the first switch never reach this lambda; listing them keeps every
            // enum value named.
            break;
        }
    };
}

TScriptedService::TScriptedService(TServiceAct Act, const TExchange &Exchange)
{
    // Refused needs a port with nothing on it, so no fake service is made and Service() returns
    // null.
    if (Act == TServiceAct::Refused) {
        m_port = UnusedLoopbackPort();
        return;
    }
    // Only large-message acts get the small receive buffer; 0 leaves the others' buffers as they
    // are.
    m_service = std::make_unique<TFakeService>(
        ServiceScript(Act, Exchange), ServiceCase(Act).LargeMessage ? SmallReceiveBuffer : 0);
    m_port = m_service->Port();
}
