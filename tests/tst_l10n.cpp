// The program in the user's language: which language the environment asks
// for, the full stop each language puts after a message, the C library's own
// texts in the language chosen, and the catalogues the programs carry.
#include "FormControls.h"
#include "Language.h"
#include "ModalWatcher.h"
#include "SystemErrors.h"
#include "TestHome.h"
#include "UMain_Form.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace {

// Given as the only argument, it makes main print the chosen languages and exit instead of running
// the tests. systemLanguage starts this same executable with it.
const char SystemLanguageSwitch[] = "--system-language";

// Every language the program has: one for each translations/varnello_XX.ts.
const QStringList Languages = QStringLiteral(VARNELLO_LANGUAGES).split(QLatin1Char(','));

// Every character of Text has a glyph in Font, its fallbacks included: no
// empty boxes where a word should be. Names the first that has none.
QString Uncovered(const QFont &Font, const QString &Text)
{
    // A text is covered when every code point passes inFontUcs4. Otherwise the message names the
    // first failing code point in lowercase hex, padded to four digits; code 0x41, for example,
    // would read "U+0041".
    const QFontMetrics Metrics(Font);
    // toUcs4 yields whole code points, so a character outside the BMP is checked once rather than
    // as two surrogate halves.
    for (const char32_t Code : Text.toUcs4()) {
        if (!Metrics.inFontUcs4(Code))
            return QStringLiteral("U+%1 in \"%2\" (%3): install fonts-noto-cjk")
                .arg(quint32(Code), 4, 16, QLatin1Char('0'))
                .arg(Text, Font.family());
    }
    // Callers treat the empty string as "every character has a glyph".
    return QString();
}

// Check boxes are also QAbstractButtons and so return their text. Any other widget gives an empty
// string, which fails a comparison with a non-empty translation.
QString TextOf(const QWidget *Control)
{
    if (const auto *Label = qobject_cast<const QLabel *>(Control))
        return Label->text();
    if (const auto *Button = qobject_cast<const QAbstractButton *>(Control))
        return Button->text();
    return QString();
}

// Standard output and error of a child, decoded as UTF-8; both are empty when the child did not
// finish in time.
struct TOutput
{
    QString Out;
    QString Err;
};

// Runs Program as a user in the given locale would: the locale variables are
// the row's alone, HOME a folder of its own, and no display is needed.
TOutput RunIn(const QString &Program, const QStringList &Arguments, const QStringList &Locale)
{
    // Declared before Child, so the folder is removed only after the QProcess has been destroyed.
    QTemporaryDir Home;
    QProcessEnvironment Environment = QProcessEnvironment::systemEnvironment();
    // Drops every locale variable of this process, so the child sees only the row's settings;
    // VARNELLO_PASSWORD is removed as well.
    for (const char *Name : {"LC_ALL", "LC_MESSAGES", "LANG", "LANGUAGE", "VARNELLO_PASSWORD"})
        Environment.remove(QLatin1String(Name));
    // Each setting is split at its first '=', so the value keeps any later '='. "LANGUAGE="
    // inserts an empty value, which is set but empty rather than absent.
    for (const QString &Setting : Locale)
        Environment.insert(Setting.section(u'=', 0, 0), Setting.section(u'=', 1));
    // The same fresh folder serves as both HOME and XDG_CONFIG_HOME, so the child finds an empty
    // home and config folder.
    Environment.insert(QStringLiteral("HOME"), Home.path());
    Environment.insert(QStringLiteral("XDG_CONFIG_HOME"), Home.path());
    QProcess Child;
    Child.setProcessEnvironment(Environment);
    Child.start(Program, Arguments);
    // After 60 s an empty result is returned, so the comparison fails instead of the test hanging.
    if (!Child.waitForFinished(60000))
        return {};
    return {QString::fromUtf8(Child.readAllStandardOutput()), QString::fromUtf8(Child.readAllStandardError())};
}

