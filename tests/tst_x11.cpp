// Windows as an X server holds them, read from outside: Qt's own view of a
// window does not tell, since its X11 platform plugin may add to what it sends
// on the way out. Each case starts its own Xvfb and runs a program on it; they
// are skipped where Xvfb or xprop is missing (scripts/install-deps installs
// both).
#include "SockErrors.h"
#include "Startup.h"
#include "UMain_Form.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QMessageBox>
#include <QPointer>
#include <QProcess>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <xcb/xcb.h>

#include <poll.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>

namespace {

const char ChildSwitch[] = "--startup-failure-on-x11";

// In the child: once a message box is on the X server, prints its title
// properties as xprop reads them, then presses its "OK" button.
class TTitleReporter : public QObject
{
public:
    TTitleReporter() { qApp->installEventFilter(this); }

protected:
    bool eventFilter(QObject *Watched, QEvent *Event) override
    {
        auto *Box = qobject_cast<QMessageBox *>(Watched);
        if (Box && Event->type() == QEvent::Show) {
            QPointer<QMessageBox> Guard(Box);
            // Once the box's show has returned, every request that names its
            // window is in Qt's queue; a round trip on Qt's own connection
            // has the server act on them all before xprop asks.
            QTimer::singleShot(0, Box, [Guard] {
                if (!Guard)
                    return;
                if (auto *X11 = qApp->nativeInterface<QNativeInterface::QX11Application>())
                    std::free(
                        xcb_get_input_focus_reply(X11->connection(), xcb_get_input_focus(X11->connection()), nullptr));
                QProcess Xprop;
                Xprop.start(QStringLiteral("xprop"),
                    {QStringLiteral("-id"), QString::number(Guard->winId()), QStringLiteral("WM_NAME"),
                        QStringLiteral("_NET_WM_NAME")});
                if (!Xprop.waitForFinished(5000))
                    Xprop.kill();
                std::fputs(Xprop.readAllStandardOutput().constData(), stdout);
                std::fflush(stdout);
                if (QAbstractButton *Ok = Guard->button(QMessageBox::Ok))
                    Ok->click();
                else
                    Guard->reject();
            });
        }
        return false;
    }
};

int RunChild(int argc, char **argv)
{
    QApplication Application(argc, argv);
    TTitleReporter Reporter;
    // Should no box appear, the run still ends.
    QTimer::singleShot(15000, [] { QCoreApplication::exit(99); });
    return RunApplication(Application, []() -> std::unique_ptr<TMain_Form> {
        throw ESockError(QStringLiteral("Initializaton of windows sockets failed"));
    });
}

// An Xvfb of the test's own. Xvfb picks a free display itself and writes its
// number to standard output; it listens on its local socket only.
class TXServer
{
public:
    TXServer() = default;
    TXServer(const TXServer &) = delete;
    TXServer &operator=(const TXServer &) = delete;
    ~TXServer()
    {
        if (m_server.state() == QProcess::NotRunning)
            return;
        m_server.terminate();
        if (!m_server.waitForFinished(5000))
            m_server.kill();
        m_server.waitForFinished(1000);
    }

    // Empty on success, otherwise why the server did not start.
    QString Start(const QString &Xvfb)
    {
        m_server.start(Xvfb,
            {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-nolisten"), QStringLiteral("tcp"),
                QStringLiteral("-screen"), QStringLiteral("0"), QStringLiteral("800x600x24")});
        QElapsedTimer Clock;
        Clock.start();
        while (!m_server.canReadLine() && m_server.state() != QProcess::NotRunning && Clock.elapsed() < 10000)
            m_server.waitForReadyRead(100);
        m_display = QLatin1Char(':') + QString::fromLatin1(m_server.readLine().trimmed());
        if (m_display.size() < 2)
            return QString::fromLocal8Bit(m_server.readAllStandardError()) + QStringLiteral("Xvfb gave no display");
        return {};
    }
    QString Display() const { return m_display; }

private:
    QProcess m_server;
    QString m_display;
};

// The environment of a program on that server, off any desktop session: with
// no bus address libdbus would try to start a session bus for the new display.
QProcessEnvironment ProgramEnvironment(const QString &Display, const QTemporaryDir &Scratch)
{
    QProcessEnvironment Environment = QProcessEnvironment::systemEnvironment();
    for (const char *Name : {"WAYLAND_DISPLAY", "XDG_SESSION_TYPE", "XDG_CURRENT_DESKTOP", "XDG_SESSION_DESKTOP",
             "WAYLAND_SOCKET", "XDG_ACTIVATION_TOKEN", "DESKTOP_STARTUP_ID"})
        Environment.remove(QString::fromLatin1(Name));
    Environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    Environment.insert(QStringLiteral("DISPLAY"), Display);
    Environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"),
        QStringLiteral("unix:path=") + Scratch.filePath(QStringLiteral("none")));
    // Under AddressSanitizer: libxkbcommon-x11 hands counted, unterminated names
    // to strndup, which is valid but what strict string checks report.
    const QString Sanitizer = Environment.value(QStringLiteral("ASAN_OPTIONS"));
    if (!Sanitizer.isEmpty())
        Environment.insert(QStringLiteral("ASAN_OPTIONS"), Sanitizer + QStringLiteral(":strict_string_checks=0"));
    return Environment;
}

