// The program under Wayland, on a headless compositor the test starts itself
// in a runtime folder of its own, with no X display anywhere in reach: the real
// window as the desktop sees it, and a second start handing its URL to a window
// on Wayland. Skipped, with the reason, where the compositor or Qt's Wayland
// plugin is missing or the compositor does not start; with
// VARNELLO_REQUIRE_WAYLAND set (as CI sets it) that is a failure instead.
#include "FormControls.h"
#include "SingleInstance.h"
#include "TestHome.h"
#include "UMain_Form.h"
#include "Waiting.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFileInfo>
#include <QFileSystemWatcher>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QProcess>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <cerrno>
#include <cstring>
#include <functional>
#include <memory>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

const QString Program = QStringLiteral(VARNELLO_CLIENT_BINARY);
const char ChildSwitch[] = "--window-on-wayland";
const QString SocketName = QStringLiteral("wayland-varnello-test");
const QString HandedUrl = QStringLiteral("http://handed/on/wayland?x=%41");
const QByteArray HandedToken = "wayland-activation-token";

// True once something listens on the socket at Path. The file appears at
// bind(), a moment before listen().
bool Listening(const QString &Path)
{
    const QByteArray Name = QFile::encodeName(Path);
    sockaddr_un Address{};
    if (size_t(Name.size()) >= sizeof Address.sun_path)
        return false;
    Address.sun_family = AF_UNIX;
    std::memcpy(Address.sun_path, Name.constData(), size_t(Name.size()));
    const int Fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (Fd < 0)
        return false;
    // A full backlog (EAGAIN) still means a listener.
    const bool Answered = ::connect(Fd, reinterpret_cast<sockaddr *>(&Address), sizeof Address) == 0 || errno == EAGAIN;
    ::close(Fd);
    return Answered;
}

// The end of a long debugging log, where a failure shows.
QByteArray Tail(const QByteArray &Text)
{
    return Text.right(3000);
}

} // namespace

class TestWayland : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();

    void windowTellsTheCompositorItsAppId();
    void secondStartHandsItsUrlToAWindowOnWayland();

private:
    // The environment of a program started inside the compositor's session and
    // nowhere else: no X display, no desktop bus, a home of the test's own.
    QProcessEnvironment Environment() const;

    std::unique_ptr<TTestHome> m_home;
    std::unique_ptr<QTemporaryDir> m_runtime;
    std::unique_ptr<QTemporaryDir> m_noBus;
    QProcess m_compositor;
};

void TestWayland::initTestCase()
{
    const bool Required = !qEnvironmentVariableIsEmpty("VARNELLO_REQUIRE_WAYLAND");
    auto Unavailable = [Required](const QByteArray &Reason) {
        if (Required)
            QFAIL(Reason.constData());
        QSKIP(Reason.constData());
    };

    const QString Weston = QStandardPaths::findExecutable(QStringLiteral("weston"));
    if (Weston.isEmpty())
        return Unavailable("needs weston for a headless Wayland compositor: run scripts/install-deps");
    const QString Plugin = QLibraryInfo::path(QLibraryInfo::PluginsPath)
        + QStringLiteral("/platforms/libqwayland-generic.so");
    if (!QFileInfo::exists(Plugin))
        return Unavailable("needs Qt's Wayland platform plugin (qt6-wayland): run scripts/install-deps");

    m_home = std::make_unique<TTestHome>();
    m_noBus = std::make_unique<QTemporaryDir>();
    // The compositor's socket, and the window's, in a folder of the test's own
    // with the mode both demand of a runtime folder.
    m_runtime = std::make_unique<QTemporaryDir>();
    QVERIFY(m_runtime->isValid());
    QVERIFY(QFile::setPermissions(
        m_runtime->path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner));
    const QString Socket = m_runtime->filePath(SocketName);

    QProcessEnvironment Env = Environment();
    Env.remove(QStringLiteral("WAYLAND_DISPLAY"));
    m_compositor.setProcessEnvironment(Env);
    m_compositor.start(Weston,
        {QStringLiteral("--backend=headless-backend.so"), QStringLiteral("--socket=") + SocketName,
            QStringLiteral("--no-config"), QStringLiteral("--idle-time=0")});

    QFileSystemWatcher Watcher({m_runtime->path()});
    const bool Ready = WaitUntil([&] { return m_compositor.state() == QProcess::NotRunning || Listening(Socket); },
                           [&](QEventLoop &Loop) {
                               WakeOnOutputAndEnd(m_compositor, Loop);
                               QObject::connect(
                                   &Watcher, &QFileSystemWatcher::directoryChanged, &Loop, &QEventLoop::quit);
                               // Between bind() and listen() nothing else wakes the loop.
                               if (QFileInfo::exists(Socket))
                                   QTimer::singleShot(20, &Loop, &QEventLoop::quit);
                           },
                           15000)
        && m_compositor.state() != QProcess::NotRunning;
    if (!Ready) {
        Stop(m_compositor);
        const QByteArray Said = m_compositor.readAllStandardOutput() + m_compositor.readAllStandardError();
        return Unavailable("the headless Wayland compositor did not start: " + Tail(Said));
    }
}