QString AccessibleName(QWidget *Widget)
{
    QAccessibleInterface *Interface = QAccessible::queryAccessibleInterface(Widget);
    // Empty when the widget has no accessibility interface.
    return Interface ? Interface->text(QAccessible::Name) : QString();
}

} // namespace

class TestL10n : public QObject
{
    Q_OBJECT

private slots:
    // Runs after every row of every test. Resetting to the source language keeps a language set by
    // one test from leaking into the next.
    void cleanup();

    void languageChoice_data();
    void languageChoice();
    void systemLanguage_data();
    void systemLanguage();
    void fullStop_data();
    void fullStop();
    void systemErrorText_data();
    void systemErrorText();
    void systemErrorTextIgnoresTheProcessLocale();
    void catalogues();
    void windowInEachLanguage_data();
    void windowInEachLanguage();
    void linesBeforeTheWindow_data();
    void linesBeforeTheWindow();
};

void TestL10n::cleanup()
{
    L10n::UseLanguage(L10n::SourceLanguage);
}

void TestL10n::languageChoice_data()
{
    // The three variables are given as they would be set, and UiLanguages as Qt would list them;
    // Expected is the catalogue that must be chosen.
    QTest::addColumn<QString>("LcAll");
    QTest::addColumn<QString>("LcMessages");
    QTest::addColumn<QString>("Lang");
    QTest::addColumn<QStringList>("UiLanguages");
    QTest::addColumn<QString>("Expected");

    // A null QString, as for a variable that is not set.
    const QString None;
    QTest::newRow("German session") << None << None << "de_DE.UTF-8" << QStringList{"de-DE", "de"} << "de";
    QTest::newRow("Austrian German is German") << None << None << "de_AT.UTF-8" << QStringList{"de-AT"} << "de";
    // A UI language written the C library's way, ja_JP.UTF-8, still maps to "ja".
    QTest::newRow("C library names") << None << None << "ja_JP.UTF-8" << QStringList{"ja_JP.UTF-8"} << "ja";
    // Qt reads LANGUAGE even then; the C library does not.
    QTest::newRow("LC_ALL=C over LANGUAGE") << "C" << None << "de_DE.UTF-8" << QStringList{"de"} << "en";
    // C.UTF-8 counts as C: English, whatever LANGUAGE asks for.
    QTest::newRow("LC_ALL=C.UTF-8 over LANGUAGE") << "C.UTF-8" << None << "de_DE.UTF-8" << QStringList{"de"} << "en";
    QTest::newRow("LC_MESSAGES=POSIX over LANG") << None << "POSIX"
                                                 << "fr_FR.UTF-8" << QStringList{"fr-FR"} << "en";
    QTest::newRow("LANG=C over LANGUAGE") << None << None << "C" << QStringList{"ru"} << "en";
    QTest::newRow("nothing set is C") << None << None << None << QStringList{"fr"} << "en";
    // A real locale in LC_ALL overrides LC_MESSAGES=C.
    QTest::newRow("LC_ALL over LC_MESSAGES=C") << "it_IT.UTF-8"
                                               << "C" << None << QStringList{"it-IT"} << "it";
    // There is no Swedish catalogue, so sv-SE and sv are passed over and French is chosen.
    QTest::newRow("first of LANGUAGE we have")
        << None << None << "en_US.UTF-8" << QStringList{"sv-SE", "sv", "fr-FR", "fr"} << "fr";
    // English earlier in the list wins over German, which is also available.
    QTest::newRow("English earlier wins") << None << None << "de_DE.UTF-8" << QStringList{"en-GB", "de-DE"} << "en";
    QTest::newRow("none we have") << None << None << "sv_SE.UTF-8" << QStringList{"sv-SE", "sv"} << "en";
    // The Brazilian catalogue matches pt-BR only; plain pt after pt-PT does not reach it, as the
    // next row shows.
    QTest::newRow("Brazilian Portuguese") << None << None << "pt_BR.UTF-8" << QStringList{"pt-BR", "pt"} << "pt_BR";
    QTest::newRow("Portugal's is not Brazil's") << None << None << "pt_PT.UTF-8" << QStringList{"pt-PT", "pt"} << "en";
    QTest::newRow("simplified Chinese") << None << None << "zh_CN.UTF-8" << QStringList{"zh-CN", "zh-Hans-CN", "zh"}
                                        << "zh_CN";
    // The Hans script alone selects zh_CN, even for Singapore.
    QTest::newRow("simplified by its script")
        << None << None << "zh_SG.UTF-8" << QStringList{"zh-Hans-SG", "zh"} << "zh_CN";
    // The Hant script never falls back to the simplified catalogue.
    QTest::newRow("traditional is not simplified")
        << None << None << "zh_TW.UTF-8" << QStringList{"zh-TW", "zh-Hant-TW", "zh"} << "en";
    QTest::newRow("Russian with a modifier") << None << None << "ru_RU.UTF-8" << QStringList{"ru_RU@latin"} << "ru";
    // An empty list falls back to English.
    QTest::newRow("no languages at all") << None << None << "es_ES.UTF-8" << QStringList{} << "en";
}

