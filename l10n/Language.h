#pragma once

#include <QString>
#include <QStringList>

// The language the program speaks, and the catalogues that speak it: the
// program's own, built into it, and Qt's own qtbase catalogue from where Qt
// keeps its translations, so that Qt's buttons and the program's window agree.
// English is the language the texts are written in: it needs no catalogue and
// is what every text falls back to.
namespace L10n {

// The language every text is written in.
inline const QString SourceLanguage = QStringLiteral("en");

// The locale variables that decide whether messages are translated at all,
// as the C library reads them.
struct TLocaleVariables
{
    QString LcAll;
    QString LcMessages;
    QString Lang;
};

// The C library's rule: the first of LC_ALL, LC_MESSAGES and LANG that is set
// and not empty names the locale of messages; where that is C or POSIX (with
// or without a codeset, as in C.UTF-8), or where none is set, messages are
// English whatever LANGUAGE says. Otherwise the first of UiLanguages (Qt's
// names, such as "de-DE" or "zh-Hans-CN", or the C library's, such as
// "pt_BR.UTF-8") that is English or has a catalogue in Available (names such
// as "de" or "pt_BR") is chosen: its language and territory first, then its
// language alone. Nothing found means English.
QString ChooseLanguage(const TLocaleVariables &Variables, const QStringList &UiLanguages, const QStringList &Available);

// The language one name asks for, by the rule above: English, one of
// Available, or empty when it names neither (nor the C locale, which is English).
QString MatchLanguage(const QString &Name, const QStringList &Available);

// The languages with a catalogue of the program's own, such as "de" or "pt_BR".
QStringList AvailableLanguages();

// The language the environment asks for: ChooseLanguage on the process's
// locale variables and QLocale::system().uiLanguages().
QString SystemLanguage();

// Speaks Language from now on ("en" or one of AvailableLanguages()): loads its
// catalogues and, once the application object exists, installs them there, so
// that tr() and QCoreApplication::translate() find them. Callable before the
// application object exists; the catalogues then go to it as it is created.
// Returns false, and speaks English, when the program has no catalogue for it.
bool UseLanguage(const QString &Language);

// The language spoken now: "en" until UseLanguage chose another.
QString CurrentLanguage();

// A text in the language spoken now, also before the application object
// exists: the catalogues are asked directly. Mark the source text with
// QT_TRANSLATE_NOOP(Context, ...) so that lupdate finds it.
QString Translate(const char *Context, const char *SourceText, const char *Disambiguation = nullptr);

// The full stop the error display puts after a message. In English the rule
// is a comparison of codes: "." is appended when the message is not empty and its
// last character's code is above that of "." (so "failed" gets one, "failed."
// and "(x)" do not). Translated, Pattern is the language's own ("%1." may
// become "%1。"), and none is added after the language's own sentence-final
// punctuation either ("?", "！", "。", ...).
QString WithFullStop(const QString &Message, const QString &Pattern, bool English);
// The same in the language spoken now.
QString WithFullStop(const QString &Message);

} // namespace L10n
