// The program's command line and its one window per user and display: the
// real binary as a child process, and the window side in this process.
#include "ChildRun.h"
#include "Errors.h"
#include "FakeService.h"
#include "FormControls.h"
#include "ModalWatcher.h"
#include "ProcessStats.h"
#include "RefusalBox.h"
#include "ServiceScripts.h"
#include "SingleInstance.h"
#include "Startup.h"
#include "TestHome.h"
#include "UMain_Form.h"
#include "Waiting.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFileSystemWatcher>
#include <QLabel>
#include <QScopeGuard>
#include <QTimer>
#include <QFile>
#include <QLineEdit>
#include <QLocalServer>
#include <QLocalSocket>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <atomic>
#include <functional>
#include <memory>

#include <pwd.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <csignal>
#include <unistd.h>

namespace {

const QString Program = QStringLiteral(VARNELLO_CLIENT_BINARY);

// A handover as a later launch writes it; version 1 is what launches before
// the three-step handover wrote.
QByteArray Handover(const QByteArray &Url, const QByteArray &Token = QByteArray(), int Version = 2)
{
    return "remote-varnello-client handover " + QByteArray::number(Version) + '\n' + Token + '\n'
        + QByteArray::number(Url.size()) + '\n' + Url;
}

// Exit code the start-up rows expect of a launch that opens its window.
constexpr int Runs = -1;

// Waits (bounded) until Path exists, woken by changes to its folder.
bool WaitForFile(const QString &Path, int LimitMs = 10000)
{
    QFileSystemWatcher Watcher({QFileInfo(Path).absolutePath()});
    QSignalSpy Changed(&Watcher, &QFileSystemWatcher::directoryChanged);
    QElapsedTimer Clock;
    Clock.start();
    while (!QFile::exists(Path) && Clock.elapsed() < LimitMs)
        Changed.wait(int(qMax<qint64>(1, LimitMs - Clock.elapsed())));
    return QFile::exists(Path);
}

// Reads from Socket until it holds Count bytes, the peer closes or Limit ms pass.
QByteArray ReadAtLeast(QLocalSocket &Socket, int Count, int LimitMs = 3000)
{
    QSignalSpy Arrived(&Socket, &QLocalSocket::readyRead);
    QElapsedTimer Clock;
    Clock.start();
    while (
        Socket.bytesAvailable() < Count && Socket.state() == QLocalSocket::ConnectedState && Clock.elapsed() < LimitMs)
        Arrived.wait(int(qMax<qint64>(1, LimitMs - Clock.elapsed())));
    return Socket.readAll();
}

// The socket a launch without a display uses.
QString SocketPathWithoutDisplay()
{
    const QByteArray OldDisplay = qgetenv("DISPLAY");
    const QByteArray OldWayland = qgetenv("WAYLAND_DISPLAY");
    qunsetenv("DISPLAY");
    qunsetenv("WAYLAND_DISPLAY");
    const QString Path = TSingleInstance::SocketPath();
    if (!OldDisplay.isEmpty())
        qputenv("DISPLAY", OldDisplay);
    if (!OldWayland.isEmpty())
        qputenv("WAYLAND_DISPLAY", OldWayland);
    return Path;
}

// A display number no X server on this machine answers to.
QString DisplayWithoutServer()
{
    for (int Number = 99; Number < 400; ++Number) {
        if (!QFile::exists(QStringLiteral("/tmp/.X11-unix/X%1").arg(Number))
            && !QFile::exists(QStringLiteral("/tmp/.X%1-lock").arg(Number)))
            return QStringLiteral(":%1").arg(Number);
    }
    return QString();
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
    void startWithoutADisplay_data();
    void startWithoutADisplay();
    void qtOptionsBeforeTheUrl();
    void bundledPrintingOptions();
    void urlFillsTheFieldAsOneUndoableEdit_data();
    void urlFillsTheFieldAsOneUndoableEdit();
    void localFilesAreRefused_data();
    void localFilesAreRefused();
    void relativePathsAreHandedOverWhole_data();
    void relativePathsAreHandedOverWhole();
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
    void handoverIsActedOnOnceTaken_data();
    void handoverIsActedOnOnceTaken();
    void olderLaunchIsActedOnAtOnce();
    void launchThatGaveUpIsNotActedOn();
    void launchConfirmsBeforeItExits_data();
    void launchConfirmsBeforeItExits();
    void relativeRuntimeFolderIsIgnored();
    void noChannelIsSaidOnce_data();
    void noChannelIsSaidOnce();
    void urlBytesThatAreNotUtf8ReachTheWindowAsGiven();
    void qtOptionWithoutItsValue_data();
    void qtOptionWithoutItsValue();
    void windowClosedBeforeTakenFailsTheLaunch();
    void placeholdersInAPathStayText_data();
    void placeholdersInAPathStayText();
    void refusalsFromOutsideShareOneBox();
    void longRefusalsLoseTheirMiddle();

private:
    QProcessEnvironment Environment() const;
    QProcessEnvironment WithoutDisplay() const;
    QProcess *Launch(const QStringList &Arguments, const QProcessEnvironment &Env, const QString &Folder = QString());
    TRun Run(const QStringList &Arguments, const QProcessEnvironment &Env, const QString &Folder = QString());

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

// No display of any kind, and no platform named.
QProcessEnvironment TestInstance::WithoutDisplay() const
{
    QProcessEnvironment Env = Environment();
    for (const char *Name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "XDG_SESSION_TYPE"})
        Env.remove(QString::fromLatin1(Name));
    return Env;
}

QProcess *TestInstance::Launch(const QStringList &Arguments, const QProcessEnvironment &Env, const QString &Folder)
{
    auto *Process = new QProcess(this);
    Process->setProcessEnvironment(Env);
    if (!Folder.isEmpty())
        Process->setWorkingDirectory(Folder);
    Process->start(Program, Arguments);
    return Process;
}

// Runs the program to its end while this process keeps serving its events.
TRun TestInstance::Run(const QStringList &Arguments, const QProcessEnvironment &Env, const QString &Folder)
{
    QProcess Process;
    Process.setProcessEnvironment(Env);
    if (!Folder.isEmpty())
        Process.setWorkingDirectory(Folder);
    TRunOptions Options;
    Options.KeepInputOpen = true;
    Options.ServeEvents = true;
    Options.LimitMs = 15000;
    return RunChild(Process, Program, Arguments, Options);
}

void TestInstance::printingOptionsNeedNoDisplay_data()
{
    QTest::addColumn<QString>("option");
    QTest::addColumn<QByteArray>("output");
    QTest::addColumn<QByteArray>("mentions");
    const QByteArray Usage("Usage: remote-varnello-client [options] [URL]\n");
    // The help names every spelling the program takes.
    const QByteArray HelpOption("-?, -h, --help");
    QTest::newRow("--help") << "--help" << Usage << HelpOption;
    QTest::newRow("-h") << "-h" << Usage << HelpOption;
    QTest::newRow("-?") << "-?" << Usage << HelpOption;
    QTest::newRow("--version") << "--version" << QByteArray("remote-varnello-client " VARNELLO_VERSION "\n")
                               << QByteArray();
}

void TestInstance::printingOptionsNeedNoDisplay()
{
    QFETCH(QString, option);
    QFETCH(QByteArray, output);
    QFETCH(QByteArray, mentions);
    // A display that does not exist: connecting to it would end the program.
    QProcessEnvironment Env = Environment();
    Env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    Env.insert(QStringLiteral("DISPLAY"), QStringLiteral(":9999"));
    Env.remove(QStringLiteral("WAYLAND_DISPLAY"));
    const TRun Result = Run({option}, Env);
    QCOMPARE(Result.ExitCode, 0);
    QVERIFY2(Result.Out.startsWith(output), Result.Out.constData());
    QVERIFY2(Result.Out.contains(mentions), Result.Out.constData());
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

void TestInstance::startWithoutADisplay_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("display");  // DISPLAY, when set
    QTest::addColumn<QString>("platform"); // QT_QPA_PLATFORM, when set
    QTest::addColumn<int>("exitCode");     // Runs: the window opens
    QTest::addColumn<QByteArray>("problem");
    const QStringList Bogus{QStringLiteral("--bogus")};
    const QStringList OffscreenBogus{
        QStringLiteral("-platform"), QStringLiteral("offscreen"), QStringLiteral("--bogus")};
    const QStringList OffscreenUrl{
        QStringLiteral("-platform"), QStringLiteral("offscreen"), QStringLiteral("http://x/")};
    QTest::newRow("unknown option") << Bogus << ""
                                    << "" << 2 << QByteArray("Unknown option 'bogus'.");
    QTest::newRow("Qt option, then an unknown one") << OffscreenBogus << ""
                                                    << "" << 2 << QByteArray("Unknown option 'bogus'.");
    QTest::newRow("two URLs") << QStringList{QStringLiteral("http://a/"), QStringLiteral("http://b/")} << ""
                              << "" << 2 << QByteArray("Only one URL is taken.");
    QTest::newRow("platform from the environment") << QStringList() << ""
                                                   << "offscreen" << Runs << QByteArray();
    QTest::newRow("platform on the command line, then a URL") << OffscreenUrl << ""
                                                              << "" << Runs << QByteArray();
    QTest::newRow("no display") << QStringList() << ""
                                << "" << 1
                                << QByteArray(
                                       "no display to open the window on: neither DISPLAY nor WAYLAND_DISPLAY is set.");
    QTest::newRow("a URL, no display") << QStringList{QStringLiteral("http://x/")} << ""
                                       << "" << 1 << QByteArray("neither DISPLAY nor WAYLAND_DISPLAY is set");
    const QString Absent = DisplayWithoutServer();
    QTest::newRow("a display with no server")
        << QStringList() << Absent << "" << 1
        << QStringLiteral("the display %1 cannot be reached.").arg(Absent).toUtf8();
    QTest::newRow("xcb named, no DISPLAY")
        << QStringList() << ""
        << "xcb" << 1 << QByteArray("no display to open the window on: DISPLAY is not set.");
    QTest::newRow("a platform that does not exist")
        << QStringList{QStringLiteral("-platform"), QStringLiteral("nowhere")} << ""
        << "" << 1 << QByteArray("the platform \"nowhere\" cannot be started.");
}

// Without a display the program ends as any command-line program does: a usage
// error with 2, a window it cannot open with one line and 1; never an abort.
void TestInstance::startWithoutADisplay()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, display);
    QFETCH(QString, platform);
    QFETCH(int, exitCode);
    QFETCH(QByteArray, problem);
    QProcessEnvironment Env = WithoutDisplay();
    if (!display.isEmpty())
        Env.insert(QStringLiteral("DISPLAY"), display);
    if (!platform.isEmpty())
        Env.insert(QStringLiteral("QT_QPA_PLATFORM"), platform);

    if (exitCode == Runs) {
        QProcess *Window = Launch(arguments, Env);
        auto End = qScopeGuard([Window] {
            Window->kill();
            Window->waitForFinished(5000);
            delete Window;
        });
        QVERIFY2(WaitForFile(SocketPathWithoutDisplay()), Window->readAllStandardError().constData());
        QCOMPARE(Window->state(), QProcess::Running);
        Window->terminate();
        QVERIFY(Window->waitForFinished(5000));
        return;
    }
    const TRun Result = Run(arguments, Env);
    QVERIFY2(Result.ExitCode == exitCode, Result.Err.constData());
    QVERIFY2(Result.Err.contains(problem), Result.Err.constData());
    if (exitCode == 1) {
        QCOMPARE(Result.Err.count('\n'), 1);
        QVERIFY(Result.Err.startsWith("remote-varnello-client: ") && Result.Err.endsWith('\n'));
    }
    QCOMPARE(Result.Out, QByteArray());
}

