// varnello-send as a script sees it: the built program runs as a child process
// with a home of its own, against the fake service on 127.0.0.1.
#include "FakeService.h"
#include "ServiceScripts.h"
#include "Wire.h"
#include "ProcessStats.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace {

struct TRun
{
    int ExitCode = -1; // -1: did not start, crashed or hung
    QByteArray Out;
    QByteArray Err;
};

// Environment changes for one run: a null value removes the variable.
using TEnvironment = QList<QPair<QString, QByteArray>>;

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
    void usageErrors_data();
    void usageErrors();
    void escapesRepliesAndEchoedUrls();
    void helpAndVersion();

private:
    TRun Run(const QStringList &Arguments, const QByteArray &Input = {}, const TEnvironment &Environment = {});
    QString ConfigFolder() const { return m_home->path() + QStringLiteral("/config"); }
    QString SettingsFile() const { return ConfigFolder() + QStringLiteral("/Varnello.ini"); }
    void WriteFile(const QString &Path, const QByteArray &Bytes);
    QStringList Expand(const QStringList &Arguments, const QMap<QString, QString> &Values) const;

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

TRun TestSend::Run(const QStringList &Arguments, const QByteArray &Input, const TEnvironment &Environment)
{
    QProcess Child;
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
    Child.start(QStringLiteral(VARNELLO_SEND_PROGRAM), Arguments);
    if (!Child.waitForStarted(10000))
        return {};
    Child.write(Input);
    Child.closeWriteChannel();
    if (!Child.waitForFinished(30000)) {
        Child.kill();
        Child.waitForFinished(5000);
        return {};
    }
    TRun Result;
    Result.ExitCode = Child.exitStatus() == QProcess::NormalExit ? Child.exitCode() : -1;
    Result.Out = Child.readAllStandardOutput();
    Result.Err = Child.readAllStandardError();
    return Result;
}

void TestSend::WriteFile(const QString &Path, const QByteArray &Bytes)
{
    QFile File(Path);
    QVERIFY2(File.open(QIODevice::WriteOnly), qPrintable(Path));
    QCOMPARE(File.write(Bytes), Bytes.size());
}

