// The program in the user's language: which language the environment asks
// for, the full stop each language puts after a message, the C library's own
// texts in the language chosen, and the catalogues the programs carry.
#include "Language.h"
#include "SystemErrors.h"

#include <QApplication>
#include <QTest>

#include <cerrno>
#include <cstring>

namespace {

const QStringList Eight = {QStringLiteral("de"), QStringLiteral("es"),    QStringLiteral("fr"),
                           QStringLiteral("it"), QStringLiteral("ja"),    QStringLiteral("pt_BR"),
                           QStringLiteral("ru"), QStringLiteral("zh_CN")};

} // namespace

class TestL10n : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();

    void languageChoice_data();
    void languageChoice();
    void fullStop_data();
    void fullStop();
    void systemErrorText_data();
    void systemErrorText();
    void systemErrorTextIgnoresTheProcessLocale();
    void catalogues();
};

void TestL10n::cleanup()
{
    L10n::UseLanguage(L10n::SourceLanguage);
}

void TestL10n::languageChoice_data()
{
    QTest::addColumn<QString>("LcAll");
    QTest::addColumn<QString>("LcMessages");
    QTest::addColumn<QString>("Lang");
    QTest::addColumn<QStringList>("UiLanguages");
    QTest::addColumn<QString>("Expected");

    const QString None;
    QTest::newRow("German session") << None << None << "de_DE.UTF-8" << QStringList{"de-DE", "de"} << "de";
    QTest::newRow("Austrian German is German") << None << None << "de_AT.UTF-8" << QStringList{"de-AT"} << "de";
    QTest::newRow("C library names") << None << None << "ja_JP.UTF-8" << QStringList{"ja_JP.UTF-8"} << "ja";
    // Qt reads LANGUAGE even then; the C library does not.
    QTest::newRow("LC_ALL=C over LANGUAGE") << "C" << None << "de_DE.UTF-8" << QStringList{"de"} << "en";
    QTest::newRow("LC_ALL=C.UTF-8 over LANGUAGE") << "C.UTF-8" << None << "de_DE.UTF-8" << QStringList{"de"} << "en";
    QTest::newRow("LC_MESSAGES=POSIX over LANG") << None << "POSIX" << "fr_FR.UTF-8" << QStringList{"fr-FR"} << "en";
    QTest::newRow("LANG=C over LANGUAGE") << None << None << "C" << QStringList{"ru"} << "en";
    QTest::newRow("nothing set is C") << None << None << None << QStringList{"fr"} << "en";
    QTest::newRow("LC_ALL over LC_MESSAGES=C") << "it_IT.UTF-8" << "C" << None << QStringList{"it-IT"} << "it";
    QTest::newRow("first of LANGUAGE we have") << None << None << "en_US.UTF-8"
                                              << QStringList{"sv-SE", "sv", "fr-FR", "fr"} << "fr";
    QTest::newRow("English earlier wins") << None << None << "de_DE.UTF-8" << QStringList{"en-GB", "de-DE"} << "en";
    QTest::newRow("none we have") << None << None << "sv_SE.UTF-8" << QStringList{"sv-SE", "sv"} << "en";
    QTest::newRow("Brazilian Portuguese") << None << None << "pt_BR.UTF-8" << QStringList{"pt-BR", "pt"} << "pt_BR";
    QTest::newRow("Portugal's is not Brazil's") << None << None << "pt_PT.UTF-8" << QStringList{"pt-PT", "pt"}
                                                << "en";
    QTest::newRow("simplified Chinese") << None << None << "zh_CN.UTF-8" << QStringList{"zh-CN", "zh-Hans-CN", "zh"}
                                        << "zh_CN";
    QTest::newRow("simplified by its script") << None << None << "zh_SG.UTF-8" << QStringList{"zh-Hans-SG", "zh"}
                                              << "zh_CN";
    QTest::newRow("traditional is not simplified") << None << None << "zh_TW.UTF-8"
                                                   << QStringList{"zh-TW", "zh-Hant-TW", "zh"} << "en";
    QTest::newRow("Russian with a modifier") << None << None << "ru_RU.UTF-8" << QStringList{"ru_RU@latin"} << "ru";
    QTest::newRow("no languages at all") << None << None << "es_ES.UTF-8" << QStringList{} << "en";
}

void TestL10n::languageChoice()
{
    QFETCH(QString, LcAll);
    QFETCH(QString, LcMessages);
    QFETCH(QString, Lang);
    QFETCH(QStringList, UiLanguages);
    QFETCH(QString, Expected);
    QCOMPARE(L10n::ChooseLanguage({LcAll, LcMessages, Lang}, UiLanguages, Eight), Expected);
}

