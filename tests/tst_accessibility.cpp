// The reply as a screen reader gets it. The program runs on an Xvfb of the
// test's own, with AT-SPI on, on a session bus of its own (dbus-run-session);
// a listener on that bus (atspi_watch.py, on python3-gi) presses "Send This
// URL" through AT-SPI as a screen reader's user does and reports the window's
// accessible objects and the events they raise. Skipped where Xvfb,
// dbus-run-session or AT-SPI is missing (scripts/install-deps installs them);
// with CI=true that is a failure instead.
#include "FakeService.h"
#include "ServiceScripts.h"
#include "Wire.h"

#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

namespace {

QStringList Strings(const QJsonValue &Value)
{
    QStringList List;
    for (const QJsonValue &Item : Value.toArray())
        List << Item.toString();
    return List;
}

} // namespace

class TestAccessibility : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void replyIsReadOut_data();
    void replyIsReadOut();

private:
    QString m_python;
    QString m_busRunner;
    QProcess m_server;
    QByteArray m_displayNumber;
};

#define SKIP_OR_FAIL(Reason)                                                                                           \
    do {                                                                                                               \
        if (qEnvironmentVariable("CI") == QLatin1String("true"))                                                       \
            QFAIL(Reason);                                                                                             \
        QSKIP(Reason);                                                                                                 \
    } while (false)

void TestAccessibility::initTestCase()
{
    const QString Xvfb = QStandardPaths::findExecutable(QStringLiteral("Xvfb"));
    m_busRunner = QStandardPaths::findExecutable(QStringLiteral("dbus-run-session"));
    // python3-gi is Debian's, for Debian's interpreter, whatever else PATH offers.
    m_python = QStringLiteral("/usr/bin/python3");
    if (!QFileInfo(m_python).isExecutable())
        m_python = QStandardPaths::findExecutable(QStringLiteral("python3"));
    if (Xvfb.isEmpty() || m_busRunner.isEmpty() || m_python.isEmpty())
        SKIP_OR_FAIL("needs Xvfb, dbus-run-session, python3-gi and at-spi2-core: run scripts/install-deps");

    // Xvfb picks a free display itself and writes its number to standard
    // output; it listens on its local socket only.
    m_server.start(Xvfb,
        {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-nolisten"), QStringLiteral("tcp"),
            QStringLiteral("-screen"), QStringLiteral("0"), QStringLiteral("800x600x24")});
    QElapsedTimer Clock;
    Clock.start();
    while (!m_server.canReadLine() && m_server.state() != QProcess::NotRunning && Clock.elapsed() < 10000)
        m_server.waitForReadyRead(100);
    m_displayNumber = m_server.readLine().trimmed();
    if (m_displayNumber.isEmpty())
        SKIP_OR_FAIL("Xvfb did not start");
}

void TestAccessibility::cleanupTestCase()
{
    if (m_server.state() == QProcess::NotRunning)
        return;
    m_server.terminate();
    if (!m_server.waitForFinished(5000))
        m_server.kill();
    m_server.waitForFinished(1000);
}

void TestAccessibility::replyIsReadOut_data()
{
    QTest::addColumn<QString>("lang");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("noReply");
    QTest::addColumn<QByteArray>("reply");

    QTest::newRow("English") << "C.UTF-8"
                             << "Server Reply:"
                             << "Send This URL"
                             << "No Reply!" << Wire::Reply;
    QTest::newRow("German") << "de_DE.UTF-8"
                            << "Antwort des Servers:"
                            << "Diese URL senden"
                            << "Keine Antwort!" << QByteArray("ANGENOMMEN #0042");
}