struct TXcbFree
{
    void operator()(void *Reply) const { std::free(Reply); }
};
template <typename T>
using TXcbReply = std::unique_ptr<T, TXcbFree>;

// A property's value as the server holds it; empty where the window has none.
QByteArray ReadProperty(xcb_connection_t *Connection, xcb_window_t Window, const QByteArray &Name, int &Format)
{
    const TXcbReply<xcb_intern_atom_reply_t> Atom(xcb_intern_atom_reply(
        Connection, xcb_intern_atom(Connection, 1, quint16(Name.size()), Name.constData()), nullptr));
    Format = 0;
    if (!Atom || Atom->atom == XCB_ATOM_NONE)
        return {};
    // Up to 4 MB: far more than any icon a window may carry.
    const TXcbReply<xcb_get_property_reply_t> Reply(xcb_get_property_reply(Connection,
        xcb_get_property(Connection, 0, Window, Atom->atom, XCB_GET_PROPERTY_TYPE_ANY, 0, 1u << 20), nullptr));
    if (!Reply)
        return {};
    Format = Reply->format;
    return QByteArray(
        static_cast<const char *>(xcb_get_property_value(Reply.get())), xcb_get_property_value_length(Reply.get()));
}

// The icons of a _NET_WM_ICON value, each width, height, then its pixels as
// 32-bit ARGB (not premultiplied), row by row.
QList<QImage> IconsOf(const QByteArray &Value)
{
    QList<QImage> Icons;
    QList<quint32> Words(Value.size() / 4);
    std::memcpy(Words.data(), Value.constData(), size_t(Words.size()) * 4);
    qsizetype At = 0;
    while (At + 2 <= Words.size()) {
        const quint32 Width = Words[At], Height = Words[At + 1];
        At += 2;
        if (Width == 0 || Height == 0 || Width > 1024 || Height > 1024
            || qsizetype(Width) * qsizetype(Height) > Words.size() - At)
            return {};
        QImage Icon(int(Width), int(Height), QImage::Format_ARGB32);
        for (quint32 Row = 0; Row < Height; ++Row)
            std::memcpy(Icon.scanLine(int(Row)), Words.constData() + At + qsizetype(Row) * Width, Width * 4);
        At += qsizetype(Width) * qsizetype(Height);
        Icons << Icon;
    }
    return Icons;
}

// The largest difference of one channel between two images of one size, both
// premultiplied: a semi-transparent edge may have been premultiplied and back
// on its way to the server.
int LargestDifference(const QImage &A, const QImage &B)
{
    const QImage First = A.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const QImage Second = B.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    int Largest = 0;
    for (int Y = 0; Y < First.height(); ++Y)
        for (int X = 0; X < First.width(); ++X) {
            const QRgb P = First.pixel(X, Y), Q = Second.pixel(X, Y);
            Largest = std::max({Largest, std::abs(qAlpha(P) - qAlpha(Q)), std::abs(qRed(P) - qRed(Q)),
                std::abs(qGreen(P) - qGreen(Q)), std::abs(qBlue(P) - qBlue(Q))});
        }
    return Largest;
}