void TestL10n::fullStop_data()
{
    QTest::addColumn<QString>("Message");
    QTest::addColumn<QString>("Pattern");
    QTest::addColumn<bool>("English");
    QTest::addColumn<QString>("Expected");

    const QString Stop = QStringLiteral("%1.");
    const QString Ideographic = QStringLiteral("%1。");
    // English keeps the original rule to the letter, its oddities included.
    QTest::newRow("en: appended") << "Connection Failed" << Stop << true << "Connection Failed.";
    QTest::newRow("en: empty") << "" << Stop << true << "";
    QTest::newRow("en: after a full stop") << "failed." << Stop << true << "failed.";
    QTest::newRow("en: ')' comes before '.'") << "failed (x)" << Stop << true << "failed (x)";
    QTest::newRow("en: '!' comes before '.'") << "No Reply!" << Stop << true << "No Reply!";
    QTest::newRow("en: '?' comes after '.'") << "Why?" << Stop << true << "Why?.";
    QTest::newRow("en: ':' comes after '.'") << "port:" << Stop << true << "port:.";
    QTest::newRow("en: even after 。") << "失败。" << Stop << true << "失败。.";
    QTest::newRow("en: whatever the pattern") << "failed" << Ideographic << true << "failed.";

    QTest::newRow("de: appended") << "Verbindung fehlgeschlagen" << Stop << false << "Verbindung fehlgeschlagen.";
    QTest::newRow("de: none after '?'") << "Warum?" << Stop << false << "Warum?";
    QTest::newRow("de: none after an ellipsis") << "Verbinde…" << Stop << false << "Verbinde…";
    QTest::newRow("de: ')' as in English") << "fehlgeschlagen (x)" << Stop << false << "fehlgeschlagen (x)";
    QTest::newRow("de: empty") << "" << Stop << false << "";
    QTest::newRow("zh: its own mark") << "连接失败" << Ideographic << false << "连接失败。";
    QTest::newRow("zh: none after 。") << "连接失败。" << Ideographic << false << "连接失败。";
    QTest::newRow("ja: none after ！") << "失敗！" << Ideographic << false << "失敗！";
    QTest::newRow("ja: none after ？") << "失敗？" << Ideographic << false << "失敗？";
    QTest::newRow("ja: none after '.'") << "a.txt." << Ideographic << false << "a.txt.";
    QTest::newRow("message holding %1 stays whole") << "%1 %2" << Ideographic << false << "%1 %2。";
    QTest::newRow("pattern without %1 loses nothing") << "x" << QStringLiteral("。") << false << "x.";
}

void TestL10n::fullStop()
{
    QFETCH(QString, Message);
    QFETCH(QString, Pattern);
    QFETCH(bool, English);
    QFETCH(QString, Expected);
    QCOMPARE(L10n::WithFullStop(Message, Pattern, English), Expected);
}

void TestL10n::systemErrorText_data()
{
    QTest::addColumn<int>("Errno");
    QTest::addColumn<QString>("Language");
    QTest::addColumn<QString>("Expected");

    QTest::newRow("de") << ENOENT << "de" << "Datei oder Verzeichnis nicht gefunden";
    QTest::newRow("en") << ENOENT << "en" << "No such file or directory";
    QTest::newRow("fr") << ECONNREFUSED << "fr" << "Connexion refusée";
    QTest::newRow("pt_BR, not pt") << ENOENT << "pt_BR" << "Arquivo ou diretório inexistente";
    QTest::newRow("zh_CN") << ENOENT << "zh_CN" << "没有那个文件或目录";
    QTest::newRow("de: a number without a text") << 4242 << "de" << "Unbekannter Fehler 4242";
    QTest::newRow("en: a number without a text") << 4242 << "en" << "Unknown error 4242";
    QTest::newRow("no catalogue: English") << ENOENT << "xx" << "No such file or directory";
}

void TestL10n::systemErrorText()
{
    QFETCH(int, Errno);
    QFETCH(QString, Language);
    QFETCH(QString, Expected);
    QCOMPARE(L10n::SystemErrorText(Errno, Language), Expected);
}

void TestL10n::systemErrorTextIgnoresTheProcessLocale()
{
    // The C library honours LANGUAGE in the C.UTF-8 locale: strerror() would
    // then put German into an English sentence.
    const char *const Old = std::setlocale(LC_ALL, nullptr);
    const QByteArray Saved = Old ? QByteArray(Old) : QByteArray("C");
    const QByteArray OldLanguage = qgetenv("LANGUAGE");
    qputenv("LANGUAGE", "de");
    const bool German = std::setlocale(LC_ALL, "C.UTF-8")
                        && QString::fromUtf8(std::strerror(ENOENT)) == QLatin1String("Datei oder Verzeichnis nicht gefunden");
    const QString English = L10n::SystemErrorText(ENOENT, QStringLiteral("en"));
    const QString FromGerman = L10n::SystemErrorText(ENOENT, QStringLiteral("de"));
    std::setlocale(LC_ALL, Saved.constData());
    if (OldLanguage.isNull())
        qunsetenv("LANGUAGE");
    else
        qputenv("LANGUAGE", OldLanguage);
    if (!German)
        QSKIP("this C library does not translate strerror() in C.UTF-8 with LANGUAGE set");
    QCOMPARE(English, QStringLiteral("No such file or directory"));
    QCOMPARE(FromGerman, QStringLiteral("Datei oder Verzeichnis nicht gefunden"));
}

void TestL10n::catalogues()
{
    QCOMPARE(L10n::AvailableLanguages(), Eight);
    for (const QString &Language : Eight) {
        QVERIFY2(L10n::UseLanguage(Language), qPrintable(Language));
        QCOMPARE(L10n::CurrentLanguage(), Language);
        // Qt's own catalogue is there too: its buttons speak the same language.
        QVERIFY2(L10n::Translate("QPlatformTheme", "Close") != QLatin1String("Close"), qPrintable(Language));
        QVERIFY2(QCoreApplication::translate("QPlatformTheme", "Close") != QLatin1String("Close"), qPrintable(Language));
    }
    // A language without a catalogue of the program's own is English, Qt's included.
    QVERIFY(!L10n::UseLanguage(QStringLiteral("sv")));
    QCOMPARE(L10n::CurrentLanguage(), L10n::SourceLanguage);
    QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Close"), QStringLiteral("Close"));
    QCOMPARE(L10n::WithFullStop(QStringLiteral("Why?")), QStringLiteral("Why?."));
}

QTEST_MAIN(TestL10n)
#include "tst_l10n.moc"
