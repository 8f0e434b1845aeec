#include "Language.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include <memory>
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
    QString Messages = Variables.LcAll;
    if (Messages.isEmpty())
        Messages = Variables.LcMessages;
    if (Messages.isEmpty())
        Messages = Variables.Lang;
    if (Messages.isEmpty() || IsCLocale(Messages))
        return SourceLanguage;
    for (const QString &Name : UiLanguages) {
        const QString Matched = MatchLanguage(Name, Available);
        if (!Matched.isEmpty())
            return Matched;
    }
    return SourceLanguage;
}

QString MatchLanguage(const QString &Name, const QStringList &Available)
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
    return QString();
}

QStringList AvailableLanguages()
{
    QStringList Result;
    const QStringList Files =
        QDir(CatalogueFolder).entryList({CataloguePrefix + QStringLiteral("*.qm")}, QDir::Files, QDir::Name);
    for (const QString &File : Files)
        Result << File.mid(CataloguePrefix.size()).chopped(3);
    return Result;
}

QString SystemLanguage()
{
    const TLocaleVariables Variables{
        qEnvironmentVariable("LC_ALL"), qEnvironmentVariable("LC_MESSAGES"), qEnvironmentVariable("LANG")};
    return ChooseLanguage(Variables, QLocale::system().uiLanguages(), AvailableLanguages());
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