QStringList TestSend::Expand(const QStringList &Arguments, const QMap<QString, QString> &Values) const
{
    QStringList Result;
    for (QString Argument : Arguments) {
        Argument.replace(QStringLiteral("%HOME"), m_home->path());
        for (auto Value = Values.begin(); Value != Values.end(); ++Value)
            Argument.replace(Value.key(), Value.value());
        Result.append(Argument);
    }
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
    QTest::newRow("options override the settings")
        << QByteArray("[Client]\nHost=\nPort=%UNUSED\n") << QStringList{"--host", "127.0.0.1", "--port", "%PORT"}
        << false;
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
    const QMap<QString, QString> Values{{"%PORT", QString::number(Service.Port())},
                                        {"%HEXPORT", QString::number(Service.Port(), 16)},
                                        {"%UNUSED", QString::number(UnusedLoopbackPort())}};
    if (!Settings.isNull()) {
        QString Text = QString::fromUtf8(Settings);
        for (auto Value = Values.begin(); Value != Values.end(); ++Value)
            Text.replace(Value.key(), Value.value());
        Settings = Text.toUtf8();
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
                                        << Url.toUtf8() << "Connection Failed" << 0;
    QTest::newRow("connect times out") << QStringList{"--port", "%BLACKHOLE", "--timeout", "300", Url} << QByteArray()
                                       << TServiceAct::Reply << Url.toUtf8() << "Connection Timed out" << 0;
    QTest::newRow("no reply in time") << QStringList{"--timeout", "300", Url} << QByteArray() << TServiceAct::NeverReply
                                      << Url.toUtf8() << "Reply Timed out; the service may have received the URL" << 1;
    QTest::newRow("reset after the request") << QStringList{Url} << QByteArray() << TServiceAct::ResetBeforeReply
                                             << Url.toUtf8() << "10054:Connection reset by peer" << 1;
    // Not answered: a script must not take these for a reply.
    QTest::newRow("closed without a reply") << QStringList{Url} << QByteArray() << TServiceAct::CloseBeforeReply
                                            << Url.toUtf8() << "Incomplete Reply: 0 of 16 bytes; the service may have received the URL" << 1;
    QTest::newRow("short reply, then closed") << QStringList{Url} << QByteArray() << TServiceAct::ShortReply
                                              << Url.toUtf8() << "Incomplete Reply: 5 of 16 bytes; the service may have received the URL" << 1;
    // An empty name is refused by the resolver without asking any server.
    QTest::newRow("host that cannot be looked up") << QStringList{"--host", "", Url} << QByteArray() << TServiceAct::Reply
                                                   << Url.toUtf8() << "Null Remote Address" << 0;
    const QByteArray Long(65600, 'u');
    QTest::newRow("URL too long for a frame") << QStringList{QString::fromLatin1(Long)} << QByteArray()
                                              << TServiceAct::Reply << Long << "Range check error" << 1;
    QTest::newRow("input line too long for a frame")
        << QStringList{"-"} << QByteArray(70000, 'u') + '\n' << TServiceAct::Reply << QByteArray(65535, 'u') + "..."
        << "Range check error" << 0;
    QTest::newRow("input line that is not UTF-8") << QStringList{"-"} << QByteArray("http://x/\xff\xfe\r\n")
                                                  << TServiceAct::Reply << QByteArray("http://x/\xff\xfe")
                                                  << "Not UTF-8 text, so it cannot be sent as it is" << 0;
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
    if (Arguments.contains("%BLACKHOLE") && !Blackhole.Ready())
        QSKIP("this kernel completes every loopback connect");
    QStringList Expanded = Expand(Arguments, {{"%UNUSED", QString::number(UnusedLoopbackPort())},
                                              {"%BLACKHOLE", QString::number(Blackhole.Port())}});
    if (!Expanded.contains("--port"))
        Expanded = QStringList{"--port", QString::number(Service.Port())} + Expanded;

    const TRun Result = Run(Expanded, Input);
    QCOMPARE(Result.Err, Echo + ": " + Message.toUtf8() + '\n');
    QCOMPARE(Result.Out, QByteArray("\n"));
    QCOMPARE(Result.ExitCode, 1);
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
    QCOMPARE(Result.Err, QByteArray("http://bad/2: 10054:Connection reset by peer\n"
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
    // CR LF and LF line ends, empty lines, a last line without its end; only
    // one CR goes, and blanks are part of the URL.
    const QByteArray Input = "http://one\r\n\r\n\nhttp://two\nhttp://cr\r\r\n http://blanks \nhttp://last-line";
    const TRun Result = Run({"--port", QString::number(Service.Port()), "http://first", "-", "http://after"}, Input);

    const QList<QByteArray> Sent{"http://first", "http://one",         "http://two",   "http://cr\r",
                                 " http://blanks ", "http://last-line", "http://after"};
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
    QTest::addColumn<QByteArray>("Settings");
    QTest::addColumn<bool>("EnvironmentSet");
    QTest::addColumn<QByteArray>("Environment");
    QTest::addColumn<QStringList>("Arguments"); // %FILE: a file holding FileContent
    QTest::addColumn<QByteArray>("FileContent");
    QTest::addColumn<QByteArray>("Input");
    QTest::addColumn<QByteArray>("Expected");

    const QByteArray Stored = "[Client]\nSavePass=1\nPassword=stored\n";
    const QByteArray StoredOff = "[Client]\nSavePass=0\nPassword=stored\n";
    const QStringList File{"--password-file", "%FILE"};
    const QStringList Stdin{"--password-stdin"};

    // Which source wins.
    QTest::newRow("stored, Save Password on") << Stored << false << QByteArray() << QStringList() << QByteArray()
                                              << QByteArray() << QByteArray("stored");
    QTest::newRow("stored, Save Password off") << StoredOff << false << QByteArray() << QStringList() << QByteArray()
                                               << QByteArray() << QByteArray("");
    QTest::newRow("nothing anywhere") << QByteArray() << false << QByteArray() << QStringList() << QByteArray()
                                      << QByteArray() << QByteArray("");
    QTest::newRow("environment over stored") << Stored << true << QByteArray("from-env") << QStringList()
                                             << QByteArray() << QByteArray() << QByteArray("from-env");
    QTest::newRow("environment set empty over stored") << Stored << true << QByteArray("") << QStringList()
                                                       << QByteArray() << QByteArray() << QByteArray("");
    QTest::newRow("file over environment") << Stored << true << QByteArray("from-env") << File
                                           << QByteArray("from-file\n") << QByteArray() << QByteArray("from-file");
    QTest::newRow("empty file over environment") << Stored << true << QByteArray("from-env") << File << QByteArray("")
                                                 << QByteArray() << QByteArray("");
    QTest::newRow("standard input over environment") << Stored << true << QByteArray("from-env") << Stdin
                                                     << QByteArray() << QByteArray("from-stdin\r\n")
                                                     << QByteArray("from-stdin");

    // What of a file's content is the password.
    QTest::newRow("one line end removed, not two") << QByteArray() << false << QByteArray() << File
                                                   << QByteArray("pw\n\n") << QByteArray() << QByteArray("pw\n");
    QTest::newRow("last CR LF removed, inner kept") << QByteArray() << false << QByteArray() << File
                                                    << QByteArray("a\r\nb \r\n") << QByteArray()
                                                    << QByteArray("a\r\nb ");
    QTest::newRow("no line end") << QByteArray() << false << QByteArray() << File << QByteArray(" pw\t")
                                 << QByteArray() << QByteArray(" pw\t");
    QTest::newRow("longest a frame carries") << QByteArray() << false << QByteArray() << Stdin << QByteArray()
                                             << QByteArray(65530, 'p') + "\r\n" << QByteArray(65530, 'p');
}

void TestSend::passwordSources()
{
    QFETCH(QByteArray, Settings);
    QFETCH(bool, EnvironmentSet);
    QFETCH(QByteArray, Environment);
    QFETCH(QStringList, Arguments);
    QFETCH(QByteArray, FileContent);
    QFETCH(QByteArray, Input);
    QFETCH(QByteArray, Expected);

    const QByteArray Url = "http://example.org/p";
    const qsizetype RequestSize = Wire::Request(Expected, Url).size();
    TFakeService Service([RequestSize](TServiceConnection &Connection) {
        Connection.ReadExactly(int(RequestSize));
        Connection.Send(Wire::Reply);
        Connection.WaitForClientClose(5000);
    });
    if (!Settings.isEmpty())
        WriteFile(SettingsFile(), Settings);
    const QString PasswordFile = m_home->filePath(QStringLiteral("password"));
    WriteFile(PasswordFile, FileContent);
    TEnvironment Variables;
    if (EnvironmentSet)
        Variables.append({"VARNELLO_PASSWORD", Environment.isNull() ? QByteArray("") : Environment});

    const TRun Result = Run(Expand(Arguments, {{"%FILE", PasswordFile}})
                                << "--port" << QString::number(Service.Port()) << QString::fromLatin1(Url),
                            Input, Variables);
    QCOMPARE(Result.Err, QByteArray());
    QCOMPARE(Result.ExitCode, 0);
    QVERIFY(Service.WaitForFinished(1));
    QCOMPARE(Service.Requests().at(0), Wire::Request(Expected, Url));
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
    Shell.start(QStringLiteral("/bin/bash"),
                {"-c", QStringLiteral("exec \"$0\" --port %1 --password-file <(printf 'from-pipe\\n') http://p")
                           .arg(Service.Port()),
                 QStringLiteral(VARNELLO_SEND_PROGRAM)});
    QVERIFY(Shell.waitForFinished(30000));
    QCOMPARE(Shell.readAllStandardError(), QByteArray());
    QCOMPARE(Shell.exitCode(), 0);
    QVERIFY(Service.WaitForFinished(1));
    QCOMPARE(Service.Requests().at(0), Wire::Request("from-pipe", "http://p"));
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
    QTest::newRow("short option with text attached") << QStringList{"-phunter2", Url} << None << None
                                                     << "unknown option -p" << QByteArray("hunter2");
    QTest::newRow("port option that does not convert") << QStringList{"--port", "55a", Url} << None << None
                                                       << "--port: '55a' is not a valid integer value" << None;
    QTest::newRow("stored port that does not convert")
        << QStringList{Url} << None << QByteArray("[Client]\nPort=abc\n") << "'abc' is not a valid integer value"
        << None;
    QTest::newRow("option without its value") << QStringList{Url, "--port"} << None << None
                                              << "option --port needs a value" << None;
    QTest::newRow("no URL") << QStringList() << None << None << "no URL given" << None;
    QTest::newRow("options but no URL") << QStringList{"--port", "%PORT"} << None << None << "no URL given" << None;
    QTest::newRow("missing password file") << QStringList{"--password-file", "%HOME/missing", Url} << None << None
                                           << "cannot read the password from" << None;
    QTest::newRow("folder as password file") << QStringList{"--password-file", "%HOME", Url} << None << None
                                             << "cannot read the password from" << None;
    QTest::newRow("password longer than a frame carries")
        << QStringList{"--password-stdin", Url} << QByteArray(65531, 'p') << None
        << "is longer than the 65530 bytes a frame can carry" << None;
    QTest::newRow("password that is not UTF-8") << QStringList{"--password-stdin", Url} << QByteArray("\xff\n")
                                                << None << "is not UTF-8 text" << None;
    QTest::newRow("both password options")
        << QStringList{"--password-file", "%HOME/missing", "--password-stdin", Url} << None << None
        << "--password-file and --password-stdin cannot be used together" << None;
    QTest::newRow("password and URLs both from standard input") << QStringList{"--password-stdin", "-"}
                                                                << QByteArray("pw\n") << None
                                                                << "--password-stdin cannot be used with -" << None;
    QTest::newRow("standard input twice") << QStringList{"-", "-"} << QByteArray("http://x\n") << None
                                          << "- can be given only once" << None;
    QTest::newRow("negative time-out") << QStringList{"--timeout", "-5", Url} << None << None
                                       << "--timeout: '-5' is not a number of milliseconds" << None;
    // The window would carry on with its defaults; a script could take a send
    // to the default service for one to the service it configured.
    QTest::newRow("settings file that cannot be used") << QStringList{Url} << None << QByteArray("<folder>")
                                                       << "is not a settings file this program can use" << None;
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
    QVERIFY2(FirstLine.startsWith(QStringLiteral("varnello-send: ")) && FirstLine.contains(Message),
             qPrintable(FirstLine));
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
    QCOMPARE(Failed.Err, QByteArray("http://x/\\x1b]0;t\\x07\\ty\\\\z: Connection Failed\n"
                                    "http://n/\\x00x: URL cannot hold a NUL character; nothing was sent\n"));

    // Characters a terminal may act on, or draw in another order, are escaped
    // byte by byte too: a C1 control (U+009B starts an escape sequence in some
    // terminals), a line separator, bidirectional controls.
    const QByteArray Hidden = "\xc2\x9b" "2J\xe2\x80\xae" "ev\xe2\x81\xa6" "\xe2\x80\xa8" "K";
    TFakeService Hiding(ReplyScript(Hidden));
    QCOMPARE(Hidden.size(), 16);
    const TRun Shown = Run({"--port", QString::number(Hiding.Port()), QStringLiteral("http://h/\u202e")});
    QCOMPARE(Shown.Out, QByteArray("\\xc2\\x9b2J\\xe2\\x80\\xaeev\\xe2\\x81\\xa6\\xe2\\x80\\xa8K\n"));
    const TRun Echoed = Run({"--port", QString::number(UnusedLoopbackPort()), QStringLiteral("http://h/\u202e")});
    QCOMPARE(Echoed.Err, QByteArray("http://h/\\xe2\\x80\\xae: Connection Failed\n"));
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

QTEST_GUILESS_MAIN(TestSend)
#include "tst_send.moc"
