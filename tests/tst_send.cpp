// varnello-send as a script sees it: the built program runs as a child process
// with a home of its own, against the fake service on 127.0.0.1.
#include "ChildRun.h"
#include "FakeService.h"
#include "ServiceScripts.h"
#include "Wire.h"
#include "ProcessStats.h"
#include "Waiting.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <functional>
#include <future>
#include <memory>
#include <optional>
#include <thread>

#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// What varnello-browser-host answers for the same URL, in the same words.
const QString NotUtf8Url = QStringLiteral("URL is not UTF-8 text, so it cannot be sent as it is; nothing was sent");

// Environment changes for one run: a null value removes the variable.
using TEnvironment = QList<QPair<QString, QByteArray>>;

// What placeholders such as %PORT in a test's texts stand for, the name with
// its "%". %HOME, the run's home folder, is always known.
using TPlaceholders = QMap<QString, QString>;

// One way the password may be given, and what the service must receive.
struct TPasswordCase
{
    std::optional<QByteArray> Settings;    // the settings file; none when unset
    std::optional<QByteArray> Environment; // VARNELLO_PASSWORD; not set when unset
    std::optional<QByteArray> File;        // --password-file, naming a file that holds this
    std::optional<QByteArray> Input;       // --password-stdin, with this on standard input
    QByteArray Expected;
};

// A pipe the test holds the read end of, to become a child's standard output:
// unlike QProcess's own, its reader can go away while the child runs.
class TOutputPipe
{
public:
    TOutputPipe()
    {
        int Ends[2];
        if (::pipe2(Ends, O_CLOEXEC) == 0) {
            m_read = Ends[0];
            m_write = Ends[1];
        }
    }
    ~TOutputPipe()
    {
        CloseReader();
        CloseWriter();
    }
    TOutputPipe(const TOutputPipe &) = delete;
    TOutputPipe &operator=(const TOutputPipe &) = delete;

    bool Ready() const { return m_read >= 0; }
    // For QProcess::setChildProcessModifier: the write end becomes standard output.
    std::function<void()> AsStandardOutput() const
    {
        const int Write = m_write;
        return [Write] { ::dup2(Write, STDOUT_FILENO); };
    }
    // Once the child has its copy, the test's is closed, so the reader sees the end.
    void CloseWriter()
    {
        if (m_write >= 0)
            ::close(m_write);
        m_write = -1;
    }
    void CloseReader()
    {
        if (m_read >= 0)
            ::close(m_read);
        m_read = -1;
    }
    // One line with its LF, or what came before the end or LimitMs.
    QByteArray ReadLine(int LimitMs = 10000)
    {
        QByteArray Line;
        QDeadlineTimer Deadline(LimitMs);
        while (!Line.endsWith('\n') && !Deadline.hasExpired()) {
            pollfd Wait{m_read, POLLIN, 0};
            if (::poll(&Wait, 1, int(Deadline.remainingTime())) <= 0)
                continue;
            char Byte;
            if (::read(m_read, &Byte, 1) != 1)
                break;
            Line.append(Byte);
        }
        return Line;
    }

private:
    int m_read = -1;
    int m_write = -1;
};

} // namespace

class TestSend : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void sendsEachUrlAndWritesTheReplies();
    void hostAndPort_data();
    void hostAndPort();
    void failures_data();
    void failures();
    void failureDoesNotStopLaterUrls();
    void readsUrlsFromStandardInput();
    void passwordSources_data();
    void passwordSources();
    void pipeIsAPasswordFile();
    void nulInThePasswordFileSendsNothing();
    void usageErrors_data();
    void usageErrors();
    void escapesRepliesAndEchoedUrls();
    void helpAndVersion();
    void escapesBytesThatAreNotUtf8_data();
    void escapesBytesThatAreNotUtf8();
    void replyBytesThatAreNotUtf8AreShownAsThemselves();
    void passwordFileThatIsStandardInput_data();
    void passwordFileThatIsStandardInput();
    void passwordFromAFifo_data();
    void passwordFromAFifo();
    void stopsWhenTheOutputReaderHasGone_data();
    void stopsWhenTheOutputReaderHasGone();
    void closedStandardOutput_data();
    void closedStandardOutput();
    void closedStandardInput_data();
    void closedStandardInput();
    void nonBlockingInputIsWaitedFor();
    void portOutsideItsRange_data();
    void portOutsideItsRange();
    void sharedRules_data();
    void sharedRules();

private:
    // Prepare, when given, is called with the process before it starts.
    TRun Run(const QStringList &Arguments, const QByteArray &Input = {}, const TEnvironment &Environment = {},
        const std::function<void(QProcess &)> &Prepare = {});
    void PrepareEnvironment(QProcess &Child, const TEnvironment &Environment = {});
    QString ConfigFolder() const { return m_home->path() + QStringLiteral("/config"); }
    QString SettingsFile() const { return ConfigFolder() + QStringLiteral("/Varnello.ini"); }
    void WriteFile(const QString &Path, const QByteArray &Bytes);
    QString Expand(const QString &Text, const TPlaceholders &Values = {}) const;
    QStringList Expand(const QStringList &Texts, const TPlaceholders &Values = {}) const;

    std::unique_ptr<QTemporaryDir> m_home;
};

void TestSend::init()
{
    m_home = std::make_unique<QTemporaryDir>();
    QVERIFY(m_home->isValid());
    QVERIFY(QDir().mkpath(ConfigFolder()));
}

void TestSend::cleanup()
{
    m_home.reset();
}

void TestSend::PrepareEnvironment(QProcess &Child, const TEnvironment &Environment)
{
    QProcessEnvironment Variables = QProcessEnvironment::systemEnvironment();
    Variables.insert(QStringLiteral("HOME"), m_home->path());
    Variables.insert(QStringLiteral("XDG_CONFIG_HOME"), ConfigFolder());
    Variables.remove(QStringLiteral("VARNELLO_PASSWORD"));
    for (const auto &[Name, Value] : Environment) {
        if (Value.isNull())
            Variables.remove(Name);
        else
            Variables.insert(Name, QString::fromUtf8(Value));
    }
    Child.setProcessEnvironment(Variables);
}

TRun TestSend::Run(const QStringList &Arguments, const QByteArray &Input, const TEnvironment &Environment,
    const std::function<void(QProcess &)> &Prepare)
{
    QProcess Child;
    PrepareEnvironment(Child, Environment);
    if (Prepare)
        Prepare(Child);
    TRunOptions Options;
    Options.Input = Input;
    return RunChild(Child, QStringLiteral(VARNELLO_SEND_PROGRAM), Arguments, Options);
}

