// The desktop's launch feedback: the launch's ids and the messages made of them,
// from tables; on X11, the real program on an Xvfb of the test's own, watched from outside by a small X client
// (x11_root_watch.py, on python3-xlib): a launch that hands its URL over ends its startup sequence before it exits,
// after the window came to the front as of the launch's time. Skipped where Xvfb or python3-xlib is missing
// (scripts/install-deps installs both); with CI=true that is a failure instead.
#include "SingleInstance.h"
#include "StartupNotification.h"
#include "TestHome.h"
#include "Waiting.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QProcess>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <cstring>
#include <functional>
#include <memory>

namespace {

const char X11Switch[] = "--x11";
const QString Program = QStringLiteral(VARNELLO_CLIENT_BINARY);
const QString WatchScript = QStringLiteral(VARNELLO_ROOT_WATCH);
const QString HandedUrl = QStringLiteral("http://handed/over?x=1");
// The window's own launch: Qt ends that sequence when the window shows, which
// tells the test the window is up.
const QByteArray WindowId = "varnello-test/window-1";

// Runs Process to its end, for a minute at most.
bool RunToEnd(QProcess &Process)
{
    const bool Ended = WaitUntil([&] { return Process.state() == QProcess::NotRunning; },
        [&](QEventLoop &Loop) { QObject::connect(&Process, &QProcess::finished, &Loop, &QEventLoop::quit); }, 60000);
    if (!Ended)
        Stop(Process);
    return Ended;
}

QByteArray RemoveLine(const QByteArray &Message)
{
    return "startup " + Message.toHex();
}

} // namespace

using namespace StartupNotification;

class TestStartupIds : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void removeMessage_data();
    void removeMessage();
    void messagePieces_data();
    void messagePieces();
    void launchTime_data();
    void launchTime();
    void tokenToHandOver_data();
    void tokenToHandOver();
    void oddIds_data();
    void oddIds();
};

void TestStartupIds::removeMessage_data()
{
    QTest::addColumn<QByteArray>("id");
    QTest::addColumn<QByteArray>("expected");

    QTest::newRow("plain") << QByteArray("host;1234;5;0_TIME99") << QByteArray("remove: ID=\"host;1234;5;0_TIME99\"");
    // What would end the value, or the quote, is escaped.
    QTest::newRow("space") << QByteArray("a b") << QByteArray("remove: ID=\"a\\ b\"");
    QTest::newRow("quote") << QByteArray("a\"b") << QByteArray("remove: ID=\"a\\\"b\"");
    QTest::newRow("backslash") << QByteArray("a\\b") << QByteArray("remove: ID=\"a\\\\b\"");
    QTest::newRow("equals and colon pass") << QByteArray("k=v:w") << QByteArray("remove: ID=\"k=v:w\"");
    QTest::newRow("UTF-8 passes") << QByteArray("caf\xc3\xa9") << QByteArray("remove: ID=\"caf\xc3\xa9\"");
    QTest::newRow("empty: nothing") << QByteArray() << QByteArray();
    // The message and its terminating zero within the limit, and one byte over.
    const qsizetype Frame = qsizetype(sizeof "remove: ID=\"\"");
    const QByteArray Longest(MaxMessageSize - Frame, 'x');
    QTest::newRow("longest") << Longest << QByteArray("remove: ID=\"" + Longest + '"');
    QTest::newRow("one over: nothing") << QByteArray(MaxMessageSize - Frame + 1, 'x') << QByteArray();
    QTest::newRow("escapes count: nothing") << QByteArray(MaxMessageSize / 2, ' ') << QByteArray();
}

void TestStartupIds::removeMessage()
{
    QFETCH(QByteArray, id);
    QFETCH(QByteArray, expected);
    QCOMPARE(RemoveMessage(id), expected);
}

void TestStartupIds::messagePieces_data()
{
    QTest::addColumn<int>("length");
    QTest::addColumn<int>("pieces");

    QTest::newRow("empty") << 0 << 1;
    QTest::newRow("zero fills the first") << 19 << 1;
    QTest::newRow("zero alone in the second") << 20 << 2;
    QTest::newRow("two and a bit") << 41 << 3;
    QTest::newRow("zero ends the third") << 59 << 3;
}

