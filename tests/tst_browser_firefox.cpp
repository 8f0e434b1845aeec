// The extension in a real Firefox, used as a user uses it: Debian's
// firefox-esr on an Xvfb of the test's own, with a throwaway profile that
// reaches nothing but loopback, the unpacked extension installed as a
// temporary add-on over Marionette, and the host's manifest in the test's own
// home. A send is started by the keyboard shortcut, typed through xdotool on a
// page served from loopback; its outcome is read from the toolbar button in
// Firefox's own window (Marionette's chrome context). No notification service
// is reachable, so the button is all the user has.
#include "FakeService.h"
#include "ServiceScripts.h"
#include "Wire.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileSystemWatcher>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QUrl>

#include <arpa/inet.h>
#include <cerrno>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <cstring>
#include <memory>
#include <optional>
#include <thread>

namespace {

const QByteArray Secret = "s3cret-Pw";
// Time allowed for any one step; a browser that starts slowly on a loaded
// machine is given room, one that hangs is not waited for.
constexpr int StepLimitMs = 60000;
// The shortcut as xdotool types it, and as Firefox's window keys it.
const char ShortcutKeys[] = "ctrl+shift+f";
const QString ShortcutModifiers = QStringLiteral("accel,shift");
const QString ShortcutKey = QStringLiteral("F");

// How Firefox names the extension's toolbar item and menu items: its id, lower
// case, with everything but letters, digits, "_" and "-" as "_".
QString WidgetId(const QString &ExtensionId)
{
    QString Id = ExtensionId.toLower();
    for (QChar &Character : Id) {
        if (!(Character.isLetterOrNumber() && Character.unicode() < 0x80) && Character != u'_' && Character != u'-')
            Character = u'_';
    }
    return Id;
}

// Marionette's protocol over TCP: each message is its length in decimal, a
// colon, and that many bytes of JSON. A command is [0, id, name, parameters];
// its answer [1, id, error, result].
class TMarionette
{
public:
    ~TMarionette()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }

    // Connects and reads the greeting; empty, or why not.
    QString Connect(quint16 Port)
    {
        m_fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in Address{};
        Address.sin_family = AF_INET;
        Address.sin_port = htons(Port);
        Address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        if (m_fd < 0 || ::connect(m_fd, reinterpret_cast<const sockaddr *>(&Address), sizeof Address) != 0)
            return QStringLiteral("cannot connect to Marionette: ") + QString::fromLocal8Bit(std::strerror(errno));
        const std::optional<QJsonDocument> Hello = Next();
        if (!Hello || Hello->object().value("marionetteProtocol").toInt() < 3)
            return QStringLiteral("Marionette did not greet");
        return QString();
    }

    // The command's result, or an object with "error" (also when Firefox does
    // not answer within the limit).
    QJsonObject Call(const QString &Name, const QJsonObject &Parameters = {})
    {
        const int Id = ++m_lastId;
        const QByteArray Json = QJsonDocument(QJsonArray{0, Id, Name, Parameters}).toJson(QJsonDocument::Compact);
        if (!Send(QByteArray::number(Json.size()) + ':' + Json))
            return Failure(Name + QStringLiteral(": the connection is closed"));
        for (;;) {
            const std::optional<QJsonDocument> Answer = Next();
            if (!Answer)
                return Failure(Name + QStringLiteral(": no answer"));
            const QJsonArray Fields = Answer->array();
            if (Fields.size() != 4 || Fields.at(0).toInt() != 1 || Fields.at(1).toInt() != Id)
                continue;
            if (!Fields.at(2).isNull())
                return Failure(Name + QStringLiteral(": ")
                    + QString::fromUtf8(QJsonDocument(Fields.at(2).toObject()).toJson(QJsonDocument::Compact)));
            return Fields.at(3).toObject();
        }
    }

    // A script's value in the context set; Async scripts end by calling
    // their last argument. Failures come as {"error": ...}.
    QJsonValue Run(const QString &Script, const QJsonArray &Arguments = {}, bool Async = false)
    {
        const QJsonObject Result = Call(
            Async ? QStringLiteral("WebDriver:ExecuteAsyncScript") : QStringLiteral("WebDriver:ExecuteScript"),
            {{"script", Script}, {"args", Arguments}});
        if (Result.contains("error"))
            return Result;
        return Result.value("value");
    }

private:
    static QJsonObject Failure(const QString &Text) { return QJsonObject{{"error", Text}}; }