void TestWayland::cleanupTestCase()
{
    Stop(m_compositor);
    m_runtime.reset();
    m_noBus.reset();
    m_home.reset();
}

QProcessEnvironment TestWayland::Environment() const
{
    QProcessEnvironment Env = QProcessEnvironment::systemEnvironment();
    for (const char *Name : {"DISPLAY", "QT_QPA_PLATFORM", "XDG_SESSION_TYPE", "XDG_CURRENT_DESKTOP",
             "XDG_SESSION_DESKTOP", "WAYLAND_SOCKET", "XDG_ACTIVATION_TOKEN", "DESKTOP_STARTUP_ID"})
        Env.remove(QString::fromLatin1(Name));
    Env.insert(QStringLiteral("WAYLAND_DISPLAY"), SocketName);
    Env.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_runtime->path());
    Env.insert(QStringLiteral("HOME"), m_home->Path());
    Env.insert(QStringLiteral("XDG_CONFIG_HOME"), m_home->Path() + QStringLiteral("/.config"));
    // Without a bus address libdbus would try to start a session bus.
    Env.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"),
        QStringLiteral("unix:path=") + m_noBus->filePath(QStringLiteral("none")));
    // Under LeakSanitizer: what Qt's Wayland plugin leaves at exit is not this program's.
    const QString Suppressions = QStringLiteral("suppressions=" VARNELLO_LSAN_WAYLAND);
    const QString Leaks = Env.value(QStringLiteral("LSAN_OPTIONS"));
    Env.insert(
        QStringLiteral("LSAN_OPTIONS"), Leaks.isEmpty() ? Suppressions : Leaks + QLatin1Char(':') + Suppressions);
    return Env;
}

// The real window, left to pick its platform with nothing but a Wayland
// display in reach, gives its toplevel the application id the desktop file,
// the icon and the software-centre entry are named after.
void TestWayland::windowTellsTheCompositorItsAppId()
{
    QProcess Window;
    QProcessEnvironment Env = Environment();
    Env.insert(QStringLiteral("WAYLAND_DEBUG"), QStringLiteral("client"));
    Window.setProcessEnvironment(Env);
    Window.start(Program, {});

    // With WAYLAND_DEBUG=client, libwayland logs each request the window makes.
    const QRegularExpression AppIdRequest(QStringLiteral("set_app_id\\(\"([^\"]*)\"\\)"));
    QByteArray Errors;
    const bool Seen = WaitUntil(
        [&] {
            Errors += Window.readAllStandardError();
            return AppIdRequest.match(QString::fromUtf8(Errors)).hasMatch() || Window.state() == QProcess::NotRunning;
        },
        [&](QEventLoop &Loop) { WakeOnOutputAndEnd(Window, Loop); }, 30000);
    const bool WasRunning = Window.state() == QProcess::Running;
    Stop(Window);
    Errors += Window.readAllStandardError();
    QVERIFY2(Seen, Tail(Errors).constData());
    QVERIFY2(WasRunning, Tail(Errors).constData());
    QStringList AppIds;
    for (const QRegularExpressionMatch &Match : AppIdRequest.globalMatch(QString::fromUtf8(Errors)))
        AppIds << Match.captured(1);
    // Once, and no other id before or after it.
    QCOMPARE(AppIds, QStringList{QStringLiteral(VARNELLO_APP_ID)});
}