void TestL10n::languageChoice()
{
    QFETCH(QString, LcAll);
    QFETCH(QString, LcMessages);
    QFETCH(QString, Lang);
    QFETCH(QStringList, UiLanguages);
    QFETCH(QString, Expected);
    // The variables are passed in the order LC_ALL, LC_MESSAGES, LANG, followed by Qt's list and
    // the languages that have catalogues.
    QCOMPARE(L10n::ChooseLanguage({LcAll, LcMessages, Lang}, UiLanguages, Languages), Expected);
}

void TestL10n::systemLanguage_data()
{
    // Each entry is NAME=value, as RunIn puts it into the child's environment.
    QTest::addColumn<QStringList>("Locale");
    QTest::addColumn<QString>("Expected");

    QTest::newRow("German session") << QStringList{"LANG=de_DE.UTF-8"} << "de";
    QTest::newRow("C.UTF-8") << QStringList{"LANG=C.UTF-8"} << "en";
    QTest::newRow("nothing set") << QStringList{} << "en";
    // LC_ALL=C overrides both LANG and LANGUAGE.
    QTest::newRow("LC_ALL=C over LANGUAGE") << QStringList{"LANG=de_DE.UTF-8", "LC_ALL=C", "LANGUAGE=fr"} << "en";
    QTest::newRow("LC_MESSAGES over LANG") << QStringList{"LANG=de_DE.UTF-8", "LC_MESSAGES=ja_JP.UTF-8"} << "ja";
    QTest::newRow("LANGUAGE in an English session") << QStringList{"LANG=en_US.UTF-8", "LANGUAGE=de"} << "de";
    // The first entry in LANGUAGE that has a catalogue wins.
    QTest::newRow("first of LANGUAGE we lack") << QStringList{"LANG=de_DE.UTF-8", "LANGUAGE=sv:fr"} << "fr";
    // A C entry inside LANGUAGE is skipped, not taken as English.
    QTest::newRow("LANGUAGE beginning with C") << QStringList{"LANG=de_DE.UTF-8", "LANGUAGE=C:fr"} << "fr";
    QTest::newRow("English first in LANGUAGE") << QStringList{"LANG=de_DE.UTF-8", "LANGUAGE=en_GB:de"} << "en";
    // An empty LANGUAGE falls back to LANG.
    QTest::newRow("empty LANGUAGE") << QStringList{"LANG=it_IT.UTF-8", "LANGUAGE="} << "it";
    QTest::newRow("with a modifier") << QStringList{"LANG=ru_RU.UTF-8@latin"} << "ru";
    QTest::newRow("Brazil") << QStringList{"LANG=pt_BR.UTF-8"} << "pt_BR";
    QTest::newRow("Portugal") << QStringList{"LANG=pt_PT.UTF-8"} << "en";
    QTest::newRow("Chinese by its language alone") << QStringList{"LANG=zh.UTF-8"} << "zh_CN";
    QTest::newRow("Chinese of Singapore") << QStringList{"LANG=zh_SG.UTF-8"} << "zh_CN";
    QTest::newRow("Chinese of Taiwan") << QStringList{"LANG=zh_TW.UTF-8"} << "en";
    // LANGUAGE written with a script, Hans, reaches the simplified catalogue.
    QTest::newRow("script in LANGUAGE") << QStringList{"LANG=en_US.UTF-8", "LANGUAGE=zh_Hans_HK"} << "zh_CN";
    QTest::newRow("a language without a catalogue") << QStringList{"LANG=sv_SE.UTF-8"} << "en";
    // A lower-case territory still matches.
    QTest::newRow("lower-case territory") << QStringList{"LANG=de_de.UTF-8"} << "de";
}

