// The extension in a real Chromium: headless, with a profile, a home and
// settings of the test's own, the host's manifest where Chromium looks for it
// in that profile, and the unpacked extension loaded over the DevTools pipe.
// The extension's handlers run in its service worker as the browser calls
// them; Chromium starts the built host, which sends to the fake service.
#include "FakeService.h"
#include "ServiceScripts.h"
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

#include <cerrno>
#include <chrono>
#include <deque>
#include <functional>
#include <future>
#include <memory>
#include <optional>

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

namespace {

const QByteArray Secret = "s3cret-Pw";
// Time allowed for any one step; a browser that starts slowly on a loaded
// machine is given room, one that hangs is not waited for.
constexpr int StepLimitMs = 60000;

// Chromium's DevTools protocol on the pipe it opens with
// --remote-debugging-pipe: it reads commands on descriptor 3 and writes on
// descriptor 4, each message JSON ended by a NUL.
class TDevToolsPipe
{
public:
    TDevToolsPipe() = default;
    ~TDevToolsPipe()
    {
        for (const int Fd : {m_toBrowser, m_fromBrowser, m_childRead, m_childWrite}) {
            if (Fd >= 0)
                ::close(Fd);
        }
    }
    TDevToolsPipe(const TDevToolsPipe &) = delete;
    TDevToolsPipe &operator=(const TDevToolsPipe &) = delete;

    bool Open()
    {
        int Commands[2];
        int Answers[2];
        if (::pipe2(Commands, O_CLOEXEC) != 0)
            return false;
        if (::pipe2(Answers, O_CLOEXEC) != 0) {
            ::close(Commands[0]);
            ::close(Commands[1]);
            return false;
        }
        // Above 4, so that putting the child's ends in place cannot overwrite them.
        m_childRead = Above(Commands[0]);
        m_toBrowser = Above(Commands[1]);
        m_fromBrowser = Above(Answers[0]);
        m_childWrite = Above(Answers[1]);
        return m_childRead >= 0 && m_toBrowser >= 0 && m_fromBrowser >= 0 && m_childWrite >= 0;
    }

    // Runs in the child between fork and exec.
    void PlaceInChild() const
    {
        ::dup2(m_childRead, 3);
        ::dup2(m_childWrite, 4);
    }

    // After the start: only the child holds its ends, so that its exit ends the pipe.
    void CloseChildEnds()
    {
        ::close(m_childRead);
        ::close(m_childWrite);
        m_childRead = m_childWrite = -1;
    }

    // The command's result, or an object with "error" (also when the browser
    // does not answer within the limit).
    QJsonObject Call(const QString &Method, const QJsonObject &Params = {}, const QString &Session = {})
    {
        const int Id = ++m_lastId;
        QJsonObject Command{{"id", Id}, {"method", Method}, {"params", Params}};
        if (!Session.isEmpty())
            Command.insert("sessionId", Session);
        if (!Send(QJsonDocument(Command).toJson(QJsonDocument::Compact) + '\0'))
            return Failure(Method + QStringLiteral(": the browser's pipe is closed"));
        const std::optional<QJsonObject> Answer = Next(
            [Id](const QJsonObject &Message) { return Message.value("id").toInt() == Id; });
        if (!Answer)
            return Failure(Method + QStringLiteral(": no answer"));
        if (Answer->contains("error"))
            return Failure(Method + QStringLiteral(": ")
                + QString::fromUtf8(QJsonDocument(Answer->value("error").toObject()).toJson()));
        return Answer->value("result").toObject();
    }

    // The first event, seen before or arriving within the limit, for which Wanted holds.
    std::optional<QJsonObject> WaitForEvent(const std::function<bool(const QJsonObject &)> &Wanted)
    {
        return Next([&Wanted](const QJsonObject &Message) { return !Message.contains("id") && Wanted(Message); });
    }

private:
    static int Above(int Fd)
    {
        const int Moved = ::fcntl(Fd, F_DUPFD_CLOEXEC, 10);
        ::close(Fd);
        return Moved;
    }

    static QJsonObject Failure(const QString &Text) { return QJsonObject{{"error", Text}}; }