// A window of this test's own on the Wayland plugin (in a child process, since
// the compositor starts after this process's application object); the real
// program started again with its URL hands it over and exits 0. This
// compositor offers no activation protocol, so activation is checked as far
// as the token the window is handed.
void TestWayland::secondStartHandsItsUrlToAWindowOnWayland()
{
    QProcess Child;
    QProcessEnvironment Env = Environment();
    Env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("wayland"));
    Child.setProcessEnvironment(Env);
    Child.start(QCoreApplication::applicationFilePath(), {QString::fromLatin1(ChildSwitch)});
    const bool Ended = WaitUntil([&] { return Child.state() == QProcess::NotRunning; },
        [&](QEventLoop &Loop) { QObject::connect(&Child, &QProcess::finished, &Loop, &QEventLoop::quit); }, 90000);
    if (!Ended)
        Stop(Child);
    const QByteArray Output = Child.readAllStandardOutput() + Child.readAllStandardError();
    QVERIFY2(Ended, Tail(Output).constData());
    QVERIFY2(Child.exitStatus() == QProcess::NormalExit && Child.exitCode() == 0, Output.constData());
    QVERIFY2(Output.contains("PASS   : TestWaylandWindow::secondStartHandsItsUrlOver()"), Output.constData());
}

// The child's side: runs as a Qt test of its own, so that its checks report
// themselves.
class TestWaylandWindow : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void secondStartHandsItsUrlOver();
};

void TestWaylandWindow::secondStartHandsItsUrlOver()
{
    QCOMPARE(QGuiApplication::platformName(), QStringLiteral("wayland"));
    QVERIFY(qEnvironmentVariableIsEmpty("DISPLAY"));

    TMain_Form Form;
    QLineEdit *Url = TFormControls(Form).URL_Edit;
    Url->setText(QStringLiteral("http://unsent/"));
    TSingleInstance Instance;
    QString Error;
    QCOMPARE(Instance.Start(QString(), QByteArray(), Error), TSingleInstance::TRole::Primary);
    Instance.Deliver();
    connect(&Instance, &TSingleInstance::UrlReceived, &Form, [&Form](const QString &Handed) { Form.TakeUrl(Handed); });
    QSignalSpy Received(&Instance, &TSingleInstance::UrlReceived);
    Form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&Form));

    QProcess Second;
    QProcessEnvironment Env = QProcessEnvironment::systemEnvironment();
    // It finds the display by WAYLAND_DISPLAY alone, as a desktop's launcher starts it.
    Env.remove(QStringLiteral("QT_QPA_PLATFORM"));
    Env.insert(QStringLiteral("XDG_ACTIVATION_TOKEN"), QString::fromLatin1(HandedToken));
    Second.setProcessEnvironment(Env);
    QSignalSpy Finished(&Second, &QProcess::finished);
    Second.start(Program, {HandedUrl});
    const bool Ended = Finished.wait(60000);
    if (!Ended) {
        Second.kill();
        Second.waitForFinished(2000);
    }
    const QByteArray Errors = Second.readAllStandardError();
    QVERIFY2(Ended, Errors.constData());
    QVERIFY2(Second.exitStatus() == QProcess::NormalExit && Second.exitCode() == 0, Errors.constData());
    // The window may act on the handover just after the launch has gone.
    if (Received.isEmpty())
        QVERIFY(Received.wait(5000));
    QCOMPARE(Received.size(), 1);
    QCOMPARE(Received.at(0).at(1).toByteArray(), HandedToken);
    QCOMPARE(Url->text(), HandedUrl);
}

int main(int argc, char **argv)
{
    if (argc > 1 && std::strcmp(argv[1], ChildSwitch) == 0) {
        int ChildArgc = 1;
        QApplication Application(ChildArgc, argv);
        TestWaylandWindow Test;
        return QTest::qExec(&Test, 1, argv);
    }
    QApplication Application(argc, argv);
    TestWayland Test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&Test, argc, argv);
}

#include "tst_wayland.moc"