// The language a start speaks, with the locale variables of the row alone, is
// the one chosen from Qt's whole list of the user's languages, however early
// the environment settles it.
void TestL10n::systemLanguage()
{
    QFETCH(QStringList, Locale);
    QFETCH(QString, Expected);
    const TOutput Output = RunIn(
        QCoreApplication::applicationFilePath(), {QString::fromLatin1(SystemLanguageSwitch)}, Locale);
    // The child prints both choices separated by one space, e.g. "de de\n", and both must be
    // Expected.
    QCOMPARE(Output.Out, Expected + QLatin1Char(' ') + Expected + QLatin1Char('\n'));
}

void TestL10n::fullStop_data()
{
    QTest::addColumn<QString>("Message");
    QTest::addColumn<QString>("Pattern");
    QTest::addColumn<bool>("English");
    QTest::addColumn<QString>("Expected");

    // The pattern holds the message in %1; Ideographic uses U+3002 in place of '.'.
    const QString Stop = QStringLiteral("%1.");
    const QString Ideographic = QStringLiteral("%1。");
    // English compares character codes with ".", so ")" and "!" get no stop.
    QTest::newRow("en: appended") << "Connection Failed" << Stop << true << "Connection Failed.";
    // An empty message stays empty rather than becoming ".".
    QTest::newRow("en: empty") << "" << Stop << true << "";
    QTest::newRow("en: after a full stop") << "failed." << Stop << true << "failed.";
    QTest::newRow("en: ')' comes before '.'") << "failed (x)" << Stop << true << "failed (x)";
    QTest::newRow("en: '!' comes before '.'") << "No Reply!" << Stop << true << "No Reply!";
    // '?' is 0x3F, above '.' at 0x2E, so English adds a stop; '!' (0x21) and ')' (0x29) fall below
    // it and get none.
    QTest::newRow("en: '?' comes after '.'") << "Why?" << Stop << true << "Why?.";
    QTest::newRow("en: ':' comes after '.'") << "port:" << Stop << true << "port:.";
    // U+3002 is above '.', so English adds one after it too.
    QTest::newRow("en: even after 。") << "失败。" << Stop << true << "失败。.";
    // In English the pattern is ignored and '.' is always used.
    QTest::newRow("en: whatever the pattern") << "failed" << Ideographic << true << "failed.";

    QTest::newRow("de: appended") << "Verbindung fehlgeschlagen" << Stop << false << "Verbindung fehlgeschlagen.";
    // Outside English, a message ending in '?' gets no stop.
    QTest::newRow("de: none after '?'") << "Warum?" << Stop << false << "Warum?";
    QTest::newRow("de: none after an ellipsis") << "Verbinde…" << Stop << false << "Verbinde…";
    QTest::newRow("de: ')' as in English") << "fehlgeschlagen (x)" << Stop << false << "fehlgeschlagen (x)";
    QTest::newRow("de: empty") << "" << Stop << false << "";
    QTest::newRow("zh: its own mark") << "连接失败" << Ideographic << false << "连接失败。";
    QTest::newRow("zh: none after 。") << "连接失败。" << Ideographic << false << "连接失败。";
    QTest::newRow("ja: none after ！") << "失敗！" << Ideographic << false << "失敗！";
    QTest::newRow("ja: none after ？") << "失敗？" << Ideographic << false << "失敗？";
    QTest::newRow("ja: none after '.'") << "a.txt." << Ideographic << false << "a.txt.";
    // A %1 inside the message is left as it is: the message is not itself substituted into.
    QTest::newRow("message holding %1 stays whole") << "%1 %2" << Ideographic << false << "%1 %2。";
    // When a pattern lacks %1, '.' is added after the message.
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
    // The expected texts are the C library's own, from its catalogues for each language.
    QTest::addColumn<int>("Errno");
    QTest::addColumn<QString>("Language");
    QTest::addColumn<QString>("Expected");

    QTest::newRow("de") << ENOENT << "de"
                        << "Datei oder Verzeichnis nicht gefunden";
    QTest::newRow("en") << ENOENT << "en"
                        << "No such file or directory";
    QTest::newRow("fr") << ECONNREFUSED << "fr"
                        << "Connexion refusée";
    QTest::newRow("pt_BR, not pt") << ENOENT << "pt_BR"
                                   << "Arquivo ou diretório inexistente";
    QTest::newRow("zh_CN") << ENOENT << "zh_CN"
                           << "没有那个文件或目录";
    // A number with no text of its own gets the library's "unknown error" wording, in the language
    // asked for.
    QTest::newRow("de: a number without a text") << 4242 << "de"
                                                 << "Unbekannter Fehler 4242";
    QTest::newRow("en: a number without a text") << 4242 << "en"
                                                 << "Unknown error 4242";
    // A language with no catalogue gets English.
    QTest::newRow("no catalogue: English") << ENOENT << "xx"
                                           << "No such file or directory";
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
    // setlocale may return null; the string is copied because the next setlocale call may
    // overwrite it.
    const QByteArray Saved = Old ? QByteArray(Old) : QByteArray("C");
    const QByteArray OldLanguage = qgetenv("LANGUAGE");
    qputenv("LANGUAGE", "de");
    // German is true only if the switch to C.UTF-8 succeeded and strerror then answered in German;
    // the && skips the strerror call when the switch failed.
    const bool German = std::setlocale(LC_ALL, "C.UTF-8")
        && QString::fromUtf8(std::strerror(ENOENT)) == QLatin1String("Datei oder Verzeichnis nicht gefunden");
    // Both texts are taken while the process locale would give German, before anything is
    // restored.
    const QString English = L10n::SystemErrorText(ENOENT, QStringLiteral("en"));
    const QString FromGerman = L10n::SystemErrorText(ENOENT, QStringLiteral("de"));
    // The locale and LANGUAGE are restored before any check, since a failing QCOMPARE or a QSKIP
    // returns early.
    std::setlocale(LC_ALL, Saved.constData());
    if (OldLanguage.isNull())
        qunsetenv("LANGUAGE");
    else
        qputenv("LANGUAGE", OldLanguage);
    // Without German from strerror, the premise does not hold on this C library, so the test is
    // skipped.
    if (!German)
        QSKIP("this C library does not translate strerror() in C.UTF-8 with LANGUAGE set");
    QCOMPARE(English, QStringLiteral("No such file or directory"));
    QCOMPARE(FromGerman, QStringLiteral("Datei oder Verzeichnis nicht gefunden"));
}

