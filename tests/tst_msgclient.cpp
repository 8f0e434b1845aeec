/*
 * Exercises TMsgClient and its base TSockTransport end to end against in-process fake services,
 * fake resolvers and listeners whose accept queue is full, all on the loopback interface. Each
 * test builds a client with MakeClient, sets host, port, time-out, resolver and handlers, and only
 * then calls Post or Connect. PostCatching and ConnectCatching turn any Exception into a TOutcome
 * of strings, so the tests can compare the message and the exception class. Single-shot timers run
 * inside the client's own waits, which keep the event loop turning. Through them the tests cancel,
 * abort, nest loops or start a second exchange mid-wait. Table-driven rows (CancelCases,
 * NestedLoopCases) live in static lists that the _data slots index by position.
 */
#include "FakeResolver.h"
#include "FakeService.h"
#include "MsgClient.h"
#include "ServiceScripts.h"
#include "SockErrors.h"
#include "Waiting.h"
#include "Wire.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QTest>
#include <QTimer>

#include <cerrno>
#include <memory>

#include <fcntl.h>
#include <sys/resource.h>
#include <unistd.h>

namespace {

// Result of one call as plain strings: the reply on success, or the exception's message and class
// name on failure. Unset fields stay empty, so tests compare them with QString().
struct TOutcome
{
    QString Reply;
    QString Error;
    QString ErrorClass;
};

// Catches only Exception and what derives from it, so a test can check the message and class
// without a try block. Anything else still propagates and fails the test.
TOutcome PostCatching(TMsgClient &Client, const QString &Message)
{
    try {
        return {Client.Post(Message), {}, {}};
    } catch (const Exception &Error) {
        return {{}, Error.Message(), QString::fromLatin1(Error.ClassName())};
    }
}

// On success all three fields stay empty, which lets a test write ConnectCatching(...).Error ==
// QString().
TOutcome ConnectCatching(TMsgClient &Client)
{
    try {
        Client.Connect();
        return {};
    } catch (const Exception &Error) {
        return {{}, Error.Message(), QString::fromLatin1(Error.ClassName())};
    }
}

// A service that answers the one exchange of Name and Message with Wire::Reply.
TFakeService::TScript Answering(const QByteArray &Name, const QByteArray &Message, int DelayMs = 0)
{
    // Passes ReplyScript the byte length of the request Wire::Request builds for Name and Message,
    // together with the answer and its delay.
    return ReplyScript(Wire::Reply, DelayMs, int(Wire::Request(Name, Message).size()));
}

// The text every successful Post in these tests is compared against.
const QString Reply = QString::fromLatin1(Wire::Reply);

// The numeric host needs no lookup unless a test replaces it and sets a resolver. The 2000 ms
// default bounds any wait that goes wrong.
std::unique_ptr<TMsgClient> MakeClient(int Port, int TimeOut = 2000)
{
    auto Client = std::make_unique<TMsgClient>();
    Client->SetHost(QStringLiteral("127.0.0.1"));
    Client->SetPort(Port);
    Client->SetTimeOut(TimeOut);
    return Client;
}

} // namespace

class TestMsgClient : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initialValues();
    void scopeInAnAddressStaysText();
    void frameEncoding_data();
    void frameEncoding();
    void socketErrorText_data();
    void socketErrorText();
    void everyDescribedCodeHasItsText();
    void exchange_data();
    void exchange();
    void oversizedMessageFrameIsNotSent();
    void nulInAFrameIsRefusedBeforeConnecting_data();
    void nulInAFrameIsRefusedBeforeConnecting();
    void connectFailures_data();
    void connectFailures();
    void connectThatNeverCompletesTimesOut();
    void failedLookup_data();
    void failedLookup();
    void lookupTakesFirstIpv4Address();
    void lookupThatHangsTimesOut();
    void cancelEndsEachWait_data();
    void cancelEndsEachWait();
    void hostNameFromHostsFileIsLookedUp();
    void portOutsideItsRangeIsRefused_data();
    void portOutsideItsRangeIsRefused();
    void connectWithoutAPortLooksNothingUp();
    void eventsAcrossOneExchange();
    void statusTextsFollowReportLevel_data();
    void statusTextsFollowReportLevel();
    void disconnectOfNeverConnectedSocketFiresOnDisconnect();
    void destructionFiresNoDisconnect();
    void peerCloseWhileIdleDisconnects();
    void alreadyConnected();
    void abortDuringReplyWait();
    void stalledWrite_data();
    void stalledWrite();
    void waitThatEndedInTimeSurvivesNestedLoop_data();
    void waitThatEndedInTimeSurvivesNestedLoop();
    void operationInsideAWaitLeavesTheOuterItsTimeOut();
    void creationWithoutDescriptorsSaysWhy();
    void readReturnsWhatArrivedBeforeClose();
    void replyKeepsALeadingByteOrderMark();
    void numericHostOtherThanDottedQuadIsRefused_data();
    void numericHostOtherThanDottedQuadIsRefused();
    void timerKeepsFiringDuringReplyWait();
    void replyWaitWithoutTimeOutIsUnbounded();
    void errorInConnectHandlerReachesCaller();
};

// A fresh client has no host and a time-out of 0. Later tests rely on a time-out of 0 meaning an
// unbounded wait, not an immediate one.
void TestMsgClient::initialValues()
{
    TMsgClient Client;
    QCOMPARE(Client.Port(), 6711);
    QCOMPARE(Client.Host(), QString());
    QCOMPARE(Client.TimeOut(), 0);
    QCOMPARE(Client.ReportLevel(), 0);
    QCOMPARE(Client.FromName(), QString());
    QVERIFY(!Client.Connected());
}

// A frame is the byte length in decimal, padded with zeros to four digits, then the bytes. The
// length counts UTF-8 bytes, so ä (2) plus 日 (3) gives 0005. From 10000 on, the length simply
// takes five digits.
void TestMsgClient::frameEncoding_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("frame");
    QTest::newRow("empty") << QString() << QByteArray("0000");
    QTest::newRow("short") << "abc" << QByteArray("0003abc");
    QTest::newRow("bytes, not characters") << QStringLiteral("\u00e4\u65e5") << QByteArray("0005\xc3\xa4\xe6\x97\xa5");
    QTest::newRow("9999") << QString(9999, QLatin1Char('x')) << "9999" + QByteArray(9999, 'x');
    QTest::newRow("10000, five digits") << QString(10000, QLatin1Char('x')) << "10000" + QByteArray(10000, 'x');
    QTest::newRow("65530") << QString(65530, QLatin1Char('x')) << "65530" + QByteArray(65530, 'x');
    QTest::newRow("NUL travels") << QString::fromLatin1("a\0b", 3) << QByteArray("0003a\0b", 7);
}