    bool Send(const QByteArray &Bytes)
    {
        qsizetype Sent = 0;
        while (Sent < Bytes.size()) {
            const ssize_t Written = ::write(m_toBrowser, Bytes.constData() + Sent, size_t(Bytes.size() - Sent));
            if (Written < 0 && errno == EINTR)
                continue;
            if (Written <= 0)
                return false;
            Sent += Written;
        }
        return true;
    }

    std::optional<QJsonObject> Next(const std::function<bool(const QJsonObject &)> &Wanted)
    {
        for (auto Each = m_pending.begin(); Each != m_pending.end(); ++Each) {
            if (Wanted(*Each)) {
                const QJsonObject Found = *Each;
                m_pending.erase(Each);
                return Found;
            }
        }
        const QDeadlineTimer Deadline(StepLimitMs);
        for (;;) {
            const qsizetype End = m_buffer.indexOf('\0');
            if (End >= 0) {
                const QJsonObject Message = QJsonDocument::fromJson(m_buffer.left(End)).object();
                m_buffer.remove(0, End + 1);
                if (Wanted(Message))
                    return Message;
                m_pending.push_back(Message);
                continue;
            }
            pollfd Poll{m_fromBrowser, POLLIN, 0};
            const int Ready = ::poll(&Poll, 1, int(Deadline.remainingTime()));
            if (Ready < 0 && errno == EINTR)
                continue;
            if (Ready <= 0)
                return std::nullopt;
            char Chunk[65536];
            const ssize_t Got = ::read(m_fromBrowser, Chunk, sizeof Chunk);
            if (Got < 0 && errno == EINTR)
                continue;
            if (Got <= 0)
                return std::nullopt;
            m_buffer.append(Chunk, Got);
        }
    }

    int m_toBrowser = -1;
    int m_fromBrowser = -1;
    int m_childRead = -1;
    int m_childWrite = -1;
    int m_lastId = 0;
    QByteArray m_buffer;
    std::deque<QJsonObject> m_pending;
};

QJsonObject ReadJson(const QString &Path)
{
    QFile File(Path);
    if (!File.open(QIODevice::ReadOnly))
        return {};
    return QJsonDocument::fromJson(File.readAll()).object();
}

// An object as a JavaScript expression.
QString Literal(const QJsonObject &Object)
{
    return QString::fromUtf8(QJsonDocument(Object).toJson(QJsonDocument::Compact));
}

// The English text of one of the extension's messages.
QString EnglishText(const QString &Name)
{
    return ReadJson(QStringLiteral(VARNELLO_EXTENSION_DIR "/_locales/en/messages.json"))
        .value(Name)
        .toObject()
        .value("message")
        .toString();
}

} // namespace

class TestBrowserChromium : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanup();
    void cleanupTestCase();

    void linkFromThePageIsSentWithTheStoredPassword();
    void refusingServiceIsReported();
    void toolbarButtonOnALocalFileIsRefused();
    void whatTheMenuWasOpenedOn_data();
    void whatTheMenuWasOpenedOn();
    void buttonIsBusyWhileTheServiceIsWaitedFor();
    void serviceThatMayHaveTheLinkIsToldApart();

private:
    QString ConfigFolder() const { return m_scratch.filePath(QStringLiteral("config")); }
    void StoreService(quint16 Port);
    // Runs Expression in the extension's service worker and gives its value,
    // a promise's once it settles.
    QJsonValue InWorker(const QString &Expression);
    // The toolbar button's badge and tooltip as the browser keeps them for
    // its toolbar: the text of each, as "BADGE | TITLE".
    QString Button();

    QTemporaryDir m_scratch;
    TDevToolsPipe m_devTools;
    QProcess m_browser;
    QString m_worker; // the session attached to the extension's service worker
    QString m_pageUrl;
    QString m_link;        // the link on the page, as Chromium serialises it
    bool m_failed = false; // shows Chromium's log at the end
};

