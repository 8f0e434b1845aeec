// The program's command line and its one window per user and display: the
// real binary as a child process, and the window side in this process.
#include "Errors.h"
#include "FakeService.h"
#include "FormControls.h"
#include "ModalWatcher.h"
#include "ServiceScripts.h"
#include "SingleInstance.h"
#include "TestHome.h"
#include "UMain_Form.h"

#include <QElapsedTimer>
#include <QLabel>
#include <QTimer>
#include <QFile>
#include <QLineEdit>
#include <QLocalServer>
#include <QLocalSocket>
#include <QProcess>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <atomic>
#include <memory>

#include <pwd.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

const QString Program = QStringLiteral(VARNELLO_CLIENT_BINARY);

struct TRun
{
    int ExitCode = -1;
    QByteArray Out;
    QByteArray Err;
};

// A handover as a later launch writes it.
QByteArray Handover(const QByteArray &Url, const QByteArray &Token = QByteArray())
{
    return "remote-varnello-client handover 1\n" + Token + '\n' + QByteArray::number(Url.size()) + '\n' + Url;
}

} // namespace

class TestInstance : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void printingOptionsNeedNoDisplay_data();
    void printingOptionsNeedNoDisplay();
    void badCommandLinesExitWithTwo_data();
    void badCommandLinesExitWithTwo();
    void bundledPrintingOptions();
    void urlFillsTheFieldAsOneUndoableEdit_data();
    void urlFillsTheFieldAsOneUndoableEdit();
    void localFilesAreRefused_data();
    void localFilesAreRefused();
    void urlArgumentOpensTheWindowWithIt();
    void secondLaunchHandsItsUrlToTheWindow();
    void handoverDuringASendIsKept();
    void handoversBeforeTheWindowAreHeld();
    void staleSocketDoesNotBlockAStart();
    void windowThatDoesNotAnswerFailsTheLaunch();
    void twoLaunchesAtOnceGiveOneWindow();
    void malformedHandoversAreDropped_data();
    void malformedHandoversAreDropped();
    void otherUsersAreRefused();
    void displaySpellingsShareOneWindow();

private:
    QProcessEnvironment Environment() const;
    QProcess *Launch(const QStringList &Arguments, const QProcessEnvironment &Env);
    TRun Run(const QStringList &Arguments, const QProcessEnvironment &Env);

    std::unique_ptr<TTestHome> m_home;
    std::unique_ptr<QTemporaryDir> m_runtime;
    QByteArray m_oldRuntime;
};

void TestInstance::init()
{
    m_home = std::make_unique<TTestHome>();
    // A runtime folder of the test's own: never hand URLs to a window the
    // developer has open.
    m_runtime = std::make_unique<QTemporaryDir>();
    QFile::setPermissions(m_runtime->path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    m_oldRuntime = qgetenv("XDG_RUNTIME_DIR");
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(m_runtime->path()));
    QVERIFY(TSingleInstance::SocketPath().startsWith(m_runtime->path()));
}

void TestInstance::cleanup()
{
    qputenv("XDG_RUNTIME_DIR", m_oldRuntime);
    m_runtime.reset();
    m_home.reset();
}

QProcessEnvironment TestInstance::Environment() const
{
    QProcessEnvironment Env = QProcessEnvironment::systemEnvironment();
    Env.insert(QStringLiteral("HOME"), m_home->Path());
    Env.insert(QStringLiteral("XDG_CONFIG_HOME"), m_home->Path() + QStringLiteral("/.config"));
    Env.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_runtime->path());
    Env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    return Env;
}

QProcess *TestInstance::Launch(const QStringList &Arguments, const QProcessEnvironment &Env)
{
    auto *Process = new QProcess(this);
    Process->setProcessEnvironment(Env);
    Process->start(Program, Arguments);
    return Process;
}