// The reply line is one status line named by its caption, with the reply as
// its text; a send makes it raise a change of that text that carries "No
// Reply!" as the send starts and then the reply, so that a screen reader
// reads both although the focus stays on the button.
void TestAccessibility::replyIsReadOut()
{
    QFETCH(QString, lang);
    QFETCH(QString, caption);
    QFETCH(QString, button);
    QFETCH(QString, noReply);
    QFETCH(QByteArray, reply);
    QCOMPARE(reply.size(), 16);

    const QByteArray Url = "http://example.org/file.iso";
    TFakeService Service(ReplyScript(reply));
    QTemporaryDir Home;
    QTemporaryDir Runtime;
    QVERIFY(Home.isValid() && Runtime.isValid());
    QFile::setPermissions(Runtime.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    QFile Settings(Home.filePath(QStringLiteral("Varnello.ini")));
    QVERIFY(Settings.open(QIODevice::WriteOnly));
    Settings.write("[Client]\nHost=127.0.0.1\nPort=" + QByteArray::number(Service.Port()) + "\n");
    Settings.close();

    QProcessEnvironment Environment = QProcessEnvironment::systemEnvironment();
    for (const char *Name : {"LC_ALL", "LC_MESSAGES", "LANGUAGE", "DBUS_SESSION_BUS_ADDRESS", "AT_SPI_BUS_ADDRESS",
             "DESKTOP_STARTUP_ID", "WAYLAND_DISPLAY"})
        Environment.remove(QLatin1String(Name));
    Environment.insert(QStringLiteral("LANG"), lang);
    Environment.insert(QStringLiteral("DISPLAY"), QLatin1Char(':') + QString::fromLatin1(m_displayNumber));
    Environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    // Qt's bridge would otherwise wait for a screen reader to switch AT-SPI on.
    Environment.insert(QStringLiteral("QT_LINUX_ACCESSIBILITY_ALWAYS_ON"), QStringLiteral("1"));
    Environment.insert(QStringLiteral("HOME"), Home.path());
    Environment.insert(QStringLiteral("XDG_CONFIG_HOME"), Home.path());
    Environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), Runtime.path());
    // Under AddressSanitizer: libxkbcommon-x11 hands counted, unterminated names
    // to strndup, which is valid but what strict string checks report.
    const QString Sanitizer = Environment.value(QStringLiteral("ASAN_OPTIONS"));
    if (!Sanitizer.isEmpty())
        Environment.insert(QStringLiteral("ASAN_OPTIONS"), Sanitizer + QStringLiteral(":strict_string_checks=0"));

    QProcess Watcher;
    Watcher.setProcessEnvironment(Environment);
    Watcher.start(m_busRunner,
        {QStringLiteral("--"), m_python, QStringLiteral(VARNELLO_ATSPI_WATCH), QStringLiteral("--press"), button,
            QStringLiteral("--until"), QString::fromLatin1(reply), QStringLiteral(VARNELLO_CLIENT_BINARY),
            QString::fromLatin1(Url)});
    if (!Watcher.waitForFinished(120000)) {
        Watcher.kill();
        Watcher.waitForFinished(1000);
        QFAIL("the watcher did not end");
    }
    const QByteArray Output = Watcher.readAllStandardOutput();
    const QByteArray Errors = Watcher.readAllStandardError();
    const QByteArray Everything = Output + "\n" + Errors.right(4000);
    if (Watcher.exitStatus() == QProcess::NormalExit && Watcher.exitCode() == 2) {
        const QByteArray Reason = "AT-SPI cannot start here: " + Everything;
        SKIP_OR_FAIL(Reason.constData());
    }

    QList<QJsonObject> StatusLines;
    QList<QJsonObject> Captions;
    QStringList Inserted;
    QStringList Renamed;
    for (const QByteArray &Line : Output.split('\n')) {
        const QJsonObject Item = QJsonDocument::fromJson(Line).object();
        if (Item.value(QLatin1String("node")) == QLatin1String("status bar"))
            StatusLines << Item;
        if (Item.value(QLatin1String("node")) == QLatin1String("label") && Item.value(QLatin1String("name")) == caption)
            Captions << Item;
        if (Item.value(QLatin1String("role")) == QLatin1String("status bar")) {
            const QString Kind = Item.value(QLatin1String("event")).toString();
            if (Kind.startsWith(QLatin1String("object:text-changed:insert")))
                Inserted << Item.value(QLatin1String("data")).toString();
            if (Kind.startsWith(QLatin1String("object:property-change:accessible-name")))
                Renamed << Item.value(QLatin1String("data")).toString();
        }
    }

    // One reply line, named by its caption, the caption one label that names it.
    QVERIFY2(StatusLines.size() == 1, Everything.constData());
    const QJsonObject ReplyLine = StatusLines.constFirst();
    QCOMPARE(ReplyLine.value(QLatin1String("name")).toString(), caption);
    QCOMPARE(Strings(ReplyLine.value(QLatin1String("labelled_by"))), QStringList(caption));
    QCOMPARE(ReplyLine.value(QLatin1String("text")).toString(), QString());
    QCOMPARE(ReplyLine.value(QLatin1String("description")).toString(), QString());
    QCOMPARE(Captions.size(), 1);
    QCOMPARE(Strings(Captions.constFirst().value(QLatin1String("label_for"))), QStringList(caption));

    // The send is heard: first "No Reply!", then the reply, and the name stays.
    QCOMPARE(Inserted, QStringList({noReply, QString::fromLatin1(reply)}));
    QCOMPARE(Renamed, QStringList());
    QVERIFY2(Watcher.exitStatus() == QProcess::NormalExit && Watcher.exitCode() == 0, Everything.constData());

    // It went out as a send from the window does.
    QVERIFY(Service.WaitForFinished(1));
    QCOMPARE(Service.Requests().at(0), Wire::Request("", Url));
}

QTEST_GUILESS_MAIN(TestAccessibility)
#include "tst_accessibility.moc"