void TestBrowserChromium::initTestCase()
{
    const bool OnCi = qEnvironmentVariable("CI") == QStringLiteral("true");
    QString Chromium = qEnvironmentVariable("VARNELLO_CHROMIUM");
    if (Chromium.isEmpty())
        Chromium = QStandardPaths::findExecutable(QStringLiteral("chromium"));
    if (Chromium.isEmpty()) {
        const char Why[] = "Chromium is not installed (scripts/install-deps --browser installs it)";
        if (OnCi)
            QFAIL(Why);
        QSKIP(Why);
    }

    QVERIFY(m_scratch.isValid());
    m_failed = true;
    const QString Profile = m_scratch.filePath(QStringLiteral("profile"));
    // With a profile folder of its own, Chromium looks for hosts in it, not in ~/.config/chromium.
    QVERIFY(QDir().mkpath(Profile + QStringLiteral("/NativeMessagingHosts")));
    QVERIFY(QDir().mkpath(ConfigFolder()));
    const QString HostName = QStringLiteral(VARNELLO_BROWSER_HOST_NAME);
    QVERIFY(QFile::copy(QStringLiteral(VARNELLO_HOST_MANIFESTS "/chromium/") + HostName + QStringLiteral(".json"),
        Profile + QStringLiteral("/NativeMessagingHosts/") + HostName + QStringLiteral(".json")));

    // The page a user would right-click a link on; the link's address has
    // characters that Chromium writes in its own way.
    m_pageUrl = QUrl::fromLocalFile(m_scratch.filePath(QStringLiteral("page.html"))).toString();
    QFile Page(m_scratch.filePath(QStringLiteral("page.html")));
    QVERIFY(Page.open(QIODevice::WriteOnly));
    Page.write("<!DOCTYPE html><meta charset=\"utf-8\"><title>Files</title>"
               "<a href=\"http://files.example.org/iso/big file.iso?mirror=1&amp;name=\xc3\xa9t\xc3\xa9\">ISO</a>");
    Page.close();

    QProcessEnvironment Variables = QProcessEnvironment::systemEnvironment();
    // The host inherits these: its settings are the test's.
    Variables.insert(QStringLiteral("HOME"), m_scratch.path());
    Variables.insert(QStringLiteral("XDG_CONFIG_HOME"), ConfigFolder());
    Variables.insert(QStringLiteral("VARNELLO_PASSWORD"), QStringLiteral("not-for-the-browser"));
    m_browser.setProcessEnvironment(Variables);
    m_browser.setProcessChannelMode(QProcess::MergedChannels);
    m_browser.setStandardOutputFile(m_scratch.filePath(QStringLiteral("chromium.log")));
    m_browser.setStandardInputFile(QProcess::nullDevice());
    QVERIFY(m_devTools.Open());
    const TDevToolsPipe *Pipe = &m_devTools;
    m_browser.setChildProcessModifier([Pipe] { Pipe->PlaceInChild(); });
    // Nothing but loopback: no background fetches, and no name but localhost resolves.
    m_browser.start(Chromium,
        {"--headless=new", "--no-sandbox", "--remote-debugging-pipe", "--enable-unsafe-extension-debugging",
            "--user-data-dir=" + Profile, "--no-first-run", "--no-default-browser-check",
            "--disable-background-networking", "--disable-component-update", "--disable-sync", "--disable-quic",
            "--disable-default-apps", "--disable-gpu", "--password-store=basic",
            "--host-resolver-rules=MAP * ~NOTFOUND, EXCLUDE localhost", "--lang=en-US", "about:blank"});
    QVERIFY2(m_browser.waitForStarted(StepLimitMs), qPrintable(m_browser.errorString()));
    m_devTools.CloseChildEnds();

    const QJsonObject Loaded = m_devTools.Call(
        "Extensions.loadUnpacked", {{"path", QDir(QStringLiteral(VARNELLO_EXTENSION_DIR)).absolutePath()}});
    QVERIFY2(!Loaded.contains("error"), qPrintable(Loaded.value("error").toString()));
    // The id that the key in the manifest gives, which the host's manifest allows.
    const QString Id = Loaded.value("id").toString();
    QCOMPARE(Id, QStringLiteral(VARNELLO_CHROMIUM_EXTENSION_ID));

    QVERIFY(!m_devTools.Call("Target.setDiscoverTargets", {{"discover", true}}).contains("error"));
    const QString WorkerUrl = QStringLiteral("chrome-extension://%1/background.js").arg(Id);
    const std::optional<QJsonObject> Worker = m_devTools.WaitForEvent([&WorkerUrl](const QJsonObject &Event) {
        const QJsonObject Info = Event.value("params").toObject().value("targetInfo").toObject();
        return Event.value("method").toString() == QStringLiteral("Target.targetCreated")
            && Info.value("type").toString() == QStringLiteral("service_worker")
            && Info.value("url").toString() == WorkerUrl;
    });
    QVERIFY2(Worker, "the extension's service worker did not start");
    const QString WorkerTarget =
        Worker->value("params").toObject().value("targetInfo").toObject().value("targetId").toString();
    const QJsonObject Attached = m_devTools.Call(
        "Target.attachToTarget", {{"targetId", WorkerTarget}, {"flatten", true}});
    m_worker = Attached.value("sessionId").toString();
    QVERIFY2(!m_worker.isEmpty(), qPrintable(Attached.value("error").toString()));
    QVERIFY(!m_devTools.Call("Runtime.enable", {}, m_worker).contains("error"));
    QVERIFY(!m_devTools.Call("Runtime.runIfWaitingForDebugger", {}, m_worker).contains("error"));

    // The link as the page holds it: what the context menu would hand over.
    const QJsonObject Tab = m_devTools.Call("Target.createTarget", {{"url", "about:blank"}});
    const QString TabTarget = Tab.value("targetId").toString();
    QVERIFY2(!TabTarget.isEmpty(), qPrintable(Tab.value("error").toString()));
    const QString PageSession = m_devTools.Call("Target.attachToTarget", {{"targetId", TabTarget}, {"flatten", true}})
                                    .value("sessionId")
                                    .toString();
    QVERIFY(!PageSession.isEmpty());
    QVERIFY(!m_devTools.Call("Page.enable", {}, PageSession).contains("error"));
    QVERIFY(!m_devTools.Call("Page.navigate", {{"url", m_pageUrl}}, PageSession).contains("error"));
    QVERIFY2(m_devTools.WaitForEvent([&PageSession](const QJsonObject &Event) {
        return Event.value("method").toString() == QStringLiteral("Page.loadEventFired")
            && Event.value("sessionId").toString() == PageSession;
    }),
        "the page did not load");
    const QJsonObject Link = m_devTools.Call(
        "Runtime.evaluate", {{"expression", "document.querySelector('a').href"}, {"returnByValue", true}}, PageSession);
    m_link = Link.value("result").toObject().value("value").toString();
    QCOMPARE(m_link, QStringLiteral("http://files.example.org/iso/big%20file.iso?mirror=1&name=%C3%A9t%C3%A9"));
    m_failed = false;
}