// Runs the program to its end while this process keeps serving its events.
TRun TestInstance::Run(const QStringList &Arguments, const QProcessEnvironment &Env)
{
    QProcess *Process = Launch(Arguments, Env);
    QSignalSpy Finished(Process, &QProcess::finished);
    TRun Result;
    if (Finished.wait(15000)) {
        Result.ExitCode = Process->exitStatus() == QProcess::NormalExit ? Process->exitCode() : -2;
    } else {
        Process->kill();
        Process->waitForFinished(2000);
    }
    Result.Out = Process->readAllStandardOutput();
    Result.Err = Process->readAllStandardError();
    delete Process;
    return Result;
}

void TestInstance::printingOptionsNeedNoDisplay_data()
{
    QTest::addColumn<QString>("option");
    QTest::addColumn<QByteArray>("output");
    QTest::newRow("--help") << "--help" << QByteArray("Usage: remote-varnello-client [options] [URL]\n");
    QTest::newRow("-h") << "-h" << QByteArray("Usage: remote-varnello-client [options] [URL]\n");
    QTest::newRow("--version") << "--version" << QByteArray("remote-varnello-client " VARNELLO_VERSION "\n");
}

void TestInstance::printingOptionsNeedNoDisplay()
{
    QFETCH(QString, option);
    QFETCH(QByteArray, output);
    // A display that does not exist: connecting to it would end the program.
    QProcessEnvironment Env = Environment();
    Env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    Env.insert(QStringLiteral("DISPLAY"), QStringLiteral(":9999"));
    Env.remove(QStringLiteral("WAYLAND_DISPLAY"));
    const TRun Result = Run({option}, Env);
    QCOMPARE(Result.ExitCode, 0);
    QVERIFY2(Result.Out.startsWith(output), Result.Out.constData());
    QCOMPARE(Result.Err, QByteArray());
}

void TestInstance::badCommandLinesExitWithTwo_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QByteArray>("problem");
    QTest::newRow("unknown option") << QStringList{QStringLiteral("--bogus")} << QByteArray("Unknown option 'bogus'.");
    QTest::newRow("two URLs") << QStringList{QStringLiteral("http://a/"), QStringLiteral("http://b/")}
                              << QByteArray("Only one URL is taken.");
    // Qt's own options are taken out before the program reads the rest.
    QTest::newRow("Qt option, then an unknown one")
        << QStringList{QStringLiteral("-platform"), QStringLiteral("offscreen"), QStringLiteral("--bogus")}
        << QByteArray("Unknown option 'bogus'.");
}

void TestInstance::badCommandLinesExitWithTwo()
{
    QFETCH(QStringList, arguments);
    QFETCH(QByteArray, problem);
    const TRun Result = Run(arguments, Environment());
    QCOMPARE(Result.ExitCode, 2);
    QVERIFY2(Result.Err.contains(problem), Result.Err.constData());
    QVERIFY(Result.Err.contains("Usage: remote-varnello-client"));
    // Nothing was left listening.
    QVERIFY(!QFile::exists(TSingleInstance::SocketPath()));
}

// "-hv" is not answered before the application object exists, only after.
void TestInstance::bundledPrintingOptions()
{
    const TRun Result = Run({QStringLiteral("-hv")}, Environment());
    QCOMPARE(Result.ExitCode, 0);
    QVERIFY2(Result.Out.startsWith("Usage: remote-varnello-client"), Result.Out.constData());
    QVERIFY(!QFile::exists(TSingleInstance::SocketPath()));
}

void TestInstance::urlFillsTheFieldAsOneUndoableEdit_data()
{
    QTest::addColumn<QString>("url");
    QTest::addColumn<QString>("field"); // empty: the field keeps what it had
    QTest::newRow("verbatim, encoded characters and all") << "http://x/a%20b?r=%41" << "http://x/a%20b?r=%41";
    // A second line could hide a second URL in the same frame.
    QTest::newRow("two lines") << "http://a/line1\nhttp://evil/line2" << "http://a/line1";
    QTest::newRow("blank lines first") << "\r\n  \nhttp://b/\n" << "http://b/";
    QTest::newRow("nothing but blanks") << " \n\t" << "";
}