void TestMsgClient::frameEncoding()
{
    QFETCH(QString, text);
    QFETCH(QByteArray, frame);
    // A buffer that already held a longer frame must not leak into a shorter one.
    QByteArray Buffer(100000, '#');
    // Calling twice with the same buffer checks that a reused buffer gives an identical frame. The
    // empty buffer checks the frame is built from nothing too.
    QCOMPARE(TMsgClient::EncodeFrame(text, Buffer).toByteArray(), frame);
    QCOMPARE(TMsgClient::EncodeFrame(text, Buffer).toByteArray(), frame);
    QByteArray Empty;
    QCOMPARE(TMsgClient::EncodeFrame(text, Empty).toByteArray(), frame);
}

// Known codes read "code:description". Codes without a description, whether inside the described
// range or far from it, read "Unknown Error No. code".
void TestMsgClient::socketErrorText_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("text");
    QTest::newRow("refused") << 10061 << "10061:Connection refused";
    QTest::newRow("abort") << 10053 << "10053:Software caused connection abort";
    QTest::newRow("reset") << 10054 << "10054:Connection reset by peer";
    QTest::newRow("not connected") << 10057 << "10057:Socket is not connected";
    QTest::newRow("timed out") << 10060 << "10060:Connection timed out";
    QTest::newRow("no route") << 10065 << "10065:No route to Host";
    QTest::newRow("host not found") << 11001 << "11001:Host not found";
    QTest::newRow("no description") << 10072 << "Unknown Error No. 10072";
    QTest::newRow("far off") << 12345 << "Unknown Error No. 12345";
}

void TestMsgClient::socketErrorText()
{
    QFETCH(int, code);
    QFETCH(QString, text);
    QCOMPARE(SockErrors::ErrorText(code), text);
}

void TestMsgClient::everyDescribedCodeHasItsText()
{
    // 13 scattered codes plus the 37 codes from 10035 to 10071 give the 50 checked below.
    QList<int> Codes = {10004, 10009, 10013, 10014, 10022, 10024, 10091, 10092, 10093, 11001, 11002, 11003, 11004};
    for (int Code = 10035; Code <= 10071; ++Code)
        Codes.append(Code);
    QCOMPARE(Codes.size(), 50);
    for (int Code : Codes) {
        const QString Text = SockErrors::ErrorText(Code);
        // A five-digit code and its colon take 6 characters, so a size above 7 demands at least
        // two characters of description after them.
        QVERIFY2(Text.startsWith(QString::number(Code) + QLatin1Char(':')) && Text.size() > 7, qPrintable(Text));
    }
    // This platform's errors reach the user under the socket error codes.
    QCOMPARE(SockErrors::FromErrno(ECONNREFUSED), 10061);
    QCOMPARE(SockErrors::FromErrno(ECONNRESET), 10054);
    QCOMPARE(SockErrors::FromErrno(EHOSTUNREACH), 10065);
    // EAGAIN maps to the transport's own WouldBlock constant rather than to a fixed number here.
    QCOMPARE(SockErrors::FromErrno(EAGAIN), SockErrors::WouldBlock);
}

// The sizes sit on both sides of the four-to-five-digit frame length boundary and at the largest
// message a frame can carry.
void TestMsgClient::exchange_data()
{
    QTest::addColumn<QString>("fromName");
    QTest::addColumn<QString>("message");
    QTest::addColumn<TServiceAct>("act");

    const QString Url = QStringLiteral("http://example.org/file.zip");
    QTest::newRow("normal reply") << "secret" << Url << TServiceAct::Reply;
    QTest::newRow("empty sender name") << "" << Url << TServiceAct::Reply;
    QTest::newRow("9999-byte message") << "pw" << QString(9999, QLatin1Char('a')) << TServiceAct::Reply;
    QTest::newRow("10000-byte message") << "pw" << QString(10000, QLatin1Char('a')) << TServiceAct::Reply;
    QTest::newRow("65535-byte frame") << "pw" << QString(Wire::LargestMessage, QLatin1Char('a')) << TServiceAct::Reply;
    QTest::newRow("non-ASCII") << QStringLiteral("pässwörd") << QStringLiteral("http://例え.jp/ü")
                               << TServiceAct::Reply;
    // Every way a service may treat the exchange. A refused connect has a test
    // of its own, with the events around it.
    for (const TServiceCase &Case : ServiceCases()) {
        // Every other service act becomes a row of its own, named after its case.
        if (Case.Act != TServiceAct::Refused)
            QTest::newRow(Case.Name) << "pw" << Url << Case.Act;
    }
}

void TestMsgClient::exchange()
{
    QFETCH(QString, fromName);
    QFETCH(QString, message);
    QFETCH(TServiceAct, act);
    // The case descriptor decides below whether an error is expected, when the exchange ends and
    // whether the service took the whole request.
    const TServiceCase &Case = ServiceCase(act);

    const TExchange Exchange = Case.For(fromName.toUtf8(), message.toUtf8(), 400);
    TScriptedService Service(act, Exchange);
    auto Client = MakeClient(Service.Port(), Exchange.TimeOutMs);
    Client->SetFromName(fromName);

    QElapsedTimer Clock;
    Clock.start();
    const TOutcome Outcome = PostCatching(*Client, QString::fromUtf8(Exchange.Message));
    const qint64 Elapsed = Clock.elapsed();

    // With no errors listed the exchange must succeed. Otherwise the error may be any of the
    // case's messages, and it must be an ESockError.
    if (Case.Errors.isEmpty()) {
        QCOMPARE(Outcome.Error, QString());
        QCOMPARE(Outcome.Reply, Reply);
    } else {
        QVERIFY2(Case.Messages().contains(Outcome.Error), qPrintable(Outcome.Error));
        QCOMPARE(Outcome.Reply, QString());
        QCOMPARE(Outcome.ErrorClass, QStringLiteral("ESockError"));
    }
    // Cases that end at the time-out must take at least the time-out less 20 ms of timer slack,
    // and must finish well before 3000 ms.
    if (Case.Ends == TEnds::AtTimeOut)
        QVERIFY2(Elapsed >= Exchange.TimeOutMs - 20 && Elapsed < 3000, qPrintable(QString::number(Elapsed)));
    // Each Post opens and closes its own connection, so the client is disconnected after success
    // and failure alike.
    QVERIFY(!Client->Connected());
    QVERIFY(Service.Service()->WaitForFinished(1));
    const QByteArray Request = Exchange.Request();
    const QByteArray Received = Service.Service()->Requests().at(0);
    // When the service took the whole request, what it received begins with it. Otherwise it
    // stopped early, and what it got must be a prefix of the request.
    if (Case.TakesRequest)
        QCOMPARE(Received.left(Request.size()), Request);
    else
        QVERIFY(Request.startsWith(Received));
}

// A message one byte past LargestMessage cannot be framed. The check runs after connecting and
// after the name frame, so the service still sees "0002pw". Post's cleanup fires one disconnect.
void TestMsgClient::oversizedMessageFrameIsNotSent()
{
    TFakeService Service([](TServiceConnection &Connection) { Connection.WaitForClientClose(3000); });
    auto Client = MakeClient(Service.Port());
    Client->SetFromName(QStringLiteral("pw"));
    int Disconnects = 0;
    Client->OnDisconnect = [&](QObject *) { ++Disconnects; };

    const TOutcome Outcome = PostCatching(*Client, QString(Wire::LargestMessage + 1, QLatin1Char('a')));
    QCOMPARE(Outcome.Error, QStringLiteral("Range check error"));
    QCOMPARE(Outcome.ErrorClass, QStringLiteral("ERangeError"));
    QCOMPARE(Disconnects, 1);
    QVERIFY(Service.WaitForFinished(1));
    // The name frame written before stays written; nothing of the message went out.
    QCOMPARE(Service.Requests().at(0), QByteArray("0002pw"));
}