// Each piece holds 20 bytes; together they are the message, its zero and zeros
// after it, and nothing else.
void TestStartupIds::messagePieces()
{
    QFETCH(int, length);
    QFETCH(int, pieces);
    QByteArray Message;
    for (int Index = 0; Index < length; ++Index)
        Message += char('a' + Index % 26);
    const QList<QByteArray> Result = MessagePieces(Message);
    QCOMPARE(Result.size(), pieces);
    for (const QByteArray &Piece : Result)
        QCOMPARE(Piece.size(), 20);
    const QByteArray Joined = Result.join();
    QCOMPARE(Joined.left(length), Message);
    QCOMPARE(Joined.mid(length), QByteArray(Joined.size() - length, '\0'));
}

void TestStartupIds::launchTime_data()
{
    QTest::addColumn<QByteArray>("id");
    QTest::addColumn<qint64>("expected"); // -1 for none

    QTest::newRow("at the end") << QByteArray("host;1234;5;0_TIME56789") << qint64(56789);
    QTest::newRow("the last one counts") << QByteArray("a_TIME1-b_TIME2") << qint64(2);
    QTest::newRow("digits up to what follows") << QByteArray("a_TIME77-x") << qint64(77);
    QTest::newRow("leading zeros") << QByteArray("a_TIME0042") << qint64(42);
    QTest::newRow("largest X time") << QByteArray("a_TIME4294967295") << qint64(4294967295);
    QTest::newRow("past 32 bits") << QByteArray("a_TIME4294967296") << qint64(-1);
    QTest::newRow("far past 64 bits") << QByteArray("a_TIME" + QByteArray(40, '9')) << qint64(-1);
    QTest::newRow("zero is no time") << QByteArray("a_TIME0") << qint64(-1);
    QTest::newRow("no digits") << QByteArray("a_TIME") << qint64(-1);
    QTest::newRow("sign") << QByteArray("a_TIME-5") << qint64(-1);
    QTest::newRow("blank before") << QByteArray("a_TIME 5") << qint64(-1);
    QTest::newRow("hexadecimal") << QByteArray("a_TIMEx10") << qint64(-1);
    QTest::newRow("lower case") << QByteArray("a_time5") << qint64(-1);
    QTest::newRow("none") << QByteArray("host;1234;5;0") << qint64(-1);
    QTest::newRow("empty") << QByteArray() << qint64(-1);
}

void TestStartupIds::launchTime()
{
    QFETCH(QByteArray, id);
    QFETCH(qint64, expected);
    const std::optional<quint32> Time = LaunchTime(id);
    QCOMPARE(Time ? qint64(*Time) : qint64(-1), expected);
}

void TestStartupIds::tokenToHandOver_data()
{
    QTest::addColumn<QByteArray>("startupId");
    QTest::addColumn<QByteArray>("activationToken");
    QTest::addColumn<bool>("x11");
    QTest::addColumn<QByteArray>("expected");

    QTest::newRow("X11: the startup id") << QByteArray("sid") << QByteArray("tok") << true << QByteArray("sid");
    QTest::newRow("Wayland: the token") << QByteArray("sid") << QByteArray("tok") << false << QByteArray("tok");
    QTest::newRow("X11 with a token only") << QByteArray() << QByteArray("tok") << true << QByteArray("tok");
    QTest::newRow("Wayland with a startup id only") << QByteArray("sid") << QByteArray() << false << QByteArray("sid");
    QTest::newRow("neither") << QByteArray() << QByteArray() << true << QByteArray();
}

void TestStartupIds::tokenToHandOver()
{
    QFETCH(QByteArray, startupId);
    QFETCH(QByteArray, activationToken);
    QFETCH(bool, x11);
    QFETCH(QByteArray, expected);
    QCOMPARE(TokenToHandOver({startupId, activationToken}, x11), expected);
}

void TestStartupIds::oddIds_data()
{
    QTest::addColumn<QByteArray>("id");
    QTest::addColumn<bool>("sent"); // a "remove:" message is made of it, and it is handed over
    // Longer than a launcher's id ever was before; the environment holds 128 KiB.
    QTest::newRow("5,000 bytes") << QByteArray(5000, 'x') << true;
    QTest::newRow("as long as the environment holds") << QByteArray(MaxIdSize, 'x') << true;
    QTest::newRow("a stray byte") << QByteArray("launch-\xff_TIME1") << false;
    QTest::newRow("cut inside a character") << QByteArray("caf\xc3") << false;
    QTest::newRow("an overlong slash") << QByteArray("a\xc0\xaf"
                                                     "b")
                                       << false;
    QTest::newRow("a surrogate") << QByteArray("a\xed\xa0\x80") << false;
}