void TestL10n::catalogues()
{
    // The catalogues found must match the build's list of languages, in the same order.
    QCOMPARE(L10n::AvailableLanguages(), Languages);
    for (const QString &Language : Languages) {
        // Each language must load, and then must become the current language.
        QVERIFY2(L10n::UseLanguage(Language), qPrintable(Language));
        QCOMPARE(L10n::CurrentLanguage(), Language);
        // Qt's own catalogue is there too: its buttons speak the same language.
        QVERIFY2(L10n::Translate("QPlatformTheme", "Close") != QLatin1String("Close"), qPrintable(Language));
        // Qt's own "Close" is translated through QCoreApplication too, so Qt's catalogue is
        // installed in the application, not only in L10n.
        QVERIFY2(
            QCoreApplication::translate("QPlatformTheme", "Close") != QLatin1String("Close"), qPrintable(Language));
    }
    // A language without a catalogue of the program's own is English, Qt's included.
    QVERIFY(!L10n::UseLanguage(QStringLiteral("sv")));
    // A failed switch leaves the source language current, with Qt's texts back in English.
    QCOMPARE(L10n::CurrentLanguage(), L10n::SourceLanguage);
    QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Close"), QStringLiteral("Close"));
    // Called without a pattern, WithFullStop follows the English rule: '?' is below... no, above
    // '.', so "Why?" gets a stop.
    QCOMPARE(L10n::WithFullStop(QStringLiteral("Why?")), QStringLiteral("Why?."));
}

