// varnello-browser-host as a browser runs it: the built program as a child
// process with a home of its own, requests on its standard input, answers read
// from its standard output, the fake service on 127.0.0.1.
#include "ChildRun.h"
#include "FakeService.h"
#include "ProfileFile.h"
#include "ServiceScripts.h"
#include "Waiting.h"
#include "Wire.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <csignal>
#include <cstring>
#include <memory>

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

namespace {

// The password the settings store; nothing the host writes may contain it.
const QByteArray Secret = "s3cret-Pw";
// Set in every run: a password in the browser's environment is not for the host.
const QByteArray EnvironmentPassword = "from-the-environment";

QByteArray Header(quint32 Length)
{
    QByteArray Bytes(4, Qt::Uninitialized);
    std::memcpy(Bytes.data(), &Length, 4);
    return Bytes;
}

QByteArray Message(const QByteArray &Json)
{
    return Header(quint32(Json.size())) + Json;
}

QByteArray Request(const QString &Url)
{
    return Message(QJsonDocument(QJsonObject{{"url", Url}}).toJson(QJsonDocument::Compact));
}

// A request from a browser that speaks Language.
QByteArray Request(const QString &Url, const QJsonValue &Language)
{
    return Message(QJsonDocument(QJsonObject{{"url", Url}, {"lang", Language}}).toJson(QJsonDocument::Compact));
}

QString Reply(const QString &Text)
{
    return QStringLiteral("reply: ") + Text;
}

QString Error(const QString &Text)
{
    return QStringLiteral("error: ") + Text;
}

// An error after the link went out: the service may have it.
QString MaybeReceived(const QString &Text)
{
    return QStringLiteral("maybe received: ") + Text;
}

const QString NotSetUp = QStringLiteral("No service is set up: open Remote Varnello Client and enter its address");
const QString NotObject = QStringLiteral("The request is not a JSON object; nothing was sent");

QString NotScheme(const char *Scheme)
{
    return QStringLiteral("Only http, https, ftp and magnet links can be sent, not %1: links")
        .arg(QLatin1String(Scheme));
}

// The answers in Bytes, each as "reply: TEXT", "error: TEXT" or "maybe
// received: TEXT"; anything that is not a whole answer, or is more than one,
// shows as a line of its own.
QStringList Answers(QByteArrayView Bytes)
{
    QStringList Result;
    while (!Bytes.isEmpty()) {
        quint32 Length = 0;
        if (Bytes.size() < 4 || (std::memcpy(&Length, Bytes.data(), 4), Bytes.size() - 4 < qsizetype(Length))) {
            Result.append(
                QStringLiteral("<not a whole message: %1>").arg(QString::fromLatin1(Bytes.toByteArray().toHex())));
            break;
        }
        const QByteArray Json = Bytes.sliced(4, Length).toByteArray();
        Bytes = Bytes.sliced(4 + Length);
        QJsonObject Object = QJsonDocument::fromJson(Json).object();
        const bool Maybe = Object.take(QStringLiteral("maybeReceived")) == QJsonValue(true);
        if (Object.size() != 1 || !Object.begin()->isString()
            || !QStringList{"reply", "error"}.contains(Object.begin().key())
            || (Maybe && Object.begin().key() != QStringLiteral("error"))) {
            Result.append(QStringLiteral("<not an answer: %1>").arg(QString::fromUtf8(Json)));
            continue;
        }
        Result.append((Maybe ? QStringLiteral("maybe received") : Object.begin().key()) + QStringLiteral(": ")
            + Object.begin()->toString());
    }
    return Result;
}

} // namespace

class TestBrowserHost : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void framing_data();
    void framing();
    void sendsEachLinkWithTheStoredSettings();
    void settings_data();
    void settings();
    void settingsAreReadForEachRequest();
    void answers_data();
    void answers();
    void repliesArePlainText();
    void arguments_data();
    void arguments();
    void endsQuietlyWhenTheBrowserStopsReading();
    void closedOutputSendsNothing();
    void speaksTheUsersLanguage_data();
    void speaksTheUsersLanguage();
    void refusedBeforeConnecting_data();
    void refusedBeforeConnecting();
    void sendsNothingOnceTheBrowserStopsReading();
    void readsTheSettingsOncePerMessage();
    void nonBlockingInputIsWaitedFor();

private:
    void Prepare(QProcess &Child) const;
    TRun Run(const QByteArray &Input, const QStringList &Arguments = {}, bool OneByteAtATime = false);
    QString ConfigFolder() const { return m_home->path() + QStringLiteral("/config"); }
    QString SettingsFile() const { return ConfigFolder() + QStringLiteral("/Varnello.ini"); }
    void WriteSettings(const QByteArray &Bytes);
    void StoreService(quint16 Port);

    std::unique_ptr<QTemporaryDir> m_home;
    QByteArray m_written; // everything the host wrote in this test
    QStringList m_locale; // the locale variables a run has alone; none: the suite's
};