// The desktop reads its messages as UTF-8 text: an id that is not is never
// sent, neither to end the sequence nor to the window; any other is, however long.
void TestStartupIds::oddIds()
{
    QFETCH(QByteArray, id);
    QFETCH(bool, sent);
    QCOMPARE(IdIsText(id), sent);
    QCOMPARE(RemoveMessage(id), sent ? QByteArray("remove: ID=\"" + id + '"') : QByteArray());
    QCOMPARE(TokenToHandOver({id, "token"}, true), sent ? id : QByteArray("token"));
}

class TestStartupNotifyX11 : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void cleanupTestCase();

    void launchThatHandsOverEndsItsStartup_data();
    void launchThatHandsOverEndsItsStartup();
    void launchEndsItsStartupWhenTheWindowDoesNotAnswer();
    void launchWithAnOddId_data();
    void launchWithAnOddId();

private:
    // Starts Xvfb and the watcher, once; the reason when they cannot start.
    QByteArray StartSession();
    QByteArray StartSessionOnce();
    // The environment of a program on the test's display, in the given
    // runtime folder and nowhere else.
    QProcessEnvironment Environment(const QString &Runtime) const;
    // The watcher's lines so far.
    const QList<QByteArray> &Lines();
    // Sends a mark round through the server and returns the watcher's lines
    // from From up to it.
    QList<QByteArray> LinesUntilMark(qsizetype From);
    // A runtime folder with the mode the program demands of one.
    static std::unique_ptr<QTemporaryDir> NewRuntime();
    // Starts the window with a startup id of its own and waits until the
    // watcher sees that sequence end: the window listens by then. False when
    // it ended or never got so far.
    bool StartWindow(QProcess &Window, const QString &Runtime);

    std::unique_ptr<TTestHome> m_home;
    std::unique_ptr<QTemporaryDir> m_noBus;
    QProcess m_server;
    QProcess m_watcher;
    bool m_sessionTried = false;
    QByteArray m_sessionProblem;
    QByteArray m_displayNumber;
    QByteArray m_watcherOutput;
    QList<QByteArray> m_lines;
};

#define REQUIRE_SESSION()                                                                                              \
    do {                                                                                                               \
        const QByteArray Reason = StartSession();                                                                      \
        if (!Reason.isEmpty())                                                                                         \
            VARNELLO_SKIP_OUTSIDE_CI(Reason.constData());                                                              \
    } while (false)

QByteArray TestStartupNotifyX11::StartSession()
{
    if (m_sessionTried) {
        if (m_sessionProblem.isEmpty() && m_watcher.state() != QProcess::Running)
            return "the watcher ended: " + m_watcherOutput.right(2000);
        return m_sessionProblem;
    }
    m_sessionTried = true;
    m_sessionProblem = StartSessionOnce();
    return m_sessionProblem;
}

QByteArray TestStartupNotifyX11::StartSessionOnce()
{
    const QString Xvfb = QStandardPaths::findExecutable(QStringLiteral("Xvfb"));
    if (Xvfb.isEmpty())
        return "needs Xvfb and python3-xlib: run scripts/install-deps";
    // python3-xlib is Debian's, for Debian's interpreter, whatever else PATH offers.
    QString Python = QStringLiteral("/usr/bin/python3");
    if (!QFileInfo(Python).isExecutable())
        Python = QStandardPaths::findExecutable(QStringLiteral("python3"));
    if (Python.isEmpty())
        return "needs Xvfb and python3-xlib: run scripts/install-deps";

    m_home = std::make_unique<TTestHome>();
    m_noBus = std::make_unique<QTemporaryDir>();

    // Xvfb picks a free display itself and writes its number to standard
    // output; it listens on its local socket only.
    m_server.start(Xvfb,
        {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-nolisten"), QStringLiteral("tcp"),
            QStringLiteral("-screen"), QStringLiteral("0"), QStringLiteral("640x480x24")});
    WaitUntil([&] { return m_server.canReadLine() || m_server.state() == QProcess::NotRunning; },
        [&](QEventLoop &Loop) { WakeOnOutputAndEnd(m_server, Loop); }, 15000);
    m_displayNumber = m_server.readLine().trimmed();
    if (m_displayNumber.isEmpty()) {
        Stop(m_server);
        return "Xvfb did not start: " + m_server.readAllStandardError().right(2000);
    }

    QProcessEnvironment Env = QProcessEnvironment::systemEnvironment();
    Env.insert(QStringLiteral("DISPLAY"), QLatin1Char(':') + QString::fromLatin1(m_displayNumber));
    m_watcher.setProcessEnvironment(Env);
    m_watcher.setProcessChannelMode(QProcess::MergedChannels);
    m_watcher.start(Python, {WatchScript});
    WaitUntil([&] { return Lines().contains("ready") || m_watcher.state() == QProcess::NotRunning; },
        [&](QEventLoop &Loop) { WakeOnOutputAndEnd(m_watcher, Loop); }, 15000);
    if (!Lines().contains("ready")) {
        Stop(m_watcher);
        Lines();
        if (m_watcherOutput.contains("No module named 'Xlib'"))
            return "needs Xvfb and python3-xlib: run scripts/install-deps";
        return "the watcher did not start: " + m_watcherOutput.right(2000);
    }
    return QByteArray();
}