void TestL10n::windowInEachLanguage_data()
{
    QTest::addColumn<QString>("Language");
    // One row per catalogue, named by its language code.
    for (const QString &Language : Languages)
        QTest::newRow(qPrintable(Language)) << Language;
}

void TestL10n::windowInEachLanguage()
{
    QFETCH(QString, Language);
    const TTestHome Home;
    QVERIFY(L10n::UseLanguage(Language));
    // The catalogue alone, to tell a translated text from one left in English.
    QTranslator Catalogue;
    // Only the program's catalogue is loaded, from resources, so each expected translation comes
    // from it and not from the form's own lookup.
    QVERIFY(Catalogue.load(QStringLiteral("varnello_") + Language, QStringLiteral(":/varnello/translations")));

    TMain_Form Form;
    const TFormControls Ui(Form);
    Form.show();
    // The window must be exposed, so the widgets have their laid-out sizes before they are
    // measured.
    QVERIFY(QTest::qWaitForWindowExposed(&Form));
    // The program's name is a name, in every language.
    QCOMPARE(Form.windowTitle(), QStringLiteral("Remote Varnello Client"));

    // Each control is paired with its English source text, looked up in the TMain_Form context.
    const struct
    {
        QWidget *Control;
        const char *Source;
    } Shown[] = {
        {Ui.Label1, "Server Adress:"},
        {Ui.Label2, "Port:"},
        {Ui.Label3, "URL To Send:"},
        {Ui.Label4, "Password:"},
        {Ui.Label5, "Server Reply:"},
        {Ui.SendURL_But, "Send This URL"},
        {Ui.Close_But, "Close"},
        {Ui.Conn_CBox, "Connected"},
        {Ui.SavePass_CBox, "Save Password"},
    };
    for (const auto &[Control, Source] : Shown) {
        const QString Translated = Catalogue.translate("TMain_Form", Source);
        // QTranslator returns an empty string when there is no entry, so every text must be
        // present in the catalogue.
        QVERIFY2(!Translated.isEmpty(), Source);
        QCOMPARE(TextOf(Control), Translated);
        // Every character of the translation must have a glyph in the control's own font.
        const QString Missing = Uncovered(Control->font(), Translated);
        QVERIFY2(Missing.isEmpty(), qPrintable(Missing));
        // Whole: as wide and as high as the text asks, nothing cut or elided.
        const QSize Need = Control->sizeHint();
        // The control must be at least as wide and as high as its size hint for the translated
        // text.
        QVERIFY2(Control->width() >= Need.width() && Control->height() >= Need.height(),
            qPrintable(QStringLiteral("%1: %2x%3 for a text that needs %4x%5")
                           .arg(Translated)
                           .arg(Control->width())
                           .arg(Control->height())
                           .arg(Need.width())
                           .arg(Need.height())));
    }
    // A screen reader names each field by its label, in the same language.
    QCOMPARE(AccessibleName(Ui.Host_Edit), Ui.Label1->text());
    // Each field's accessible name follows its label; the URL field's name comes from Label3.
    QCOMPARE(AccessibleName(Ui.Port_Edit), Ui.Label2->text());
    QCOMPARE(AccessibleName(Ui.Pass_Edit), Ui.Label4->text());
    QCOMPARE(AccessibleName(Ui.URL_Edit), Ui.Label3->text());
    QCOMPARE(AccessibleName(Ui.ServRep_Label), Ui.Label5->text());

    // An error box: the program's message with the language's full stop, and
    // Qt's button in the same language.
    TModalWatcher Watcher;
    // "x" cannot convert to a port, so pressing Send shows exactly one error box.
    Ui.Port_Edit->setText(QStringLiteral("x"));
    Ui.URL_Edit->setText(QStringLiteral("http://example.org/"));
    QTest::mouseClick(Ui.SendURL_But, Qt::LeftButton);
    // QTRY waits until the box has been recorded.
    QTRY_COMPARE(Watcher.Boxes.size(), 1);
    const TModalWatcher::TBox &Box = Watcher.Boxes.first();
    // The message comes from the IntConv context; the box must show it with "x" filled in and the
    // current language's full stop.
    const QString Message = Catalogue.translate("IntConv", "'%1' is not a valid integer value");
    QVERIFY(!Message.isEmpty());
    QCOMPARE(Box.Text, L10n::WithFullStop(Message.arg(QLatin1String("x"))));
    QCOMPARE(Box.Title, QStringLiteral("Remote Varnello Client"));
    // The box has a single button, labelled with Qt's OK in the same language.
    QCOMPARE(Box.Buttons, QStringList{QCoreApplication::translate("QPlatformTheme", "OK")});
    // The box text and its button are checked for glyphs in the form's font.
    for (const QString &Text : {Box.Text, Box.Buttons.first()}) {
        const QString Missing = Uncovered(Form.font(), Text);
        QVERIFY2(Missing.isEmpty(), qPrintable(Missing));
    }
    // The reply line's first words, whole.
    const QString NoReply = Catalogue.translate("TMain_Form", "No Reply!");
    // After the failed send, the reply line holds the translated "No Reply!", and it must be wide
    // enough in pixels for all of it.
    QVERIFY(!NoReply.isEmpty());
    QCOMPARE(Ui.ServRep_Label->text(), NoReply);
    QVERIFY(Ui.ServRep_Label->width() >= Ui.ServRep_Label->fontMetrics().horizontalAdvance(NoReply));
}