void TestBrowserChromium::cleanup()
{
    if (QTest::currentTestFailed())
        m_failed = true;
}

void TestBrowserChromium::cleanupTestCase()
{
    if (m_browser.state() != QProcess::NotRunning) {
        m_devTools.Call("Browser.close");
        if (!m_browser.waitForFinished(StepLimitMs)) {
            m_browser.kill();
            m_browser.waitForFinished(StepLimitMs);
        }
    }
    if (m_failed) {
        QFile Log(m_scratch.filePath(QStringLiteral("chromium.log")));
        if (Log.open(QIODevice::ReadOnly))
            qInfo("Chromium's log ends:\n%s", Log.readAll().right(8000).constData());
    }
}

void TestBrowserChromium::StoreService(quint16 Port)
{
    QFile File(ConfigFolder() + QStringLiteral("/Varnello.ini"));
    QVERIFY(File.open(QIODevice::WriteOnly | QIODevice::Truncate));
    File.write(
        "[Client]\nHost=127.0.0.1\nPort=" + QByteArray::number(Port) + "\nSavePass=1\nPassword=" + Secret + "\n");
}

QJsonValue TestBrowserChromium::InWorker(const QString &Expression)
{
    const QJsonObject Result = m_devTools.Call(
        "Runtime.evaluate", {{"expression", Expression}, {"awaitPromise", true}, {"returnByValue", true}}, m_worker);
    if (Result.contains("exceptionDetails"))
        return QJsonObject{{"exception",
            Result.value("exceptionDetails").toObject().value("exception").toObject().value("description")}};
    if (Result.contains("error"))
        return Result;
    return Result.value("result").toObject().value("value");
}

QString TestBrowserChromium::Button()
{
    const QJsonArray Both =
        InWorker("Promise.all([chrome.action.getBadgeText({}), chrome.action.getTitle({})])").toArray();
    return Both.at(0).toString() + QStringLiteral(" | ") + Both.at(1).toString();
}

