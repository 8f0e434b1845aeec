// What the extension, the host and the browsers must agree on, read from the
// files as they ship: the host's name against both browsers' rules for it, the
// extension ids each manifest allows, and the Chromium id recomputed from the
// public key in the extension's manifest.
#include <QCryptographicHash>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QTest>

namespace {

QByteArray ReadFile(const QString &Path)
{
    QFile File(Path);
    return File.open(QIODevice::ReadOnly) ? File.readAll() : QByteArray();
}

QJsonObject ReadJson(const QString &Path)
{
    QJsonParseError Error;
    const QJsonDocument Document = QJsonDocument::fromJson(ReadFile(Path), &Error);
    if (Error.error != QJsonParseError::NoError)
        qWarning("%s: %s", qPrintable(Path), qPrintable(Error.errorString()));
    return Document.object();
}

QJsonObject Extension()
{
    return ReadJson(QStringLiteral(VARNELLO_EXTENSION_DIR "/manifest.json"));
}

const QString HostName = QStringLiteral(VARNELLO_APP_ID ".send");

} // namespace

class TestBrowserManifests : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void hostNameSuitsBothBrowsers_data();
    void hostNameSuitsBothBrowsers();
    void chromiumIdComesFromTheKey();
    void hostManifests_data();
    void hostManifests();
    void extensionNamesTheHostAndTheVersion();
};

void TestBrowserManifests::hostNameSuitsBothBrowsers_data()
{
    QTest::addColumn<QString>("Name");
    QTest::addColumn<bool>("Valid");

    QTest::newRow("the host's") << HostName << true;
    // The rules are tried on names each of them refuses, so that a pattern
    // that took anything would not pass unnoticed.
    QTest::newRow("capital") << "org.Example.send" << false;
    QTest::newRow("hyphen") << "org.example-client.send" << false;
    QTest::newRow("leading dot") << ".org.example.send" << false;
    QTest::newRow("trailing dot") << "org.example.send." << false;
    QTest::newRow("two dots") << "org..example.send" << false;
    QTest::newRow("empty") << "" << false;
    QTest::newRow("underscore and digits") << "org.example_2.send" << true;
}

void TestBrowserManifests::hostNameSuitsBothBrowsers()
{
    QFETCH(QString, Name);
    QFETCH(bool, Valid);
    // Chromium: lowercase letters, digits, "_" and ".", no dot at either end
    // nor two together. Firefox: words of letters, digits and "_" between
    // single dots. A name must pass both.
    static const QRegularExpression Chromium(QStringLiteral("^[a-z0-9_]+(\\.[a-z0-9_]+)*$"));
    // Without Unicode properties, "\w" is ASCII only, as in Firefox's pattern.
    static const QRegularExpression Firefox(QStringLiteral("^\\w+(\\.\\w+)*$"));
    QCOMPARE(Chromium.match(Name).hasMatch() && Firefox.match(Name).hasMatch(), Valid);
}

void TestBrowserManifests::chromiumIdComesFromTheKey()
{
    // The first 32 hex digits of the SHA-256 of the DER public key, each digit
    // 0-f written as a-p.
    const QByteArray Key = QByteArray::fromBase64(
        Extension().value("key").toString().toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    QVERIFY(!Key.isEmpty());
    const QByteArray Hex = QCryptographicHash::hash(Key, QCryptographicHash::Sha256).toHex().left(32);
    QByteArray Id;
    for (const char Digit : Hex)
        Id.append(char('a' + QByteArray(1, Digit).toInt(nullptr, 16)));
    QCOMPARE(Id, QByteArray(VARNELLO_CHROMIUM_EXTENSION_ID));
}

void TestBrowserManifests::hostManifests_data()
{
    QTest::addColumn<QString>("Folder");
    QTest::addColumn<QString>("HostPath"); // empty: any absolute path

    QTest::newRow("this build's") << QStringLiteral(VARNELLO_BUILD_HOST_MANIFESTS) << QString();
    QTest::newRow("the package's") << QStringLiteral(VARNELLO_PACKAGE_HOST_MANIFESTS)
                                   << QStringLiteral(
                                          "/usr/libexec/webext-remote-varnello-client/varnello-browser-host");
}

void TestBrowserManifests::hostManifests()
{
    QFETCH(QString, Folder);
    QFETCH(QString, HostPath);

    const QJsonObject Chromium = ReadJson(Folder + QStringLiteral("/chromium/") + HostName + QStringLiteral(".json"));
    const QJsonObject Firefox = ReadJson(Folder + QStringLiteral("/firefox/") + HostName + QStringLiteral(".json"));
    for (const QJsonObject &Manifest : {Chromium, Firefox}) {
        QCOMPARE(Manifest.value("name").toString(), HostName);
        QCOMPARE(Manifest.value("type").toString(), QStringLiteral("stdio"));
        QVERIFY(!Manifest.value("description").toString().isEmpty());
        const QString Path = Manifest.value("path").toString();
        QVERIFY2(Path.startsWith(u'/'), qPrintable(Path));
        if (!HostPath.isEmpty())
            QCOMPARE(Path, HostPath);
    }
    // Only the extension may start the host; Chromium wants the origin's final slash.
    QCOMPARE(Chromium.value("allowed_origins").toArray(),
        QJsonArray{QStringLiteral("chrome-extension://" VARNELLO_CHROMIUM_EXTENSION_ID "/")});
    QVERIFY(!Chromium.contains("allowed_extensions"));
    const QString GeckoId =
        Extension().value("browser_specific_settings").toObject().value("gecko").toObject().value("id").toString();
    QVERIFY(!GeckoId.isEmpty());
    QCOMPARE(Firefox.value("allowed_extensions").toArray(), QJsonArray{GeckoId});
    QVERIFY(!Firefox.contains("allowed_origins"));
}

void TestBrowserManifests::extensionNamesTheHostAndTheVersion()
{
    const QByteArray Script = ReadFile(QStringLiteral(VARNELLO_EXTENSION_DIR "/background.js"));
    QVERIFY(Script.contains("const HOST_NAME = \"" + HostName.toLatin1() + "\";"));
    QCOMPARE(Extension().value("version").toString(), QStringLiteral(VARNELLO_VERSION));
    QCOMPARE(Extension().value("manifest_version").toInt(), 3);
}

QTEST_APPLESS_MAIN(TestBrowserManifests)
#include "tst_browsermanifests.moc"