void TestBrowserHost::init()
{
    m_home = std::make_unique<QTemporaryDir>();
    QVERIFY(m_home->isValid());
    QVERIFY(QDir().mkpath(ConfigFolder()));
    m_written.clear();
    m_locale.clear();
}

void TestBrowserHost::cleanup()
{
    QVERIFY2(!m_written.contains(Secret), "the stored password was written out");
    m_home.reset();
}

// The host as a browser starts it.
void TestBrowserHost::Prepare(QProcess &Child) const
{
    QProcessEnvironment Variables = QProcessEnvironment::systemEnvironment();
    Variables.insert(QStringLiteral("HOME"), m_home->path());
    Variables.insert(QStringLiteral("XDG_CONFIG_HOME"), ConfigFolder());
    Variables.insert(QStringLiteral("VARNELLO_PASSWORD"), QString::fromLatin1(EnvironmentPassword));
    if (!m_locale.isEmpty()) {
        for (const char *Name : {"LC_ALL", "LC_MESSAGES", "LANG", "LANGUAGE"})
            Variables.remove(QLatin1String(Name));
        for (const QString &Setting : m_locale)
            Variables.insert(Setting.section(u'=', 0, 0), Setting.section(u'=', 1));
    }
    Child.setProcessEnvironment(Variables);
    // QProcess ignores SIGPIPE in this process, and a child would inherit that;
    // browsers start their hosts with every signal as the system sets it.
    Child.setChildProcessModifier([] { std::signal(SIGPIPE, SIG_DFL); });
}

TRun TestBrowserHost::Run(const QByteArray &Input, const QStringList &Arguments, bool OneByteAtATime)
{
    QProcess Child;
    Prepare(Child);
    TRunOptions Options;
    Options.Input = Input;
    Options.OneByteAtATime = OneByteAtATime;
    Options.LimitMs = 60000;
    const TRun Result = RunChild(Child, QStringLiteral(VARNELLO_BROWSER_HOST), Arguments, Options);
    m_written += Result.Out + Result.Err;
    return Result;
}

void TestBrowserHost::WriteSettings(const QByteArray &Bytes)
{
    QFile File(SettingsFile());
    QVERIFY2(File.open(QIODevice::WriteOnly | QIODevice::Truncate), qPrintable(SettingsFile()));
    QCOMPARE(File.write(Bytes), Bytes.size());
}

void TestBrowserHost::StoreService(quint16 Port)
{
    WriteSettings(
        "[Client]\nHost=127.0.0.1\nPort=" + QByteArray::number(Port) + "\nSavePass=1\nPassword=" + Secret + "\n");
}

void TestBrowserHost::framing_data()
{
    QTest::addColumn<QByteArray>("Input");
    QTest::addColumn<bool>("OneByteAtATime");
    QTest::addColumn<QStringList>("Expected");

    // Links that are refused before the settings are read: the framing alone
    // decides which answers come.
    const QByteArray File = Request("file:///etc/passwd");
    const QByteArray Script = Request("javascript:alert(1)");
    const QString FileRefused = Error(NotScheme("file"));
    const QString ScriptRefused = Error(NotScheme("javascript"));

    QTest::newRow("no input at all") << QByteArray() << false << QStringList();
    QTest::newRow("one request, as a browser sends one at a start") << File << false << QStringList{FileRefused};
    QTest::newRow("many requests on one port, answered in order")
        << File + Script + File << false << QStringList{FileRefused, ScriptRefused, FileRefused};
    QTest::newRow("short reads") << File + Script << true << QStringList{FileRefused, ScriptRefused};
    QTest::newRow("empty message, then a request")
        << Header(0) + Script << false << QStringList{Error(NotObject), ScriptRefused};
    QTest::newRow("input ends inside a length")
        << File + Header(30).left(2) << false
        << QStringList{FileRefused, Error("The request ended inside its length, after 2 of 4 bytes; nothing was sent")};
    QTest::newRow("input ends inside a message")
        << File + Script.chopped(5) << false
        << QStringList{FileRefused,
               Error(QStringLiteral("The request ended after %1 of its %2 bytes; nothing was sent")
                         .arg(Script.size() - 9)
                         .arg(Script.size() - 4))};
    // Where a message would begin is lost: nothing after it is read.
    QTest::newRow("length over 1 MiB, the rest never read")
        << File + Header(1024 * 1024 + 1) + Script << false
        << QStringList{FileRefused,
               Error("The request of 1048577 bytes is longer than the 1048576 bytes a request "
                     "may hold; nothing was sent")};
    QByteArray Largest = R"({"url":"file:///etc/passwd"})";
    Largest += QByteArray(1024 * 1024 - Largest.size(), ' ');
    QTest::newRow("request of exactly 1 MiB")
        << Message(Largest) + Script << false << QStringList{FileRefused, ScriptRefused};
}