// NUL checks run before any connection. The name is checked first, so a NUL in both is reported as
// a password error. A message that is both too long and holds a NUL gets the NUL error, so that
// check precedes the length check.
void TestMsgClient::nulInAFrameIsRefusedBeforeConnecting_data()
{
    QTest::addColumn<QString>("fromName");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("error");

    const QString Nul(QChar::Null);
    const QString InUrl = QStringLiteral("URL cannot hold a NUL character; nothing was sent");
    const QString InPassword = QStringLiteral("Password cannot hold a NUL character; nothing was sent");
    QTest::newRow("in the URL") << "pw"
                                << "http://a/" + Nul + "b" << InUrl;
    QTest::newRow("a URL of one NUL") << "pw" << Nul << InUrl;
    QTest::newRow("in the password") << "p" + Nul + "w"
                                     << "http://a/" << InPassword;
    QTest::newRow("at the end of the password") << "pw" + Nul << "http://a/" << InPassword;
    QTest::newRow("in both: the first frame is named") << Nul << Nul << InPassword;
    // Too long for a frame too, which is found only after connecting.
    QTest::newRow("in a URL too long for a frame")
        << "pw" << QString(Wire::LargestMessage + 1, QLatin1Char('a')) + Nul << InUrl;
}

void TestMsgClient::nulInAFrameIsRefusedBeforeConnecting()
{
    QFETCH(QString, fromName);
    QFETCH(QString, message);
    QFETCH(QString, error);

    TFakeService Service(ReplyScript());
    auto Client = MakeClient(Service.Port());
    Client->SetFromName(fromName);
    bool Connected = false;
    Client->OnConnect = [&](QObject *) { Connected = true; };
    const TOutcome Outcome = PostCatching(*Client, message);
    QCOMPARE(Outcome.Error, error);
    QCOMPARE(Outcome.ErrorClass, QStringLiteral("ESockError"));
    QVERIFY(!Connected);
    // No accepted connection proves the refusal came before connecting, not after.
    QCOMPARE(Service.Accepted(), 0);
    // The next exchange, without the NUL, goes through as usual.
    Client->SetFromName(QStringLiteral("pw"));
    QCOMPARE(PostCatching(*Client, QStringLiteral("http://a/")).Reply, Reply);
    // Waits for the service to settle before its accept count is read.
    QVERIFY(Service.WaitForIdle());
    QCOMPARE(Service.Accepted(), 1);
}

void TestMsgClient::connectFailures_data()
{
    QTest::addColumn<QString>("host");
    // -1 selects the system resolver; any other value is a TFakeResolver mode.
    QTest::addColumn<int>("resolver"); // -1: the system's
    QTest::addColumn<QString>("error");
    const QString Refused = ServiceCase(TServiceAct::Refused).Messages().at(0);
    QTest::newRow("refused") << "127.0.0.1" << -1 << Refused;
    QTest::newRow("refused after lookup") << "service.test" << int(TFakeResolver::Succeed) << Refused;
}

void TestMsgClient::connectFailures()
{
    QFETCH(QString, host);
    QFETCH(int, resolver);
    QFETCH(QString, error);

    // Nothing listens on an unused loopback port, so the connect is refused at once.
    auto Client = MakeClient(UnusedLoopbackPort());
    Client->SetHost(host);
    if (resolver >= 0)
        Client->SetResolver(
            std::make_shared<TFakeResolver>(TFakeResolver::TMode(resolver), QStringList{QStringLiteral("127.0.0.1")}));
    QStringList Events;
    Client->OnConnectionFailed = [&](QObject *) { Events << QStringLiteral("failed"); };
    Client->OnConnect = [&](QObject *) { Events << QStringLiteral("connect"); };
    QElapsedTimer Clock;
    Clock.start();
    try {
        Client->Post(QStringLiteral("x"));
        QFAIL("Post succeeded");
    } catch (const ESockError &Error) {
        Events << Error.Message();
    }
    // OnConnectionFailed fires before the exception reaches the caller, and OnConnect never fires.
    QCOMPARE(Events, QStringList({QStringLiteral("failed"), error}));
    // A refusal must arrive quickly, not at the 2000 ms time-out.
    QVERIFY(Clock.elapsed() < 1000);
}

void TestMsgClient::connectThatNeverCompletesTimesOut()
{
    // The listener's full accept queue leaves the client's connect pending. Ready reports whether
    // that could be arranged on this machine.
    TBlackholeListener Blackhole;
    VARNELLO_REQUIRE_FULL_ACCEPT_QUEUE(Blackhole.Ready());
    auto Client = MakeClient(Blackhole.Port(), 300);
    int Failed = 0;
    Client->OnConnectionFailed = [&](QObject *) { ++Failed; };
    QElapsedTimer Clock;
    Clock.start();
    const TOutcome Outcome = PostCatching(*Client, QStringLiteral("x"));
    QCOMPARE(Outcome.Error, QStringLiteral("Connection Timed out"));
    // The 300 ms time-out with 20 ms of slack below and a wide bound above.
    QVERIFY2(Clock.elapsed() >= 280 && Clock.elapsed() < 2000, qPrintable(QString::number(Clock.elapsed())));
    QCOMPARE(Failed, 1);
}

// When the OnInvalidHost handler sets Handled, the client looks the name up once more (two
// lookups); otherwise it gives up after one. The handler runs once in both rows.
void TestMsgClient::failedLookup_data()
{
    QTest::addColumn<bool>("handled");
    QTest::addColumn<int>("lookups");
    QTest::newRow("handled: looked up once more") << true << 2;
    QTest::newRow("not handled") << false << 1;
}

void TestMsgClient::failedLookup()
{
    QFETCH(bool, handled);
    QFETCH(int, lookups);
    auto Resolver = std::make_shared<TFakeResolver>(TFakeResolver::Fail);
    auto Client = MakeClient(UnusedLoopbackPort());
    Client->SetHost(QStringLiteral("no-such-host.test"));
    Client->SetResolver(Resolver);
    int Calls = 0;
    Client->OnInvalidHost = [&](bool &Handled) {
        ++Calls;
        if (handled)
            Handled = true;
    };
    const TOutcome Outcome = PostCatching(*Client, QStringLiteral("x"));
    QCOMPARE(Outcome.Error, QStringLiteral("Null Remote Address"));
    QCOMPARE(Calls, 1);
    // Resolver->Names records each name the fake was asked for, so its length counts the lookups.
    QCOMPARE(Resolver->Names, QStringList(lookups, QStringLiteral("no-such-host.test")));
}