void TestL10n::linesBeforeTheWindow_data()
{
    QTest::addColumn<QString>("Program");
    QTest::addColumn<QStringList>("Arguments");
    QTest::addColumn<QStringList>("Locale");
    // The first line of standard output is compared when there is any output, else the first line
    // of standard error.
    QTest::addColumn<QString>("FirstLine"); // of standard output, else of standard error

    // Both program paths come from build macros.
    const QString Client = QStringLiteral(VARNELLO_CLIENT_BINARY);
    const QString Send = QStringLiteral(VARNELLO_SEND_PROGRAM);
    const QStringList Help{QStringLiteral("--help")};
    const QString ClientUsage = QStringLiteral("Usage: remote-varnello-client [options] [URL]");
    const QString ClientGerman = QStringLiteral("Aufruf: remote-varnello-client [Optionen] [URL]");
    // Each row passes its locale settings through RunIn, exactly as in systemLanguage.
    QTest::newRow("help: German") << Client << Help << QStringList{"LANG=de_DE.UTF-8"} << ClientGerman;
    QTest::newRow("help: Japanese") << Client << Help << QStringList{"LANG=ja_JP.UTF-8"}
                                    << QStringLiteral("使い方: remote-varnello-client [オプション] [URL]");
    QTest::newRow("help: LANGUAGE in an English session")
        << Client << Help << QStringList{"LANG=en_US.UTF-8", "LANGUAGE=de"} << ClientGerman;
    // LC_ALL=C overrides a German LANG.
    QTest::newRow("help: LC_ALL=C over LANG")
        << Client << Help << QStringList{"LANG=de_DE.UTF-8", "LC_ALL=C"} << ClientUsage;
    // C.UTF-8 ignores LANGUAGE here too.
    QTest::newRow("help: C.UTF-8 whatever LANGUAGE says")
        << Client << Help << QStringList{"LANG=C.UTF-8", "LANGUAGE=de"} << ClientUsage;
    QTest::newRow("help: a language without a catalogue")
        << Client << Help << QStringList{"LANG=sv_SE.UTF-8"} << ClientUsage;
    // Qt's own wording of the parser's error, from Qt's catalogue.
    QTest::newRow("usage error: German") << Client << QStringList{"--bogus"} << QStringList{"LANG=de_DE.UTF-8"}
                                         << QStringLiteral("remote-varnello-client: Unbekannte Option 'bogus'.");
    // Under C, the parser's error is Qt's English text.
    QTest::newRow("usage error: C") << Client << QStringList{"--bogus"} << QStringList{"LANG=C"}
                                    << QStringLiteral("remote-varnello-client: Unknown option 'bogus'.");

    QTest::newRow("send help: German") << Send << Help << QStringList{"LANG=de_DE.UTF-8"}
                                       << QStringLiteral(
                                              "Aufruf: varnello-send [--host HOST] [--port PORT] [--timeout MS]");
    QTest::newRow("send help: C") << Send << Help << QStringList{"LANG=C"}
                                  << QStringLiteral("Usage: varnello-send [--host HOST] [--port PORT] [--timeout MS]");
    // The system's text in the sentence's language, never the one of a
    // process locale that LANGUAGE bent.
    const QStringList NoFile{
        QStringLiteral("--password-file"), QStringLiteral("/nonexistent/pw"), QStringLiteral("http://example.org/")};
    QTest::newRow("send: system error in German")
        << Send << NoFile << QStringList{"LANG=de_DE.UTF-8"}
        << QStringLiteral("varnello-send: das Passwort kann nicht aus /nonexistent/pw gelesen werden: "
                          "Datei oder Verzeichnis nicht gefunden");
    // The sentence is English, so the system's reason is English too, even though LANGUAGE=de
    // would bend strerror (see systemErrorTextIgnoresTheProcessLocale).
    QTest::newRow("send: system error in English")
        << Send << NoFile << QStringList{"LANG=C.UTF-8", "LANGUAGE=de"}
        << QStringLiteral("varnello-send: cannot read the password from /nonexistent/pw: No such file or directory");
}