void TestStartupNotifyX11::cleanupTestCase()
{
    // Its standard input closed, the watcher ends by itself.
    m_watcher.closeWriteChannel();
    if (m_watcher.state() != QProcess::NotRunning && !m_watcher.waitForFinished(5000))
        Stop(m_watcher);
    Stop(m_server);
}

QProcessEnvironment TestStartupNotifyX11::Environment(const QString &Runtime) const
{
    QProcessEnvironment Env = QProcessEnvironment::systemEnvironment();
    for (const char *Name : {"WAYLAND_DISPLAY", "XDG_SESSION_TYPE", "XDG_CURRENT_DESKTOP", "XDG_SESSION_DESKTOP",
             "WAYLAND_SOCKET", "XDG_ACTIVATION_TOKEN", "DESKTOP_STARTUP_ID"})
        Env.remove(QString::fromLatin1(Name));
    Env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    Env.insert(QStringLiteral("DISPLAY"), QLatin1Char(':') + QString::fromLatin1(m_displayNumber));
    Env.insert(QStringLiteral("XDG_RUNTIME_DIR"), Runtime);
    Env.insert(QStringLiteral("HOME"), m_home->Path());
    Env.insert(QStringLiteral("XDG_CONFIG_HOME"), m_home->Path() + QStringLiteral("/.config"));
    // Without a bus address libdbus would try to start a session bus for the
    // new display.
    Env.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"),
        QStringLiteral("unix:path=") + m_noBus->filePath(QStringLiteral("none")));
    // Under AddressSanitizer: libxkbcommon-x11 hands counted, unterminated names
    // to strndup, which is valid but what strict string checks report.
    const QString Sanitizer = Env.value(QStringLiteral("ASAN_OPTIONS"));
    if (!Sanitizer.isEmpty())
        Env.insert(QStringLiteral("ASAN_OPTIONS"), Sanitizer + QStringLiteral(":strict_string_checks=0"));
    return Env;
}

const QList<QByteArray> &TestStartupNotifyX11::Lines()
{
    m_watcherOutput += m_watcher.readAll();
    const qsizetype Complete = m_watcherOutput.lastIndexOf('\n') + 1;
    const QByteArray Text = m_watcherOutput.left(Complete);
    m_lines = Text.isEmpty() ? QList<QByteArray>() : Text.chopped(1).split('\n');
    return m_lines;
}

QList<QByteArray> TestStartupNotifyX11::LinesUntilMark(qsizetype From)
{
    const qsizetype Marks = Lines().count("mark");
    m_watcher.write("mark\n");
    const bool Seen = WaitUntil([&] { return Lines().count("mark") > Marks; },
        [&](QEventLoop &Loop) { WakeOnOutputAndEnd(m_watcher, Loop); }, 15000);
    if (!Seen)
        return {"no mark came back: " + m_watcherOutput.right(2000)};
    QList<QByteArray> Result;
    for (qsizetype Index = From; Index < m_lines.size() && m_lines.at(Index) != "mark"; ++Index)
        Result << m_lines.at(Index);
    return Result;
}