    bool Send(const QByteArray &Bytes)
    {
        qsizetype Sent = 0;
        while (Sent < Bytes.size()) {
            const ssize_t Written = ::send(m_fd, Bytes.constData() + Sent, size_t(Bytes.size() - Sent), MSG_NOSIGNAL);
            if (Written < 0 && errno == EINTR)
                continue;
            if (Written <= 0)
                return false;
            Sent += Written;
        }
        return true;
    }

    std::optional<QJsonDocument> Next()
    {
        // Longer than Firefox's own limit for a script, so that its error comes first.
        const QDeadlineTimer Deadline(StepLimitMs + 15000);
        for (;;) {
            const qsizetype Colon = m_buffer.indexOf(':');
            if (Colon > 0) {
                bool Number = false;
                const qsizetype Length = m_buffer.left(Colon).toLongLong(&Number);
                if (!Number || Length < 0)
                    return std::nullopt;
                if (m_buffer.size() - Colon - 1 >= Length) {
                    const QByteArray Json = m_buffer.mid(Colon + 1, Length);
                    m_buffer.remove(0, Colon + 1 + Length);
                    return QJsonDocument::fromJson(Json);
                }
            }
            pollfd Poll{m_fd, POLLIN, 0};
            const int Ready = ::poll(&Poll, 1, int(Deadline.remainingTime()));
            if (Ready < 0 && errno == EINTR)
                continue;
            if (Ready <= 0)
                return std::nullopt;
            char Chunk[65536];
            const ssize_t Got = ::recv(m_fd, Chunk, sizeof Chunk, 0);
            if (Got < 0 && errno == EINTR)
                continue;
            if (Got <= 0)
                return std::nullopt;
            m_buffer.append(Chunk, Got);
        }
    }

    int m_fd = -1;
    int m_lastId = 0;
    QByteArray m_buffer;
};

// The web page the user is on, served over HTTP on 127.0.0.1 from a thread of
// its own: the picture for any path ending in ".png", the page for any other.
class TPageServer
{
public:
    TPageServer(QByteArray Page, QByteArray Picture)
        : m_page(std::move(Page))
        , m_picture(std::move(Picture))
    {
        m_fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in Address = LoopbackAddress(0);
        socklen_t Size = sizeof Address;
        if (m_fd < 0 || ::bind(m_fd, reinterpret_cast<const sockaddr *>(&Address), sizeof Address) != 0
            || ::listen(m_fd, 8) != 0 || ::getsockname(m_fd, reinterpret_cast<sockaddr *>(&Address), &Size) != 0)
            return;
        m_port = ntohs(Address.sin_port);
        m_thread = std::thread([this] { Serve(); });
    }
    ~TPageServer()
    {
        m_stopping = true;
        if (m_thread.joinable())
            m_thread.join();
        if (m_fd >= 0)
            ::close(m_fd);
    }
    TPageServer(const TPageServer &) = delete;
    TPageServer &operator=(const TPageServer &) = delete;

    quint16 Port() const { return m_port; }

private:
    void Serve()
    {
        while (!m_stopping) {
            pollfd Poll{m_fd, POLLIN, 0};
            if (::poll(&Poll, 1, 100) <= 0)
                continue;
            const int Client = ::accept4(m_fd, nullptr, nullptr, SOCK_CLOEXEC);
            if (Client < 0)
                continue;
            // The request's head, within a bound of size and time; its
            // contents do not matter.
            QByteArray Head;
            const QDeadlineTimer Deadline(5000);
            while (!Head.contains("\r\n\r\n") && Head.size() < 65536 && !Deadline.hasExpired()) {
                pollfd Read{Client, POLLIN, 0};
                if (::poll(&Read, 1, int(Deadline.remainingTime())) <= 0)
                    break;
                char Chunk[4096];
                const ssize_t Got = ::recv(Client, Chunk, sizeof Chunk, 0);
                if (Got <= 0)
                    break;
                Head.append(Chunk, Got);
            }
            const bool IsPicture = Head.left(Head.indexOf("\r\n")).contains(".png ");
            const QByteArray &Body = IsPicture ? m_picture : m_page;
            const QByteArray Answer = "HTTP/1.1 200 OK\r\nContent-Type: "
                + QByteArray(IsPicture ? "image/png" : "text/html; charset=utf-8")
                + "\r\nContent-Length: " + QByteArray::number(Body.size()) + "\r\nConnection: close\r\n\r\n" + Body;
            ::send(Client, Answer.constData(), size_t(Answer.size()), MSG_NOSIGNAL);
            ::close(Client);
        }
    }

    QByteArray m_page;
    QByteArray m_picture;
    int m_fd = -1;
    quint16 m_port = 0;
    std::atomic<bool> m_stopping{false};
    std::thread m_thread;
};