void TestInstance::urlFillsTheFieldAsOneUndoableEdit()
{
    QFETCH(QString, url);
    QFETCH(QString, field);
    TMain_Form Form;
    const TFormControls Ui(Form);
    QLineEdit *Url = Ui.URL_Edit;
    Form.show();
    QVERIFY(QTest::qWaitForWindowActive(&Form));
    Url->setFocus();
    QTest::keyClicks(Url, QStringLiteral("http://unsent/"));

    Form.TakeUrl(url);
    if (field.isEmpty()) {
        QCOMPARE(Url->text(), QStringLiteral("http://unsent/"));
        return;
    }
    QCOMPARE(Url->text(), field);
    QCOMPARE(QApplication::focusWidget(), Ui.SendURL_But);
    Url->undo();
    QCOMPARE(Url->text(), QStringLiteral("http://unsent/"));
}

void TestInstance::localFilesAreRefused_data()
{
    QTest::addColumn<QString>("url");
    QTest::newRow("absolute path") << "/home/user/file.torrent";
    QTest::newRow("home path") << "~/file.torrent";
    QTest::newRow("file URL") << "file:///etc/hostname";
    QTest::newRow("file URL, upper case") << "FILE:///etc/hostname";
    QTest::newRow("file URL after a blank") << " file:///etc/hostname";
    QTest::newRow("file URL after a line break") << "\nfile:///etc/hostname";
    QTest::newRow("path after a blank") << " /etc/hostname";
}

void TestInstance::localFilesAreRefused()
{
    QFETCH(QString, url);
    TMain_Form Form;
    QLineEdit *Url = TFormControls(Form).URL_Edit;
    Url->setText(QStringLiteral("http://kept/"));
    try {
        Form.TakeUrl(url);
        QFAIL("a local file was taken");
    } catch (const Exception &Error) {
        QCOMPARE(Error.Message(), url.trimmed() + QStringLiteral(" is a file on this computer, not a link; the URL field is left as it was."));
    }
    QCOMPARE(Url->text(), QStringLiteral("http://kept/"));
}

// The whole program: a URL on the command line opens the window with it; a
// second launch hands its URL over and exits 0; a clean exit leaves nothing.
void TestInstance::urlArgumentOpensTheWindowWithIt()
{
    QProcess *First = Launch({QStringLiteral("http://first/")}, Environment());
    const QString Socket = TSingleInstance::SocketPath();
    QElapsedTimer Clock;
    Clock.start();
    while (!QFile::exists(Socket) && Clock.elapsed() < 10000)
        QTest::qWait(20);
    QVERIFY(QFile::exists(Socket));

    // A second launch without a URL only brings the window forward.
    const TRun Second = Run({}, Environment());
    QCOMPARE(Second.ExitCode, 0);
    QCOMPARE(First->state(), QProcess::Running);

    // The window ends as a closed window does; its socket goes with it.
    First->terminate();
    QVERIFY(First->waitForFinished(5000));
    delete First;
}

void TestInstance::secondLaunchHandsItsUrlToTheWindow()
{
    TMain_Form Form;
    QLineEdit *Url = TFormControls(Form).URL_Edit;
    Url->setText(QStringLiteral("http://unsent/"));
    TSingleInstance Instance;
    QString Error;
    QCOMPARE(Instance.Start(QString(), QByteArray(), Error), TSingleInstance::TRole::Primary);
    Instance.Deliver();
    connect(&Instance, &TSingleInstance::UrlReceived, &Form, [&Form](const QString &Handed) { Form.TakeUrl(Handed); });
    QSignalSpy Received(&Instance, &TSingleInstance::UrlReceived);

    QProcessEnvironment Env = Environment();
    Env.insert(QStringLiteral("XDG_ACTIVATION_TOKEN"), QStringLiteral("token-123"));
    const TRun Second = Run({QStringLiteral("http://handed/over?x=%41")}, Env);
    QCOMPARE(Second.ExitCode, 0);
    QCOMPARE(Second.Err, QByteArray());
    QCOMPARE(Received.size(), 1);
    QCOMPARE(Received.at(0).at(1).toByteArray(), QByteArray("token-123"));
    QCOMPARE(Url->text(), QStringLiteral("http://handed/over?x=%41"));
    Url->undo();
    QCOMPARE(Url->text(), QStringLiteral("http://unsent/"));
}