void TestMsgClient::lookupTakesFirstIpv4Address()
{
    TFakeService Service(Answering("a", "b"));
    auto Client = MakeClient(Service.Port());
    Client->SetHost(QStringLiteral("service.test"));
    Client->SetResolver(std::make_shared<TFakeResolver>(TFakeResolver::Succeed,
        QStringList{QStringLiteral("::1"), QStringLiteral("127.0.0.1"), QStringLiteral("127.0.0.2")}));
    int Resolved = 0;
    Client->OnHostResolved = [&](QObject *) { ++Resolved; };
    Client->SetFromName(QStringLiteral("a"));
    QCOMPARE(PostCatching(*Client, QStringLiteral("b")).Reply, Reply);
    QCOMPARE(Resolved, 1);
    // A name with IPv6 addresses only: tst_ipv6.
}

// A hanging resolver never answers. The 250 ms time-out ends the lookup, stops the resolver once
// and never reports an invalid host, since nothing failed.
void TestMsgClient::lookupThatHangsTimesOut()
{
    auto Resolver = std::make_shared<TFakeResolver>(TFakeResolver::Hang);
    auto Client = MakeClient(UnusedLoopbackPort(), 250);
    Client->SetHost(QStringLiteral("slow.test"));
    Client->SetResolver(Resolver);
    int InvalidHost = 0;
    Client->OnInvalidHost = [&](bool &) { ++InvalidHost; };
    QElapsedTimer Clock;
    Clock.start();
    QCOMPARE(PostCatching(*Client, QStringLiteral("x")).Error, QStringLiteral("Host Lookup Timed Out"));
    QVERIFY(Clock.elapsed() >= 230 && Clock.elapsed() < 2000);
    QCOMPARE(InvalidHost, 0);
    QCOMPARE(Resolver->Stops, 1);
}

namespace {

// What keeps a client in one of its waits for as long as a test needs.
struct TStage
{
    // Whichever of these a case creates lives until the test ends, keeping the wait open.
    std::unique_ptr<TFakeService> Service;
    std::unique_ptr<TBlackholeListener> Blackhole;
    // Stays "x" unless the write case needs a message large enough to stall.
    QString Message = QStringLiteral("x");
};

struct TCancelCase
{
    const char *Name;
    // The wait Client->Waiting() must report when the cancel fires at 100 ms.
    TSockTransport::TWaitKind Wait;
    // Points the client at what keeps it in Wait; false where this machine cannot.
    bool (*Arrange)(TMsgClient &Client, TStage &Stage);
    // Waits on the network end in ESockError; waits on the written or read stream end in
    // EAbortError, as in abortDuringReplyWait.
    QString Error;
    QString ErrorClass;
};

// Built once and shared by the _data slot and the test, which pass only the row's index between
// them.
const QList<TCancelCase> &CancelCases()
{
    using W = TSockTransport::TWaitKind;
    static const QList<TCancelCase> Cases = {
        {"lookup", W::Lookup,
            [](TMsgClient &Client, TStage &) {
                Client.SetHost(QStringLiteral("slow.test"));
                Client.SetResolver(std::make_shared<TFakeResolver>(TFakeResolver::Hang));
                return true;
            },
            QStringLiteral("Host Lookup Canceled"), QStringLiteral("ESockError")},
        {"connect", W::Connect,
            [](TMsgClient &Client, TStage &Stage) {
                Stage.Blackhole = std::make_unique<TBlackholeListener>();
                Client.SetPort(Stage.Blackhole->Port());
                // Returns Ready, so the test stops where the accept queue cannot be filled.
                return Stage.Blackhole->Ready();
            },
            QStringLiteral("Connection Canceled"), QStringLiteral("ESockError")},
        // A service that never reads, and a message far larger than its buffers.
        {"write", W::Write,
            [](TMsgClient &Client, TStage &Stage) {
                // Pause keeps the service from reading for 3000 ms, far beyond the 100 ms cancel.
                Stage.Service = std::make_unique<TFakeService>(
                    [](TServiceConnection &Connection) { Connection.Pause(3000); }, 2048);
                Client.SetPort(Stage.Service->Port());
                Stage.Message = QString(Wire::LargestMessage, QLatin1Char('u'));
                return true;
            },
            QStringLiteral("Socket send aborted"), QStringLiteral("EAbortError")},
        {"read", W::Read,
            [](TMsgClient &Client, TStage &Stage) {
                // The script expects the empty name and "x", matching Stage's default message.
                Stage.Service = std::make_unique<TFakeService>(ServiceScript(TServiceAct::NeverReply, {"", "x"}));
                Client.SetPort(Stage.Service->Port());
                return true;
            },
            QStringLiteral("Socket send aborted"), QStringLiteral("EAbortError")},
    };
    return Cases;
}

} // namespace

void TestMsgClient::cancelEndsEachWait_data()
{
    QTest::addColumn<int>("index");
    // Rows carry only an index; the name comes from the case.
    for (int Index = 0; Index < CancelCases().size(); ++Index)
        QTest::newRow(CancelCases().at(Index).Name) << Index;
}

// Without a time-out, only the cancel can end the wait.
void TestMsgClient::cancelEndsEachWait()
{
    QFETCH(int, index);
    const TCancelCase &Case = CancelCases().at(index);
    TStage Stage;
    // Time-out 0 makes the wait unbounded, so a passing row proves the cancel ended it.
    auto Client = MakeClient(UnusedLoopbackPort(), 0);
    const bool Arranged = Case.Arrange(*Client, Stage);
    VARNELLO_REQUIRE_FULL_ACCEPT_QUEUE(Arranged);
    TSockTransport::TWaitKind CanceledIn = TSockTransport::TWaitKind::None;
    // The timer runs inside Post's wait. It reads Waiting before Cancel, so the test can check
    // which wait was live when canceled.
    QTimer::singleShot(100, Client.get(), [&] {
        CanceledIn = Client->Waiting();
        Client->Cancel();
    });
    const TOutcome Outcome = PostCatching(*Client, Stage.Message);
    QVERIFY(CanceledIn == Case.Wait);
    QCOMPARE(Outcome.Error, Case.Error);
    QCOMPARE(Outcome.ErrorClass, Case.ErrorClass);
    // After the cancel no wait is left recorded and no connection stays open.
    QCOMPARE(Client->Waiting(), TSockTransport::TWaitKind::None);
    QVERIFY(!Client->Connected());
}

// No fake resolver is set, so the system resolves localhost.
void TestMsgClient::hostNameFromHostsFileIsLookedUp()
{
    TFakeService Service(Answering("", "abcd"));
    auto Client = MakeClient(Service.Port());
    Client->SetHost(QStringLiteral("localhost"));
    // localhost may resolve to ::1 first; the first IPv4 address is the one used.
    const TOutcome Outcome = PostCatching(*Client, QStringLiteral("abcd"));
    QCOMPARE(Outcome.Error, QString());
    QCOMPARE(Outcome.Reply, Reply);
}