void Stop(QProcess &Process)
{
    if (Process.state() == QProcess::NotRunning)
        return;
    Process.terminate();
    if (!Process.waitForFinished(10000)) {
        Process.kill();
        Process.waitForFinished(10000);
    }
}

QString EnglishText(const QString &Name)
{
    QFile File(QStringLiteral(VARNELLO_EXTENSION_DIR "/_locales/en/messages.json"));
    if (!File.open(QIODevice::ReadOnly))
        return QString();
    return QJsonDocument::fromJson(File.readAll()).object().value(Name).toObject().value("message").toString();
}

// A pref for user.js.
QByteArray Pref(const char *Name, const QJsonValue &Value)
{
    return "user_pref(\"" + QByteArray(Name) + "\", "
        + QJsonDocument(QJsonArray{Value}).toJson(QJsonDocument::Compact).chopped(1).mid(1) + ");\n";
}

} // namespace

class TestBrowserFirefox : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanup();
    void cleanupTestCase();

    void shortcutOnAPageSendsItsAddress();
    void refusingServiceIsShownOnTheButton();
    void localFileIsRefused();
    void menuOnWhatTheUserPointsAt_data();
    void menuOnWhatTheUserPointsAt();

private:
    QString ConfigFolder() const { return m_scratch.filePath(QStringLiteral("config")); }
    QString Profile() const { return m_scratch.filePath(QStringLiteral("profile")); }
    void StoreService(quint16 Port);
    // Waits for Firefox to write the Marionette port it listens on.
    quint16 MarionettePort();
    void Open(const QString &Url);
    // The button's badge and tooltip, "BADGE | TITLE".
    QString Button();
    // Types the shortcut into Firefox's window, whose title begins with
    // PageTitle, and gives the button once the send has ended.
    QString SendWithShortcut(const QString &PageTitle);
    // Runs xdotool on the test's display; empty, or how it failed.
    QString Xdotool(const QStringList &Arguments);
    QString Tooltip();
    // The button once a send has ended, its tooltip before being Before.
    QString Outcome(const QString &Before);
    // Right-clicks the page's element of that id; gives the extension's items
    // on the menu that opens, each as "LABEL (ACCESS KEY)".
    QString OpenMenuOn(const QString &ElementId);

    QTemporaryDir m_scratch;
    QProcess m_display;
    QProcess m_browser;
    QString m_displayName;
    QString m_xdotool;
    TMarionette m_marionette;
    std::unique_ptr<TPageServer> m_pages;
    QString m_button;         // the selector of the extension's action button
    QString m_menuItemPrefix; // how the ids of the extension's menu items begin
    bool m_failed = false;
};