void TestBrowserHost::framing()
{
    QFETCH(QByteArray, Input);
    QFETCH(bool, OneByteAtATime);
    QFETCH(QStringList, Expected);

    const TRun Result = Run(Input, {}, OneByteAtATime);
    QCOMPARE(Answers(Result.Out), Expected);
    QCOMPARE(Result.Err, QByteArray());
    QCOMPARE(Result.ExitCode, 0);
}

void TestBrowserHost::sendsEachLinkWithTheStoredSettings()
{
    TFakeService Service(ReplyScript());
    StoreService(Service.Port());
    const QString First = QStringLiteral("http://example.org/a.iso");
    const QString Magnet = QStringLiteral("magnet:?xt=urn:btih:c12fe1c06bba254a9dc9f519b335aa7c1367a88a");
    // A refused link and a broken request in between: no exchange for them,
    // and the host goes on.
    const TRun Result = Run(Request(First) + Request("data:text/plain,x") + Message("{") + Request(Magnet));
    QCOMPARE(Answers(Result.Out),
        (QStringList{Reply(Wire::Reply), Error(NotScheme("data")), Error(NotObject), Reply(Wire::Reply)}));
    QCOMPARE(Result.ExitCode, 0);
    QVERIFY(Service.WaitForFinished(2));
    QCOMPARE(Service.Accepted(), 2);
    const std::vector<QByteArray> Requests = Service.Requests();
    QCOMPARE(Requests.at(0), Wire::Request(Secret, First.toUtf8()));
    QCOMPARE(Requests.at(1), Wire::Request(Secret, Magnet.toUtf8()));
}

void TestBrowserHost::settings_data()
{
    QTest::addColumn<QByteArray>("Settings"); // null: no file; "<folder>": a folder in its place; %PORT
    QTest::addColumn<QByteArray>("Password"); // what the service receives, when it is sent
    QTest::addColumn<QString>("Refusal");     // the answer instead; "<unusable>": the window's sentence

    QTest::newRow("password stored, Save Password on")
        << QByteArray("[Client]\nHost=127.0.0.1\nPort=%PORT\nSavePass=1\nPassword=" + Secret + "\n") << Secret
        << QString();
    QTest::newRow("Save Password off: an empty password")
        << QByteArray("[Client]\nHost=127.0.0.1\nPort=%PORT\nSavePass=0\nPassword=" + Secret + "\n") << QByteArray("")
        << QString();
    QTest::newRow("no password stored: an empty one")
        << QByteArray("[Client]\nHost=localhost\nPort=%PORT\n") << QByteArray("") << QString();
    QTest::newRow("port in hex, CR LF lines, as the window reads them")
        << QByteArray("[client]\r\nHOST=127.0.0.1\r\nPort=0x%HEXPORT\r\nSavePass=1\r\nPassword=\"" + Secret + "\"\r\n")
        << Secret << QString();

    QTest::newRow("no settings file") << QByteArray() << QByteArray() << NotSetUp;
    QTest::newRow("no host stored") << QByteArray("[Client]\nPort=%PORT\nSavePass=1\nPassword=x\n") << QByteArray()
                                    << NotSetUp;
    QTest::newRow("empty host stored") << QByteArray("[Client]\nHost=\nPort=%PORT\n") << QByteArray() << NotSetUp;
    QTest::newRow("host in another section")
        << QByteArray("[Other]\nHost=127.0.0.1\nPort=%PORT\n") << QByteArray() << NotSetUp;
    QTest::newRow("stored port that does not convert")
        << QByteArray("[Client]\nHost=127.0.0.1\nPort=abc\n") << QByteArray() << "'abc' is not a valid integer value";
    QTest::newRow("folder in the settings file's place") << QByteArray("<folder>") << QByteArray() << "<unusable>";
    QTest::newRow("settings file in UTF-16")
        << QByteArray("\xff\xfe[\0C\0l\0i\0e\0n\0t\0]\0", 18) << QByteArray() << "<unusable>";
}