// Qt's own options and their values are not the URL, whatever their number.
void TestInstance::qtOptionsBeforeTheUrl()
{
    TSingleInstance Instance;
    QString Error;
    QCOMPARE(Instance.Start(QString(), QByteArray(), Error), TSingleInstance::TRole::Primary);
    Instance.Deliver();
    QSignalSpy Received(&Instance, &TSingleInstance::UrlReceived);
    QProcessEnvironment Env = Environment();
    Env.remove(QStringLiteral("QT_QPA_PLATFORM"));
    const TRun Second = Run({QStringLiteral("-platform"), QStringLiteral("offscreen"), QStringLiteral("-style"),
                                QStringLiteral("fusion"), QStringLiteral("-reverse"), QStringLiteral("http://handed/")},
        Env);
    QCOMPARE(Second.ExitCode, 0);
    QCOMPARE(Received.size(), 1);
    QCOMPARE(Received.at(0).at(0).toString(), QStringLiteral("http://handed/"));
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
    QTest::newRow("verbatim, encoded characters and all") << "http://x/a%20b?r=%41"
                                                          << "http://x/a%20b?r=%41";
    // A second line could hide a second URL in the same frame.
    QTest::newRow("two lines") << "http://a/line1\nhttp://evil/line2"
                               << "http://a/line1";
    QTest::newRow("blank lines first") << "\r\n  \nhttp://b/\n"
                                       << "http://b/";
    QTest::newRow("nothing but blanks") << " \n\t"
                                        << "";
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
        QCOMPARE(Error.Message(),
            url.trimmed()
                + QStringLiteral(" is a file on this computer, not a link; the URL field is left as it was."));
    }
    QCOMPARE(Url->text(), QStringLiteral("http://kept/"));
}