void TestBrowserFirefox::initTestCase()
{
    const bool OnCi = qEnvironmentVariable("CI") == QStringLiteral("true");
    QString Firefox = qEnvironmentVariable("VARNELLO_FIREFOX");
    if (Firefox.isEmpty())
        Firefox = QStandardPaths::findExecutable(QStringLiteral("firefox-esr"));
    const QString Xvfb = QStandardPaths::findExecutable(QStringLiteral("Xvfb"));
    m_xdotool = QStandardPaths::findExecutable(QStringLiteral("xdotool"));
    if (Firefox.isEmpty() || Xvfb.isEmpty() || m_xdotool.isEmpty()) {
        const char Why[] = "needs firefox-esr, Xvfb and xdotool (scripts/install-deps --browser installs them)";
        if (OnCi)
            QFAIL(Why);
        QSKIP(Why);
    }
    QVERIFY(m_scratch.isValid());
    m_failed = true;

    // Xvfb picks a free display itself and writes its number to standard output.
    m_display.start(Xvfb, {"-displayfd", "1", "-nolisten", "tcp", "-screen", "0", "1280x800x24"});
    QVERIFY2(m_display.waitForStarted(StepLimitMs), qPrintable(m_display.errorString()));
    const QDeadlineTimer DisplayDeadline(StepLimitMs);
    while (!m_display.canReadLine() && m_display.state() == QProcess::Running && !DisplayDeadline.hasExpired())
        m_display.waitForReadyRead(int(DisplayDeadline.remainingTime()));
    const QByteArray Number = m_display.readLine().trimmed();
    QVERIFY2(!Number.isEmpty(), m_display.readAllStandardError().right(2000).constData());
    m_displayName = QLatin1Char(':') + QString::fromLatin1(Number);

    // Every proxy at a port nothing listens on: whatever Firefox would fetch
    // from the network fails at once. Loopback is never proxied, so the
    // test's own page is reached directly.
    const QString Dead = QString::number(UnusedLoopbackPort());
    QVERIFY(QDir().mkpath(Profile()));
    QVERIFY(QDir().mkpath(ConfigFolder()));
    QFile UserJs(Profile() + QStringLiteral("/user.js"));
    QVERIFY(UserJs.open(QIODevice::WriteOnly));
    QByteArray Prefs;
    // 0: Marionette chooses a free port and writes it to the profile.
    Prefs += Pref("marionette.port", 0);
    Prefs += Pref("network.proxy.type", 1);
    for (const char *Kind : {"http", "ssl", "socks"}) {
        Prefs += Pref(("network.proxy." + QByteArray(Kind)).constData(), "127.0.0.1");
        Prefs += Pref(("network.proxy." + QByteArray(Kind) + "_port").constData(), Dead.toInt());
    }
    Prefs += Pref("network.proxy.no_proxies_on", "");
    Prefs += Pref("network.proxy.allow_hijacking_localhost", false);
    Prefs += Pref("network.trr.mode", 5);
    Prefs += Pref("network.dns.disablePrefetch", true);
    Prefs += Pref("network.prefetch-next", false);
    Prefs += Pref("network.http.speculative-parallel-limit", 0);
    Prefs += Pref("network.captive-portal-service.enabled", false);
    Prefs += Pref("network.connectivity-service.enabled", false);
    // No updates, of Firefox or of add-ons.
    Prefs += Pref("app.update.disabledForTesting", true);
    Prefs += Pref("app.update.auto", false);
    Prefs += Pref("extensions.update.enabled", false);
    Prefs += Pref("extensions.getAddons.cache.enabled", false);
    Prefs += Pref("extensions.systemAddon.update.enabled", false);
    Prefs += Pref("extensions.blocklist.enabled", false);
    Prefs += Pref("browser.search.update", false);
    Prefs += Pref("media.gmp-manager.url", "");
    // No telemetry, studies or experiments.
    Prefs += Pref("datareporting.policy.dataSubmissionEnabled", false);
    Prefs += Pref("datareporting.healthreport.uploadEnabled", false);
    Prefs += Pref("datareporting.policy.firstRunURL", "");
    Prefs += Pref("toolkit.telemetry.enabled", false);
    Prefs += Pref("toolkit.telemetry.unified", false);
    Prefs += Pref("toolkit.telemetry.archive.enabled", false);
    Prefs += Pref("toolkit.telemetry.server", "");
    Prefs += Pref("app.normandy.enabled", false);
    Prefs += Pref("app.shield.optoutstudies.enabled", false);
    Prefs += Pref("messaging-system.rsexperimentloader.enabled", false);
    // Remote settings at the dead port too.
    Prefs += Pref("services.settings.server", QStringLiteral("http://127.0.0.1:%1/v1").arg(Dead));
    Prefs += Pref("security.remote_settings.crlite_filters.enabled", false);
    Prefs += Pref("security.remote_settings.intermediates.enabled", false);
    Prefs += Pref("security.OCSP.enabled", 0);
    Prefs += Pref("browser.safebrowsing.malware.enabled", false);
    Prefs += Pref("browser.safebrowsing.phishing.enabled", false);
    Prefs += Pref("browser.safebrowsing.downloads.enabled", false);
    Prefs += Pref("browser.region.network.url", "");
    Prefs += Pref("browser.region.update.enabled", false);
    Prefs += Pref("geo.provider.network.url", "");
    Prefs += Pref("dom.push.connection.enabled", false);
    // A window with nothing in it but the test's pages.
    Prefs += Pref("browser.shell.checkDefaultBrowser", false);
    Prefs += Pref("browser.startup.page", 0);
    Prefs += Pref("browser.startup.homepage_override.mstone", "ignore");
    Prefs += Pref("browser.aboutwelcome.enabled", false);
    Prefs += Pref("browser.newtabpage.enabled", false);
    Prefs += Pref("intl.locale.requested", "en-US");
    QCOMPARE(UserJs.write(Prefs), Prefs.size());
    UserJs.close();

    // The host's manifest where Firefox looks for it in the user's home.
    const QString Hosts = m_scratch.filePath(QStringLiteral(".mozilla/native-messaging-hosts"));
    QVERIFY(QDir().mkpath(Hosts));
    const QString Manifest = QStringLiteral(VARNELLO_BROWSER_HOST_NAME ".json");
    QVERIFY(QFile::copy(QStringLiteral(VARNELLO_HOST_MANIFESTS "/firefox/") + Manifest, Hosts + u'/' + Manifest));

    QProcessEnvironment Variables = QProcessEnvironment::systemEnvironment();
    // The host inherits these: its settings are the test's.
    Variables.insert(QStringLiteral("HOME"), m_scratch.path());
    Variables.insert(QStringLiteral("XDG_CONFIG_HOME"), ConfigFolder());
    Variables.insert(QStringLiteral("XDG_CACHE_HOME"), m_scratch.filePath(QStringLiteral("cache")));
    Variables.insert(QStringLiteral("DISPLAY"), m_displayName);
    Variables.remove(QStringLiteral("WAYLAND_DISPLAY"));
    Variables.insert(QStringLiteral("MOZ_ENABLE_WAYLAND"), QStringLiteral("0"));
    Variables.insert(QStringLiteral("MOZ_CRASHREPORTER_DISABLE"), QStringLiteral("1"));
    // No session bus, so no notification service: the button must say it.
    Variables.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"),
        QStringLiteral("unix:path=") + m_scratch.filePath(QStringLiteral("no-bus")));
    Variables.insert(QStringLiteral("VARNELLO_PASSWORD"), QStringLiteral("not-for-the-browser"));
    Variables.insert(QStringLiteral("LANG"), QStringLiteral("C.UTF-8"));
    Variables.remove(QStringLiteral("LANGUAGE"));
    Variables.remove(QStringLiteral("LC_ALL"));
    m_browser.setProcessEnvironment(Variables);
    m_browser.setProcessChannelMode(QProcess::MergedChannels);
    m_browser.setStandardOutputFile(m_scratch.filePath(QStringLiteral("firefox.log")));
    m_browser.setStandardInputFile(QProcess::nullDevice());
    m_browser.start(Firefox,
        {"--marionette", "-remote-allow-system-access", "--no-remote", "--new-instance", "--profile", Profile(),
            "about:blank"});
    QVERIFY2(m_browser.waitForStarted(StepLimitMs), qPrintable(m_browser.errorString()));

    const quint16 Port = MarionettePort();
    QVERIFY2(Port != 0, "Firefox did not start Marionette");
    const QString Connected = m_marionette.Connect(Port);
    QVERIFY2(Connected.isEmpty(), qPrintable(Connected));
    const QJsonObject Session = m_marionette.Call("WebDriver:NewSession");
    QVERIFY2(!Session.contains("error"), qPrintable(Session.value("error").toString()));
    QVERIFY(!m_marionette.Call("WebDriver:SetTimeouts", {{"script", StepLimitMs}, {"pageLoad", StepLimitMs}})
                 .contains("error"));

    const QJsonObject Installed = m_marionette.Call(
        "Addon:Install", {{"path", QDir(QStringLiteral(VARNELLO_EXTENSION_DIR)).absolutePath()}, {"temporary", true}});
    QVERIFY2(!Installed.contains("error"), qPrintable(Installed.value("error").toString()));
    // The id the host's manifest allows.
    QCOMPARE(Installed.value("value").toString(), QStringLiteral(VARNELLO_GECKO_EXTENSION_ID));
    const QString Widget = WidgetId(Installed.value("value").toString());
    m_button = QStringLiteral("#%1-browser-action .unified-extensions-item-action-button").arg(Widget);
    m_menuItemPrefix = Widget + QStringLiteral("-menuitem-");

    // A link whose address Firefox writes in its own way, and an image.
    QFile Picture(QStringLiteral(VARNELLO_EXTENSION_DIR "/icons/icon-48.png"));
    QVERIFY(Picture.open(QIODevice::ReadOnly));
    m_pages = std::make_unique<TPageServer>(
        "<!DOCTYPE html><meta charset=\"utf-8\"><title>Files to fetch</title><p>The ISO of the week: <a id=\"link\" "
        "href=\"http://files.example.org/iso/big file.iso?name=\xc3\xa9t\xc3\xa9\">big file</a>.<p><img "
        "id=\"picture\" src=\"/picture.png\" width=\"48\" height=\"48\" alt=\"A picture\"><p>Or this one: <span "
        "id=\"address\"> magnet:?xt=urn:btih:c12fe1c06bba254a9dc9f519b335aa7c1367a88a </span>",
        Picture.readAll());
    QVERIFY(m_pages->Port() != 0);
    QFile Page(m_scratch.filePath(QStringLiteral("page.html")));
    QVERIFY(Page.open(QIODevice::WriteOnly));
    Page.write("<!DOCTYPE html><meta charset=\"utf-8\"><title>A local file</title><p>Nothing to send.");
    Page.close();

    // The button is on the toolbar, and the shortcut is the extension's
    // alone: no key of Firefox's own window has it.
    QVERIFY(!m_marionette.Call("Marionette:SetContext", {{"value", "chrome"}}).contains("error"));
    const QJsonValue Keys = m_marionette.Run(
        "const [selector, modifiers, key] = arguments;"
        "const button = document.querySelector(selector);"
        "const same = [...document.querySelectorAll('key')].filter((element) =>"
        "  (element.getAttribute('key') ?? '').toUpperCase() === key"
        "  && (element.getAttribute('modifiers') ?? '').split(/[ ,]+/).sort().join(',') === modifiers);"
        "return [button?.closest('#nav-bar') ? 'on the toolbar' : 'not on the toolbar',"
        "  same.map((element) => element.closest('keyset')?.id ?? '')];",
        {m_button, ShortcutModifiers, ShortcutKey});
    QCOMPARE(Keys.toArray().at(0).toString(), QStringLiteral("on the toolbar"));
    const QJsonArray Holders = Keys.toArray().at(1).toArray();
    QCOMPARE(Holders.size(), 1);
    QVERIFY2(
        Holders.at(0).toString().startsWith(QStringLiteral("ext-keyset-id-")), qPrintable(Holders.at(0).toString()));
    m_failed = false;
}

