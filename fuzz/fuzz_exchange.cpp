// The frame encoder against a plain model, and the reply reader against any
// bytes a peer may send, however it cuts them and however it ends: the whole
// reply, or the failure that says how much of it came.
#include "Errors.h"
#include "FakeService.h"
#include "MsgClient.h"
#include "Wire.h"

#include <QCoreApplication>

#include <fuzzer/FuzzedDataProvider.h>

#include <cstdlib>
#include <mutex>

namespace {

const QString Name = QStringLiteral("pw");
const QString Message = QStringLiteral("http://example.org/");
const int RequestSize = int(Wire::Request(Name.toUtf8(), Message.toUtf8()).size());

struct TPeerPlan
{
    QByteArray Reply;
    int Chunk = 1;
    bool Reset = false;
};

std::mutex PlanMutex;
TPeerPlan Plan;

TFakeService &Peer()
{
    static TFakeService Service([](TServiceConnection &Connection) {
        TPeerPlan Current;
        {
            std::lock_guard<std::mutex> Lock(PlanMutex);
            Current = Plan;
        }
        Connection.ReadExactly(RequestSize, 2000);
        for (qsizetype At = 0; At < Current.Reply.size(); At += Current.Chunk) {
            if (!Connection.Send(Current.Reply.mid(At, Current.Chunk)))
                break;
        }
        if (Current.Reset)
            Connection.Reset();
        else
            Connection.Close();
    });
    Service.Forget();
    return Service;
}

void CheckFrame(const QString &Text)
{
    QByteArray Buffer;
    try {
        const QByteArray Frame = TMsgClient::EncodeFrame(Text, Buffer).toByteArray();
        if (Frame != Wire::Frame(Text.toLocal8Bit()))
            std::abort();
    } catch (const ERangeError &) {
        if (Text.size() <= TMsgClient::MaxFrameSize)
            std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *Argc, char ***Argv)
{
    static QCoreApplication Application(*Argc, *Argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *Data, std::size_t Size)
{
    FuzzedDataProvider Input(Data, Size);
    const int Chunk = Input.ConsumeIntegralInRange<int>(1, 32);
    const bool Reset = Input.ConsumeBool();
    const std::string Bytes = Input.ConsumeRemainingBytesAsString();
    const QByteArray Reply(Bytes.data(), static_cast<qsizetype>(Bytes.size()));

    CheckFrame(QString::fromUtf8(Reply));

    {
        std::lock_guard<std::mutex> Lock(PlanMutex);
        Plan = {Reply, Chunk, Reset};
    }
    TMsgClient Client;
    Client.SetHost(QStringLiteral("127.0.0.1"));
    Client.SetPort(Peer().Port());
    Client.SetTimeOut(2000);
    Client.SetFromName(Name);
    const bool Whole = Reply.size() >= TMsgClient::ReplySize;
    try {
        const QString Got = Client.Post(Message);
        if (!Whole || Got != QString::fromLocal8Bit(Reply.left(TMsgClient::ReplySize)))
            std::abort();
    } catch (const ESockError &Error) {
        // A peer that resets may end the exchange before the reply is whole; one
        // that closes early leaves it short, by exactly the bytes it did not send.
        const QString Short =
            QStringLiteral("Incomplete Reply: %1 of 16 bytes; the service may have received the URL").arg(Reply.size());
        const bool AsExpected = Reset ? Error.Message() == QLatin1String("10054:Connection reset by peer")
                                      : !Whole && Error.Message() == Short;
        if (!AsExpected)
            std::abort();
    }
    return 0;
}