void TestBrowserChromium::linkFromThePageIsSentWithTheStoredPassword()
{
    TFakeService Service(ReplyScript());
    StoreService(Service.Port());

    // What the browser calls when the menu item is chosen on the link.
    const QJsonValue Shown = InWorker(
        "onMenuClicked(" + Literal({{"menuItemId", "send-link"}, {"linkUrl", m_link}, {"pageUrl", m_pageUrl}}) + ")");
    QCOMPARE(Shown.toObject().value("title").toString(), EnglishText("sentTitle"));
    QCOMPARE(Shown.toObject().value("message").toString(), QString::fromLatin1(Wire::Reply));
    QVERIFY(!InWorker("chrome.notifications.getAll()").toObject().isEmpty());
    QCOMPARE(Button(), QStringLiteral("\u2713 | ") + EnglishText("sentTitle") + u'\n' + QLatin1String(Wire::Reply));

    QVERIFY(Service.WaitForFinished(1));
    QCOMPARE(Service.Accepted(), 1);
    QCOMPARE(Service.Requests().at(0), Wire::Request(Secret, m_link.toUtf8()));
}

void TestBrowserChromium::refusingServiceIsReported()
{
    TScriptedService Service(TServiceAct::Refused, TExchange{});
    StoreService(Service.Port());

    const QJsonValue Shown = InWorker(
        "onMenuClicked(" + Literal({{"menuItemId", "send-link"}, {"linkUrl", m_link}}) + ")");
    QCOMPARE(Shown.toObject().value("title").toString(), EnglishText("notSentTitle"));
    QCOMPARE(Shown.toObject().value("message").toString(), ServiceCase(TServiceAct::Refused).Messages().at(0));
    QCOMPARE(
        Button(), "! | " + EnglishText("notSentTitle") + u'\n' + ServiceCase(TServiceAct::Refused).Messages().at(0));
}

void TestBrowserChromium::toolbarButtonOnALocalFileIsRefused()
{
    TFakeService Service(ReplyScript());
    StoreService(Service.Port());

    // A click on the toolbar button lends the extension the tab's address.
    const QJsonValue Shown = InWorker("onActionClicked(" + Literal({{"id", 1}, {"url", m_pageUrl}}) + ")");
    QCOMPARE(Shown.toObject().value("title").toString(), EnglishText("notSentTitle"));
    QCOMPARE(Shown.toObject().value("message").toString(),
        QStringLiteral("Only http, https, ftp and magnet links can be sent, not file: links"));
    QCOMPARE(Service.Accepted(), 0);
    QCOMPARE(Button(), "! | " + EnglishText("notSentTitle") + u'\n' + Shown.toObject().value("message").toString());

    // The button's keyboard shortcut, which the browser took as suggested.
    const QJsonArray Commands = InWorker("chrome.commands.getAll()").toArray();
    QCOMPARE(Commands.size(), 1);
    QCOMPARE(Commands.at(0).toObject().value("name").toString(), QStringLiteral("_execute_action"));
    QCOMPARE(Commands.at(0).toObject().value("shortcut").toString(), QStringLiteral("Ctrl+Shift+F"));
}

void TestBrowserChromium::whatTheMenuWasOpenedOn_data()
{
    QTest::addColumn<QJsonObject>("Info"); // what the browser hands the menu's handler
    QTest::addColumn<QString>("Sent");     // the link the service receives; empty: none
    QTest::addColumn<QString>("Refusal");

    const QString Iso = QStringLiteral("http://files.example.org/iso/a.iso");
    QTest::newRow("image") << QJsonObject{{"mediaType", "image"}, {"srcUrl", Iso}} << Iso << QString();
    QTest::newRow("video") << QJsonObject{{"mediaType", "video"}, {"srcUrl", "https://v.example.org/a.webm"}}
                           << "https://v.example.org/a.webm" << QString();
    QTest::newRow("audio") << QJsonObject{{"mediaType", "audio"}, {"srcUrl", "ftp://ftp.example.org/a.ogg"}}
                           << "ftp://ftp.example.org/a.ogg" << QString();
    // A linked image names what a click on it opens: the link goes.
    QTest::newRow("image in a link") << QJsonObject{{"mediaType", "image"}, {"srcUrl", "http://a.example.org/t.png"},
        {"linkUrl", Iso}} << Iso << QString();
    QTest::newRow("selected URL, blanks around")
        << QJsonObject{{"selectionText", " " + Iso + "\n"}} << Iso << QString();
    QTest::newRow("selected magnet link")
        << QJsonObject{{"selectionText", "magnet:?xt=urn:btih:c12f"}} << "magnet:?xt=urn:btih:c12f" << QString();
    QTest::newRow("selected file: URL") << QJsonObject{{"selectionText", "file:///etc/passwd"}} << QString()
                                        << "Only http, https, ftp and magnet links can be sent, not file: links";
    QTest::newRow("selected words") << QJsonObject{{"selectionText", "see http://a.example.org/"}} << QString()
                                    << "Only http, https, ftp and magnet links can be sent, and this is not a URL";
    QTest::newRow("image inline") << QJsonObject{{"mediaType", "image"}, {"srcUrl", "data:image/png;base64,iVBO"}}
                                  << QString() << "Only http, https, ftp and magnet links can be sent, not data: links";
}