quint16 TestBrowserFirefox::MarionettePort()
{
    const QString File = Profile() + QStringLiteral("/MarionetteActivePort");
    QFileSystemWatcher Watcher({Profile()});
    QEventLoop Loop;
    QTimer Limit;
    Limit.setSingleShot(true);
    QObject::connect(&Watcher, &QFileSystemWatcher::directoryChanged, &Loop, &QEventLoop::quit);
    QObject::connect(&Watcher, &QFileSystemWatcher::fileChanged, &Loop, &QEventLoop::quit);
    QObject::connect(&Limit, &QTimer::timeout, &Loop, &QEventLoop::quit);
    QObject::connect(&m_browser, &QProcess::finished, &Loop, &QEventLoop::quit);
    Limit.start(StepLimitMs);
    while (Limit.isActive() && m_browser.state() == QProcess::Running) {
        QFile Port(File);
        if (Port.open(QIODevice::ReadOnly)) {
            bool Number = false;
            const uint Value = Port.readAll().trimmed().toUInt(&Number);
            if (Number && Value > 0 && Value <= 65535)
                return quint16(Value);
            Watcher.addPath(File);
        }
        Loop.exec();
    }
    return 0;
}

void TestBrowserFirefox::cleanup()
{
    if (QTest::currentTestFailed())
        m_failed = true;
}