void TestMsgClient::portOutsideItsRangeIsRefused_data()
{
    QTest::addColumn<qint64>("port");
    // true where SetPort accepts the value, false where it must raise.
    QTest::addColumn<bool>("taken");

    // Each refused row would reach port 4464 if the value were cut to 16 bits.
    QTest::newRow("0") << qint64(0) << false;
    QTest::newRow("1") << qint64(1) << true;
    QTest::newRow("65535") << qint64(65535) << true;
    QTest::newRow("65536") << qint64(65536) << false;
    QTest::newRow("70000, 4464 in 16 bits") << qint64(70000) << false;
    QTest::newRow("-61072, 4464 in 16 bits") << qint64(-61072) << false;
    QTest::newRow("-1") << qint64(-1) << false;
    QTest::newRow("2147483647") << qint64(2147483647) << false;
}

void TestMsgClient::portOutsideItsRangeIsRefused()
{
    QFETCH(qint64, port);
    QFETCH(bool, taken);

    // The trap listens on 4464 if it can. If the system gave another port, the rows cannot show a
    // truncation landing there, so the test is skipped.
    TFakeService Trap(Answering("", "abcde"), 0, 4464);
    if (Trap.Port() != 4464)
        QSKIP("port 4464 is taken on this machine");
    auto Client = MakeClient(Trap.Port());
    QString Error;
    try {
        Client->SetPort(int(port));
    } catch (const ESockError &Raised) {
        Error = Raised.Message();
    }
    // Accepted ports replace the old one; the test ends there without an exchange.
    if (taken) {
        QCOMPARE(Error, QString());
        QCOMPARE(Client->Port(), int(port));
        return;
    }
    QCOMPARE(Error, QStringLiteral("Invalid port %1: a port is a number from 1 to 65535").arg(port));
    // The port set before stays: the next exchange goes where it went before.
    QCOMPARE(Client->Port(), Trap.Port());
    QCOMPARE(PostCatching(*Client, QStringLiteral("abcde")).Reply, Reply);
    QVERIFY(Trap.WaitForIdle());
    // Exactly one request shows the refused value sent nothing anywhere near the trap.
    QCOMPARE(Trap.Requests(), std::vector<QByteArray>({Wire::Request("", "abcde")}));
}

void TestMsgClient::connectWithoutAPortLooksNothingUp()
{
    // A plain transport has no port until one is set; Connect refuses it before
    // the lookup, as it refuses a numeric host of another form.
    TSockTransport Transport;
    // The resolver would succeed, so an empty Names list proves the port check came first.
    auto Resolver = std::make_shared<TFakeResolver>(TFakeResolver::Succeed, QStringList{QStringLiteral("127.0.0.1")});
    Transport.SetResolver(Resolver);
    Transport.SetHost(QStringLiteral("service.test"));
    Transport.SetTimeOut(2000);
    QString Error;
    try {
        Transport.Connect();
    } catch (const ESockError &Raised) {
        Error = Raised.Message();
    }
    QCOMPARE(Error, QStringLiteral("Invalid port 0: a port is a number from 1 to 65535"));
    QCOMPARE(Resolver->Names, QStringList());
    // A refused Connect leaves the transport in its fresh state.
    QCOMPARE(Transport.State(), TSockTransport::TState::Fresh);
}

// Disconnect on a client that never connected still fires OnDisconnect. Then Post fires connect,
// sent and disconnect, in that order, and nothing between.
void TestMsgClient::eventsAcrossOneExchange()
{
    TFakeService Service(Answering("", "abcde"));
    auto Client = MakeClient(Service.Port());
    QStringList Events;
    Client->OnConnect = [&](QObject *Sender) {
        // Handlers get the client itself as their sender.
        QCOMPARE(Sender, Client.get());
        Events << QStringLiteral("connect");
    };
    Client->OnDisconnect = [&](QObject *) { Events << QStringLiteral("disconnect"); };
    Client->OnMessageSent = [&](QObject *) { Events << QStringLiteral("sent"); };
    Client->OnStatus = [&](QObject *, const QString &Text) { Events << Text; }; // ReportLevel 0: silent
    Client->Disconnect();
    QCOMPARE(Client->Post(QStringLiteral("abcde")), Reply);
    QCOMPARE(Events,
        QStringList({QStringLiteral("disconnect"), QStringLiteral("connect"), QStringLiteral("sent"),
            QStringLiteral("disconnect")}));
}

// Level 1 reports only connection changes; level 8 reports every step. "Sent 6 bytes" is the frame
// "0002pw", "Sent 9 bytes" is "0005abcde", and 16 bytes is the reply size.
void TestMsgClient::statusTextsFollowReportLevel_data()
{
    QTest::addColumn<int>("level");
    QTest::addColumn<QStringList>("texts");
    QTest::newRow("0: none") << 0 << QStringList();
    QTest::newRow("1: connection") << 1 << QStringList({QStringLiteral("Connected"), QStringLiteral("Disconnected")});
    QTest::newRow("8: everything") << 8
                                   << QStringList({QStringLiteral("Resolving service.test"),
                                          QStringLiteral("Connecting to 127.0.0.1:PORT"), QStringLiteral("Connected"),
                                          QStringLiteral("Sent 6 bytes"), QStringLiteral("Sent 9 bytes"),
                                          QStringLiteral("Received 16 bytes"), QStringLiteral("Disconnected")});
}

void TestMsgClient::statusTextsFollowReportLevel()
{
    QFETCH(int, level);
    QFETCH(QStringList, texts);
    TFakeService Service(Answering("pw", "abcde"));
    auto Client = MakeClient(Service.Port());
    Client->SetHost(QStringLiteral("service.test"));
    Client->SetResolver(
        std::make_shared<TFakeResolver>(TFakeResolver::Succeed, QStringList{QStringLiteral("127.0.0.1")}));
    Client->SetFromName(QStringLiteral("pw"));
    Client->SetReportLevel(level);
    QStringList Seen;
    Client->OnStatus = [&](QObject *, const QString &Text) { Seen << Text; };
    QCOMPARE(Client->Post(QStringLiteral("abcde")), Reply);
    // The service's port is known only at run time, so the placeholder is filled in here.
    for (QString &Text : texts)
        Text.replace(QLatin1String("PORT"), QString::number(Service.Port()));
    QCOMPARE(Seen, texts);
}

// Each call fires its own event, even with no connection to close: two calls, two events.
void TestMsgClient::disconnectOfNeverConnectedSocketFiresOnDisconnect()
{
    TMsgClient Client;
    int Disconnects = 0;
    Client.OnDisconnect = [&](QObject *) { ++Disconnects; };
    Client.Disconnect();
    Client.Disconnect();
    QCOMPARE(Disconnects, 2);
}

// The destructor closes the connection silently; the service still sees the close.
void TestMsgClient::destructionFiresNoDisconnect()
{
    TFakeService Service([](TServiceConnection &Connection) { Connection.WaitForClientClose(3000); });
    int Disconnects = 0;
    {
        auto Client = MakeClient(Service.Port());
        Client->OnDisconnect = [&](QObject *) { ++Disconnects; };
        Client->Connect();
        QVERIFY(Client->Connected());
    }
    QCOMPARE(Disconnects, 0);
    // The connection was closed all the same.
    QVERIFY(Service.WaitForFinished(1));
}

