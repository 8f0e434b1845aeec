#include "Language.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include <algorithm>
#include <memory>
#include <optional>
#include <vector>

namespace L10n {
namespace {

const QString CatalogueFolder = QStringLiteral(":/varnello/translations");
const QString CataloguePrefix = QStringLiteral("varnello_");

// Whether a locale name names the C locale: "C", "POSIX", also with a codeset
// or modifier ("C.UTF-8").
bool IsCLocale(const QString &Name)
{
    const QString Base = Name.section(u'.', 0, 0).section(u'@', 0, 0);
    return Base == QLatin1String("C") || Base == QLatin1String("POSIX");
}

// "de", "de_DE" from a name such as "de-DE", "de_DE.UTF-8@euro" or
// "zh-Hans-CN": the candidates to look for, the most specific first.
QStringList Candidates(const QString &Name)
{
    const QString Bare = Name.section(u'.', 0, 0).section(u'@', 0, 0);
    const QStringList Parts = QString(Bare).replace(u'-', u'_').split(u'_', Qt::SkipEmptyParts);
    if (Parts.isEmpty())
        return {};
    const QString Language = Parts.first().toLower();
    QString Script;
    QString Territory;
    for (qsizetype Index = 1; Index < Parts.size(); ++Index) {
        if (Parts.at(Index).size() == 4)
            Script = Parts.at(Index).toLower();
        else if (Territory.isEmpty())
            Territory = Parts.at(Index).toUpper();
    }
    QStringList Result;
    if (!Territory.isEmpty())
        Result << Language + u'_' + Territory;
    // Chinese written in simplified characters is the Chinese of the mainland,
    // whatever territory is named or not; traditional characters are not.
    if (Language == QLatin1String("zh") && Script == QLatin1String("hans"))
        Result << QStringLiteral("zh_CN");
    Result << Language;
    return Result;
}

// The first of LC_ALL, LC_MESSAGES and LANG that is set and not empty.
QString FirstLocaleVariable(const TLocaleVariables &Variables)
{
    if (!Variables.LcAll.isEmpty())
        return Variables.LcAll;
    if (!Variables.LcMessages.isEmpty())
        return Variables.LcMessages;
    return Variables.Lang;
}

// Messages are English whatever else is set: the C library's rule.
bool MessagesAreC(const TLocaleVariables &Variables)
{
    const QString Messages = FirstLocaleVariable(Variables);
    return Messages.isEmpty() || IsCLocale(Messages);
}

// What one name of the user's languages decides: English, a language of
// Available, or nothing (the next name decides).
std::optional<QString> LanguageOf(const QString &Name, const QStringList &Available)
{
    if (IsCLocale(Name))
        return SourceLanguage;
    for (const QString &Candidate : Candidates(Name)) {
        if (Candidate == SourceLanguage)
            return SourceLanguage;
        for (const QString &Language : Available) {
            if (Language.compare(Candidate, Qt::CaseInsensitive) == 0)
                return Language;
        }
    }
    return std::nullopt;
}

// A name in the C library's plainest form, "ll" or "ll_TT" with an optional
// codeset and modifier ("de_DE.UTF-8", "ru_RU@latin"): Qt reads such a name as
// the same language and territory, so it stands first in Qt's list as it is.
bool IsPlainLocaleName(const QString &Name)
{
    const QString Bare = Name.section(u'.', 0, 0).section(u'@', 0, 0);
    const QString Language = Bare.section(u'_', 0, 0);
    const QString Territory = Bare.section(u'_', 1);
    auto All = [](const QString &Text, bool (*Test)(char16_t)) {
        return std::all_of(Text.cbegin(), Text.cend(), [Test](QChar Each) { return Test(Each.unicode()); });
    };
    const auto Lower = [](char16_t Code) { return Code >= u'a' && Code <= u'z'; };
    const auto Upper = [](char16_t Code) { return Code >= u'A' && Code <= u'Z'; };
    return (Language.size() == 2 || Language.size() == 3) && All(Language, Lower)
        && (Territory.isEmpty() || (Territory.size() == 2 && All(Territory, Upper)));
}

// The catalogues of the language spoken now: the program's own first, then Qt's.
struct TCatalogues
{
    QString Language = SourceLanguage;
    std::vector<std::unique_ptr<QTranslator>> Translators;
    bool Installed = false;
};

TCatalogues &Catalogues()
{
    static TCatalogues Instance;
    return Instance;
}

void InstallIntoApplication()
{
    TCatalogues &Current = Catalogues();
    if (Current.Installed || !QCoreApplication::instance())
        return;
    // The application asks the translator installed last first: Qt's, then ours.
    for (auto Translator = Current.Translators.rbegin(); Translator != Current.Translators.rend(); ++Translator)
        QCoreApplication::installTranslator(Translator->get());
    Current.Installed = true;
}

void RemoveFromApplication()
{
    TCatalogues &Current = Catalogues();
    if (Current.Installed && QCoreApplication::instance()) {
        for (const auto &Translator : Current.Translators)
            QCoreApplication::removeTranslator(Translator.get());
    }
    Current.Installed = false;
}

// Catalogues chosen before the application object existed go to it as it is created.
Q_COREAPP_STARTUP_FUNCTION(InstallIntoApplication)

bool IsSentenceEnd(char16_t Code)
{
    switch (Code) {
    case u'!':
    case u'.':
    case u'?':
    case u'\u037e': // Greek question mark
    case u'\u0589': // Armenian full stop
    case u'\u061f': // Arabic question mark
    case u'\u06d4': // Arabic full stop
    case u'\u0964': // Devanagari danda
    case u'\u0965':
    case u'\u1362': // Ethiopic full stop
    case u'\u2026': // horizontal ellipsis
    case u'\u203c':
    case u'\u203d':
    case u'\u2047':
    case u'\u2048':
    case u'\u2049':
    case u'\u3002': // ideographic full stop
    case u'\ufe52':
    case u'\ufe56':
    case u'\ufe57':
    case u'\uff01': // fullwidth exclamation mark
    case u'\uff0e':
    case u'\uff1f': // fullwidth question mark
    case u'\uff61': // halfwidth ideographic full stop
        return true;
    default:
        return false;
    }
}

} // namespace

QString ChooseLanguage(const TLocaleVariables &Variables, const QStringList &UiLanguages, const QStringList &Available)
{
    if (MessagesAreC(Variables))
        return SourceLanguage;
    for (const QString &Name : UiLanguages) {
        if (const std::optional<QString> Chosen = LanguageOf(Name, Available))
            return *Chosen;
    }
    return SourceLanguage;
}

QString MatchLanguage(const QString &Name, const QStringList &Available)
{
    return LanguageOf(Name, Available).value_or(QString());
}

QStringList AvailableLanguages()
{
    // The catalogues built in, as the build found them; listing the resources
    // would cost every start a walk of them.
    return QString::fromLatin1(VARNELLO_BUILT_IN_LANGUAGES).split(u',', Qt::SkipEmptyParts);
}

QString SystemLanguage()
{
    const TLocaleVariables Variables{
        qEnvironmentVariable("LC_ALL"), qEnvironmentVariable("LC_MESSAGES"), qEnvironmentVariable("LANG")};
    if (MessagesAreC(Variables))
        return SourceLanguage;
    const QStringList Available = AvailableLanguages();
    // Qt's list of the user's languages starts with the first of LANGUAGE, or
    // else with the locale of messages; where that name alone settles the
    // choice, the rest of the list cannot change it, and asking Qt for the
    // list (which builds the system locale) is work for nothing.
    const QString Language = qEnvironmentVariable("LANGUAGE");
    const QString First = Language.isEmpty() ? FirstLocaleVariable(Variables) : Language.section(u':', 0, 0);
    if (IsPlainLocaleName(First)) {
        if (const std::optional<QString> Chosen = LanguageOf(First, Available))
            return *Chosen;
    }
    return ChooseLanguage(Variables, QLocale::system().uiLanguages(), Available);
}

bool UseLanguage(const QString &Language)
{
    TCatalogues &Current = Catalogues();
    RemoveFromApplication();
    Current.Translators.clear();
    Current.Language = SourceLanguage;
    if (Language == SourceLanguage)
        return true;

    auto Own = std::make_unique<QTranslator>();
    if (!Own->load(CataloguePrefix + Language, CatalogueFolder))
        return false;
    Current.Translators.push_back(std::move(Own));
    // Qt's own texts (its message boxes' buttons, its error texts); where the
    // system lacks them they stay English, and the program's own still speak.
    auto Qt = std::make_unique<QTranslator>();
    if (Qt->load(QStringLiteral("qtbase_") + Language, QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        Current.Translators.push_back(std::move(Qt));
    Current.Language = Language;
    InstallIntoApplication();
    return true;
}

QString CurrentLanguage()
{
    return Catalogues().Language;
}

QString Translate(const char *Context, const char *SourceText, const char *Disambiguation)
{
    for (const auto &Translator : Catalogues().Translators) {
        const QString Text = Translator->translate(Context, SourceText, Disambiguation);
        if (!Text.isNull())
            return Text;
    }
    return QString::fromUtf8(SourceText);
}

QString WithFullStop(const QString &Message, const QString &Pattern, bool English)
{
    if (Message.isEmpty() || Message.back().unicode() <= u'.')
        return Message;
    if (English || !Pattern.contains(QLatin1String("%1")))
        return Message + QLatin1Char('.');
    if (IsSentenceEnd(Message.back().unicode()))
        return Message;
    return Pattern.arg(Message);
}

QString WithFullStop(const QString &Message)
{
    //: The full stop put after an error message that does not end in one;
    //: %1 is the message. Use your language's own mark, such as %1。
    const QString Pattern = Translate("ErrorDisplay", QT_TRANSLATE_NOOP("ErrorDisplay", "%1."));
    return WithFullStop(Message, Pattern, CurrentLanguage() == SourceLanguage);
}

} // namespace L10n