void TestInstance::relativePathsAreHandedOverWhole_data()
{
    QTest::addColumn<QString>("argument");
    QTest::addColumn<bool>("exists");    // a file of that name is in the launch's folder
    QTest::addColumn<QString>("handed"); // below the launch's folder; empty: the argument as given
    QTest::newRow("a file here") << "file.torrent" << true << "/file.torrent";
    QTest::newRow("a file below here") << "./sub/../file.torrent" << true << "/file.torrent";
    QTest::newRow("no such file") << "file.torrent" << false << "";
}

// A relative path means something only where the launch started; the window
// may have started elsewhere, so it gets the whole path, to refuse it by name.
void TestInstance::relativePathsAreHandedOverWhole()
{
    QFETCH(QString, argument);
    QFETCH(bool, exists);
    QFETCH(QString, handed);
    const QTemporaryDir Folder;
    QVERIFY(QDir(Folder.path()).mkpath(QStringLiteral("sub")));
    if (exists) {
        QFile File(Folder.filePath(QStringLiteral("file.torrent")));
        QVERIFY(File.open(QIODevice::WriteOnly));
    }
    TSingleInstance Instance;
    QString Error;
    QCOMPARE(Instance.Start(QString(), QByteArray(), Error), TSingleInstance::TRole::Primary);
    Instance.Deliver();
    QSignalSpy Received(&Instance, &TSingleInstance::UrlReceived);

    const TRun Second = Run({argument}, Environment(), Folder.path());
    QVERIFY2(Second.ExitCode == 0, Second.Err.constData());
    QCOMPARE(Received.size(), 1);
    QCOMPARE(
        Received.at(0).at(0).toString(), handed.isEmpty() ? argument : QDir(Folder.path()).canonicalPath() + handed);
}