// The service closes at once. The client notices while idle because qWaitFor keeps the event loop
// running.
void TestMsgClient::peerCloseWhileIdleDisconnects()
{
    TFakeService Service([](TServiceConnection &Connection) { Connection.Close(); });
    auto Client = MakeClient(Service.Port());
    int Disconnects = 0;
    Client->OnDisconnect = [&](QObject *) { ++Disconnects; };
    Client->Connect();
    QVERIFY(QTest::qWaitFor([&] { return Disconnects == 1; }, 3000));
    QVERIFY(!Client->Connected());
    // The fresh socket is ready for the next exchange.
    QCOMPARE(ConnectCatching(*Client).Error, QString());
}

// A second Connect raises and leaves the first connection up.
void TestMsgClient::alreadyConnected()
{
    TFakeService Service([](TServiceConnection &Connection) { Connection.WaitForClientClose(3000); });
    auto Client = MakeClient(Service.Port());
    Client->Connect();
    const TOutcome Outcome = ConnectCatching(*Client);
    QCOMPARE(Outcome.Error, QStringLiteral("Already connected"));
    QCOMPARE(Outcome.ErrorClass, QStringLiteral("ESockError"));
    QVERIFY(Client->Connected());
}

// With no time-out the read wait would last for ever; the abort at 100 ms ends it.
void TestMsgClient::abortDuringReplyWait()
{
    TFakeService Service(ServiceScript(TServiceAct::NeverReply, {"", "abcde"}));
    auto Client = MakeClient(Service.Port(), 0);
    int Disconnects = 0;
    Client->OnDisconnect = [&](QObject *) { ++Disconnects; };
    QTimer::singleShot(100, Client.get(), [&] { Client->Abort(); });
    const TOutcome Outcome = PostCatching(*Client, QStringLiteral("abcde"));
    QCOMPARE(Outcome.Error, QStringLiteral("Socket send aborted"));
    QCOMPARE(Outcome.ErrorClass, QStringLiteral("EAbortError"));
    // Counts both the disconnect from Abort and the one from Post's cleanup.
    QCOMPARE(Disconnects, 2); // Abort's own, then Post's closing one
    QVERIFY(!Client->Connected());
}

void TestMsgClient::stalledWrite_data()
{
    // The same stall is run through TMsgClient and through a bare TSockTransport.
    QTest::addColumn<bool>("plainTransport");
    QTest::addColumn<bool>("cancel");
    QTest::addColumn<QString>("error");
    QTest::addColumn<QString>("errorClass");
    QTest::newRow("message client, time-out") << false << false << "Send Timed out"
                                              << "ESockError";
    QTest::newRow("plain transport, time-out") << true << false << "Send Timed out"
                                               << "ESockError";
    QTest::newRow("message client, cancel") << false << true << "Socket send aborted"
                                            << "EAbortError";
    QTest::newRow("plain transport, cancel") << true << true << "Socket send aborted"
                                             << "EAbortError";
}

void TestMsgClient::stalledWrite()
{
    QFETCH(bool, plainTransport);
    QFETCH(bool, cancel);
    QFETCH(QString, error);
    QFETCH(QString, errorClass);

    // The service takes the connection and never reads: large frames fill the
    // small buffers and the write has to wait.
    TFakeService Service([](TServiceConnection &Connection) { Connection.Pause(3000); }, 2048);
    std::unique_ptr<TSockTransport> Transport;
    if (plainTransport)
        Transport = std::make_unique<TSockTransport>();
    else
        Transport = std::make_unique<TMsgClient>();
    Transport->SetHost(QStringLiteral("127.0.0.1"));
    Transport->SetPort(Service.Port());
    // Cancel rows run without a time-out, so only the cancel at 300 ms can end the write.
    Transport->SetTimeOut(cancel ? 0 : 300);
    if (cancel)
        QTimer::singleShot(300, Transport.get(), [&] { Transport->Cancel(); });
    // A 10 ms ticker must keep firing while the write waits; over at least 300 ms it should tick
    // at least 10 times.
    int Ticks = 0;
    QTimer Ticker;
    QObject::connect(&Ticker, &QTimer::timeout, [&] { ++Ticks; });
    Ticker.start(10);
    QElapsedTimer Clock;
    Clock.start();
    // CPU time is measured to catch a wait that spins: it must stay under half the wall time.
    const std::clock_t CpuBefore = std::clock();
    // Many frames in a row, as one exchange cannot exceed the largest frame.
    TOutcome Outcome;
    Transport->Connect();
    try {
        // 100 frames of MaxFrameSize bytes each, far more than the 2048-byte buffers hold, so some
        // write must wait.
        for (int Frame = 0; Frame < 100; ++Frame)
            Transport->Write(QByteArray(TMsgClient::MaxFrameSize, 'u'));
    } catch (const Exception &Error) {
        Outcome = {{}, Error.Message(), QString::fromLatin1(Error.ClassName())};
    }
    const double CpuMs = 1000.0 * double(std::clock() - CpuBefore) / CLOCKS_PER_SEC;
    QCOMPARE(Outcome.Error, error);
    QCOMPARE(Outcome.ErrorClass, errorClass);
    QVERIFY(Clock.elapsed() < 3000);
    QVERIFY2(Ticks >= 10, qPrintable(QString::number(Ticks)));
    // Only a gross spin is caught here; timing itself is the benchmarks' business.
    QVERIFY2(CpuMs < 0.5 * double(Clock.elapsed()), qPrintable(QString::number(CpuMs)));
}

namespace {

// What the client waits for while the nested loop runs.
enum class TTarget {
    Lookup,       // the fake resolver's answer, EventMs after it was asked
    ServiceReply, // the reply, EventMs after the request
    Connect,      // a connect left pending by a full accept queue, let in at 100 ms
    Refused,      // the same connect, refused at 100 ms
};

// Every row has the same shape: the nested loop starts at 50 ms, before what
// the wait is for has come; that comes at EventMs, within TimeOutMs; and the
// nested loop lasts NestedMs, so that it ends after the time-out has fired.
// For the connect rows the kernel decides EventMs: a connect left pending
// completes, or is refused, when its SYN is sent again, about a second after
// the first.
struct TNestedLoopCase
{
    const char *Name;
    TTarget Target;
    int EventMs;
    int TimeOutMs;
    int NestedMs;
    // What Post (or Connect, for the connect rows) ends with: none, or the error.
    QString Error;
};

// Lookup row: the loop starts at 50 ms, the answer comes at 200 ms within the 400 ms time-out, and
// the loop ends at 50 + 900 = 950 ms. Connect rows: about 1000 ms against 1600 ms, and the loop
// ends at 2350 ms.
const QList<TNestedLoopCase> &NestedLoopCases()
{
    static const QList<TNestedLoopCase> Cases = {
        {"lookup", TTarget::Lookup, 200, 400, 900, {}},
        {"reply", TTarget::ServiceReply, 200, 400, 900, {}},
        {"connect", TTarget::Connect, 1000, 1600, 2300, {}},
        // The user must read the refusal, not a time-out.
        {"connect refused", TTarget::Refused, 1000, 1600, 2300, ServiceCase(TServiceAct::Refused).Messages().at(0)},
    };
    return Cases;
}

} // namespace