// The value of Key in the [Desktop Entry] group of a desktop file.
QString DesktopEntryValue(const QString &Path, const QString &Key)
{
    QFile File(Path);
    if (!File.open(QIODevice::ReadOnly))
        return {};
    const QStringList Lines = QString::fromUtf8(File.readAll()).split(QLatin1Char('\n'));
    bool InEntry = false;
    for (const QString &Line : Lines) {
        if (Line.startsWith(QLatin1Char('[')))
            InEntry = Line == QLatin1String("[Desktop Entry]");
        else if (InEntry && Line.startsWith(Key + QLatin1Char('=')))
            return Line.mid(Key.size() + 1);
    }
    return {};
}

} // namespace

class TestX11 : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void startupFailureBoxTitle();
    void windowCarriesItsIconAndTheEntrysClass();
};

// The box that reports a failed start is titled exactly "Application Error" as
// the window system shows it, with nothing appended.
void TestX11::startupFailureBoxTitle()
{
    const QString Xvfb = QStandardPaths::findExecutable(QStringLiteral("Xvfb"));
    if (Xvfb.isEmpty() || QStandardPaths::findExecutable(QStringLiteral("xprop")).isEmpty())
        QSKIP("needs Xvfb and xprop: run scripts/install-deps");

    TXServer Server;
    const QString Failure = Server.Start(Xvfb);
    QVERIFY2(Failure.isEmpty(), qPrintable(Failure));

    QProcess Child;
    const QTemporaryDir Scratch;
    Child.setProcessEnvironment(ProgramEnvironment(Server.Display(), Scratch));
    Child.start(QCoreApplication::applicationFilePath(), {QString::fromLatin1(ChildSwitch)});
    if (!Child.waitForFinished(30000)) {
        Child.kill();
        Child.waitForFinished(1000);
        QFAIL("the child did not end");
    }
    const QString Output = QString::fromUtf8(Child.readAllStandardOutput());
    const QString Errors = QString::fromUtf8(Child.readAllStandardError());
    QVERIFY2(Child.exitStatus() == QProcess::NormalExit && Child.exitCode() == 1, qPrintable(Errors));
    QVERIFY2(Output.contains(QStringLiteral("_NET_WM_NAME(UTF8_STRING) = \"Application Error\"\n")),
        qPrintable(Output + Errors));
    QVERIFY2(Output.contains(QRegularExpression(QStringLiteral("^WM_NAME\\([A-Z0-9_]+\\) = \"Application Error\"$"),
                 QRegularExpression::MultilineOption)),
        qPrintable(Output + Errors));
}

