#include "CommandLine.h"

#include "Language.h"

#include <QCommandLineParser>

#include <algorithm>
#include <functional>

namespace {

// How Qt 6.4 takes one of its options: what follows it, and when it is Qt's.
enum class TTakes {
    Nothing,
    Next,      // the next argument, whatever it is; nothing when it is the last
    NextIfAny, // the next argument; when it is the last the option is not Qt's
};
enum class TWhen {
    Always,
    X11SoFar,  // while the platform named so far is X11's
    X11Plugin, // when the X11 plugin is the one started
};
struct TQtOption
{
    const char *Name; // without its leading "-"; "--" works as well
    TTakes Takes;
    TWhen When;
    bool Joined; // also written "-name=value"
};

// Qt's own wording of a command-line error, in the language spoken now: Qt
// words it before its catalogue can be installed, so in English.
QString QtParserText(const QString &English)
{
    static const char *const Patterns[] = {
        "Unknown option '%1'.", "Unknown options: %1.", "Missing value after '%1'.", "Unexpected value after '%1'."};
    for (const char *Pattern : Patterns) {
        const QString Source = QString::fromLatin1(Pattern);
        const qsizetype At = Source.indexOf(QLatin1String("%1"));
        const QString Before = Source.left(At);
        const QString After = Source.mid(At + 2);
        if (English.size() >= Before.size() + After.size() && English.startsWith(Before) && English.endsWith(After))
            return L10n::Translate("QCommandLineParser", Pattern)
                .arg(English.mid(Before.size(), English.size() - Before.size() - After.size()));
    }
    return English;
}

// The parts of Qt that take options, in the order they start.
const TQtOption CoreOptions[] = {
    {"qmljsdebugger", TTakes::NextIfAny, TWhen::Always, true},
};
const TQtOption PlatformOptions[] = {
    {"platformpluginpath", TTakes::Next, TWhen::Always, false},
    {"platform", TTakes::Next, TWhen::Always, false},
    {"platformtheme", TTakes::Next, TWhen::Always, false},
    {"qwindowgeometry", TTakes::Next, TWhen::Always, false},
    {"qwindowtitle", TTakes::Next, TWhen::Always, false},
    {"qwindowicon", TTakes::Next, TWhen::Always, false},
    {"geometry", TTakes::Next, TWhen::X11SoFar, false},
    {"title", TTakes::Next, TWhen::X11SoFar, false},
    {"icon", TTakes::Next, TWhen::X11SoFar, false},
};
const TQtOption X11PluginOptions[] = {
    {"display", TTakes::NextIfAny, TWhen::X11Plugin, false},
    {"name", TTakes::NextIfAny, TWhen::X11Plugin, false},
    {"visual", TTakes::NextIfAny, TWhen::X11Plugin, false},
    {"dograb", TTakes::Nothing, TWhen::X11Plugin, false},
    {"nograb", TTakes::Nothing, TWhen::X11Plugin, false},
};
const TQtOption GuiOptions[] = {
    {"plugin", TTakes::Next, TWhen::Always, false},
    {"reverse", TTakes::Nothing, TWhen::Always, false},
    {"testability", TTakes::Nothing, TWhen::Always, false},
    {"session", TTakes::NextIfAny, TWhen::Always, false},
    {"style", TTakes::NextIfAny, TWhen::Always, true},
};
const TQtOption WidgetOptions[] = {
    {"stylesheet", TTakes::NextIfAny, TWhen::Always, true},
    {"widgetcount", TTakes::Nothing, TWhen::Always, false},
    {"qdevel", TTakes::Nothing, TWhen::Always, false},
    {"qdebug", TTakes::Nothing, TWhen::Always, false},
};

struct TQtArguments
{
    QStringList Left;
    QString Platform;
    bool PlatformNamed = false;
    QString XDisplay;
    // The first of Qt's options that takes a value but was given none, as
    // written; empty when there is none.
    QString MissingValue;
};

template <size_t Count>
bool InTable(const QString &Argument, const TQtOption (&Options)[Count])
{
    return std::any_of(std::begin(Options), std::end(Options), [&](const TQtOption &Option) {
        return Option.Takes != TTakes::Nothing && Argument == QLatin1Char('-') + QLatin1String(Option.Name);
    });
}

// Whether Argument is one of Qt's options that take a value, written alone.
bool TakesAValue(QString Argument)
{
    if (Argument.startsWith(QLatin1String("--")))
        Argument.remove(0, 1);
    return InTable(Argument, CoreOptions) || InTable(Argument, PlatformOptions) || InTable(Argument, X11PluginOptions)
        || InTable(Argument, GuiOptions) || InTable(Argument, WidgetOptions);
}

bool IsX11(const QString &Platform)
{
    return Platform.startsWith(QLatin1String("xcb"));
}

// One part's pass: takes its options out of Arguments (the program's name
// first). Platform is the platform named so far, updated as "-platform" passes.
template <size_t Count>
void TakeOptions(QStringList &Arguments, const TQtOption (&Options)[Count], QString &Platform, bool X11Plugin,
    const std::function<void(const char *, const QString &)> &Taken, QString &MissingValue)
{
    QStringList Left{Arguments.value(0)};
    for (qsizetype Index = 1; Index < Arguments.size(); ++Index) {
        QString Argument = Arguments.at(Index);
        if (!Argument.startsWith(u'-')) {
            Left << Argument;
            continue;
        }
        if (Argument.startsWith(QLatin1String("--")))
            Argument.remove(0, 1);
        const TQtOption *Found = nullptr;
        QString Value;
        bool HasValue = false;
        for (const TQtOption &Option : Options) {
            const QString Name = QLatin1Char('-') + QLatin1String(Option.Name);
            if (Option.When == TWhen::X11SoFar && !IsX11(Platform))
                continue;
            if (Option.When == TWhen::X11Plugin && !X11Plugin)
                continue;
            if (Option.Joined && Argument.startsWith(Name + QLatin1Char('='))) {
                Found = &Option;
                Value = Argument.mid(Name.size() + 1);
                HasValue = true;
                break;
            }
            if (Argument != Name)
                continue;
            const bool Following = Index + 1 < Arguments.size();
            if (Option.Takes == TTakes::NextIfAny && !Following)
                continue;
            Found = &Option;
            if (Option.Takes != TTakes::Nothing && Following) {
                Value = Arguments.at(++Index);
                HasValue = true;
            }
            break;
        }
        if (!Found) {
            Left << Arguments.at(Index);
            continue;
        }
        // Qt takes it, with nothing for its value.
        if (Found->Takes != TTakes::Nothing && !HasValue && MissingValue.isEmpty())
            MissingValue = Arguments.at(Index);
        if (HasValue && qstrcmp(Found->Name, "platform") == 0)
            Platform = Value;
        if (HasValue)
            Taken(Found->Name, Value);
    }
    Arguments = Left;
}

TQtArguments SplitQtArguments(const QStringList &Arguments, const TPlatformEnvironment &Environment)
{
    TQtArguments Result;
    Result.Left = Arguments;
    // The platform Qt starts from: the environment's, else its default, which
    // is X11's except in a Wayland session.
    const QString &FromEnvironment = Environment.QtPlatform;
    QString Platform = FromEnvironment;
    if (Platform.isEmpty())
        Platform = Environment.SessionType == QLatin1String("wayland") ? QStringLiteral("wayland")
                                                                       : QStringLiteral("xcb");
    bool PlatformOption = false;
    QString Unused;
    const auto Ignore = [](const char *, const QString &) {};
    QString &Missing = Result.MissingValue;
    TakeOptions(Result.Left, CoreOptions, Unused, false, Ignore, Missing);
    TakeOptions(
        Result.Left, PlatformOptions, Platform, false,
        [&](const char *Name, const QString &) {
            if (qstrcmp(Name, "platform") == 0)
                PlatformOption = true;
        },
        Missing);
    Result.PlatformNamed = PlatformOption || !FromEnvironment.isEmpty();
    Result.Platform = Result.PlatformNamed ? Platform : QString();
    // Which plugin starts depends on what is installed: where Qt may fall back
    // to X11, its options count as Qt's.
    const QStringList Candidates = Result.Platform.split(u';');
    const bool X11Plugin = !Result.PlatformNamed || std::any_of(Candidates.cbegin(), Candidates.cend(), IsX11);
    TakeOptions(
        Result.Left, X11PluginOptions, Unused, X11Plugin,
        [&](const char *Name, const QString &Value) {
            if (qstrcmp(Name, "display") == 0)
                Result.XDisplay = Value;
        },
        Missing);
    TakeOptions(Result.Left, GuiOptions, Unused, false, Ignore, Missing);
    TakeOptions(Result.Left, WidgetOptions, Unused, false, Ignore, Missing);
    // An option that takes a value only when one follows, and is the last
    // argument, is not Qt's: the program would read it as letters bundled
    // together ("-visual" as -v, the version). Given last, it lacks its value
    // whatever the platform; after "--" it is the URL.
    if (Missing.isEmpty() && Result.Left.size() > 1 && !Result.Left.mid(1).contains(QLatin1String("--"))
        && TakesAValue(Result.Left.last()))
        Missing = Result.Left.last();
    return Result;
}

} // namespace