// Another handler runs a nested event loop (a message box, say) from before the
// time-out until after it. What the wait is for arrives in time, but the wait
// itself only resumes when that loop ends: it must still count.
void TestMsgClient::waitThatEndedInTimeSurvivesNestedLoop_data()
{
    QTest::addColumn<int>("index");
    for (int Index = 0; Index < NestedLoopCases().size(); ++Index)
        QTest::newRow(NestedLoopCases().at(Index).Name) << Index;
}

void TestMsgClient::waitThatEndedInTimeSurvivesNestedLoop()
{
    QFETCH(int, index);
    const TNestedLoopCase &Case = NestedLoopCases().at(index);
    // Guards the shape every row promises before any timing is relied on.
    QVERIFY(Case.EventMs < Case.TimeOutMs && 50 + Case.NestedMs > Case.TimeOutMs);
    const bool ConnectStage = Case.Target == TTarget::Connect || Case.Target == TTarget::Refused;

    TFakeService Service(Answering("", "abcde", Case.Target == TTarget::ServiceReply ? Case.EventMs : 0));
    TBlackholeListener Blackhole;
    // The blackhole matters only for the connect rows; the others go on whatever Ready says.
    VARNELLO_REQUIRE_FULL_ACCEPT_QUEUE(!ConnectStage || Blackhole.Ready());
    auto Client = MakeClient(ConnectStage ? Blackhole.Port() : Service.Port(), Case.TimeOutMs);
    if (Case.Target == TTarget::Lookup) {
        Client->SetHost(QStringLiteral("service.test"));
        Client->SetResolver(std::make_shared<TFakeResolver>(
            TFakeResolver::Succeed, QStringList{QStringLiteral("127.0.0.1")}, Case.EventMs));
    }
    bool NestedRan = false;
    // Fires at 50 ms inside the client's wait and holds it there for NestedMs.
    QTimer::singleShot(50, Client.get(), [&] {
        if (ConnectStage) {
            // At 100 ms the pending connect is either refused or let in.
            QTimer::singleShot(50, Client.get(), [&] {
                if (Case.Target == TTarget::Refused)
                    Blackhole.Close();
                else
                    Blackhole.Open();
            });
        }
        QEventLoop Nested;
        QTimer::singleShot(Case.NestedMs, &Nested, &QEventLoop::quit);
        Nested.exec();
        NestedRan = true;
    });

    if (ConnectStage) {
        // Connect rows stop after Connect: success leaves the client connected, the refusal leaves
        // it unconnected.
        QCOMPARE(ConnectCatching(*Client).Error, Case.Error);
        QVERIFY(NestedRan);
        QCOMPARE(Client->Connected(), Case.Error.isEmpty());
        return;
    }
    const TOutcome Outcome = PostCatching(*Client, QStringLiteral("abcde"));
    QVERIFY(NestedRan);
    QCOMPARE(Outcome.Error, Case.Error);
    // The event came in time, so the reply counts even though the wait resumed after its time-out.
    QCOMPARE(Outcome.Reply, Reply);
}

// A handler starts a whole exchange of the same client while its lookup waits
// (on a lookup that never answers). That exchange runs to its end first; the
// lookup then still ends at its own time-out, which kept counting meanwhile.
void TestMsgClient::operationInsideAWaitLeavesTheOuterItsTimeOut()
{
    // At 50 ms a handler runs a full Post on the same client from inside the outer lookup wait. It
    // switches to a numeric host, so the inner exchange needs no lookup.
    TFakeService Service(Answering("", "inner"));
    auto Client = MakeClient(Service.Port(), 400);
    Client->SetHost(QStringLiteral("slow.test"));
    Client->SetResolver(std::make_shared<TFakeResolver>(TFakeResolver::Hang));
    TOutcome Inner;
    QTimer::singleShot(50, Client.get(), [&] {
        Client->SetHost(QStringLiteral("127.0.0.1"));
        Inner = PostCatching(*Client, QStringLiteral("inner"));
    });
    // Only a bound for this test: a lookup that had lost its time-out would wait for ever.
    QTimer::singleShot(4000, Client.get(), [&] { Client->Cancel(); });
    QElapsedTimer Clock;
    Clock.start();
    const TOutcome Outer = ConnectCatching(*Client);
    QCOMPARE(Inner.Error, QString());
    QCOMPARE(Inner.Reply, Reply);
    QCOMPARE(Outer.Error, QStringLiteral("Host Lookup Timed Out"));
    // The outer lookup still times out near 400 ms, so the inner exchange neither reset nor
    // consumed its time-out.
    QVERIFY2(Clock.elapsed() >= 380 && Clock.elapsed() < 3000, qPrintable(QString::number(Clock.elapsed())));
    QCOMPARE(Client->Waiting(), TSockTransport::TWaitKind::None);
}

// With no descriptor to be had, the client cannot be made, and says why.
void TestMsgClient::creationWithoutDescriptorsSaysWhy()
{
    // Saved so the limit can be put back.
    rlimit Before{};
    QVERIFY(::getrlimit(RLIMIT_NOFILE, &Before) == 0);
    // Every descriptor number below the limit is taken: the next one is the lowest free.
    const int LowestFree = ::open("/dev/null", O_RDONLY | O_CLOEXEC);
    QVERIFY(LowestFree >= 0);
    ::close(LowestFree);
    rlimit Tight = Before;
    // With the soft limit at the lowest free number, no new descriptor can be opened.
    Tight.rlim_cur = rlim_t(LowestFree);
    QVERIFY(::setrlimit(RLIMIT_NOFILE, &Tight) == 0);
    TOutcome Outcome;
    try {
        TMsgClient Client;
    } catch (const Exception &Error) {
        Outcome = {{}, Error.Message(), QString::fromLatin1(Error.ClassName())};
    }
    // Restored before any assertion, so a failed check cannot leave the process without
    // descriptors.
    QVERIFY(::setrlimit(RLIMIT_NOFILE, &Before) == 0);
    QCOMPARE(Outcome.Error, QStringLiteral("Initializaton of windows sockets failed (24:Too many open files)"));
    QCOMPARE(Outcome.ErrorClass, QStringLiteral("ESockError"));
    // With descriptors free again, a client is made as usual.
    TMsgClient Client;
    QCOMPARE(Client.State(), TSockTransport::TState::Fresh);
}

// U+FEFF at the start of a reply is a character of the reply, not a mark to drop.
void TestMsgClient::replyKeepsALeadingByteOrderMark()
{
    // The 3 mark bytes and 13 characters make 16, the size of a reply.
    const QByteArray Marked = "\xef\xbb\xbfQUEUED #00042";
    QCOMPARE(Marked.size(), TMsgClient::ReplySize);
    TFakeService Service(ReplyScript(Marked));
    auto Client = MakeClient(Service.Port());
    const TOutcome Outcome = PostCatching(*Client, QStringLiteral("abc"));
    QCOMPARE(Outcome.Error, QString());
    // Compared as UTF-8 bytes, so a dropped mark would show.
    QCOMPARE(Outcome.Reply.toUtf8(), Marked);
}