void TestBrowserFirefox::cleanupTestCase()
{
    if (m_browser.state() != QProcess::NotRunning) {
        m_marionette.Call("Marionette:Quit");
        if (!m_browser.waitForFinished(StepLimitMs)) {
            m_browser.kill();
            m_browser.waitForFinished(StepLimitMs);
        }
    }
    Stop(m_display);
    m_pages.reset();
    if (m_failed) {
        QFile Log(m_scratch.filePath(QStringLiteral("firefox.log")));
        if (Log.open(QIODevice::ReadOnly))
            qInfo("Firefox's log ends:\n%s", Log.readAll().right(8000).constData());
    }
}

void TestBrowserFirefox::StoreService(quint16 Port)
{
    QFile File(ConfigFolder() + QStringLiteral("/Varnello.ini"));
    QVERIFY(File.open(QIODevice::WriteOnly | QIODevice::Truncate));
    File.write(
        "[Client]\nHost=127.0.0.1\nPort=" + QByteArray::number(Port) + "\nSavePass=1\nPassword=" + Secret + "\n");
}

void TestBrowserFirefox::Open(const QString &Url)
{
    QVERIFY(!m_marionette.Call("Marionette:SetContext", {{"value", "content"}}).contains("error"));
    const QJsonObject Opened = m_marionette.Call("WebDriver:Navigate", {{"url", Url}});
    QVERIFY2(!Opened.contains("error"), qPrintable(Opened.value("error").toString()));
    QVERIFY(!m_marionette.Call("Marionette:SetContext", {{"value", "chrome"}}).contains("error"));
}

QString TestBrowserFirefox::Button()
{
    const QJsonValue State = m_marionette.Run(
        "const button = document.querySelector(arguments[0]);"
        "return (button.getAttribute('badge') ?? '') + ' | ' + button.getAttribute('tooltiptext');",
        {m_button});
    return State.isString() ? State.toString() : QString::fromUtf8(QJsonDocument(State.toObject()).toJson());
}