// A URL handed over while a send waits lands in the field; the send goes on,
// and its end leaves the new URL where it is.
void TestInstance::handoverDuringASendIsKept()
{
    // The service answers once the window has the handed URL (bounded), so the
    // handover falls inside the send however slowly the second launch starts.
    std::atomic<bool> Handed{false};
    TFakeService Service([&Handed](TServiceConnection &Connection) {
        Connection.ReadFrames();
        for (int Waited = 0; Waited < 200 && !Handed; ++Waited)
            Connection.Pause(50);
        Connection.Send(Wire::Reply);
        Connection.WaitForClientClose();
    });
    TMain_Form Form;
    const TFormControls Controls(Form);
    Controls.Port_Edit->setText(QString::number(Service.Port()));
    Controls.URL_Edit->setText(QStringLiteral("http://first/"));
    // Waits for the reply up to the time the service may take.
    Controls.Main_MsgClient->SetTimeOut(15000);
    TSingleInstance Instance;
    QString Error;
    QCOMPARE(Instance.Start(QString(), QByteArray(), Error), TSingleInstance::TRole::Primary);
    Instance.Deliver();
    connect(&Instance, &TSingleInstance::UrlReceived, &Form, [&Form, &Handed](const QString &Url) {
        Form.TakeUrl(Url);
        Handed = true;
    });

    QProcess *Second = nullptr;
    QTimer::singleShot(100, this, [&] { Second = Launch({QStringLiteral("http://second/")}, Environment()); });
    Controls.SendURL_But->click(); // returns once the send has ended
    QCOMPARE(Controls.ServRep_Label->text(), QString::fromLatin1(Wire::Reply));
    // The service lists a request once it has seen the client close.
    QVERIFY(Service.WaitForFinished(1));
    QVERIFY(Service.Requests().size() == 1 && Service.Requests().front().endsWith("http://first/"));
    QCOMPARE(Controls.URL_Edit->text(), QStringLiteral("http://second/"));
    QVERIFY(Second);
    QVERIFY(Second->state() == QProcess::NotRunning || Second->waitForFinished(5000));
    QCOMPARE(Second->exitCode(), 0);
    delete Second;
    Controls.URL_Edit->undo();
    QCOMPARE(Controls.URL_Edit->text(), QStringLiteral("http://first/"));
}

// A launch may hand over its URL while the window is still being created (a
// box about the settings file runs the event loop): it is acknowledged and
// kept until the window takes it.
void TestInstance::handoversBeforeTheWindowAreHeld()
{
    TSingleInstance Instance;
    QString Error;
    QCOMPARE(Instance.Start(QString(), QByteArray(), Error), TSingleInstance::TRole::Primary);
    QSignalSpy Received(&Instance, &TSingleInstance::UrlReceived);
    QVERIFY(TSingleInstance::HandOver(TSingleInstance::SocketPath(), QStringLiteral("http://early/1"), "t1", Error));
    QVERIFY(TSingleInstance::HandOver(TSingleInstance::SocketPath(), QStringLiteral("http://early/2"), "t2", Error));
    QCOMPARE(Received.size(), 0);
    Instance.Deliver();
    QCOMPARE(Received.size(), 2);
    QCOMPARE(Received.at(0).at(0).toString(), QStringLiteral("http://early/1"));
    QCOMPARE(Received.at(1).at(0).toString(), QStringLiteral("http://early/2"));
    QVERIFY(TSingleInstance::HandOver(TSingleInstance::SocketPath(), QStringLiteral("http://later/"), {}, Error));
    QCOMPARE(Received.size(), 3);
}