// Short replies are the message client's failure; the transport hands on what came.
void TestMsgClient::readReturnsWhatArrivedBeforeClose()
{
    // The service reads "ping", sends 5 bytes and closes, so a read of 16 bytes gets only those 5.
    TFakeService Service([](TServiceConnection &Connection) {
        Connection.ReadExactly(4);
        Connection.Send("SHORT");
        Connection.Close();
    });
    TSockTransport Transport;
    Transport.SetHost(QStringLiteral("127.0.0.1"));
    Transport.SetPort(Service.Port());
    Transport.SetTimeOut(2000);
    Transport.Connect();
    Transport.Write("ping");
    // Read hands on what arrived before the close instead of raising on a short count.
    QCOMPARE(Transport.Read(TMsgClient::ReplySize), QByteArray("SHORT"));
}

void TestMsgClient::numericHostOtherThanDottedQuadIsRefused_data()
{
    QTest::addColumn<QString>("host");
    // Each of these is read by the system as some IPv4 address other than the
    // one a reader would take it for, or is cut short on its way there.
    QTest::newRow("leading zero") << "127.0.0.010";
    QTest::newRow("leading zeros, private") << "192.168.001.010";
    QTest::newRow("three parts") << "10.0.1";
    QTest::newRow("two parts") << "127.1";
    QTest::newRow("typo with three parts") << "192.168.11";
    QTest::newRow("hexadecimal part") << "0x7f.0.0.1";
    QTest::newRow("hexadecimal last part") << "1.2.3.0x4";
    QTest::newRow("one decimal number") << "2130706433";
    QTest::newRow("one octal number") << "017700000001";
    QTest::newRow("full-width digits") << QStringLiteral("\uff11\uff12\uff17\uff0e\uff11");
    QTest::newRow("surrounded by blanks") << " 127.1 ";
    QTest::newRow("trailing text after a blank") << "127.0.0.1 x";
    QTest::newRow("line feed") << "127.0.0.1\n";
    QTest::newRow("carriage return") << "127.0.0.1\r";
    QTest::newRow("line feed after a name") << "files.lan\n";
    QTest::newRow("NUL") << QString::fromLatin1("127.0.0.1\0.example", 18);
    QTest::newRow("NUL after a name") << QString::fromLatin1("files.lan\0x", 11);
}

void TestMsgClient::numericHostOtherThanDottedQuadIsRefused()
{
    QFETCH(QString, host);
    TFakeService Service(Answering("", "abcde"));
    auto Client = MakeClient(Service.Port());
    // A written-out address sent to first is kept: a changed host must still
    // be looked at whole.
    Client->SetHost(QStringLiteral("127.0.0.1"));
    QCOMPARE(PostCatching(*Client, QStringLiteral("abcde")).Error, QString());
    QCOMPARE(Service.Accepted(), 1);
    // The next Post must check the new host whole, not reuse the address that worked.
    Client->SetHost(host);
    // Would the host reach a lookup, it would lead to the service.
    auto Resolver = std::make_shared<TFakeResolver>(TFakeResolver::Succeed, QStringList{QStringLiteral("127.0.0.1")});
    Client->SetResolver(Resolver);
    int InvalidHost = 0;
    Client->OnInvalidHost = [&](bool &) { ++InvalidHost; };

    const TOutcome Outcome = PostCatching(*Client, QStringLiteral("abcde"));
    QCOMPARE(Outcome.Error,
        QStringLiteral("Invalid host address \"%1\": write it as four decimal numbers without "
                       "leading zeros")
            .arg(host));
    QCOMPARE(Outcome.ErrorClass, QStringLiteral("ESockError"));
    // Refused before any lookup and without OnInvalidHost, which only a failed lookup calls; no
    // new connection was accepted.
    QCOMPARE(Resolver->Names, QStringList());
    QCOMPARE(InvalidHost, 0);
    QVERIFY(!Client->Connected());
    QCOMPARE(Service.Accepted(), 1);

    // The plain dotted form still goes straight to its address.
    Client->SetHost(QStringLiteral("127.0.0.1"));
    QCOMPARE(PostCatching(*Client, QStringLiteral("abcde")).Reply, Reply);
    // A dotted quad needs no lookup even with a resolver set.
    QCOMPARE(Resolver->Names, QStringList());
}

void TestMsgClient::timerKeepsFiringDuringReplyWait()
{
    // The reply comes after 300 ms. At 10 ms a tick, at least 15 ticks shows the wait kept the
    // event loop running, with room for timer slack.
    TFakeService Service(Answering("", "abcde", 300));
    auto Client = MakeClient(Service.Port());
    int Ticks = 0;
    QTimer Ticker;
    QObject::connect(&Ticker, &QTimer::timeout, [&] { ++Ticks; });
    Ticker.start(10);
    QCOMPARE(Client->Post(QStringLiteral("abcde")), Reply);
    QVERIFY2(Ticks >= 15, qPrintable(QString::number(Ticks)));
}

void TestMsgClient::replyWaitWithoutTimeOutIsUnbounded()
{
    // A 400 ms delay with time-out 0 would fail if 0 meant giving up at once.
    TFakeService Service(Answering("", "abcde", 400));
    auto Client = MakeClient(Service.Port(), 0);
    QCOMPARE(PostCatching(*Client, QStringLiteral("abcde")).Reply, Reply);
}

void TestMsgClient::errorInConnectHandlerReachesCaller()
{
    TFakeService Service([](TServiceConnection &Connection) { Connection.WaitForClientClose(3000); });
    auto Client = MakeClient(Service.Port());
    // An exception thrown by a handler leaves Post with its own message.
    Client->OnConnect = [](QObject *) { throw ESockError(QStringLiteral("handler failed")); };
    QCOMPARE(PostCatching(*Client, QStringLiteral("x")).Error, QStringLiteral("handler failed"));
}

// An IPv6 address's scope is written "%1" and the like: in the status text it
// is part of the address, not a place for the port.
void TestMsgClient::scopeInAnAddressStaysText()
{
    const int Port = UnusedLoopbackPort();
    // Nothing listens on the port, so Post fails; only the status texts are checked. Level 4 is
    // enough to report the connecting step.
    auto Client = MakeClient(Port, 500);
    Client->SetHost(QStringLiteral("::1%1"));
    Client->SetReportLevel(4);
    QStringList Seen;
    Client->OnStatus = [&](QObject *, const QString &Text) { Seen << Text; };
    PostCatching(*Client, QStringLiteral("x"));
    QVERIFY2(
        Seen.contains(QStringLiteral("Connecting to ::1%1:") + QString::number(Port)), qPrintable(Seen.join(u'|')));
}

// Runs the tests without a GUI; the moc include is needed because TestMsgClient is declared with
// Q_OBJECT in this file.
QTEST_GUILESS_MAIN(TestMsgClient)
#include "tst_msgclient.moc"