void TestBrowserHost::settings()
{
    QFETCH(QByteArray, Settings);
    QFETCH(QByteArray, Password);
    QFETCH(QString, Refusal);

    TFakeService Service(ReplyScript());
    if (Settings == "<folder>") {
        QVERIFY(QDir().mkpath(SettingsFile()));
    } else if (!Settings.isNull()) {
        Settings.replace("%PORT", QByteArray::number(Service.Port()));
        Settings.replace("%HEXPORT", QByteArray::number(Service.Port(), 16));
        WriteSettings(Settings);
    }
    if (Refusal == "<unusable>") {
        Refusal = TProfileFile(SettingsFile()).Unusable();
        QVERIFY(!Refusal.isEmpty());
    }

    // Twice: the host goes on serving after a refusal.
    const QString Url = QStringLiteral("https://example.org/file.iso");
    const TRun Result = Run(Request(Url) + Request(Url));
    const QString Expected = Refusal.isEmpty() ? Reply(Wire::Reply) : Error(Refusal);
    QCOMPARE(Answers(Result.Out), (QStringList{Expected, Expected}));
    QCOMPARE(Result.ExitCode, 0);
    if (!Refusal.isEmpty()) {
        QCOMPARE(Service.Accepted(), 0);
        return;
    }
    QVERIFY(Service.WaitForFinished(2));
    for (const QByteArray &Sent : Service.Requests())
        QCOMPARE(Sent, Wire::Request(Password, Url.toUtf8()));
    // Only ever read.
    QCOMPARE(QDir(ConfigFolder()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
        QStringList{"Varnello.ini"});
}

void TestBrowserHost::settingsAreReadForEachRequest()
{
    TFakeService Service(ReplyScript());
    QProcess Child;
    Prepare(Child);
    Child.start(QStringLiteral(VARNELLO_BROWSER_HOST), {"chrome-extension://abcdefghijklmnopabcdefghijklmnop/"});
    QVERIFY(Child.waitForStarted(10000));
    QByteArray Out;
    // One request, and its whole answer: the host is one port that stays open.
    auto Ask = [&](const QString &Url) {
        Child.write(Request(Url));
        const QDeadlineTimer Deadline(20000);
        QStringList Got;
        while (!Deadline.hasExpired()) {
            Got = Answers(Out);
            if (!Got.isEmpty() && !Got.last().startsWith('<'))
                break;
            if (!Child.waitForReadyRead(int(Deadline.remainingTime())))
                break;
            Out += Child.readAllStandardOutput();
        }
        Out.clear();
        return Got;
    };

    const QString Url = QStringLiteral("ftp://example.org/pub/file.iso");
    QCOMPARE(Ask(Url), QStringList{Error(NotSetUp)});
    StoreService(Service.Port());
    QCOMPARE(Ask(Url), QStringList{Reply(Wire::Reply)});
    WriteSettings("[Client]\nHost=127.0.0.1\nPort=" + QByteArray::number(UnusedLoopbackPort()) + "\n");
    QCOMPARE(Ask(Url), QStringList{Error(ServiceCase(TServiceAct::Refused).Messages().at(0))});

    Child.closeWriteChannel();
    QVERIFY(Child.waitForFinished(10000));
    QCOMPARE(Child.exitStatus(), QProcess::NormalExit);
    QCOMPARE(Child.exitCode(), 0);
    m_written += Child.readAllStandardError();
    QVERIFY(Service.WaitForFinished(1));
    QCOMPARE(Service.Requests().at(0), Wire::Request(Secret, Url.toUtf8()));
}

// A browser, or a wrapper around it, may hand over a pipe left non-blocking:
// a request that has not come yet is waited for, not taken for the end.
void TestBrowserHost::nonBlockingInputIsWaitedFor()
{
    TFakeService Service(ReplyScript());
    StoreService(Service.Port());
    QProcess Child;
    Prepare(Child);
    Child.setChildProcessModifier([] {
        std::signal(SIGPIPE, SIG_DFL);
        ::fcntl(STDIN_FILENO, F_SETFL, ::fcntl(STDIN_FILENO, F_GETFL) | O_NONBLOCK);
    });
    Child.start(QStringLiteral(VARNELLO_BROWSER_HOST), {"chrome-extension://abcdefghijklmnopabcdefghijklmnop/"});
    QVERIFY(Child.waitForStarted(10000));

    // The request goes only once the host waits for it, or has ended without
    // it. No event says that it waits: the kernel's word is asked.
    const QString Waits = QStringLiteral("/proc/%1/wchan").arg(Child.processId());
    auto Waiting = [&] {
        QFile Channel(Waits);
        return Channel.open(QIODevice::ReadOnly) && Channel.readAll().contains("poll");
    };
    WaitUntil([&] { return Child.state() == QProcess::NotRunning || Waiting(); },
        [&](QEventLoop &Loop) {
            WakeOnOutputAndEnd(Child, Loop);
            QTimer::singleShot(20, &Loop, &QEventLoop::quit);
        },
        10000);
    QCOMPARE(Child.state(), QProcess::Running);

    const QString Url = QStringLiteral("http://example.org/late");
    QVERIFY(Child.write(Request(Url)) > 0);
    Child.closeWriteChannel();
    const bool Finished = Child.waitForFinished(30000);
    if (!Finished)
        Stop(Child);
    QVERIFY(Finished);
    const QByteArray Out = Child.readAllStandardOutput();
    m_written += Out + Child.readAllStandardError();
    QCOMPARE(Answers(Out), QStringList{Reply(Wire::Reply)});
    QCOMPARE(Child.exitCode(), 0);
    QVERIFY(Service.WaitForFinished(1));
    QCOMPARE(Service.Requests().at(0), Wire::Request(Secret, Url.toUtf8()));
}

void TestBrowserHost::answers_data()
{
    QTest::addColumn<TServiceAct>("Act");
    for (const TServiceCase &Case : ServiceCases())
        QTest::newRow(Case.Name) << Case.Act;
}

void TestBrowserHost::answers()
{
    QFETCH(TServiceAct, Act);
    const TServiceCase &Case = ServiceCase(Act);
    const TExchange Exchange = Case.For(Secret, "http://example.org/file.iso", 3000);
    TScriptedService Service(Act, Exchange);
    StoreService(Service.Port());

    const TRun Result = Run(Request(QString::fromUtf8(Exchange.Message)));
    QCOMPARE(Result.ExitCode, 0);
    const QStringList Got = Answers(Result.Out);
    QCOMPARE(Got.size(), 1);
    if (Case.Errors.isEmpty()) {
        QCOMPARE(Got[0], Reply(Wire::Reply));
    } else {
        // A service that took the request, or a reply that was waited for,
        // means the link went out: the user must not simply send it again.
        // One that nothing listens on, or that stopped reading, never had it.
        const bool WentOut = Case.TakesRequest || Got[0].contains("may have received");
        const bool NeverOut = Act == TServiceAct::Refused || Act == TServiceAct::StopReading;
        const QStringList Allowed = {
            WentOut ? QString() : Error(QString()), NeverOut ? QString() : MaybeReceived(QString())};
        const QString Kind = Got[0].section(u':', 0, 0) + QStringLiteral(": ");
        QVERIFY2(Allowed.contains(Kind) && Case.Messages().contains(Got[0].mid(Kind.size())), qPrintable(Got[0]));
    }
    // The error alone, never prefixed with the link as varnello-send prints it.
    QVERIFY(!Got[0].contains("example.org"));
    if (Case.TakesRequest && Service.Service()) {
        QVERIFY(Service.Service()->WaitForFinished(1));
        QCOMPARE(Service.Service()->Requests().at(0), Exchange.Request());
    }
}

void TestBrowserHost::repliesArePlainText()
{
    // Controls, a backslash, a C1 control that some terminals act on, bidirectional
    // controls and a line separator, escaped as varnello-send escapes them.
    const QByteArray Hidden = "A\tB\\\x1b"
                              "\xc2\x9b"
                              "\xe2\x80\xae"
                              "\xe2\x80\xa8"
                              "XYZ";
    QCOMPARE(Hidden.size(), 16);
    TFakeService Service(ReplyScript(Hidden));
    StoreService(Service.Port());
    const TRun Result = Run(Request("http://example.org/"));
    QCOMPARE(Answers(Result.Out), QStringList{Reply("A\\tB\\\\\\x1b\\xc2\\x9b\\xe2\\x80\\xae\\xe2\\x80\\xa8XYZ")});

    // Bytes that are not UTF-8 show as themselves, not as U+FFFD.
    const QByteArray NotUtf8("A\x9b"
                             "B\xff\xfe"
                             "C\xc0\xaf"
                             "D\xed\xa0\x80"
                             "EFGH",
        16);
    TFakeService Raw(ReplyScript(NotUtf8));
    StoreService(Raw.Port());
    const TRun RawResult = Run(Request("http://example.org/"));
    QCOMPARE(Answers(RawResult.Out), QStringList{Reply("A\\x9bB\\xff\\xfeC\\xc0\\xafD\\xed\\xa0\\x80EFGH")});
}

void TestBrowserHost::arguments_data()
{
    QTest::addColumn<QStringList>("Arguments");
    QTest::addColumn<bool>("Serves");

    QTest::newRow("none") << QStringList() << true;
    QTest::newRow("Chromium's caller origin")
        << QStringList{"chrome-extension://abcdefghijklmnopabcdefghijklmnop/"} << true;
    QTest::newRow("Chromium on Windows adds the window")
        << QStringList{"chrome-extension://abcdefghijklmnopabcdefghijklmnop/", "--parent-window=0"} << true;
    QTest::newRow("Firefox's manifest path and extension id") << QStringList{
        "/usr/lib/mozilla/native-messaging-hosts/org.example.remotevarnelloclient.send.json",
        "send@remotevarnelloclient.example.org"} << true;
    QTest::newRow("a URL") << QStringList{"http://example.org/file.iso"} << false;
    QTest::newRow("an option of varnello-send") << QStringList{"--port", "1"} << false;
    QTest::newRow("Firefox's arguments and more") << QStringList{"/usr/lib/mozilla/native-messaging-hosts/x.json",
        "id@example.org", "http://example.org/"} << false;
}

void TestBrowserHost::arguments()
{
    QFETCH(QStringList, Arguments);
    QFETCH(bool, Serves);

    TFakeService Service(ReplyScript());
    StoreService(Service.Port());
    const TRun Result = Run(Request("http://example.org/f"), Arguments);
    if (Serves) {
        QCOMPARE(Result.ExitCode, 0);
        QCOMPARE(Answers(Result.Out), QStringList{Reply(Wire::Reply)});
        QCOMPARE(Result.Err, QByteArray());
        return;
    }
    QCOMPARE(Result.ExitCode, 2);
    // Standard output is the browser's: nothing but answers ever goes there.
    QCOMPARE(Result.Out, QByteArray());
    QVERIFY2(Result.Err.startsWith("varnello-browser-host: takes no URL or option; a web browser starts it\n"),
        Result.Err.constData());
    QCOMPARE(Service.Accepted(), 0);
}

void TestBrowserHost::endsQuietlyWhenTheBrowserStopsReading()
{
    // The answers go into a pipe whose reading end is gone before the host
    // starts, as when the browser has closed the port.
    int AnswerPipe[2];
    QCOMPARE(::pipe2(AnswerPipe, O_CLOEXEC), 0);
    ::close(AnswerPipe[0]);
    QProcess Child;
    Prepare(Child);
    const int WriteEnd = AnswerPipe[1];
    Child.setChildProcessModifier([WriteEnd] {
        std::signal(SIGPIPE, SIG_DFL);
        ::dup2(WriteEnd, STDOUT_FILENO);
    });
    TRunOptions Options;
    Options.Input = Request("file:///a") + Request("file:///b");
    const TRun Result = RunChild(Child, QStringLiteral(VARNELLO_BROWSER_HOST), {}, Options);
    ::close(WriteEnd);
    QCOMPARE(Result.ExitCode, 0);
    QCOMPARE(Result.Err, QByteArray());
}

void TestBrowserHost::closedOutputSendsNothing()
{
    // Standard output closed before the host starts: the descriptor number it
    // leaves must not go to one of the host's own, and with nobody to answer
    // the link is not sent.
    TFakeService Service(ReplyScript());
    StoreService(Service.Port());
    QProcess Child;
    Prepare(Child);
    Child.setChildProcessModifier([] { ::close(STDOUT_FILENO); });
    TRunOptions Options;
    Options.Input = Request("http://example.org/a");
    QCOMPARE(RunChild(Child, QStringLiteral(VARNELLO_BROWSER_HOST), {}, Options).ExitCode, 0);
    QCOMPARE(Service.Accepted(), 0);
}

void TestBrowserHost::speaksTheUsersLanguage_data()
{
    QTest::addColumn<QStringList>("Locale");
    QTest::addColumn<QStringList>("Arguments");
    QTest::addColumn<QByteArray>("Input");
    QTest::addColumn<QStringList>("Expected"); // the answers
    QTest::addColumn<QString>("ErrorLine");    // standard error's first line
    QTest::addColumn<int>("ExitCode");

    // No settings are stored: the first request is answered without a service.
    const QByteArray Https = Request("https://example.org/file.iso");
    const QStringList German{"LANG=de_DE.UTF-8"};
    const QString GermanNotSetUp = QStringLiteral(
        "Kein Dienst eingerichtet: Öffnen Sie Remote Varnello Client und geben Sie seine Adresse ein");
    QTest::newRow("not set up: German, LC_ALL unset")
        << German << QStringList() << Https << QStringList{Error(GermanNotSetUp)} << QString() << 0;
    QTest::newRow("not set up: LC_ALL=C over LANG") << QStringList{"LANG=de_DE.UTF-8", "LC_ALL=C"} << QStringList()
                                                    << Https << QStringList{Error(NotSetUp)} << QString() << 0;
    QTest::newRow("refused link: LANGUAGE in an English session")
        << QStringList{"LANG=en_US.UTF-8", "LANGUAGE=ja"} << QStringList() << Request("file:///etc/passwd")
        << QStringList{Error(
               "送信できるのは http、https、ftp、magnet のリンクだけです。file: のリンクは送信できません")}
        << QString() << 0;
    QTest::newRow("input ends inside a length: Russian")
        << QStringList{"LANG=ru_RU.UTF-8"} << QStringList() << Header(30).left(2)
        << QStringList{Error("Запрос оборвался в поле длины (получено байт: 2 из 4); ничего не отправлено")}
        << QString() << 0;
    // The browser's language, where the host has it: an English browser on a
    // German desktop reads English, title and text alike.
    QTest::newRow("English browser, German desktop")
        << German << QStringList() << Request("https://example.org/file.iso", "en-US") << QStringList{Error(NotSetUp)}
        << QString() << 0;
    QTest::newRow("French browser, English desktop")
        << QStringList{"LANG=en_US.UTF-8"} << QStringList() << Request("https://example.org/file.iso", "fr-FR")
        << QStringList{Error("Aucun service n'est configuré : ouvrez Remote Varnello Client et saisissez son adresse")}
        << QString() << 0;
    QTest::newRow("browser's language refused with the link")
        << QStringList{"LANG=en_US.UTF-8"} << QStringList() << Request("file:///etc/passwd", "ja")
        << QStringList{Error(
               "送信できるのは http、https、ftp、magnet のリンクだけです。file: のリンクは送信できません")}
        << QString() << 0;
    // One answer's language does not stay for the next request's.
    QTest::newRow("French, then no language")
        << German << QStringList() << Request("https://example.org/a", "fr") + Request("https://example.org/b")
        << QStringList{Error("Aucun service n'est configuré : ouvrez Remote "
                             "Varnello Client et saisissez son adresse"),
               Error(GermanNotSetUp)}
        << QString() << 0;
    // A language the host lacks, or one it cannot read, is no error: the
    // desktop's language answers.
    for (const QJsonValue &Language : {QJsonValue("sw-KE"), QJsonValue("zh-TW"), QJsonValue("de_DE.UTF-8@euro"),
             QJsonValue("../de"), QJsonValue(49), QJsonValue(QJsonObject{{"de", true}})}) {
        const QByteArray Shown = QJsonDocument(QJsonArray{Language}).toJson(QJsonDocument::Compact);
        QTest::addRow("German desktop, lang %s", Shown.constData())
            << German << QStringList() << Request("https://example.org/file.iso", Language)
            << QStringList{Error(GermanNotSetUp)} << QString() << 0;
    }
    QTest::newRow("usage error: German")
        << German << QStringList{"http://example.org/"} << QByteArray() << QStringList()
        << QStringLiteral("varnello-browser-host: nimmt weder eine URL noch eine Option an; ein Webbrowser startet es")
        << 2;
}

// The browser starts the host with the user's environment, and its answers
// reach the user in a notification: in the language varnello-send speaks.
void TestBrowserHost::speaksTheUsersLanguage()
{
    QFETCH(QStringList, Locale);
    QFETCH(QStringList, Arguments);
    QFETCH(QByteArray, Input);
    QFETCH(QStringList, Expected);
    QFETCH(QString, ErrorLine);
    QFETCH(int, ExitCode);

    m_locale = Locale;
    const TRun Result = Run(Input, Arguments);
    QCOMPARE(Answers(Result.Out), Expected);
    QCOMPARE(QString::fromUtf8(Result.Err).section(u'\n', 0, 0), ErrorLine);
    QCOMPARE(Result.ExitCode, ExitCode);
}

void TestBrowserHost::refusedBeforeConnecting_data()
{
    QTest::addColumn<QByteArray>("Settings"); // %PORT
    QTest::addColumn<QString>("Url");
    QTest::addColumn<QString>("Refusal"); // %FOLDER: the settings' folder

    const QByteArray Stored = "[Client]\nHost=127.0.0.1\nPort=%PORT\nSavePass=1\nPassword=";
    const QString Url = QStringLiteral("http://example.org/file.iso");
    // The words varnello-send uses for the same password and URL.
    QTest::newRow("stored password that is not UTF-8") << Stored
            + "p\xe4ss\n" << Url << "Password is not UTF-8 text, so it cannot be sent as it is; nothing was sent";
    QTest::newRow("stored password with a NUL")
        << Stored + QByteArray("p\0ss\n", 5) << Url << "Password cannot hold a NUL character; nothing was sent";
    QTest::newRow("URL too long for a frame")
        << Stored + "pw\n"
        << Url + QString(70000, u'a')
        << "URL is too long: its frame would take more than the 65535 bytes one write may carry; nothing was sent";
    QTest::newRow("settings in a folder others may write into")
        << Stored + "pw\n"
        << Url
        << "Other users may replace the settings in the folder %FOLDER; make the folder writable by you alone to keep "
           "settings again.";
}

// Nothing that cannot go out exactly as given, or to a service nobody else
// may have chosen, makes a connection.
void TestBrowserHost::refusedBeforeConnecting()
{
    QFETCH(QByteArray, Settings);
    QFETCH(QString, Url);
    QFETCH(QString, Refusal);

    TFakeService Service(ReplyScript());
    WriteSettings(Settings.replace("%PORT", QByteArray::number(Service.Port())));
    if (QTest::currentDataTag() == QLatin1String("settings in a folder others may write into"))
        QVERIFY(QFile::setPermissions(ConfigFolder(),
            QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner | QFileDevice::WriteOther
                | QFileDevice::ExeOther));
    const TRun Result = Run(Request(Url));
    QCOMPARE(Answers(Result.Out), QStringList{Error(QString(Refusal).replace("%FOLDER", ConfigFolder()))});
    QCOMPARE(Result.ExitCode, 0);
    QCOMPARE(Service.Accepted(), 0);
}

// As varnello-send does: with nobody left to read the answer, the next link
// is not sent.
void TestBrowserHost::sendsNothingOnceTheBrowserStopsReading()
{
    TFakeService Service(ReplyScript());
    StoreService(Service.Port());
    int AnswerPipe[2];
    QCOMPARE(::pipe2(AnswerPipe, O_CLOEXEC), 0);
    QProcess Child;
    Prepare(Child);
    const int WriteEnd = AnswerPipe[1];
    Child.setChildProcessModifier([WriteEnd] {
        std::signal(SIGPIPE, SIG_DFL);
        ::dup2(WriteEnd, STDOUT_FILENO);
    });
    Child.start(QStringLiteral(VARNELLO_BROWSER_HOST));
    ::close(WriteEnd);
    QVERIFY(Child.waitForStarted(10000));

    // The first answer whole, then the browser closes the port.
    Child.write(Request("http://example.org/a"));
    QVERIFY(Child.waitForBytesWritten(10000));
    QByteArray First;
    const QDeadlineTimer Deadline(20000);
    while (Answers(First).isEmpty() || Answers(First).constFirst().startsWith('<')) {
        pollfd Wait{AnswerPipe[0], POLLIN, 0};
        QVERIFY(!Deadline.hasExpired() && ::poll(&Wait, 1, int(Deadline.remainingTime())) == 1);
        char Buffer[256];
        const ssize_t Got = ::read(AnswerPipe[0], Buffer, sizeof Buffer);
        QVERIFY(Got > 0);
        First.append(Buffer, Got);
    }
    QCOMPARE(Answers(First), QStringList{Reply(Wire::Reply)});
    ::close(AnswerPipe[0]);

    Child.write(Request("http://example.org/b"));
    Child.closeWriteChannel();
    QVERIFY(Child.waitForFinished(10000));
    QCOMPARE(Child.exitStatus(), QProcess::NormalExit);
    QCOMPARE(Child.exitCode(), 0);
    QVERIFY(Service.WaitForFinished(1));
    QCOMPARE(Service.Accepted(), 1);
}

// Host, port and password come from one read of the file for each message,
// not one for each key.
void TestBrowserHost::readsTheSettingsOncePerMessage()
{
    if (QStandardPaths::findExecutable(QStringLiteral("strace")).isEmpty())
        QSKIP("strace is missing");
    // Where tracing is not allowed (a container without ptrace), strace fails at once.
    if (QProcess::execute(QStringLiteral("strace"), {"-o", "/dev/null", "/bin/true"}) != 0)
        QSKIP("strace cannot trace here");
    TFakeService Service(ReplyScript());
    StoreService(Service.Port());
    const QString Trace = m_home->filePath(QStringLiteral("trace"));
    QProcess Child;
    Prepare(Child);
    // LeakSanitizer cannot look at a process that is being traced, and ends
    // it instead; the sanitizer build finds leaks in every other test.
    QProcessEnvironment Environment = Child.processEnvironment();
    const QString Sanitizer = Environment.value(QStringLiteral("ASAN_OPTIONS"));
    Environment.insert(QStringLiteral("ASAN_OPTIONS"),
        Sanitizer.isEmpty() ? QStringLiteral("detect_leaks=0") : Sanitizer + QStringLiteral(":detect_leaks=0"));
    Child.setProcessEnvironment(Environment);
    Child.start(QStringLiteral("strace"),
        {"-f", "-e", "trace=open,openat", "-o", Trace, QStringLiteral(VARNELLO_BROWSER_HOST)});
    QVERIFY(Child.waitForStarted(10000));
    const QString Url = QStringLiteral("http://example.org/a");
    Child.write(Request(Url) + Request(Url) + Request(Url));
    Child.closeWriteChannel();
    QVERIFY(Child.waitForFinished(60000));
    QCOMPARE(Child.exitCode(), 0);
    QCOMPARE(Answers(Child.readAllStandardOutput()), QStringList(3, Reply(Wire::Reply)));
    QFile Log(Trace);
    QVERIFY(Log.open(QIODevice::ReadOnly));
    const QByteArray Opened = '"' + QFile::encodeName(SettingsFile()) + '"';
    QCOMPARE(Log.readAll().count(Opened), 3);
}

QTEST_GUILESS_MAIN(TestBrowserHost)
#include "tst_browserhost.moc"