std::unique_ptr<QTemporaryDir> TestStartupNotifyX11::NewRuntime()
{
    auto Runtime = std::make_unique<QTemporaryDir>();
    QFile::setPermissions(Runtime->path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    return Runtime;
}

void TestStartupNotifyX11::launchThatHandsOverEndsItsStartup_data()
{
    QTest::addColumn<QByteArray>("id");
    QTest::addColumn<QList<QByteArray>>("expected");

    // Longer than one piece of an X client message, and with the time of the
    // user's click: the window asks to be activated as of that time, and has
    // the id on it, before the launch ends its sequence.
    const QByteArray Timed = "varnello-test/launch-42_TIME4242";
    QTest::newRow("id with the user's time")
        << Timed << QList<QByteArray>{"activate 1 4242 " + Timed.toHex(), RemoveLine("remove: ID=\"" + Timed + '"')};
    const QByteArray Untimed = "varnello-test/launch-43";
    QTest::newRow("id without a time") << Untimed << QList<QByteArray>{RemoveLine("remove: ID=\"" + Untimed + '"')};
    QTest::newRow("no id") << QByteArray() << QList<QByteArray>{};
}

bool TestStartupNotifyX11::StartWindow(QProcess &Window, const QString &Runtime)
{
    QProcessEnvironment WindowEnv = Environment(Runtime);
    WindowEnv.insert(QStringLiteral("DESKTOP_STARTUP_ID"), QString::fromLatin1(WindowId));
    Window.setProcessEnvironment(WindowEnv);
    Window.setProcessChannelMode(QProcess::MergedChannels);
    const qsizetype Before = Lines().size();
    Window.start(Program, {});
    const bool Shown = WaitUntil(
        [&] {
            const QList<QByteArray> &All = Lines();
            return Window.state() == QProcess::NotRunning
                || std::any_of(All.cbegin() + Before, All.cend(),
                    [](const QByteArray &Line) { return Line.contains(WindowId.toHex()); });
        },
        [&](QEventLoop &Loop) {
            WakeOnOutputAndEnd(m_watcher, Loop);
            QObject::connect(&Window, &QProcess::finished, &Loop, &QEventLoop::quit);
        },
        60000);
    return Shown && Window.state() == QProcess::Running;
}

// A launch that hands its URL to the window already open completes its own
// startup sequence before it exits: what the watcher sees from the server
// before a mark sent after the launch ended.
void TestStartupNotifyX11::launchThatHandsOverEndsItsStartup()
{
    QFETCH(QByteArray, id);
    QFETCH(QList<QByteArray>, expected);
    REQUIRE_SESSION();

    const std::unique_ptr<QTemporaryDir> Runtime = NewRuntime();
    QProcess Window;
    auto StopWindow = qScopeGuard([&] { Stop(Window); });
    const bool Shown = StartWindow(Window, Runtime->path());
    QVERIFY2(Shown && Window.state() == QProcess::Running, Window.readAll().right(3000).constData());

    const qsizetype From = Lines().size();
    QProcess Launch;
    QProcessEnvironment LaunchEnv = Environment(Runtime->path());
    if (!id.isEmpty())
        LaunchEnv.insert(QStringLiteral("DESKTOP_STARTUP_ID"), QString::fromLatin1(id));
    Launch.setProcessEnvironment(LaunchEnv);
    Launch.start(Program, {HandedUrl});
    const bool Ended = RunToEnd(Launch);
    const QByteArray Errors = Launch.readAllStandardError();
    QVERIFY2(Ended, Errors.constData());
    QVERIFY2(Launch.exitStatus() == QProcess::NormalExit && Launch.exitCode() == 0, Errors.constData());
    QCOMPARE(LinesUntilMark(From), expected);
}

// A launch whose window does not answer exits 1, and its sequence ends all
// the same: nothing else would end it.
void TestStartupNotifyX11::launchEndsItsStartupWhenTheWindowDoesNotAnswer()
{
    REQUIRE_SESSION();
    const std::unique_ptr<QTemporaryDir> Runtime = NewRuntime();
    QString Path;
    {
        // Where the launch will look, as this test's environment names it.
        const QByteArray Wayland = qgetenv("WAYLAND_DISPLAY");
        const QByteArray XDisplay = qgetenv("DISPLAY");
        const QByteArray RuntimeDir = qgetenv("XDG_RUNTIME_DIR");
        qunsetenv("WAYLAND_DISPLAY");
        qputenv("DISPLAY", ':' + m_displayNumber);
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(Runtime->path()));
        Path = TSingleInstance::SocketPath();
        const auto Restore = [](const char *Name, const QByteArray &Value) {
            if (Value.isNull())
                qunsetenv(Name);
            else
                qputenv(Name, Value);
        };
        Restore("WAYLAND_DISPLAY", Wayland);
        Restore("DISPLAY", XDisplay);
        Restore("XDG_RUNTIME_DIR", RuntimeDir);
    }
    QVERIFY(!Path.isEmpty());
    // Takes the connection, and never answers.
    QLocalServer Silent;
    QList<QLocalSocket *> Held;
    connect(&Silent, &QLocalServer::newConnection, &Silent, [&] {
        while (QLocalSocket *Socket = Silent.nextPendingConnection())
            Held << Socket;
    });
    QVERIFY(Silent.listen(Path));

    const QByteArray Id = "varnello-test/launch-44_TIME4343";
    const qsizetype From = Lines().size();
    QProcess Launch;
    QProcessEnvironment LaunchEnv = Environment(Runtime->path());
    LaunchEnv.insert(QStringLiteral("DESKTOP_STARTUP_ID"), QString::fromLatin1(Id));
    Launch.setProcessEnvironment(LaunchEnv);
    Launch.start(Program, {HandedUrl});
    const bool Ended = RunToEnd(Launch);
    const QByteArray Errors = Launch.readAllStandardError();
    QVERIFY2(Ended, Errors.constData());
    QVERIFY2(Launch.exitStatus() == QProcess::NormalExit && Launch.exitCode() == 1, Errors.constData());
    QCOMPARE(LinesUntilMark(From), QList<QByteArray>{RemoveLine("remove: ID=\"" + Id + '"')});
}