void TestBrowserChromium::whatTheMenuWasOpenedOn()
{
    QFETCH(QJsonObject, Info);
    QFETCH(QString, Sent);
    QFETCH(QString, Refusal);

    TFakeService Service(ReplyScript());
    StoreService(Service.Port());
    Info.insert("menuItemId", "send-link");
    const QJsonObject Shown = InWorker("onMenuClicked(" + Literal(Info) + ")").toObject();
    if (Sent.isEmpty()) {
        QCOMPARE(Shown.value("title").toString(), EnglishText("notSentTitle"));
        QCOMPARE(Shown.value("message").toString(), Refusal);
        QCOMPARE(Service.Accepted(), 0);
    } else {
        QCOMPARE(Shown.value("title").toString(), EnglishText("sentTitle"));
        QVERIFY(Service.WaitForFinished(1));
        QCOMPARE(Service.Requests().at(0), Wire::Request(Secret, Sent.toUtf8()));
    }
}

void TestBrowserChromium::buttonIsBusyWhileTheServiceIsWaitedFor()
{
    // The service holds its reply until the test has looked at the button.
    auto Received = std::make_shared<std::promise<void>>();
    auto Release = std::make_shared<std::promise<void>>();
    std::shared_future<void> Released = Release->get_future().share();
    std::future<void> HasRequest = Received->get_future();
    TFakeService Service([Received, Released](TServiceConnection &Connection) {
        Connection.ReadFrames();
        Received->set_value();
        Released.wait_for(std::chrono::milliseconds(StepLimitMs));
        Connection.Send(Wire::Reply);
        Connection.WaitForClientClose();
    });
    StoreService(Service.Port());

    QVERIFY(InWorker(
        "globalThis.sending = onMenuClicked(" + Literal({{"menuItemId", "send-link"}, {"linkUrl", m_link}}) + "), true")
                .toBool());
    QVERIFY(HasRequest.wait_for(std::chrono::milliseconds(StepLimitMs)) == std::future_status::ready);
    QCOMPARE(Button(), "\u2026 | Sending to the download service\u2026\n" + m_link);
    Release->set_value();
    QCOMPARE(InWorker("globalThis.sending").toObject().value("title").toString(), EnglishText("sentTitle"));
    QCOMPARE(Button(), QStringLiteral("\u2713 | ") + EnglishText("sentTitle") + u'\n' + QLatin1String(Wire::Reply));
}

void TestBrowserChromium::serviceThatMayHaveTheLinkIsToldApart()
{
    // The whole request is read, and the reply stops short: the user must
    // not take it for a link that never went.
    const TExchange Exchange{Secret, m_link.toUtf8(), 3000};
    TScriptedService Service(TServiceAct::ShortReply, Exchange);
    StoreService(Service.Port());

    const QJsonObject Shown =
        InWorker("onMenuClicked(" + Literal({{"menuItemId", "send-link"}, {"linkUrl", m_link}}) + ")").toObject();
    const QString Why = ServiceCase(TServiceAct::ShortReply).Errors.at(0);
    QCOMPARE(Shown.value("title").toString(), EnglishText("maybeReceivedTitle"));
    QCOMPARE(Shown.value("message").toString(), Why);
    QCOMPARE(Button(), "? | " + EnglishText("maybeReceivedTitle") + u'\n' + Why);
}

QTEST_GUILESS_MAIN(TestBrowserChromium)
#include "tst_browser_chromium.moc"