void TestSend::WriteFile(const QString &Path, const QByteArray &Bytes)
{
    QFile File(Path);
    QVERIFY2(File.open(QIODevice::WriteOnly), qPrintable(Path));
    QCOMPARE(File.write(Bytes), Bytes.size());
}

// In one pass, so that nothing a placeholder stands for is read again; a
// name not in Values stays as it is.
QString TestSend::Expand(const QString &Text, const TPlaceholders &Values) const
{
    static const QRegularExpression Placeholder(QStringLiteral("%[A-Z]+"));
    QString Result;
    qsizetype Done = 0;
    for (const QRegularExpressionMatch &Match : Placeholder.globalMatch(Text)) {
        const QString Name = Match.captured();
        const QString Value = Name == QLatin1String("%HOME") ? m_home->path() : Values.value(Name, Name);
        Result += QStringView(Text).mid(Done, Match.capturedStart() - Done);
        Result += Value;
        Done = Match.capturedEnd();
    }
    Result += QStringView(Text).mid(Done);
    return Result;
}

QStringList TestSend::Expand(const QStringList &Texts, const TPlaceholders &Values) const
{
    QStringList Result;
    for (const QString &Text : Texts)
        Result.append(Expand(Text, Values));
    return Result;
}

void TestSend::sendsEachUrlAndWritesTheReplies()
{
    TFakeService Service(ReplyScript());
    const QString Port = QString::number(Service.Port());
    const TRun Result = Run({"--host", "localhost", "--port", Port, "http://a.example/1", "http://b.example/2"}, {},
        {{"VARNELLO_PASSWORD", "secret"}});

    QCOMPARE(Result.ExitCode, 0);
    QCOMPARE(Result.Out, Wire::Reply + '\n' + Wire::Reply + '\n');
    QCOMPARE(Result.Err, QByteArray());
    QVERIFY(Service.WaitForFinished(2));
    const std::vector<QByteArray> Requests = Service.Requests();
    QCOMPARE(Requests.size(), size_t(2));
    QCOMPARE(Requests[0], Wire::Request("secret", "http://a.example/1"));
    QCOMPARE(Requests[1], Wire::Request("secret", "http://b.example/2"));
}

void TestSend::hostAndPort_data()
{
    QTest::addColumn<QByteArray>("Settings"); // null: no settings file
    QTest::addColumn<QStringList>("Arguments");
    QTest::addColumn<bool>("OnDefaultPort");

    QTest::newRow("from the settings") << QByteArray("[Client]\nHost=127.0.0.1\nPort=%PORT\n") << QStringList()
                                       << false;
    QTest::newRow("port in hex, as the window reads it")
        << QByteArray("[Client]\r\nHost=localhost\r\nPort=0x%HEXPORT\r\n") << QStringList() << false;
    // Had the stored values been used, the send would fail: no host, nothing listening.
    QTest::newRow("options override the settings") << QByteArray("[Client]\nHost=\nPort=%UNUSED\n")
                                                   << QStringList{"--host", "127.0.0.1", "--port", "%PORT"} << false;
    QTest::newRow("options override a stored port that does not convert")
        << QByteArray("[Client]\nPort=abc\n") << QStringList{"--port=%PORT"} << false;
    QTest::newRow("nothing stored: the window's defaults") << QByteArray() << QStringList() << true;
}