void TestStartupNotifyX11::launchWithAnOddId_data()
{
    QTest::addColumn<QByteArray>("id");
    QTest::addColumn<bool>("removed");
    QTest::newRow("5,000 bytes") << "varnello-test/" + QByteArray(4986, 'l') << true;
    QTest::newRow("not UTF-8") << QByteArray("varnello-test/\xff_TIME45") << false;
}

// A launch with an id of 5,000 bytes ends its sequence like any other; one
// whose id is not UTF-8 sends nothing of it, and says why once.
void TestStartupNotifyX11::launchWithAnOddId()
{
    QFETCH(QByteArray, id);
    QFETCH(bool, removed);
    REQUIRE_SESSION();

    const std::unique_ptr<QTemporaryDir> Runtime = NewRuntime();
    QProcess Window;
    auto StopWindow = qScopeGuard([&] { Stop(Window); });
    const bool Shown = StartWindow(Window, Runtime->path());
    QVERIFY2(Shown && Window.state() == QProcess::Running, Window.readAll().right(3000).constData());

    // The id's bytes as they are: a shell puts them into the environment,
    // which QProcess only fills with text.
    QString Octal;
    for (const char Byte : id)
        Octal += QStringLiteral("\\%1").arg(uint(uchar(Byte)), 3, 8, QLatin1Char('0'));
    const qsizetype From = Lines().size();
    QProcess Launch;
    Launch.setProcessEnvironment(Environment(Runtime->path()));
    Launch.start(QStringLiteral("/bin/sh"),
        {QStringLiteral("-c"), QStringLiteral("DESKTOP_STARTUP_ID=\"$(printf '%1')\" exec \"$0\" \"$1\"").arg(Octal),
            Program, HandedUrl});
    const bool Ended = RunToEnd(Launch);
    const QByteArray Errors = Launch.readAllStandardError();
    QVERIFY2(Ended, Errors.constData());
    QVERIFY2(Launch.exitStatus() == QProcess::NormalExit && Launch.exitCode() == 0, Errors.constData());
    QList<QByteArray> Seen = LinesUntilMark(From);
    Seen.removeIf([](const QByteArray &Line) { return Line.startsWith("activate "); });
    QCOMPARE(Seen, removed ? QList<QByteArray>{RemoveLine("remove: ID=\"" + id + '"')} : QList<QByteArray>{});
    if (removed) {
        QCOMPARE(Errors, QByteArray());
    } else {
        QCOMPARE(Errors.count('\n'), 1);
        QVERIFY2(Errors.startsWith("remote-varnello-client: DESKTOP_STARTUP_ID is not UTF-8 text"), Errors.constData());
    }
}

int main(int argc, char **argv)
{
    QCoreApplication Application(argc, argv);
    QTEST_SET_MAIN_SOURCE_PATH
    // The X11 cases run on their own, so that where they cannot they show as
    // skipped without hiding the others.
    if (argc > 1 && std::strcmp(argv[1], X11Switch) == 0) {
        TestStartupNotifyX11 Test;
        argv[1] = argv[0];
        return QTest::qExec(&Test, argc - 1, argv + 1);
    }
    TestStartupIds Test;
    return QTest::qExec(&Test, argc, argv);
}

#include "tst_startupnotify.moc"