QString TestBrowserFirefox::Xdotool(const QStringList &Arguments)
{
    QProcess Child;
    QProcessEnvironment Variables = QProcessEnvironment::systemEnvironment();
    Variables.insert(QStringLiteral("DISPLAY"), m_displayName);
    Child.setProcessEnvironment(Variables);
    Child.setProcessChannelMode(QProcess::MergedChannels);
    Child.start(m_xdotool, Arguments);
    if (!Child.waitForFinished(StepLimitMs)) {
        Child.kill();
        Child.waitForFinished(StepLimitMs);
        return QStringLiteral("xdotool did not end: ") + Arguments.join(u' ');
    }
    if (Child.exitStatus() != QProcess::NormalExit || Child.exitCode() != 0)
        return QStringLiteral("xdotool failed: ") + QString::fromLocal8Bit(Child.readAll());
    return QString();
}

QString TestBrowserFirefox::Tooltip()
{
    return m_marionette.Run("return document.querySelector(arguments[0]).getAttribute('tooltiptext');", {m_button})
        .toString();
}

QString TestBrowserFirefox::Outcome(const QString &Before)
{
    // The outcome replaces the busy mark and the tooltip there was; the
    // browser may show the new badge a moment before the new tooltip.
    const QJsonValue After = m_marionette.Run(
        "const [selector, before, busy, done] = arguments;"
        "const button = document.querySelector(selector);"
        "const ended = () => {"
        "  const badge = button.getAttribute('badge') ?? '';"
        "  const title = button.getAttribute('tooltiptext');"
        "  if (!badge || badge === '\\u2026' || title === before || title.startsWith(busy)) return false;"
        "  done(badge + ' | ' + title);"
        "  return true;"
        "};"
        "if (!ended()) new MutationObserver((changes, observer) => { if (ended()) observer.disconnect(); })"
        "  .observe(button, {attributes: true});",
        {m_button, Before, EnglishText("sendingTitle")}, true);
    return After.isString() ? After.toString() : QString::fromUtf8(QJsonDocument(After.toObject()).toJson());
}

QString TestBrowserFirefox::SendWithShortcut(const QString &PageTitle)
{
    const QString Before = Tooltip();
    // Focus on the window that shows the page, then the keys, as a user
    // types them (through the X server's test extension).
    const QString Failed = Xdotool({"search", "--sync", "--onlyvisible", "--name", "^" + PageTitle, "windowfocus",
        "--sync", "key", "--clearmodifiers", ShortcutKeys});
    return Failed.isEmpty() ? Outcome(Before) : Failed;
}

QString TestBrowserFirefox::OpenMenuOn(const QString &ElementId)
{
    // Where the element is on the screen, in the X server's pixels.
    if (m_marionette.Call("Marionette:SetContext", {{"value", "content"}}).contains("error"))
        return QStringLiteral("no content context");
    const QJsonArray Where = m_marionette
                                 .Run("const element = document.getElementById(arguments[0]);"
                                      // Text is pointed at by selecting it.
                                      "if (element.localName === 'span')"
                                      "  getSelection().selectAllChildren(element);"
                                      "const box = element.getBoundingClientRect();"
                                      "return [Math.round((window.mozInnerScreenX + box.left + box.width / 2)"
                                      "  * devicePixelRatio), Math.round((window.mozInnerScreenY + box.top"
                                      "  + box.height / 2) * devicePixelRatio)];",
                                     {ElementId})
                                 .toArray();
    if (m_marionette.Call("Marionette:SetContext", {{"value", "chrome"}}).contains("error"))
        return QStringLiteral("no chrome context");
    if (Where.size() != 2)
        return QStringLiteral("no element ") + ElementId;
    // None left open by a step before.
    m_marionette.Run("document.getElementById('contentAreaContextMenu').hidePopup();");
    const QString Failed = Xdotool({"mousemove", "--sync", QString::number(Where.at(0).toInt()),
        QString::number(Where.at(1).toInt()), "click", "3"});
    if (!Failed.isEmpty())
        return Failed;
    // The menu once it is open: the extension's item, its label and access key,
    // and no other item with that key, which would only take the focus.
    const QJsonValue Item = m_marionette.Run(
        "const [prefix, done] = arguments;"
        "const menu = document.getElementById('contentAreaContextMenu');"
        "const read = () => {"
        "  const shown = [...menu.children].filter((item) => !item.hidden && item.getAttribute('accesskey')"
        "    && getComputedStyle(item).display !== 'none');"
        "  const ours = shown.filter((item) => item.id.startsWith(prefix));"
        "  const keys = ours.map((item) => item.getAttribute('accesskey').toLowerCase());"
        "  const others = shown.filter((item) => !ours.includes(item)"
        "    && keys.includes(item.getAttribute('accesskey').toLowerCase()));"
        "  done([...ours, ...others].map((item) => item.getAttribute('label') + ' ('"
        "    + item.getAttribute('accesskey') + ')').join(', '));"
        "};"
        "if (menu.state === 'open') read(); else menu.addEventListener('popupshown', read, {once: true});",
        {m_menuItemPrefix}, true);
    return Item.isString() ? Item.toString() : QString::fromUtf8(QJsonDocument(Item.toObject()).toJson());
}