QStringList WithoutQtOptions(const QStringList &Arguments, const TPlatformEnvironment &Environment)
{
    return SplitQtArguments(Arguments, Environment).Left;
}

TCommandLine ParseCommandLine(const QStringList &Arguments, const TPlatformEnvironment &Environment)
{
    const TQtArguments Split = SplitQtArguments(Arguments, Environment);
    TCommandLine Line;
    Line.Platform = Split.Platform;
    Line.PlatformNamed = Split.PlatformNamed;
    Line.XDisplay = Split.XDisplay;

    QCommandLineParser Parser;
    Parser.addOptions({{{QStringLiteral("?"), QStringLiteral("h"), QStringLiteral("help")}, QString()},
        {{QStringLiteral("v"), QStringLiteral("version")}, QString()}});
    Parser.addPositionalArgument(QStringLiteral("URL"), QString());
    // An option left without its value is not read as anything else.
    QStringList Left = Split.Left;
    if (!Split.MissingValue.isEmpty() && Left.size() > 1 && Left.last() == Split.MissingValue)
        Left.removeLast();
    const bool Parsed = Parser.parse(Left);
    // Asked for, help and the version are given whatever else is wrong.
    if (Parser.isSet(QStringLiteral("help"))) {
        Line.Action = TCommandLine::TAction::Help;
        return Line;
    }
    if (Parser.isSet(QStringLiteral("version"))) {
        Line.Action = TCommandLine::TAction::Version;
        return Line;
    }
    if (!Split.MissingValue.isEmpty()) {
        Line.Action = TCommandLine::TAction::Usage;
        Line.Problem = L10n::Translate("QCommandLineParser", "Missing value after '%1'.").arg(Split.MissingValue);
        return Line;
    }
    if (!Parsed || Parser.positionalArguments().size() > 1) {
        Line.Action = TCommandLine::TAction::Usage;
        Line.Problem = Parsed
            ? L10n::Translate("CommandLine", QT_TRANSLATE_NOOP("CommandLine", "Only one URL is taken."))
            : QtParserText(Parser.errorText());
        return Line;
    }
    Line.Url = Parser.positionalArguments().value(0);
    return Line;
}