void TestInstance::staleSocketDoesNotBlockAStart()
{
    // What a crashed window leaves: the socket file, with nobody listening.
    const QByteArray Path = QFile::encodeName(TSingleInstance::SocketPath());
    const int Fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un Address{};
    Address.sun_family = AF_UNIX;
    qstrncpy(Address.sun_path, Path.constData(), sizeof Address.sun_path);
    QCOMPARE(::bind(Fd, reinterpret_cast<sockaddr *>(&Address), sizeof Address), 0);
    ::close(Fd);
    QVERIFY(QFile::exists(QString::fromLocal8Bit(Path)));

    TSingleInstance Instance;
    QString Error;
    QCOMPARE(Instance.Start(QString(), QByteArray(), Error), TSingleInstance::TRole::Primary);
    Instance.Deliver();
    QSignalSpy Received(&Instance, &TSingleInstance::UrlReceived);
    QCOMPARE(Run({QStringLiteral("http://after/")}, Environment()).ExitCode, 0);
    QCOMPARE(Received.size(), 1);
}

void TestInstance::windowThatDoesNotAnswerFailsTheLaunch()
{
    // Accepts and never answers, like a window stuck in a long handler.
    QLocalServer Silent;
    QVERIFY(Silent.listen(TSingleInstance::SocketPath()));
    const TRun Second = Run({QStringLiteral("http://x/")}, Environment());
    QCOMPARE(Second.ExitCode, 1);
    QVERIFY2(Second.Err.contains("did not answer"), Second.Err.constData());
    // A socket that answers is never taken over.
    QVERIFY(QFile::exists(TSingleInstance::SocketPath()));
    QVERIFY(Silent.isListening());
}

void TestInstance::twoLaunchesAtOnceGiveOneWindow()
{
    const QProcessEnvironment Env = Environment();
    QProcess *A = Launch({QStringLiteral("http://a/")}, Env);
    QProcess *B = Launch({QStringLiteral("http://b/")}, Env);
    // One of them hands over and ends; the other is the window.
    QElapsedTimer Clock;
    Clock.start();
    while (A->state() != QProcess::NotRunning && B->state() != QProcess::NotRunning && Clock.elapsed() < 15000)
        QTest::qWait(20);
    QProcess *Ended = A->state() == QProcess::NotRunning ? A : B;
    QProcess *Window = Ended == A ? B : A;
    QCOMPARE(Ended->state(), QProcess::NotRunning);
    QCOMPARE(Ended->exitCode(), 0);
    QTest::qWait(300);
    QCOMPARE(Window->state(), QProcess::Running);
    Window->terminate();
    QVERIFY(Window->waitForFinished(5000));
    delete A;
    delete B;
}

void TestInstance::malformedHandoversAreDropped_data()
{
    QTest::addColumn<QByteArray>("message");
    QTest::newRow("another program's greeting") << QByteArray("GET / HTTP/1.0\r\n\r\n");
    QTest::newRow("length beyond the limit") << QByteArray("remote-varnello-client handover 1\n\n99999999\nx");
    QTest::newRow("not a number") << QByteArray("remote-varnello-client handover 1\n\n1x\nx");
    QTest::newRow("more than announced") << Handover("http://a/") + "junk";
    QTest::newRow("invalid UTF-8") << Handover("http://\xff\xfe/");
    QTest::newRow("cut short, then silence") << Handover("http://a/").chopped(2);
    QTest::newRow("a header that never ends") << QByteArray("remote-varnello-client handover 1\n") + QByteArray(4096, 't');
}

// Whatever arrives, nothing reaches the window but a well-formed handover,
// and no box is shown; the window keeps listening.
void TestInstance::malformedHandoversAreDropped()
{
    QFETCH(QByteArray, message);
    TSingleInstance Instance;
    QString Error;
    QCOMPARE(Instance.Start(QString(), QByteArray(), Error), TSingleInstance::TRole::Primary);
    Instance.Deliver();
    QSignalSpy Received(&Instance, &TSingleInstance::UrlReceived);
    TModalWatcher Watcher;

    QLocalSocket Peer;
    Peer.connectToServer(TSingleInstance::SocketPath());
    QVERIFY(Peer.waitForConnected(2000));
    Peer.write(message);
    QSignalSpy Closed(&Peer, &QLocalSocket::disconnected);
    QVERIFY(Closed.wait(3000));
    QCOMPARE(Peer.readAll(), QByteArray());
    QCOMPARE(Received.size(), 0);
    QCOMPARE(Watcher.Boxes.size(), 0);

    QVERIFY(TSingleInstance::HandOver(TSingleInstance::SocketPath(), QStringLiteral("http://ok/"), QByteArray(), Error));
    QCOMPARE(Received.size(), 1);
}