// The whole program: a URL on the command line opens the window with it; a
// second launch hands its URL over and exits 0; a clean exit leaves nothing.
void TestInstance::urlArgumentOpensTheWindowWithIt()
{
    QProcess *First = Launch({QStringLiteral("http://first/")}, Environment());
    const QString Socket = TSingleInstance::SocketPath();
    QVERIFY(WaitForFile(Socket));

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
    // The reply reached the window before the service's thread recorded the
    // request: wait for it to finish, as the other tests do.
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
    WaitUntil([&] { return A->state() == QProcess::NotRunning || B->state() == QProcess::NotRunning; },
        [&](QEventLoop &Loop) {
            for (QProcess *Each : {A, B})
                QObject::connect(Each, &QProcess::finished, &Loop, &QEventLoop::quit);
        },
        15000);
    QProcess *Ended = A->state() == QProcess::NotRunning ? A : B;
    QProcess *Window = Ended == A ? B : A;
    QCOMPARE(Ended->state(), QProcess::NotRunning);
    QCOMPARE(Ended->exitCode(), 0);
    // The other stayed the window: a third launch hands its URL to it.
    const TRun Third = Run({QStringLiteral("http://c/")}, Env);
    QVERIFY2(Third.ExitCode == 0, Third.Err.constData());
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
    QTest::newRow("a version not known") << Handover("http://a/", QByteArray(), 3);
    QTest::newRow("version 2 cut short") << Handover("http://a/").chopped(1);
    QTest::newRow("version 2, more than announced") << Handover("http://a/") + "taken\n";
    QTest::newRow("not a number") << QByteArray("remote-varnello-client handover 1\n\n1x\nx");
    QTest::newRow("more than announced") << Handover("http://a/", QByteArray(), 1) + "junk";
    QTest::newRow("cut short, then silence") << Handover("http://a/", QByteArray(), 1).chopped(2);
    QTest::newRow("a header that never ends")
        << QByteArray("remote-varnello-client handover 1\n") + QByteArray(4096, 't');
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

    QVERIFY(
        TSingleInstance::HandOver(TSingleInstance::SocketPath(), QStringLiteral("http://ok/"), QByteArray(), Error));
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
    QFile::setPermissions(m_runtime->path(),
        QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner | QFileDevice::ExeOther
            | QFileDevice::ReadOther);
    ::chmod(Path.constData(), 0777);
    const QByteArray Message = Handover("http://from/another/user", QByteArray(), 1);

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
    // A Wayland socket is named relative to the runtime folder or by its whole path.
    auto WaylandPathFor = [](const QString &Name) {
        qputenv("WAYLAND_DISPLAY", QFile::encodeName(Name));
        return TSingleInstance::SocketPath();
    };
    const QString Runtime = m_runtime->path();
    const QString Wayland = WaylandPathFor(QStringLiteral("wayland-7"));
    const QStringList SameWayland = {WaylandPathFor(Runtime + QStringLiteral("/wayland-7")),
        WaylandPathFor(Runtime + QStringLiteral("//./wayland-7"))};
    const QString OtherWayland = WaylandPathFor(QStringLiteral("/elsewhere/wayland-7"));
    qputenv("DISPLAY", OldDisplay);
    if (!OldWayland.isEmpty())
        qputenv("WAYLAND_DISPLAY", OldWayland);
    else
        qunsetenv("WAYLAND_DISPLAY");
    QCOMPARE(Same, QStringList({Plain, Plain, Plain}));
    QVERIFY(Other != Plain);
    QVERIFY(OtherNumber != Plain);
    QCOMPARE(SameWayland, QStringList({Wayland, Wayland}));
    QVERIFY(OtherWayland != Wayland);
}

void TestInstance::handoverIsActedOnOnceTaken_data()
{
    QTest::addColumn<QByteArray>("answer"); // what the launch sends after "ok"
    QTest::addColumn<bool>("closes");       // and whether it then closes
    QTest::addColumn<bool>("taken");
    QTest::newRow("taken") << QByteArray("taken\n") << false << true;
    QTest::newRow("taken, then closed") << QByteArray("taken\n") << true << true;
    QTest::newRow("taken, in two writes") << QByteArray("tak") << false << true;
    QTest::newRow("nothing") << QByteArray() << false << false;
    QTest::newRow("closed without a word") << QByteArray() << true << false;
    QTest::newRow("another word") << QByteArray("takes\n") << false << false;
}

// The window answers "ok" to a handover and acts on it only once the launch
// says "taken"; anything else, or nothing within the answer time, drops it.
void TestInstance::handoverIsActedOnOnceTaken()
{
    QFETCH(QByteArray, answer);
    QFETCH(bool, closes);
    QFETCH(bool, taken);
    TSingleInstance Instance;
    QString Error;
    QCOMPARE(Instance.Start(QString(), QByteArray(), Error), TSingleInstance::TRole::Primary);
    Instance.Deliver();
    QSignalSpy Received(&Instance, &TSingleInstance::UrlReceived);

    QLocalSocket Peer;
    Peer.connectToServer(TSingleInstance::SocketPath());
    QVERIFY(Peer.waitForConnected(2000));
    QSignalSpy Closed(&Peer, &QLocalSocket::disconnected);
    Peer.write(Handover("http://handed/", "token-1"));
    QCOMPARE(ReadAtLeast(Peer, 3), QByteArray("ok\n"));
    QCOMPARE(Received.size(), 0);

    Peer.write(answer);
    if (answer == "tak") {
        // What a local socket writes is readable at once: the window reads
        // the first part on its own.
        Peer.flush();
        QCoreApplication::processEvents();
        Peer.write("en\n");
    }
    Peer.flush();
    if (closes)
        Peer.disconnectFromServer();
    if (taken) {
        QVERIFY(Received.size() == 1 || Received.wait(3000));
        QCOMPARE(Received.at(0).at(0).toString(), QStringLiteral("http://handed/"));
        QCOMPARE(Received.at(0).at(1).toByteArray(), QByteArray("token-1"));
        return;
    }
    // The window closes a handover it dropped, at the latest after the answer time.
    if (!closes)
        QVERIFY(Closed.size() == 1 || Closed.wait(3 * TSingleInstance::AnswerTimeOutMs));
    // A later handover still gets through, and only it arrives.
    QVERIFY2(TSingleInstance::HandOver(TSingleInstance::SocketPath(), QStringLiteral("http://next/"), {}, Error),
        qPrintable(Error));
    QCOMPARE(Received.size(), 1);
    QCOMPARE(Received.at(0).at(0).toString(), QStringLiteral("http://next/"));
}