QString PlatformProblem(const TCommandLine &Line, const QString &XDisplay, const QString &WaylandDisplay)
{
    const QString X11Display = Line.XDisplay.isEmpty() ? XDisplay : Line.XDisplay;
    // Worded before the application object exists: the catalogues are asked directly.
    const QString Program = QStringLiteral("remote-varnello-client: ");
    //: %1 is the display's name, such as :0 or wayland-0.
    const QString Unreachable = Program
        + L10n::Translate("Startup", QT_TRANSLATE_NOOP("Startup", "the display %1 cannot be reached."));
    if (!Line.PlatformNamed) {
        if (X11Display.isEmpty() && WaylandDisplay.isEmpty())
            return Program
                + L10n::Translate("Startup",
                    QT_TRANSLATE_NOOP(
                        "Startup", "no display to open the window on: neither DISPLAY nor WAYLAND_DISPLAY is set."));
        return Unreachable.arg(X11Display.isEmpty() ? WaylandDisplay : X11Display);
    }
    const QString First = Line.Platform.section(u';', 0, 0);
    if (IsX11(First)) {
        if (X11Display.isEmpty())
            return Program
                + L10n::Translate(
                    "Startup", QT_TRANSLATE_NOOP("Startup", "no display to open the window on: DISPLAY is not set."));
        return Unreachable.arg(X11Display);
    }
    if (First.startsWith(QLatin1String("wayland"))) {
        if (WaylandDisplay.isEmpty())
            return Program
                + L10n::Translate("Startup",
                    QT_TRANSLATE_NOOP("Startup", "no display to open the window on: WAYLAND_DISPLAY is not set."));
        return Unreachable.arg(WaylandDisplay);
    }
    //: %1 is the name of a Qt platform plugin, such as xcb or wayland.
    return Program
        + L10n::Translate("Startup", QT_TRANSLATE_NOOP("Startup", "the platform \"%1\" cannot be started."))
              .arg(Line.Platform);
}