void TestSend::hostAndPort()
{
    QFETCH(QByteArray, Settings);
    QFETCH(QStringList, Arguments);
    QFETCH(bool, OnDefaultPort);

    TFakeService Service(ReplyScript(), 0, OnDefaultPort ? 55443 : 0);
    if (Service.Port() == 0)
        QSKIP("the default port is taken on this machine");
    const TPlaceholders Values{{"%PORT", QString::number(Service.Port())},
        {"%HEXPORT", QString::number(Service.Port(), 16)}, {"%UNUSED", QString::number(UnusedLoopbackPort())}};
    if (!Settings.isNull()) {
        Settings = Expand(QString::fromUtf8(Settings), Values).toUtf8();
        WriteFile(SettingsFile(), Settings);
    }

    const TRun Result = Run(Expand(Arguments, Values) << "http://example.org/file");
    QCOMPARE(Result.Err, QByteArray());
    QCOMPARE(Result.Out, Wire::Reply + '\n');
    QCOMPARE(Result.ExitCode, 0);
    QCOMPARE(Service.Accepted(), 1);

    // Only ever read: the file, and the folder it is in, are as they were.
    const QStringList Left = QDir(ConfigFolder()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
    if (Settings.isNull()) {
        QCOMPARE(Left, QStringList());
    } else {
        QCOMPARE(Left, QStringList{"Varnello.ini"});
        QFile File(SettingsFile());
        QVERIFY(File.open(QIODevice::ReadOnly));
        QCOMPARE(File.readAll(), Settings);
    }
}

void TestSend::failures_data()
{
    QTest::addColumn<QStringList>("Arguments"); // %PORT: the service, %UNUSED, %BLACKHOLE
    QTest::addColumn<QByteArray>("Input");
    QTest::addColumn<TServiceAct>("Act");
    QTest::addColumn<QByteArray>("Echo"); // the URL as standard error shows it
    QTest::addColumn<QString>("Message");
    QTest::addColumn<int>("Exchanges"); // how many connections the service saw

    const QString Url = QStringLiteral("http://example.org/f");
    QTest::newRow("connection refused") << QStringList{"--port", "%UNUSED", Url} << QByteArray() << TServiceAct::Reply
                                        << Url.toUtf8() << ServiceCase(TServiceAct::Refused).Messages().at(0) << 0;
    QTest::newRow("connect times out") << QStringList{"--port", "%BLACKHOLE", "--timeout", "300", Url} << QByteArray()
                                       << TServiceAct::Reply << Url.toUtf8() << "Connection Timed out" << 0;
    QTest::newRow("no reply in time") << QStringList{"--timeout", "300", Url} << QByteArray() << TServiceAct::NeverReply
                                      << Url.toUtf8() << "Reply Timed out; the service may have received the URL" << 1;
    QTest::newRow("reset after the request") << QStringList{Url} << QByteArray() << TServiceAct::ResetBeforeReply
                                             << Url.toUtf8() << "10054:Connection reset by peer" << 1;
    // Not answered: a script must not take these for a reply.
    QTest::newRow("closed without a reply")
        << QStringList{Url} << QByteArray() << TServiceAct::CloseBeforeReply << Url.toUtf8()
        << "Incomplete Reply: 0 of 16 bytes; the service may have received the URL" << 1;
    QTest::newRow("short reply, then closed")
        << QStringList{Url} << QByteArray() << TServiceAct::ShortReply << Url.toUtf8()
        << "Incomplete Reply: 5 of 16 bytes; the service may have received the URL" << 1;
    // An empty name is refused by the resolver without asking any server.
    QTest::newRow("host that cannot be looked up") << QStringList{"--host", "", Url} << QByteArray()
                                                   << TServiceAct::Reply << Url.toUtf8() << "Null Remote Address" << 0;
    const QByteArray Long(65600, 'u');
    // Refused before connecting, naming the limit.
    const QString TooLong = QStringLiteral(
        "URL is too long: its frame would take more than the 65535 bytes one write may carry; nothing was sent");
    QTest::newRow("URL too long for a frame")
        << QStringList{QString::fromLatin1(Long)} << QByteArray() << TServiceAct::Reply << Long << TooLong << 0;
    QTest::newRow("input line too long for a frame")
        << QStringList{"-"} << QByteArray(70000, 'u') + '\n'
        << TServiceAct::Reply << QByteArray(65535, 'u') + "..." << TooLong << 0;
    QTest::newRow("input line that is not UTF-8")
        << QStringList{"-"} << QByteArray("http://x/\xff\xfe\r\n") << TServiceAct::Reply
        << QByteArray("http://x/\\xff\\xfe") << NotUtf8Url << 0;
}

void TestSend::failures()
{
    QFETCH(QStringList, Arguments);
    QFETCH(QByteArray, Input);
    QFETCH(TServiceAct, Act);
    QFETCH(QByteArray, Echo);
    QFETCH(QString, Message);
    QFETCH(int, Exchanges);

    // Acts other than a reply play their part in an exchange of the echoed URL
    // with no password.
    TFakeService Service(Act == TServiceAct::Reply ? ReplyScript() : ServiceScript(Act, TExchange{"", Echo, 3000}));
    TBlackholeListener Blackhole;
    VARNELLO_REQUIRE_FULL_ACCEPT_QUEUE(!Arguments.contains("%BLACKHOLE") || Blackhole.Ready());
    QStringList Expanded = Expand(Arguments,
        {{"%UNUSED", QString::number(UnusedLoopbackPort())}, {"%BLACKHOLE", QString::number(Blackhole.Port())}});
    if (!Expanded.contains("--port"))
        Expanded = QStringList{"--port", QString::number(Service.Port())} + Expanded;

    const TRun Result = Run(Expanded, Input);
    QCOMPARE(Result.Err, Echo + ": " + Message.toUtf8() + '\n');
    QCOMPARE(Result.Out, QByteArray("\n"));
    QCOMPARE(Result.ExitCode, 1);
    // The service's thread may take a connection the sender has already closed
    // after the sender has ended: wait for what it should have seen.
    if (Exchanges > 0)
        QVERIFY(Service.WaitForFinished(Exchanges));
    QCOMPARE(Service.Accepted(), Exchanges);
}

void TestSend::failureDoesNotStopLaterUrls()
{
    // Every URL with "bad" in it is refused by a reset; the others are answered
    // with the number of their connection, which shows the order.
    int Connection = 0;
    TFakeService Service([&Connection](TServiceConnection &Peer) {
        const QByteArray Request = Peer.ReadFrames(5000);
        ++Connection;
        if (Request.contains("bad")) {
            Peer.Reset();
            return;
        }
        Peer.Send(QByteArray("REPLY-") + QByteArray::number(Connection).rightJustified(10, '0'));
        Peer.WaitForClientClose(5000);
    });
    const QStringList Urls{"http://good/1", "http://bad/2", "http://good/3", "http://bad/4", "http://good/5"};
    const TRun Result = Run(QStringList{"--port", QString::number(Service.Port())} + Urls);

    QCOMPARE(Result.ExitCode, 1);
    QCOMPARE(Result.Out, QByteArray("REPLY-0000000001\n\nREPLY-0000000003\n\nREPLY-0000000005\n"));
    QCOMPARE(Result.Err,
        QByteArray("http://bad/2: 10054:Connection reset by peer\n"
                   "http://bad/4: 10054:Connection reset by peer\n"));
    QVERIFY(Service.WaitForFinished(5));
    const std::vector<QByteArray> Requests = Service.Requests();
    QCOMPARE(Requests.size(), size_t(5));
    for (int Index = 0; Index < 5; ++Index)
        QCOMPARE(Requests[Index], Wire::Request("", Urls[Index].toUtf8()));
}

void TestSend::readsUrlsFromStandardInput()
{
    TFakeService Service(ReplyScript());
    // CR LF and LF line ends, empty lines, lines of blanks alone, a last line
    // without its end; only one CR goes, and blanks around a URL are part of it.
    const QByteArray Input =
        "http://one\r\n\r\n\nhttp://two\n  \n\t \r\nhttp://cr\r\r\n http://blanks \n \nhttp://last-line";
    const TRun Result = Run({"--port", QString::number(Service.Port()), "http://first", "-", "http://after"}, Input);

    const QList<QByteArray> Sent{"http://first", "http://one", "http://two", "http://cr\r", " http://blanks ",
        "http://last-line", "http://after"};
    QCOMPARE(Result.Err, QByteArray());
    QCOMPARE(Result.ExitCode, 0);
    QCOMPARE(Result.Out, QByteArray(Wire::Reply + '\n').repeated(Sent.size()));
    QVERIFY(Service.WaitForFinished(int(Sent.size())));
    const std::vector<QByteArray> Requests = Service.Requests();
    QCOMPARE(Requests.size(), size_t(Sent.size()));
    for (int Index = 0; Index < Sent.size(); ++Index)
        QCOMPARE(Requests[Index], Wire::Request("", Sent[Index]));
}

void TestSend::passwordSources_data()
{
    QTest::addColumn<TPasswordCase>("Case");

    const QByteArray Stored = "[Client]\nSavePass=1\nPassword=stored\n";
    const QByteArray StoredOff = "[Client]\nSavePass=0\nPassword=stored\n";
    const std::nullopt_t None = std::nullopt;

    // Each row: the settings file, VARNELLO_PASSWORD, the password file,
    // standard input, and the password the service receives.

    // Which source wins.
    QTest::newRow("stored, Save Password on") << TPasswordCase{Stored, None, None, None, "stored"};
    QTest::newRow("stored, Save Password off") << TPasswordCase{StoredOff, None, None, None, ""};
    QTest::newRow("nothing anywhere") << TPasswordCase{None, None, None, None, ""};
    QTest::newRow("environment over stored") << TPasswordCase{Stored, "from-env", None, None, "from-env"};
    QTest::newRow("environment set empty over stored") << TPasswordCase{Stored, "", None, None, ""};
    QTest::newRow("file over environment") << TPasswordCase{Stored, "from-env", "from-file\n", None, "from-file"};
    QTest::newRow("empty file over environment") << TPasswordCase{Stored, "from-env", "", None, ""};
    QTest::newRow("standard input over environment")
        << TPasswordCase{Stored, "from-env", None, "from-stdin\r\n", "from-stdin"};

    // What of a file's content is the password.
    QTest::newRow("one line end removed, not two") << TPasswordCase{None, None, "pw\n\n", None, "pw\n"};
    QTest::newRow("last CR LF removed, inner kept") << TPasswordCase{None, None, "a\r\nb \r\n", None, "a\r\nb "};
    QTest::newRow("no line end") << TPasswordCase{None, None, " pw\t", None, " pw\t"};
    QTest::newRow("longest a frame carries")
        << TPasswordCase{None, None, None, QByteArray(65530, 'p') + "\r\n", QByteArray(65530, 'p')};
}

void TestSend::passwordSources()
{
    QFETCH(TPasswordCase, Case);

    const QByteArray Url = "http://example.org/p";
    const qsizetype RequestSize = Wire::Request(Case.Expected, Url).size();
    TFakeService Service([RequestSize](TServiceConnection &Connection) {
        Connection.ReadExactly(int(RequestSize));
        Connection.Send(Wire::Reply);
        Connection.WaitForClientClose(5000);
    });
    if (Case.Settings)
        WriteFile(SettingsFile(), *Case.Settings);
    QStringList Arguments{"--port", QString::number(Service.Port())};
    if (Case.File) {
        const QString PasswordFile = m_home->filePath(QStringLiteral("password"));
        WriteFile(PasswordFile, *Case.File);
        Arguments << "--password-file" << PasswordFile;
    }
    if (Case.Input)
        Arguments << "--password-stdin";
    TEnvironment Variables;
    if (Case.Environment)
        Variables.append({"VARNELLO_PASSWORD", *Case.Environment});

    const TRun Result = Run(Arguments << QString::fromLatin1(Url), Case.Input.value_or(QByteArray()), Variables);
    QCOMPARE(Result.Err, QByteArray());
    QCOMPARE(Result.ExitCode, 0);
    QVERIFY(Service.WaitForFinished(1));
    QCOMPARE(Service.Requests().at(0), Wire::Request(Case.Expected, Url));
}

void TestSend::pipeIsAPasswordFile()
{
    if (!QFile::exists(QStringLiteral("/bin/bash")))
        QSKIP("needs bash for a process substitution");
    TFakeService Service(ReplyScript());
    QProcess Shell;
    QProcessEnvironment Variables = QProcessEnvironment::systemEnvironment();
    Variables.insert(QStringLiteral("HOME"), m_home->path());
    Variables.insert(QStringLiteral("XDG_CONFIG_HOME"), ConfigFolder());
    Variables.remove(QStringLiteral("VARNELLO_PASSWORD"));
    Shell.setProcessEnvironment(Variables);
    const TRun Result = RunChild(Shell, QStringLiteral("/bin/bash"),
        {"-c",
            QStringLiteral("exec \"$0\" --port %1 --password-file <(printf 'from-pipe\\n') http://p")
                .arg(Service.Port()),
            QStringLiteral(VARNELLO_SEND_PROGRAM)});
    QCOMPARE(Result.Err, QByteArray());
    QCOMPARE(Result.ExitCode, 0);
    QVERIFY(Service.WaitForFinished(1));
    QCOMPARE(Service.Requests().at(0), Wire::Request("from-pipe", "http://p"));
}

void TestSend::nulInThePasswordFileSendsNothing()
{
    // The file is read as bytes, so a NUL gets as far as the message client,
    // which refuses it for every URL before connecting.
    TFakeService Service(ReplyScript());
    const QString File = m_home->path() + QStringLiteral("/password");
    WriteFile(File, QByteArray("p\0w\n", 4));
    const TRun Sent = Run(
        {"--port", QString::number(Service.Port()), "--password-file", File, "http://a/", "http://b/"});
    QCOMPARE(Sent.ExitCode, 1);
    QCOMPARE(Sent.Out, QByteArray("\n\n"));
    QCOMPARE(Sent.Err,
        QByteArray("http://a/: Password cannot hold a NUL character; nothing was sent\n"
                   "http://b/: Password cannot hold a NUL character; nothing was sent\n"));
    QCOMPARE(Service.Accepted(), 0);
}

void TestSend::usageErrors_data()
{
    QTest::addColumn<QStringList>("Arguments"); // %HOME, %PORT
    QTest::addColumn<QByteArray>("Input");
    QTest::addColumn<QByteArray>("Settings"); // "<folder>": a folder in the file's place
    QTest::addColumn<QString>("Message");
    QTest::addColumn<QByteArray>("Secret"); // must not be echoed

    const QString Url = QStringLiteral("http://example.org/u");
    const QByteArray None;
    QTest::newRow("unknown option") << QStringList{"--verbose", Url} << None << None << "unknown option --verbose"
                                    << None;
    QTest::newRow("password as an argument") << QStringList{"--password", "hunter2", Url} << None << None
                                             << "unknown option --password" << QByteArray("hunter2");
    QTest::newRow("password attached to the option") << QStringList{"--password=hunter2", Url} << None << None
                                                     << "unknown option --password" << QByteArray("hunter2");
    QTest::newRow("short option with text attached")
        << QStringList{"-phunter2", Url} << None << None << "unknown option -p" << QByteArray("hunter2");
    QTest::newRow("port option that does not convert")
        << QStringList{"--port", "55a", Url} << None << None << "--port: '55a' is not a valid integer value" << None;
    QTest::newRow("stored port that does not convert") << QStringList{Url} << None << QByteArray("[Client]\nPort=abc\n")
                                                       << "'abc' is not a valid integer value" << None;
    QTest::newRow("option without its value")
        << QStringList{Url, "--port"} << None << None << "option --port needs a value" << None;
    QTest::newRow("no URL") << QStringList() << None << None << "no URL given" << None;
    QTest::newRow("options but no URL") << QStringList{"--port", "%PORT"} << None << None << "no URL given" << None;
    // An unset variable in "varnello-send \"$url\"": nothing of the run goes
    // out, not even the URLs before it, as with every usage error.
    QTest::newRow("empty URL among others") << QStringList{"--port", "%PORT", Url, ""} << None << None
                                            << "an empty argument is not a URL; nothing was sent" << None;
    QTest::newRow("missing password file") << QStringList{"--password-file", "%HOME/missing", Url} << None << None
                                           << "cannot read the password from" << None;
    QTest::newRow("folder as password file")
        << QStringList{"--password-file", "%HOME", Url} << None << None << "cannot read the password from" << None;
    QTest::newRow("password longer than a frame carries")
        << QStringList{"--password-stdin", Url} << QByteArray(65531, 'p') << None
        << "is longer than the 65530 bytes a frame can carry" << None;
    QTest::newRow("password that is not UTF-8")
        << QStringList{"--password-stdin", Url} << QByteArray("\xff\n") << None << "is not UTF-8 text" << None;
    QTest::newRow("both password options")
        << QStringList{"--password-file", "%HOME/missing", "--password-stdin", Url} << None << None
        << "--password-file and --password-stdin cannot be used together" << None;
    QTest::newRow("password and URLs both from standard input")
        << QStringList{"--password-stdin", "-"} << QByteArray("pw\n") << None
        << "--password-stdin cannot be used with -" << None;
    QTest::newRow("standard input twice")
        << QStringList{"-", "-"} << QByteArray("http://x\n") << None << "- can be given only once" << None;
    QTest::newRow("negative time-out") << QStringList{"--timeout", "-5", Url} << None << None
                                       << "--timeout: '-5' is not a number of milliseconds" << None;
    // The window would carry on with its defaults; a script could take a send
    // to the default service for one to the service it configured.
    QTest::newRow("settings file that cannot be used")
        << QStringList{Url} << None << QByteArray("<folder>") << "is not a settings file this program can use" << None;
}

void TestSend::usageErrors()
{
    QFETCH(QStringList, Arguments);
    QFETCH(QByteArray, Input);
    QFETCH(QByteArray, Settings);
    QFETCH(QString, Message);
    QFETCH(QByteArray, Secret);

    TFakeService Service(ReplyScript());
    if (Settings == "<folder>")
        QVERIFY(QDir().mkpath(SettingsFile()));
    else if (!Settings.isNull())
        WriteFile(SettingsFile(), Settings);

    const TRun Result = Run(Expand(Arguments, {{"%PORT", QString::number(Service.Port())}}), Input,
        {{"VARNELLO_PASSWORD", QByteArray("pw")}});
    QCOMPARE(Result.ExitCode, 2);
    QCOMPARE(Result.Out, QByteArray());
    const QString FirstLine = QString::fromUtf8(Result.Err.left(Result.Err.indexOf('\n')));
    QVERIFY2(
        FirstLine.startsWith(QStringLiteral("varnello-send: ")) && FirstLine.contains(Message), qPrintable(FirstLine));
    QVERIFY2(Result.Err.contains("Usage: varnello-send"), Result.Err.constData());
    if (!Secret.isEmpty())
        QVERIFY(!Result.Err.contains(Secret));
    QCOMPARE(Service.Accepted(), 0);
}

void TestSend::escapesRepliesAndEchoedUrls()
{
    // Bytes below 0x20, 0x7F and "\" are escaped; other UTF-8 passes as it
    // is. The URL itself goes out verbatim.
    const QByteArray Reply("A\tB\\\0\x01\x7f\r\n\x1b[0m\xc3\xa9Z", 16);
    TFakeService Service(ReplyScript(Reply));
    const QByteArray Url = "http://x/\x1b]0;t\x07\ty\\z";
    const TRun Sent = Run({"--port", QString::number(Service.Port()), QString::fromUtf8(Url)});
    QCOMPARE(Sent.Err, QByteArray());
    QCOMPARE(Sent.Out, QByteArray("A\\tB\\\\\\x00\\x01\\x7f\\r\\n\\x1b[0m\xc3\xa9Z\n"));
    QVERIFY(Service.WaitForFinished(1));
    QCOMPARE(Service.Requests().at(0), Wire::Request("", Url));

    const TRun Failed = Run({"--port", QString::number(UnusedLoopbackPort()), QString::fromUtf8(Url), "-"},
        QByteArray("http://n/\0x\n", 12));
    QCOMPARE(Failed.ExitCode, 1);
    QCOMPARE(Failed.Out, QByteArray("\n\n"));
    QCOMPARE(Failed.Err,
        QByteArray("http://x/\\x1b]0;t\\x07\\ty\\\\z: " + ServiceCase(TServiceAct::Refused).Messages().at(0).toUtf8()
            + "\n"
              "http://n/\\x00x: URL cannot hold a NUL character; nothing was sent\n"));

    // Characters a terminal may act on, or draw in another order, are escaped
    // byte by byte too: a C1 control (U+009B starts an escape sequence in some
    // terminals), a line separator, bidirectional controls.
    const QByteArray Hidden = "\xc2\x9b"
                              "2J\xe2\x80\xae"
                              "ev\xe2\x81\xa6"
                              "\xe2\x80\xa8"
                              "K";
    TFakeService Hiding(ReplyScript(Hidden));
    QCOMPARE(Hidden.size(), 16);
    const TRun Shown = Run({"--port", QString::number(Hiding.Port()), QStringLiteral("http://h/\u202e")});
    QCOMPARE(Shown.Out, QByteArray("\\xc2\\x9b2J\\xe2\\x80\\xaeev\\xe2\\x81\\xa6\\xe2\\x80\\xa8K\n"));
    const TRun Echoed = Run({"--port", QString::number(UnusedLoopbackPort()), QStringLiteral("http://h/\u202e")});
    QCOMPARE(
        Echoed.Err, "http://h/\\xe2\\x80\\xae: " + ServiceCase(TServiceAct::Refused).Messages().at(0).toUtf8() + '\n');
}

void TestSend::helpAndVersion()
{
    const TRun Help = Run({"--help"});
    QCOMPARE(Help.ExitCode, 0);
    QVERIFY2(Help.Out.startsWith("Usage: varnello-send"), Help.Out.constData());
    QCOMPARE(Help.Err, QByteArray());

    const TRun Version = Run({"--version"});
    QCOMPARE(Version.ExitCode, 0);
    QCOMPARE(Version.Out, QByteArray("varnello-send " VARNELLO_VERSION "\n"));
}

void TestSend::escapesBytesThatAreNotUtf8_data()
{
    QTest::addColumn<QByteArray>("Line");
    QTest::addColumn<QByteArray>("Echo");

    // An 8-bit CSI starts an escape sequence in some terminals.
    QTest::newRow("8-bit CSI") << QByteArray("http://x/\x9b"
                                             "2J")
                               << QByteArray("http://x/\\x9b2J");
    QTest::newRow("lone continuation bytes") << QByteArray("a\x80\x9f\xbf") << QByteArray("a\\x80\\x9f\\xbf");
    QTest::newRow("sequence cut short") << QByteArray("a\xe2\x80"
                                                      "b\xf0\x9f")
                                        << QByteArray("a\\xe2\\x80b\\xf0\\x9f");
    QTest::newRow("overlong forms") << QByteArray("\xc0\xaf\xe0\x80\xaf\xc1\x9b")
                                    << QByteArray("\\xc0\\xaf\\xe0\\x80\\xaf\\xc1\\x9b");
    QTest::newRow("surrogate") << QByteArray("\xed\xa0\x80") << QByteArray("\\xed\\xa0\\x80");
    QTest::newRow("beyond U+10FFFF") << QByteArray("\xf4\x90\x80\x80") << QByteArray("\\xf4\\x90\\x80\\x80");
    QTest::newRow("bytes never in UTF-8")
        << QByteArray("\xff\xfe\xf8\x88\x80\x80\x80") << QByteArray("\\xff\\xfe\\xf8\\x88\\x80\\x80\\x80");
    // Whole characters beside them are shown as they are.
    QTest::newRow("valid characters around them") << QByteArray("\xc3\xa9\x85\xf0\x9f\x98\x80\xe2\x82\xac")
                                                  << QByteArray("\xc3\xa9\\x85\xf0\x9f\x98\x80\xe2\x82\xac");
}

void TestSend::escapesBytesThatAreNotUtf8()
{
    QFETCH(QByteArray, Line);
    QFETCH(QByteArray, Echo);

    const TRun Result = Run({"--port", QString::number(UnusedLoopbackPort()), "-"}, Line + '\n');
    QCOMPARE(Result.Err, Echo + ": " + NotUtf8Url.toUtf8() + '\n');
    QCOMPARE(Result.Out, QByteArray("\n"));
    QCOMPARE(Result.ExitCode, 1);
}

void TestSend::replyBytesThatAreNotUtf8AreShownAsThemselves()
{
    // Decoded first, every such byte would come out as the same U+FFFD and the
    // reply could not be read back.
    const QByteArray Reply("A\x9b"
                           "B\xff\xfe"
                           "C\xc0\xaf"
                           "D\xed\xa0\x80"
                           "EFGH",
        16);
    TFakeService Service(ReplyScript(Reply));
    const TRun Result = Run({"--port", QString::number(Service.Port()), "http://x/"});
    QCOMPARE(Result.Err, QByteArray());
    QCOMPARE(Result.Out, QByteArray("A\\x9bB\\xff\\xfeC\\xc0\\xafD\\xed\\xa0\\x80EFGH\n"));
    QCOMPARE(Result.ExitCode, 0);
}

void TestSend::passwordFileThatIsStandardInput_data()
{
    QTest::addColumn<QString>("PasswordFile"); // %INPUT: the file standard input comes from
    QTest::addColumn<bool>("InputFromFile");
    QTest::addColumn<bool>("UrlsFromInput");

    // Each names the file standard input is, by another name than "-".
    QTest::newRow("/dev/stdin") << "/dev/stdin" << false << true;
    QTest::newRow("/proc/self/fd/0") << "/proc/self/fd/0" << false << true;
    QTest::newRow("the named file standard input comes from") << "%INPUT" << true << true;
    // Without -, standard input holds nothing else and may well be the password.
    QTest::newRow("/dev/stdin, URLs as arguments") << "/dev/stdin" << false << false;
    QTest::newRow("the named file, URLs as arguments") << "%INPUT" << true << false;
}

void TestSend::passwordFileThatIsStandardInput()
{
    QFETCH(QString, PasswordFile);
    QFETCH(bool, InputFromFile);
    QFETCH(bool, UrlsFromInput);

    TFakeService Service(ReplyScript());
    const QByteArray Input = "http://s1/\nhttp://s2/\n";
    const QString InputFile = m_home->filePath(QStringLiteral("input"));
    WriteFile(InputFile, Input);
    PasswordFile = Expand(PasswordFile, {{"%INPUT", InputFile}});

    const TRun Result = Run({"--port", QString::number(Service.Port()), "--password-file", PasswordFile,
                                UrlsFromInput ? QStringLiteral("-") : QStringLiteral("http://a/")},
        InputFromFile ? QByteArray() : Input, {}, [&](QProcess &Child) {
            if (InputFromFile)
                Child.setStandardInputFile(InputFile);
        });
    if (UrlsFromInput) {
        QCOMPARE(Result.ExitCode, 2);
        QCOMPARE(Result.Out, QByteArray());
        const QByteArray FirstLine = Result.Err.left(Result.Err.indexOf('\n'));
        QCOMPARE(FirstLine,
            "varnello-send: --password-file " + PasswordFile.toUtf8()
                + " cannot be used with -: it is standard input, which holds the URLs");
        QCOMPARE(Service.Accepted(), 0);
    } else {
        QCOMPARE(Result.Err, QByteArray());
        QCOMPARE(Result.ExitCode, 0);
        QVERIFY(Service.WaitForFinished(1));
        QCOMPARE(Service.Requests().at(0), Wire::Request(Input.chopped(1), "http://a/"));
    }
}

void TestSend::passwordFromAFifo_data()
{
    QTest::addColumn<bool>("Written");
    QTest::addColumn<int>("TimeOut");

    QTest::newRow("nobody writes") << false << 300;
    QTest::newRow("written once opened") << true << 10000;
}

void TestSend::passwordFromAFifo()
{
    QFETCH(bool, Written);
    QFETCH(int, TimeOut);

    TFakeService Service(ReplyScript());
    const QString Fifo = m_home->filePath(QStringLiteral("password-fifo"));
    QVERIFY(::mkfifo(QFile::encodeName(Fifo).constData(), 0600) == 0);

    // The writer's open returns once the program opens the FIFO to read.
    std::thread Writer;
    if (Written) {
        Writer = std::thread([Fifo] {
            const int Fd = ::open(QFile::encodeName(Fifo).constData(), O_WRONLY | O_CLOEXEC);
            if (Fd >= 0) {
                const char Password[] = "from-fifo\n";
                [[maybe_unused]] const ssize_t Wrote = ::write(Fd, Password, sizeof Password - 1);
                ::close(Fd);
            }
        });
    }
    const TRun Result = Run({"--port", QString::number(Service.Port()), "--timeout", QString::number(TimeOut),
        "--password-file", Fifo, "http://f/"});
    if (Written) {
        // Should the program never have opened it, a reader of the test's own
        // releases the writer.
        const int Release = ::open(QFile::encodeName(Fifo).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
        Writer.join();
        if (Release >= 0)
            ::close(Release);
        QCOMPARE(Result.Err, QByteArray());
        QCOMPARE(Result.ExitCode, 0);
        QVERIFY(Service.WaitForFinished(1));
        QCOMPARE(Service.Requests().at(0), Wire::Request("from-fifo", "http://f/"));
    } else {
        QCOMPARE(Result.ExitCode, 2);
        QCOMPARE(Result.Out, QByteArray());
        const QByteArray FirstLine = Result.Err.left(Result.Err.indexOf('\n'));
        QCOMPARE(FirstLine, "varnello-send: cannot read the password from " + Fifo.toUtf8() + ": timed out");
        QCOMPARE(Service.Accepted(), 0);
    }
}

void TestSend::stopsWhenTheOutputReaderHasGone_data()
{
    QTest::addColumn<bool>("DuringExchange");

    // Seen before the next URL is sent.
    QTest::newRow("reader gone between URLs") << false;
    // Seen when the reply cannot be written.
    QTest::newRow("reader gone while a URL is answered") << true;
}

void TestSend::stopsWhenTheOutputReaderHasGone()
{
    QFETCH(bool, DuringExchange);

    // With DuringExchange, the second exchange's reply waits until the test has
    // closed its reader.
    std::promise<void> SecondRequest;
    std::promise<void> ReaderClosed;
    std::shared_future<void> ReaderClosedFuture = ReaderClosed.get_future().share();
    int Connection = 0;
    TFakeService Service([&, ReaderClosedFuture](TServiceConnection &Peer) {
        Peer.ReadFrames(5000);
        if (++Connection == 2 && DuringExchange) {
            SecondRequest.set_value();
            ReaderClosedFuture.wait_for(std::chrono::seconds(10));
        }
        Peer.Send(Wire::Reply);
        Peer.WaitForClientClose(5000);
    });
    TOutputPipe Output;
    QVERIFY(Output.Ready());

    QProcess Child;
    PrepareEnvironment(Child);
    Child.setChildProcessModifier(Output.AsStandardOutput());
    Child.start(QStringLiteral(VARNELLO_SEND_PROGRAM), {"--port", QString::number(Service.Port()), "-"});
    QVERIFY(Child.waitForStarted(10000));
    Output.CloseWriter();

    // Nothing runs the test's event loop: each line is handed over at once.
    auto Feed = [&Child](const QByteArray &Line) {
        return Child.write(Line) == Line.size() && Child.waitForBytesWritten(10000);
    };
    QVERIFY(Feed("http://one/\n"));
    QCOMPARE(Output.ReadLine(), Wire::Reply + '\n');
    if (DuringExchange) {
        // The third URL is in the sender's input before its reply to the second
        // fails, so that only stopping at that failure keeps it unsent; fed
        // afterwards, it would race the sender's exit.
        QVERIFY(Feed("http://two/\nhttp://three/\n"));
        QCOMPARE(SecondRequest.get_future().wait_for(std::chrono::seconds(10)), std::future_status::ready);
        Output.CloseReader();
        ReaderClosed.set_value();
    } else {
        Output.CloseReader();
        QVERIFY(Feed("http://two/\n"));
    }
    Child.closeWriteChannel();
    const bool Finished = Child.waitForFinished(30000);
    if (!Finished)
        Child.kill();
    QVERIFY(Finished);

    QCOMPARE(Child.exitStatus(), QProcess::NormalExit);
    QCOMPARE(Child.readAllStandardError(), QByteArray("varnello-send: cannot write standard output: Broken pipe\n"));
    QCOMPARE(Child.exitCode(), 1);
    QCOMPARE(Service.Accepted(), DuringExchange ? 2 : 1);
}

void TestSend::closedStandardOutput_data()
{
    QTest::addColumn<QStringList>("Arguments");
    QTest::addColumn<QByteArray>("Input");

    QTest::newRow("URLs as arguments") << QStringList{"http://a/", "http://b/"} << QByteArray();
    QTest::newRow("URLs from standard input") << QStringList{"-"} << QByteArray("http://a/\n");
    QTest::newRow("help") << QStringList{"--help"} << QByteArray();
}

void TestSend::closedStandardOutput()
{
    QFETCH(QStringList, Arguments);
    QFETCH(QByteArray, Input);

    TFakeService Service(ReplyScript());
    const TRun Result = Run(QStringList{"--port", QString::number(Service.Port())} + Arguments, Input, {},
        [](QProcess &Child) { Child.setChildProcessModifier([] { ::close(STDOUT_FILENO); }); });
    QCOMPARE(Result.Err, QByteArray("varnello-send: cannot write standard output: Bad file descriptor\n"));
    QCOMPARE(Result.ExitCode, 1);
    QCOMPARE(Service.Accepted(), 0);
}

void TestSend::closedStandardInput_data()
{
    QTest::addColumn<QStringList>("Arguments");
    QTest::addColumn<int>("ExitCode");
    QTest::addColumn<QByteArray>("Message");

    QTest::newRow("URLs from it") << QStringList{"-"} << 1
                                  << QByteArray("varnello-send: cannot read standard input: Bad file descriptor\n");
    QTest::newRow("password from it")
        << QStringList{"--password-stdin", "http://a/"} << 2
        << QByteArray("varnello-send: cannot read the password from standard input: Bad file descriptor\n");
}

void TestSend::closedStandardInput()
{
    QFETCH(QStringList, Arguments);
    QFETCH(int, ExitCode);
    QFETCH(QByteArray, Message);

    // No descriptor the program opens of its own may be read in its place.
    TFakeService Service(ReplyScript());
    const TRun Result = Run(QStringList{"--port", QString::number(Service.Port())} + Arguments, {}, {},
        [](QProcess &Child) { Child.setChildProcessModifier([] { ::close(STDIN_FILENO); }); });
    QVERIFY2(Result.Err.startsWith(Message), Result.Err.constData());
    QCOMPARE(Result.Out, QByteArray());
    QCOMPARE(Result.ExitCode, ExitCode);
    QCOMPARE(Service.Accepted(), 0);
}

// A standard input left non-blocking (by a parent, or a program before on the
// same terminal) has no data yet rather than none at all: the URLs that come
// later are sent, not refused with "Resource temporarily unavailable".
void TestSend::nonBlockingInputIsWaitedFor()
{
    TFakeService Service(ReplyScript());
    QProcess Child;
    PrepareEnvironment(Child);
    Child.setChildProcessModifier([] { ::fcntl(STDIN_FILENO, F_SETFL, ::fcntl(STDIN_FILENO, F_GETFL) | O_NONBLOCK); });
    Child.start(QStringLiteral(VARNELLO_SEND_PROGRAM), {"--port", QString::number(Service.Port()), "-"});
    QVERIFY(Child.waitForStarted(10000));

    // Nothing is written until the program waits for its input, or has ended
    // without it. No event says that it waits: the kernel's word is asked.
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

    QCOMPARE(Child.write("http://a/late\n"), qint64(14));
    Child.closeWriteChannel();
    const bool Finished = Child.waitForFinished(30000);
    if (!Finished)
        Stop(Child);
    QVERIFY(Finished);
    QCOMPARE(Child.readAllStandardError(), QByteArray());
    QCOMPARE(Child.readAllStandardOutput(), Wire::Reply + '\n');
    QCOMPARE(Child.exitCode(), 0);
    QCOMPARE(Service.Accepted(), 1);
}

void TestSend::portOutsideItsRange_data()
{
    QTest::addColumn<bool>("FromFile");
    QTest::addColumn<QString>("Text");
    QTest::addColumn<QString>("Refused"); // the port as converted; empty: taken

    const QList<QPair<QString, QString>> Ports{
        {"0", "0"},
        {"1", ""},
        {"65535", ""},
        {"65536", "65536"},
        {"70000", "70000"},
        {"112659", "112659"},
        {"-1", "-1"},
        {"-61072", "-61072"},
        {"$FFFF", ""},
        {"0x10000", "65536"},
        {"$FFFFFFFF", "-1"},
        {"2147483647", "2147483647"},
    };
    for (const bool FromFile : {false, true}) {
        for (const auto &[Text, Refused] : Ports)
            QTest::addRow("%s %s", FromFile ? "Port=" : "--port", qPrintable(Text)) << FromFile << Text << Refused;
    }
}

void TestSend::portOutsideItsRange()
{
    QFETCH(bool, FromFile);
    QFETCH(QString, Text);
    QFETCH(QString, Refused);

    QStringList Arguments{"--timeout", "2000", "http://example.org/p"};
    if (FromFile)
        WriteFile(SettingsFile(), "[Client]\nPort=" + Text.toUtf8() + '\n');
    else
        Arguments = QStringList{"--port", Text} + Arguments;
    const TRun Result = Run(Arguments, {}, {{"VARNELLO_PASSWORD", QByteArray("pw")}});

    const QString Rule = QStringLiteral("Invalid port %1: a port is a number from 1 to 65535").arg(Refused);
    if (Refused.isEmpty()) {
        // Nothing of the test's listens on these ports: that the send was
        // tried is enough.
        QVERIFY2(Result.ExitCode == 0 || Result.ExitCode == 1, Result.Err.constData());
        QVERIFY2(!Result.Err.contains("Invalid port"), Result.Err.constData());
        return;
    }
    QCOMPARE(Result.ExitCode, 2);
    QCOMPARE(Result.Out, QByteArray());
    const QString FirstLine = QString::fromUtf8(Result.Err.left(Result.Err.indexOf('\n')));
    const QString Expected = FromFile ? QStringLiteral("varnello-send: Port in %1: %2").arg(SettingsFile(), Rule)
                                      : QStringLiteral("varnello-send: --port: %1").arg(Rule);
    QCOMPARE(FirstLine, Expected);
}

void TestSend::sharedRules_data()
{
    QTest::addColumn<QStringList>("Arguments");
    QTest::addColumn<QByteArray>("Settings"); // %PORT
    QTest::addColumn<bool>("OpenFolder");     // others may write into the settings' folder
    QTest::addColumn<QByteArray>("Err");      // %FOLDER: that folder
    QTest::addColumn<int>("ExitCode");

    const QByteArray Stored = "[Client]\nHost=127.0.0.1\nPort=%PORT\nSavePass=1\nPassword=";
    // Refused, not sent as p\xef\xbf\xbdss, in the words the browser host uses.
    QTest::newRow("stored password that is not UTF-8")
        << QStringList{"http://a/"} << Stored + "p\xe4ss\n"
        << false
        << QByteArray("http://a/: Password is not UTF-8 text, so it cannot be sent as it is; nothing was sent\n") << 1;
    QTest::newRow("settings in a folder others may write into")
        << QStringList{"http://a/"} << Stored + "pw\n"
        << true
        << QByteArray("varnello-send: Other users may replace the settings in the folder %FOLDER; make the folder "
                      "writable by you alone to keep settings again.\n")
        << 2;
    QTest::newRow("the folder does not matter when nothing is read from it")
        << QStringList{"--host", "127.0.0.1", "--port", "%PORT", "--password-stdin", "http://a/"} << Stored + "pw\n"
        << true << QByteArray() << 0;
    // Escaped once, where the line is written.
    QTest::newRow("backslash in an unknown option") << QStringList{"--bo\\gus"} << QByteArray() << false
                                                    << QByteArray("varnello-send: unknown option --bo\\\\gus\n") << 2;
}

// The rules varnello-send shares with the window and the browser host.
void TestSend::sharedRules()
{
    QFETCH(QStringList, Arguments);
    QFETCH(QByteArray, Settings);
    QFETCH(bool, OpenFolder);
    QFETCH(QByteArray, Err);
    QFETCH(int, ExitCode);

    TFakeService Service(ReplyScript());
    const QString Port = QString::number(Service.Port());
    if (!Settings.isNull()) {
        QVERIFY(QDir().mkpath(ConfigFolder()));
        WriteFile(SettingsFile(), Settings.replace("%PORT", Port.toUtf8()));
    }
    if (OpenFolder)
        QVERIFY(QFile::setPermissions(ConfigFolder(),
            QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner | QFileDevice::WriteOther
                | QFileDevice::ExeOther));
    const TRun Result = Run(Expand(Arguments, {{"%PORT", Port}}));
    // The first line: a usage error goes on with the usage.
    QCOMPARE(Result.Err.left(Result.Err.indexOf('\n') + 1), Err.replace("%FOLDER", QFile::encodeName(ConfigFolder())));
    QCOMPARE(Result.ExitCode, ExitCode);
    QCOMPARE(Service.Accepted(), ExitCode == 0 ? 1 : 0);
}

QTEST_GUILESS_MAIN(TestSend)
#include "tst_send.moc"