// A launch from before the three-step handover (the program was upgraded
// while it ran) still hands its URL over, acted on as soon as it is read.
void TestInstance::olderLaunchIsActedOnAtOnce()
{
    TSingleInstance Instance;
    QString Error;
    QCOMPARE(Instance.Start(QString(), QByteArray(), Error), TSingleInstance::TRole::Primary);
    Instance.Deliver();
    QSignalSpy Received(&Instance, &TSingleInstance::UrlReceived);
    QLocalSocket Peer;
    Peer.connectToServer(TSingleInstance::SocketPath());
    QVERIFY(Peer.waitForConnected(2000));
    Peer.write(Handover("http://older/", "t", 1));
    QCOMPARE(ReadAtLeast(Peer, 3), QByteArray("ok\n"));
    QCOMPARE(Received.size(), 1);
    QCOMPARE(Received.at(0).at(0).toString(), QStringLiteral("http://older/"));
}

// A launch that gave up on a window which did not answer in time (stopped,
// or busy) has reported failure: the window must not take its URL later.
void TestInstance::launchThatGaveUpIsNotActedOn()
{
    TSingleInstance Instance;
    QString Error;
    QCOMPARE(Instance.Start(QString(), QByteArray(), Error), TSingleInstance::TRole::Primary);
    Instance.Deliver();
    QSignalSpy Received(&Instance, &TSingleInstance::UrlReceived);

    // The window is stopped: this process runs no events until the launch has
    // ended. Its connection and its message wait in the socket meanwhile.
    QProcess Late;
    Late.setProcessEnvironment(Environment());
    TRunOptions Blocking;
    Blocking.KeepInputOpen = true;
    Blocking.LimitMs = 20000;
    const TRun GaveUp = RunChild(Late, Program, {QStringLiteral("http://gave-up/")}, Blocking);
    QCOMPARE(GaveUp.ExitCode, 1);
    QVERIFY(GaveUp.Err.contains("did not answer within a second"));

    // The window runs again: the next launch gets through, and only its URL arrives.
    QVERIFY2(TSingleInstance::HandOver(TSingleInstance::SocketPath(), QStringLiteral("http://next/"), {}, Error),
        qPrintable(Error));
    QCOMPARE(Received.size(), 1);
    QCOMPARE(Received.at(0).at(0).toString(), QStringLiteral("http://next/"));
}

void TestInstance::launchConfirmsBeforeItExits_data()
{
    QTest::addColumn<QByteArray>("answer"); // the window's answer to the handover
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<bool>("taken");
    QTest::newRow("ok") << QByteArray("ok\n") << 0 << true;
    QTest::newRow("anything else") << QByteArray("no\n") << 1 << false;
}

// The launch's side: it sends a version 2 handover, answers the window's "ok"
// with "taken", and only then exits 0.
void TestInstance::launchConfirmsBeforeItExits()
{
    QFETCH(QByteArray, answer);
    QFETCH(int, exitCode);
    QFETCH(bool, taken);
    QLocalServer Window;
    QVERIFY(Window.listen(TSingleInstance::SocketPath()));
    QByteArray Got;
    bool Answered = false;
    connect(&Window, &QLocalServer::newConnection, this, [&] {
        QLocalSocket *Peer = Window.nextPendingConnection();
        connect(Peer, &QLocalSocket::readyRead, this, [&, Peer] {
            Got += Peer->readAll();
            if (!Answered && Got.endsWith("\nhttp://x/")) {
                Answered = true;
                Peer->write(answer);
            }
            if (Got.endsWith("taken\n"))
                Peer->disconnectFromServer();
        });
    });
    const TRun Second = Run({QStringLiteral("http://x/")}, Environment());
    QVERIFY2(Second.ExitCode == exitCode, Second.Err.constData());
    QVERIFY2(Got.startsWith("remote-varnello-client handover 2\n"), Got.constData());
    QCOMPARE(Got.endsWith("\nhttp://x/taken\n"), taken);
}

// A relative runtime folder would be made under wherever the program was
// started, a channel of its own each time: it is ignored, and launches from
// two folders find one window.
void TestInstance::relativeRuntimeFolderIsIgnored()
{
    const QTemporaryDir Scratch;
    const passwd *User = ::getpwuid(::geteuid());
    QVERIFY(User);
    // Where the runtime folder falls back to lies in the test's own scratch folder.
    const QString Fallback = Scratch.filePath(QStringLiteral("tmp/runtime-") + QString::fromLocal8Bit(User->pw_name));
    QVERIFY(QDir(Scratch.path()).mkpath(QStringLiteral("first"))
        && QDir(Scratch.path()).mkpath(QStringLiteral("second")) && QDir().mkpath(Fallback));
    QFile::setPermissions(Fallback, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(Fallback));
    const QString Socket = TSingleInstance::SocketPath();
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(m_runtime->path()));
    QVERIFY(Socket.startsWith(Fallback));

    QProcessEnvironment Env = Environment();
    Env.insert(QStringLiteral("XDG_RUNTIME_DIR"), QStringLiteral("run"));
    Env.insert(QStringLiteral("TMPDIR"), Scratch.filePath(QStringLiteral("tmp")));
    QProcess *Window = Launch({}, Env, Scratch.filePath(QStringLiteral("first")));
    auto End = qScopeGuard([Window] {
        Window->kill();
        Window->waitForFinished(5000);
        delete Window;
    });
    QVERIFY2(WaitForFile(Socket), Window->readAllStandardError().constData());
    const TRun Second = Run({QStringLiteral("http://from/elsewhere")}, Env, Scratch.filePath(QStringLiteral("second")));
    QVERIFY2(Second.ExitCode == 0, Second.Err.constData());
    QCOMPARE(Window->state(), QProcess::Running);
    QVERIFY(!QFile::exists(Scratch.filePath(QStringLiteral("first/run"))));
    QVERIFY(!QFile::exists(Scratch.filePath(QStringLiteral("second/run"))));
}