void TestBrowserFirefox::menuOnWhatTheUserPointsAt_data()
{
    QTest::addColumn<QString>("ElementId");
    QTest::addColumn<QString>("Sent");     // a path alone is on the test's page server
    QTest::addColumn<QByteArray>("Reply"); // each its own, so that each outcome shows anew

    QTest::newRow("link") << "link"
                          << "http://files.example.org/iso/big%20file.iso?name=%C3%A9t%C3%A9"
                          << QByteArray("QUEUED #00000101");
    QTest::newRow("image") << "picture"
                           << "/picture.png" << QByteArray("QUEUED #00000102");
    // Selected text that is a URL, blanks around it and all.
    QTest::newRow("selected URL") << "address"
                                  << "magnet:?xt=urn:btih:c12fe1c06bba254a9dc9f519b335aa7c1367a88a"
                                  << QByteArray("QUEUED #00000103");
}

void TestBrowserFirefox::menuOnWhatTheUserPointsAt()
{
    QFETCH(QString, ElementId);
    QFETCH(QString, Sent);
    QFETCH(QByteArray, Reply);
    if (Sent.startsWith(u'/'))
        Sent = QStringLiteral("http://127.0.0.1:%1").arg(m_pages->Port()) + Sent;

    TFakeService Service(ReplyScript(Reply));
    StoreService(Service.Port());
    Open(QStringLiteral("http://127.0.0.1:%1/media.html").arg(m_pages->Port()));

    const QString Before = Tooltip();
    // The item, with the access key its neighbours have; the key chooses it.
    QCOMPARE(OpenMenuOn(ElementId), EnglishText("menuSendLink") + QStringLiteral(" (h)"));
    QCOMPARE(Xdotool({"key", "h"}), QString());
    QCOMPARE(Outcome(Before), QStringLiteral("\u2713 | ") + EnglishText("sentTitle") + u'\n' + QLatin1String(Reply));
    QVERIFY(Service.WaitForFinished(1));
    QCOMPARE(Service.Requests().at(0), Wire::Request(Secret, Sent.toUtf8()));
}

void TestBrowserFirefox::shortcutOnAPageSendsItsAddress()
{
    TFakeService Service(ReplyScript());
    StoreService(Service.Port());
    const QString Url = QStringLiteral("http://127.0.0.1:%1/iso/week.iso.html?mirror=1").arg(m_pages->Port());
    Open(Url);

    QCOMPARE(SendWithShortcut("Files to fetch"),
        QStringLiteral("\u2713 | ") + EnglishText("sentTitle") + u'\n' + QLatin1String(Wire::Reply));
    QVERIFY(Service.WaitForFinished(1));
    QCOMPARE(Service.Accepted(), 1);
    QCOMPARE(Service.Requests().at(0), Wire::Request(Secret, Url.toUtf8()));

    // VARNELLO_SCREENSHOT=FILE.png keeps the window as the user sees it now.
    const QString Screenshot = qEnvironmentVariable("VARNELLO_SCREENSHOT");
    if (!Screenshot.isEmpty()) {
        const QJsonObject Taken = m_marionette.Call("WebDriver:TakeScreenshot", {{"full", false}, {"hash", false}});
        QFile File(Screenshot);
        QVERIFY(File.open(QIODevice::WriteOnly | QIODevice::Truncate));
        File.write(QByteArray::fromBase64(Taken.value("value").toString().toLatin1()));
    }
}

void TestBrowserFirefox::refusingServiceIsShownOnTheButton()
{
    StoreService(UnusedLoopbackPort());
    Open(QStringLiteral("http://127.0.0.1:%1/other.html").arg(m_pages->Port()));

    QCOMPARE(SendWithShortcut("Files to fetch"),
        "! | " + EnglishText("notSentTitle") + u'\n' + ServiceCase(TServiceAct::Refused).Messages().at(0));
}

void TestBrowserFirefox::localFileIsRefused()
{
    TFakeService Service(ReplyScript());
    StoreService(Service.Port());
    Open(QUrl::fromLocalFile(m_scratch.filePath(QStringLiteral("page.html"))).toString());

    QCOMPARE(SendWithShortcut("A local file"),
        "! | " + EnglishText("notSentTitle") + u'\n'
            + QStringLiteral("Only http, https, ftp and magnet links can be sent, not file: links"));
    QCOMPARE(Service.Accepted(), 0);
}

QTEST_GUILESS_MAIN(TestBrowserFirefox)
#include "tst_browser_firefox.moc"