// Panels and task switchers show the window's own icon and match the window to
// its menu entry by its class. The program runs with no icon theme to find,
// and an X client of the test's own reads what the window carries.
void TestX11::windowCarriesItsIconAndTheEntrysClass()
{
    const QString Xvfb = QStandardPaths::findExecutable(QStringLiteral("Xvfb"));
    if (Xvfb.isEmpty())
        QSKIP("needs Xvfb: run scripts/install-deps");
    TXServer Server;
    const QString Failure = Server.Start(Xvfb);
    QVERIFY2(Failure.isEmpty(), qPrintable(Failure));

    // Watches the root window before the program starts, so that no window's
    // mapping is missed.
    xcb_connection_t *Connection = xcb_connect(Server.Display().toLocal8Bit().constData(), nullptr);
    const auto Disconnect = qScopeGuard([&] { xcb_disconnect(Connection); });
    QVERIFY(!xcb_connection_has_error(Connection));
    const xcb_window_t Root = xcb_setup_roots_iterator(xcb_get_setup(Connection)).data->root;
    const quint32 Mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    const TXcbReply<xcb_generic_error_t> SelectError(xcb_request_check(
        Connection, xcb_change_window_attributes_checked(Connection, Root, XCB_CW_EVENT_MASK, &Mask)));
    QVERIFY(!SelectError);

    const QTemporaryDir Scratch;
    QVERIFY(QDir(Scratch.path()).mkpath(QStringLiteral("home/.config")));
    QVERIFY(QDir(Scratch.path()).mkpath(QStringLiteral("runtime")));
    QVERIFY(QDir(Scratch.path()).mkpath(QStringLiteral("no-data")));
    QVERIFY(QFile::setPermissions(
        Scratch.filePath(QStringLiteral("runtime")), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    QProcessEnvironment Environment = ProgramEnvironment(Server.Display(), Scratch);
    Environment.insert(QStringLiteral("HOME"), Scratch.filePath(QStringLiteral("home")));
    Environment.insert(QStringLiteral("XDG_CONFIG_HOME"), Scratch.filePath(QStringLiteral("home/.config")));
    Environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), Scratch.filePath(QStringLiteral("runtime")));
    Environment.insert(QStringLiteral("XDG_DATA_HOME"), Scratch.filePath(QStringLiteral("no-data")));
    Environment.insert(QStringLiteral("XDG_DATA_DIRS"), Scratch.filePath(QStringLiteral("no-data")));
    QProcess Program;
    Program.setProcessEnvironment(Environment);
    Program.start(QStringLiteral(VARNELLO_CLIENT_BINARY), {});
    const auto StopProgram = qScopeGuard([&] {
        Program.terminate();
        if (!Program.waitForFinished(5000))
            Program.kill();
        Program.waitForFinished(1000);
    });
    QVERIFY2(Program.waitForStarted(10000), qPrintable(Program.errorString()));

    // The first top-level window the program maps.
    xcb_window_t Window = XCB_WINDOW_NONE;
    QElapsedTimer Clock;
    Clock.start();
    while (Window == XCB_WINDOW_NONE && Clock.elapsed() < 20000) {
        pollfd Wait{xcb_get_file_descriptor(Connection), POLLIN, 0};
        if (poll(&Wait, 1, int(20000 - Clock.elapsed())) <= 0)
            break;
        while (Window == XCB_WINDOW_NONE) {
            const TXcbReply<xcb_generic_event_t> Event(xcb_poll_for_event(Connection));
            if (!Event)
                break;
            if ((Event->response_type & 0x7f) == XCB_MAP_NOTIFY) {
                const auto *Map = reinterpret_cast<const xcb_map_notify_event_t *>(Event.get());
                if (!Map->override_redirect)
                    Window = Map->window;
            }
        }
        QVERIFY(!xcb_connection_has_error(Connection));
    }
    QVERIFY2(Window != XCB_WINDOW_NONE, Program.readAllStandardError().constData());

    // WM_CLASS: the instance's name, then the class, each ending in a NUL.
    int Format = 0;
    const QList<QByteArray> Class = ReadProperty(Connection, Window, "WM_CLASS", Format).split('\0');
    QCOMPARE(Format, 8);
    QCOMPARE(Class.size(), 3);
    const QString EntryClass = DesktopEntryValue(
        QStringLiteral(VARNELLO_DESKTOP_ENTRY), QStringLiteral("StartupWMClass"));
    QVERIFY(!EntryClass.isEmpty());
    QCOMPARE(QString::fromUtf8(Class.at(1)), EntryClass);

    const QList<QImage> Icons = IconsOf(ReadProperty(Connection, Window, "_NET_WM_ICON", Format));
    QCOMPARE(Format, 32);
    QList<int> Sizes;
    for (const QImage &Icon : Icons) {
        QCOMPARE(Icon.width(), Icon.height());
        Sizes << Icon.width();
    }
    // A panel's, a title bar's and a task switcher's sizes, each drawn for its
    // size rather than scaled by whoever shows it.
    for (const int Size : {16, 24, 32, 48, 64}) {
        QVERIFY2(Sizes.contains(Size), qPrintable(QStringLiteral("no %1 px icon").arg(Size)));
        const QImage Drawn(QStringLiteral(VARNELLO_ICON_DIR "/%1.png").arg(Size));
        QCOMPARE(Drawn.size(), QSize(Size, Size));
        const QImage &Carried = Icons.at(Sizes.indexOf(Size));
        QVERIFY2(
            LargestDifference(Carried, Drawn) <= 2, qPrintable(QStringLiteral("the %1 px icon differs").arg(Size)));
    }
}

int main(int argc, char **argv)
{
    if (argc > 1 && std::strcmp(argv[1], ChildSwitch) == 0)
        return RunChild(argc, argv);
    QApplication Application(argc, argv);
    TestX11 Test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&Test, argc, argv);
}

#include "tst_x11.moc"