void TestInstance::noChannelIsSaidOnce_data()
{
    QTest::addColumn<QString>("runtime"); // XDG_RUNTIME_DIR below the test's own; empty: unset
    QTest::addColumn<bool>("blockFallback");
    QTest::addColumn<QByteArray>("reason");
    // A socket address holds about 108 bytes; this folder alone is longer.
    QTest::newRow("runtime path too long") << QString(120, u'r') << false << QByteArray("longer than");
    QTest::newRow("no runtime folder") << QString() << true << QByteArray("no runtime folder");
}

// When the window can offer later launches no channel it says so, once.
void TestInstance::noChannelIsSaidOnce()
{
    QFETCH(QString, runtime);
    QFETCH(bool, blockFallback);
    QFETCH(QByteArray, reason);
    QProcessEnvironment Env = Environment();
    const QTemporaryDir Temp;
    Env.insert(QStringLiteral("TMPDIR"), Temp.path());
    if (blockFallback) {
        // Where Qt would fall back to is taken by a file.
        const passwd *User = ::getpwuid(::geteuid());
        QVERIFY(User);
        QFile Blocker(Temp.filePath(QStringLiteral("runtime-") + QString::fromLocal8Bit(User->pw_name)));
        QVERIFY(Blocker.open(QIODevice::WriteOnly));
    }
    if (runtime.isEmpty()) {
        Env.remove(QStringLiteral("XDG_RUNTIME_DIR"));
    } else {
        const QString Folder = m_runtime->filePath(runtime);
        QVERIFY(QDir().mkpath(Folder));
        QFile::setPermissions(Folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        Env.insert(QStringLiteral("XDG_RUNTIME_DIR"), Folder);
    }
    const QByteArray Said = "remote-varnello-client: later launches open windows of their own: ";

    QProcess *Window = Launch({}, Env);
    auto End = qScopeGuard([Window] {
        Window->kill();
        Window->waitForFinished(5000);
        delete Window;
    });
    QSignalSpy Wrote(Window, &QProcess::readyReadStandardError);
    QByteArray Err;
    QElapsedTimer Clock;
    Clock.start();
    auto SaidAll = [&] { return Err.contains(Said) && Err.indexOf('\n', Err.indexOf(Said)) >= 0; };
    while (!SaidAll() && Window->state() != QProcess::NotRunning && Clock.elapsed() < 15000) {
        Wrote.wait(200);
        Err += Window->readAllStandardError();
    }
    QCOMPARE(Window->state(), QProcess::Running);
    Window->terminate();
    QVERIFY(Window->waitForFinished(5000));
    Err += Window->readAllStandardError();
    QVERIFY2(Err.count(Said) == 1, Err.constData());
    const QByteArray Line = Err.mid(Err.indexOf(Said)).split('\n').front();
    QVERIFY2(Line.contains(reason), Line.constData());
}

// A launch's URL that is not UTF-8 reaches the window byte for byte, to be
// refused there by name; it is neither altered on the way nor dropped.
void TestInstance::urlBytesThatAreNotUtf8ReachTheWindowAsGiven()
{
    TSingleInstance Instance;
    QString Error;
    QCOMPARE(Instance.Start(QString(), QByteArray(), Error), TSingleInstance::TRole::Primary);
    Instance.Deliver();
    QSignalSpy Received(&Instance, &TSingleInstance::UrlReceived);

    // QProcess would encode its arguments as text: the shell passes the byte.
    QProcess *Process = new QProcess(this);
    Process->setProcessEnvironment(Environment());
    Process->start(QStringLiteral("/bin/sh"),
        {QStringLiteral("-c"), QStringLiteral("exec \"$0\" \"$(printf 'http://a/\\377')\""), Program});
    QSignalSpy Finished(Process, &QProcess::finished);
    QVERIFY(Finished.wait(15000));
    QCOMPARE(Process->exitCode(), 0);
    delete Process;
    QCOMPARE(Received.size(), 1);
    QCOMPARE(Received.at(0).at(0).toString(), QStringLiteral("http://a/") + QChar(0xDCFF));
}

void TestInstance::qtOptionWithoutItsValue_data()
{
    QTest::addColumn<QString>("option");
    // Read as bundled letters, these were five unknown options, the help and
    // the version.
    for (const char *Option : {"-style", "-stylesheet", "-visual", "-platform"})
        QTest::newRow(Option) << QString::fromLatin1(Option);
}

void TestInstance::qtOptionWithoutItsValue()
{
    QFETCH(QString, option);
    const TRun Result = Run({option}, Environment());
    QCOMPARE(Result.ExitCode, 2);
    QVERIFY2(Result.Err.startsWith("remote-varnello-client: Missing value after '" + option.toUtf8() + "'.\n"),
        Result.Err.constData());
    QCOMPARE(Result.Out, QByteArray());
    QVERIFY(!QFile::exists(TSingleInstance::SocketPath()));
}

// The launch stalls between the window's "ok" and its own "taken" (stopped
// here on purpose), and the window meanwhile gives up and closes, dropping the
// URL: "taken" cannot go out, and the launch must not report the URL handed over.
void TestInstance::windowClosedBeforeTakenFailsTheLaunch()
{
    QLocalServer Window;
    QVERIFY(Window.listen(TSingleInstance::SocketPath()));
    QProcess *Launch = this->Launch({QStringLiteral("http://x/")}, Environment());
    auto End = qScopeGuard([Launch] {
        ::kill(pid_t(Launch->processId()), SIGCONT);
        Launch->kill();
        Launch->waitForFinished(5000);
        delete Launch;
    });
    QSignalSpy Connected(&Window, &QLocalServer::newConnection);
    QVERIFY(Connected.wait(15000));
    QLocalSocket *Peer = Window.nextPendingConnection();
    QVERIFY(Peer);
    QVERIFY(ReadAtLeast(*Peer, int(Handover("http://x/").size())).endsWith("\nhttp://x/"));

    const pid_t Pid = pid_t(Launch->processId());
    QCOMPARE(::kill(Pid, SIGSTOP), 0);
    siginfo_t Info{};
    QCOMPARE(::waitid(P_PID, id_t(Pid), &Info, WSTOPPED | WNOWAIT), 0);
    Peer->write("ok\n");
    Peer->flush();
    Peer->abort();
    QCOMPARE(::kill(Pid, SIGCONT), 0);

    QSignalSpy Finished(Launch, &QProcess::finished);
    QVERIFY(Launch->state() == QProcess::NotRunning || Finished.wait(15000));
    const QByteArray Err = Launch->readAllStandardError();
    QVERIFY2(Launch->exitStatus() == QProcess::NormalExit && Launch->exitCode() == 1, Err.constData());
    QVERIFY2(Err.startsWith("remote-varnello-client: The window already open closed the connection before it took "
                            "the URL, which was not handed over ("),
        Err.constData());
    QCOMPARE(Err.count('\n'), 1);
}

void TestInstance::placeholdersInAPathStayText_data()
{
    QTest::addColumn<QString>("folder"); // the runtime folder, below the test's own
    QTest::addColumn<QString>("block");  // what stands where the socket would be
    QTest::addColumn<int>("role");
    QTest::addColumn<QString>("error"); // or how it starts; PATH: the socket's path
    const int Standalone = int(TSingleInstance::TRole::Standalone);
    // A socket address holds 107 bytes and a terminating zero.
    QTest::newRow("path too long") << QStringLiteral("%1 %2 ") + QString(110, u'r') << QString() << Standalone
                                   << "the socket path PATH is longer than the 107 bytes a socket address holds.";
    QTest::newRow("cannot listen") << QStringLiteral("%1 %2") << QStringLiteral("folder") << Standalone
                                   << "cannot listen on PATH: QLocalServer::listen: "; // and the system's reason
    QTest::newRow("no answer") << QStringLiteral("%1 %2") << QStringLiteral("silent")
                               << int(TSingleInstance::TRole::Failed)
                               << "The window already open did not answer within a second (PATH).";
}

// A runtime folder's name is the user's text, not a pattern: "%1" in it is
// not filled in with what the message says after it.
void TestInstance::placeholdersInAPathStayText()
{
    QFETCH(QString, folder);
    QFETCH(QString, block);
    QFETCH(int, role);
    QFETCH(QString, error);
    const QString Runtime = m_runtime->filePath(folder);
    QVERIFY(QDir().mkpath(Runtime));
    QFile::setPermissions(Runtime, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(Runtime));
    const QString Path = TSingleInstance::SocketPath();
    QVERIFY(Path.startsWith(Runtime));
    // Nobody listens on a folder, and it cannot be cleared away.
    if (block == QLatin1String("folder"))
        QVERIFY(QDir().mkpath(Path + QStringLiteral("/kept")));
    QLocalServer Silent;
    if (block == QLatin1String("silent"))
        QVERIFY(Silent.listen(Path));

    TSingleInstance Instance;
    QString Error;
    QCOMPARE(int(Instance.Start(QStringLiteral("http://x/"), QByteArray(), Error)), role);
    error.replace(QLatin1String("PATH"), Path);
    QCOMPARE(error.endsWith(u' ') ? Error.left(error.size()) : Error, error);
}

namespace {

QList<QMessageBox *> VisibleBoxes()
{
    QList<QMessageBox *> Boxes;
    for (QWidget *Widget : QApplication::topLevelWidgets()) {
        if (auto *Box = qobject_cast<QMessageBox *>(Widget); Box && Box->isVisible())
            Boxes << Box;
    }
    return Boxes;
}

} // namespace

// Twenty files chosen at once in a file manager are twenty handovers, and each
// one refused used to open a modal box inside the one before (thousands ended
// the window). Refusals of URLs from outside share one box; the user's own
// errors keep a box each.
void TestInstance::refusalsFromOutsideShareOneBox()
{
    TMain_Form Form;
    const TFormControls Ui(Form);
    Form.show();
    TSingleInstance Instance;
    QString Error;
    QCOMPARE(Instance.Start(QString(), QByteArray(), Error), TSingleInstance::TRole::Primary);
    // Counted before the window takes each, so that the count goes on under
    // whatever box the window opens.
    constexpr int Total = 200;
    int Received = 0;
    int BoxesAtTheEnd = -1;
    QString TextAtTheEnd;
    bool Done = false;
    QEventLoop Wait;
    long MemoryHalfway = 0;
    connect(&Instance, &TSingleInstance::UrlReceived, this, [&] {
        if (++Received == Total / 2)
            MemoryHalfway = ProcessStats::ResidentKiB();
        if (Received < Total)
            return;
        QTimer::singleShot(0, this, [&] {
            const QList<QMessageBox *> Boxes = VisibleBoxes();
            BoxesAtTheEnd = int(Boxes.size());
            TextAtTheEnd = Boxes.isEmpty() ? QString() : Boxes.last()->text();
            Done = true;
            Wait.quit();
        });
    });
    // A box that runs an event loop of its own would hold this test inside
    // it: whenever more than one box shows, or the window is still taking the
    // launch's own URL, they are all closed, and the test fails.
    bool Returned = false;
    bool Nested = false;
    QTimer Guard;
    connect(&Guard, &QTimer::timeout, this, [&] {
        if (Returned && VisibleBoxes().size() <= 1)
            return;
        Nested = true;
        for (QMessageBox *Box : VisibleBoxes())
            Box->reject();
    });
    Guard.start(1000);
    TakeLaunches(Instance, Form, QStringLiteral("file:///own"));
    Returned = true;
    QVERIFY(!Nested);
    QCOMPARE(VisibleBoxes().size(), 1);
    QCOMPARE(VisibleBoxes().at(0)->text(),
        QStringLiteral("file:///own is a file on this computer, not a link; the URL field is left as it was."));

    // Each launch in turn hands over a file, answers "ok" with "taken" and
    // goes once the window closes; the next starts then, under whatever box.
    int Started = 0;
    QObject Launches;
    std::function<void()> Next = [&] {
        if (Started == Total)
            return;
        auto *Peer = new QLocalSocket(&Launches);
        const QByteArray Url = "file:///handed/" + QByteArray::number(Started++);
        auto Got = std::make_shared<QByteArray>();
        connect(Peer, &QLocalSocket::connected, Peer, [Peer, Url] { Peer->write(Handover(Url)); });
        connect(Peer, &QLocalSocket::readyRead, Peer, [Peer, Got] {
            *Got += Peer->readAll();
            if (*Got == "ok\n")
                Peer->write("taken\n");
        });
        connect(Peer, &QLocalSocket::disconnected, &Launches, [&, Peer] {
            Peer->deleteLater();
            Next();
        });
        Peer->connectToServer(TSingleInstance::SocketPath());
    };
    Next();
    QTimer::singleShot(60000, &Wait, &QEventLoop::quit);
    Wait.exec();
    const long MemoryAfter = ProcessStats::ResidentKiB();
    Guard.stop();
    for (QMessageBox *Box : VisibleBoxes())
        Box->reject();
    QVERIFY2(Done, qPrintable(QString::number(Received)));
    QVERIFY(!Nested);
    QCOMPARE(BoxesAtTheEnd, 1);
    // Flat once warm: a box each took about 100 KiB, 10 MiB over the second hundred.
    if (ProcessStats::ResidentMemoryTellsLeaks)
        QVERIFY2(MemoryAfter - MemoryHalfway < 1024, qPrintable(QString::number(MemoryAfter - MemoryHalfway)));
    // The latest few, and how many in all.
    QVERIFY2(TextAtTheEnd.contains(QStringLiteral("file:///handed/199 is a file")), qPrintable(TextAtTheEnd));
    QVERIFY(TextAtTheEnd.contains(QStringLiteral("file:///handed/197 is a file")));
    QVERIFY(!TextAtTheEnd.contains(QStringLiteral("file:///handed/196 ")));
    QVERIFY(!TextAtTheEnd.contains(QStringLiteral("file:///own ")));
    QVERIFY2(TextAtTheEnd.contains(QStringLiteral("201 were refused in all; only the latest 3 are shown.")),
        qPrintable(TextAtTheEnd));

    // The user's own errors keep a box each, and a send works as before.
    TModalWatcher Watcher;
    Ui.Port_Edit->setText(QStringLiteral("x"));
    Ui.URL_Edit->setText(QStringLiteral("http://after/"));
    Ui.SendURL_But->click();
    Ui.SendURL_But->click();
    QCOMPARE(Watcher.Texts(), QStringList(2, QStringLiteral("'x' is not a valid integer value.")));
    TFakeService Service(ReplyScript(Wire::Reply));
    Ui.Port_Edit->setText(QString::number(Service.Port()));
    Ui.SendURL_But->click();
    QCOMPARE(Ui.ServRep_Label->text(), QString::fromLatin1(Wire::Reply));
    QVERIFY(Service.WaitForFinished(1));
    QVERIFY(Service.Requests().front().endsWith("http://after/"));
}

// A handed-over URL may be 256 KiB long: laid out whole, three of them held the
// window for seconds at each refusal.
void TestInstance::longRefusalsLoseTheirMiddle()
{
    TMain_Form Form;
    TRefusalBox Refusals(&Form);
    const QString Url = QStringLiteral("file:///") + QString(256 * 1024, u'a') + QStringLiteral("\U0001F600end");
    for (int Count = 0; Count < 3; ++Count)
        Refusals.Take([&] { Form.TakeHandover(Url); });
    const QList<QMessageBox *> Boxes = VisibleBoxes();
    QCOMPARE(Boxes.size(), 1);
    const QStringList Shown = Boxes.at(0)->text().split(QStringLiteral("\n\n"));
    QCOMPARE(Shown.size(), 3);
    for (const QString &One : Shown) {
        QVERIFY2(One.size() <= TRefusalBox::MaxShownLength + 4, qPrintable(QString::number(One.size())));
        QVERIFY(One.startsWith(QStringLiteral("file:///aaa")));
        QVERIFY(One.contains(QStringLiteral(" \u2026 ")));
        QVERIFY(
            One.endsWith(QStringLiteral(" is a file on this computer, not a link; the URL field is left as it was.")));
    }
    Boxes.at(0)->reject();
    // Cut short within the text, never inside a character.
    const QString Emoji = QStringLiteral("\U0001F600");
    const QString Near = QString(299, u'b') + Emoji + QString(TRefusalBox::MaxShownLength, u'c');
    Refusals.Refuse(Near);
    QCOMPARE(VisibleBoxes().size(), 1);
    QVERIFY(VisibleBoxes().at(0)->text().startsWith(QString(299, u'b') + QStringLiteral(" \u2026 ")));
    VisibleBoxes().at(0)->reject();
}

QTEST_MAIN(TestInstance)
#include "tst_instance.moc"