void TestInstance::otherUsersAreRefused()
{
    if (::geteuid() != 0)
        QSKIP("needs root, to run a peer as another user");
    const passwd *Nobody = ::getpwnam("nobody");
    if (!Nobody)
        QSKIP("no user nobody");
    TSingleInstance Instance;
    QString Error;
    QCOMPARE(Instance.Start(QString(), QByteArray(), Error), TSingleInstance::TRole::Primary);
    Instance.Deliver();
    QSignalSpy Received(&Instance, &TSingleInstance::UrlReceived);
    // Let the other user reach the socket, so that only the window's own check
    // stands in the way. (Asking Qt for the folder now would put its mode back.)
    const QByteArray Path = QFile::encodeName(TSingleInstance::SocketPath());
    QFile::setPermissions(m_runtime->path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner
                                                 | QFileDevice::ExeOther | QFileDevice::ReadOther);
    ::chmod(Path.constData(), 0777);
    const QByteArray Message = Handover("http://from/another/user");

    const pid_t Child = ::fork();
    if (Child == 0) {
        // 3: could not become the other user or connect; 0: acknowledged.
        if (::setgid(Nobody->pw_gid) != 0 || ::setuid(Nobody->pw_uid) != 0)
            ::_exit(3);
        const int Fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un Address{};
        Address.sun_family = AF_UNIX;
        qstrncpy(Address.sun_path, Path.constData(), sizeof Address.sun_path);
        if (::connect(Fd, reinterpret_cast<sockaddr *>(&Address), sizeof Address) != 0)
            ::_exit(3);
        if (::write(Fd, Message.constData(), size_t(Message.size())) < 0)
            ::_exit(1);
        timeval Limit{3, 0};
        ::setsockopt(Fd, SOL_SOCKET, SO_RCVTIMEO, &Limit, sizeof Limit);
        char Answer[3] = {};
        ::_exit(::read(Fd, Answer, sizeof Answer) == 3 ? 0 : 1);
    }
    QVERIFY(Child > 0);
    int Status = 0;
    QElapsedTimer Clock;
    Clock.start();
    while (::waitpid(Child, &Status, WNOHANG) == 0 && Clock.elapsed() < 10000)
        QTest::qWait(20);
    QVERIFY(WIFEXITED(Status));
    QCOMPARE(WEXITSTATUS(Status), 1);
    QCOMPARE(Received.size(), 0);
}

// A browser and a terminal may spell the same X display differently.
void TestInstance::displaySpellingsShareOneWindow()
{
    const QByteArray OldDisplay = qgetenv("DISPLAY");
    const QByteArray OldWayland = qgetenv("WAYLAND_DISPLAY");
    qunsetenv("WAYLAND_DISPLAY");
    auto PathFor = [](const char *Name) {
        qputenv("DISPLAY", Name);
        return TSingleInstance::SocketPath();
    };
    const QString Plain = PathFor(":93");
    const QStringList Same = {PathFor(":93.0"), PathFor("unix:93"), PathFor("unix:93.1")};
    const QString Other = PathFor("localhost:93.0");
    const QString OtherNumber = PathFor(":94");
    qputenv("DISPLAY", OldDisplay);
    if (!OldWayland.isEmpty())
        qputenv("WAYLAND_DISPLAY", OldWayland);
    QCOMPARE(Same, QStringList({Plain, Plain, Plain}));
    QVERIFY(Other != Plain);
    QVERIFY(OtherNumber != Plain);
}

QTEST_MAIN(TestInstance)
#include "tst_instance.moc"