void TestL10n::linesBeforeTheWindow()
{
    QFETCH(QString, Program);
    QFETCH(QStringList, Arguments);
    QFETCH(QStringList, Locale);
    QFETCH(QString, FirstLine);
    const TOutput Output = RunIn(Program, Arguments, Locale);
    // Uses whichever stream the program wrote to; standard output takes precedence when both hold
    // text.
    const QString Shown = Output.Out.isEmpty() ? Output.Err : Output.Out;
    // Keeps the text up to the first newline, or all of it when there is none.
    QCOMPARE(Shown.section(u'\n', 0, 0), FirstLine);
}

// With SystemLanguageSwitch: prints the language a start chooses, then the one
// chosen from Qt's whole list of the user's languages.
int main(int argc, char *argv[])
{
    // Only an exact single argument matches, so QTest's own options never trigger this branch. It
    // runs before QApplication exists, so no display is needed.
    if (argc == 2 && std::strcmp(argv[1], SystemLanguageSwitch) == 0) {
        // SystemLanguage is what a start picks; FromQt repeats the choice from Qt's full
        // uiLanguages list, to be checked against it.
        const QString Chosen = L10n::SystemLanguage();
        const L10n::TLocaleVariables Variables{
            qEnvironmentVariable("LC_ALL"), qEnvironmentVariable("LC_MESSAGES"), qEnvironmentVariable("LANG")};
        const QString FromQt = L10n::ChooseLanguage(
            Variables, QLocale::system().uiLanguages(), L10n::AvailableLanguages());
        // Prints the two results on one line, e.g. "de de", which systemLanguage compares.
        std::printf("%s %s\n", qPrintable(Chosen), qPrintable(FromQt));
        return 0;
    }
    QApplication Application(argc, argv);
    TestL10n Test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&Test, argc, argv);
}
#include "tst_l10n.moc"
