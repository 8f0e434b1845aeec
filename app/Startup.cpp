#include "Startup.h"

#include "AppInfo.h"
#include "ErrorDisplay.h"
#include "Errors.h"
#include "Language.h"
#include "SingleInstance.h"
#include "TextSafety.h"
#include "UMain_Form.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QFileInfo>
#include <QUrl>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <utility>

namespace {

// Printed before the application object exists: the catalogues are asked directly.
QByteArray Usage()
{
    //: The help of --help, also printed after a usage error. Keep each line
    //: within 80 columns; the program's name, the options (-?, -h, --help, -v,
    //: --version, -platform, -style) and URL are typed as they are.
    return L10n::Translate("CommandLine",
                           QT_TRANSLATE_NOOP("CommandLine",
                                             "Usage: remote-varnello-client [options] [URL]\n"
                                             "Opens the window that hands URLs to a remote download service.\n"
                                             "With a URL, the window opens with it in its field, ready to send;\n"
                                             "a window already open for this display takes it instead.\n"
                                             "\n"
                                             "Options:\n"
                                             "  -?, -h, --help  Show this help and exit.\n"
                                             "  -v, --version   Show the version and exit.\n"
                                             "\n"
                                             "Qt's own options (-platform, -style, ...) work as in every Qt program.\n"))
        .toLocal8Bit();
}

// Qt's own wording of a command-line error, in the language spoken now: Qt
// words it before its catalogue can be installed, so it is English here.
QString QtParserText(const QString &English)
{
    static const char *const Patterns[] = {"Unknown option '%1'.", "Unknown options: %1.", "Missing value after '%1'.",
                                           "Unexpected value after '%1'."};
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

void PrintVersion()
{
    std::printf("remote-varnello-client %s\n", VARNELLO_VERSION);
}

// A line for the terminal with text from outside in it (an argument, a path,
// a variable): control characters show as their pictures, and what would
// reorder the line or hide part of it as the replacement character.
QByteArray TerminalLine(const QString &Line)
{
    QString Shown = Line;
    for (QChar &Char : Shown) {
        const char16_t Code = Char.unicode();
        if (Code < 0x20)
            Char = QChar(char16_t(0x2400 + Code));
        else if (Code == 0x7f)
            Char = QChar(char16_t(0x2421));
        else if (TextSafety::IsHiddenControl(Code))
            Char = QChar(QChar::ReplacementCharacter);
    }
    return Shown.toLocal8Bit() + '\n';
}

void PrintError(const QString &Line)
{
    const QByteArray Bytes = TerminalLine(Line);
    std::fwrite(Bytes.constData(), 1, size_t(Bytes.size()), stderr);
    std::fflush(stderr);
}

// How Qt 6.4 takes one of its options: what follows it, and when it is Qt's.
enum class TTakes {
    Nothing,
    Next,          // the next argument, whatever it is; nothing when it is the last
    NextIfAny,     // the next argument; when it is the last the option is not Qt's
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
};

bool IsX11(const QString &Platform)
{
    return Platform.startsWith(QLatin1String("xcb"));
}

// One part's pass: takes its options out of Arguments (the program's name
// first). Platform is the platform named so far, updated as "-platform" passes.
template <size_t Count>
void TakeOptions(QStringList &Arguments, const TQtOption (&Options)[Count], QString &Platform, bool X11Plugin,
                 const std::function<void(const char *, const QString &)> &Taken)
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
        if (HasValue && qstrcmp(Found->Name, "platform") == 0)
            Platform = Value;
        if (HasValue)
            Taken(Found->Name, Value);
    }
    Arguments = Left;
}

TQtArguments SplitQtArguments(const QStringList &Arguments)
{
    TQtArguments Result;
    Result.Left = Arguments;
    // The platform Qt starts from: the environment's, else its default, which
    // is X11's except in a Wayland session.
    const QString FromEnvironment = qEnvironmentVariable("QT_QPA_PLATFORM");
    QString Platform = FromEnvironment;
    if (Platform.isEmpty())
        Platform = qEnvironmentVariable("XDG_SESSION_TYPE") == QLatin1String("wayland") ? QStringLiteral("wayland")
                                                                                      : QStringLiteral("xcb");
    bool PlatformOption = false;
    QString Unused;
    const auto Ignore = [](const char *, const QString &) {};
    TakeOptions(Result.Left, CoreOptions, Unused, false, Ignore);
    TakeOptions(Result.Left, PlatformOptions, Platform, false, [&](const char *Name, const QString &) {
        if (qstrcmp(Name, "platform") == 0)
            PlatformOption = true;
    });
    Result.PlatformNamed = PlatformOption || !FromEnvironment.isEmpty();
    Result.Platform = Result.PlatformNamed ? Platform : QString();
    // Which plugin starts depends on what is installed: where Qt may fall back
    // to X11, its options count as Qt's.
    const QStringList Candidates = Result.Platform.split(u';');
    const bool X11Plugin = !Result.PlatformNamed || std::any_of(Candidates.cbegin(), Candidates.cend(), IsX11);
    TakeOptions(Result.Left, X11PluginOptions, Unused, X11Plugin, [&](const char *Name, const QString &Value) {
        if (qstrcmp(Name, "display") == 0)
            Result.XDisplay = Value;
    });
    TakeOptions(Result.Left, GuiOptions, Unused, false, Ignore);
    TakeOptions(Result.Left, WidgetOptions, Unused, false, Ignore);
    return Result;
}

// What keeps Qt from opening its platform, as one line.
QString PlatformProblem(const TCommandLine &Line)
{
    const QString X11Display = Line.XDisplay.isEmpty() ? qEnvironmentVariable("DISPLAY") : Line.XDisplay;
    const QString WaylandDisplay = qEnvironmentVariable("WAYLAND_DISPLAY");
    const QString Program = QStringLiteral("remote-varnello-client: ");
    //: %1 is the display's name, such as :0 or wayland-0.
    const QString Unreachable = Program + L10n::Translate("Startup", QT_TRANSLATE_NOOP("Startup", "the display %1 cannot be reached."));
    if (!Line.PlatformNamed) {
        if (X11Display.isEmpty() && WaylandDisplay.isEmpty())
            return Program + L10n::Translate("Startup", QT_TRANSLATE_NOOP("Startup", "no display to open the window on: neither DISPLAY nor WAYLAND_DISPLAY is set."));
        return Unreachable.arg(X11Display.isEmpty() ? WaylandDisplay : X11Display);
    }
    const QString First = Line.Platform.section(u';', 0, 0);
    if (IsX11(First)) {
        if (X11Display.isEmpty())
            return Program + L10n::Translate("Startup", QT_TRANSLATE_NOOP("Startup", "no display to open the window on: DISPLAY is not set."));
        return Unreachable.arg(X11Display);
    }
    if (First.startsWith(QLatin1String("wayland"))) {
        if (WaylandDisplay.isEmpty())
            return Program + L10n::Translate("Startup", QT_TRANSLATE_NOOP("Startup", "no display to open the window on: WAYLAND_DISPLAY is not set."));
        return Unreachable.arg(WaylandDisplay);
    }
    //: %1 is the name of a Qt platform plugin, such as xcb or wayland.
    return Program + L10n::Translate("Startup", QT_TRANSLATE_NOOP("Startup", "the platform \"%1\" cannot be started.")).arg(Line.Platform);
}

// While the application object is created: Qt's messages are held back, to be
// passed on once it exists; its fatal one, that no platform could be opened,
// ends the program with PlatformProblem's line instead of an abort.
struct THeldMessage
{
    QtMsgType Type;
    QByteArray File;
    int Line;
    QByteArray Function;
    QByteArray Category;
    QString Text;
};
// Lives as long as the program: a thread Qt started may still be in the
// handler when it is put back.
struct TPlatformWatch
{
    std::mutex Lock;
    QList<THeldMessage> Held;
    QString Problem;
} Watch;

void HoldMessage(QtMsgType Type, const QMessageLogContext &Context, const QString &Text)
{
    if (Type == QtFatalMsg) {
        // A message handler that returns from a fatal message is followed by
        // an abort: the program ends here.
        PrintError(Watch.Problem);
        std::_Exit(ExitFailed);
    }
    const std::lock_guard<std::mutex> Guard(Watch.Lock);
    Watch.Held.append({Type, QByteArray(Context.file), Context.line, QByteArray(Context.function),
                       QByteArray(Context.category), Text});
}

// The launch's activation token, so that the window a URL is handed to may
// come to the front although another program has the focus.
QByteArray ActivationToken()
{
    QByteArray Token = qgetenv("XDG_ACTIVATION_TOKEN");
    if (Token.isEmpty())
        Token = qgetenv("DESKTOP_STARTUP_ID");
    return Token;
}

// Where the platform looks for a later launch's token when the window it
// handed over to asks to come to the front.
void PassActivationToken(const QByteArray &Token)
{
    if (!Token.isEmpty())
        qputenv("XDG_ACTIVATION_TOKEN", Token);
}

} // namespace

QStringList WithoutQtOptions(const QStringList &Arguments)
{
    return SplitQtArguments(Arguments).Left;
}

TCommandLine ReadCommandLine(const QStringList &Arguments)
{
    const TQtArguments Split = SplitQtArguments(Arguments);
    TCommandLine Line;
    Line.Platform = Split.Platform;
    Line.PlatformNamed = Split.PlatformNamed;
    Line.XDisplay = Split.XDisplay;

    QCommandLineParser Parser;
    Parser.addOptions({{{QStringLiteral("?"), QStringLiteral("h"), QStringLiteral("help")}, QString()},
                       {{QStringLiteral("v"), QStringLiteral("version")}, QString()}});
    Parser.addPositionalArgument(QStringLiteral("URL"), QString());
    const bool Parsed = Parser.parse(Split.Left);
    // Asked for, help and the version are given whatever else is wrong.
    if (Parser.isSet(QStringLiteral("help"))) {
        Line.Action = TCommandLine::TAction::Help;
        return Line;
    }
    if (Parser.isSet(QStringLiteral("version"))) {
        Line.Action = TCommandLine::TAction::Version;
        return Line;
    }
    if (!Parsed || Parser.positionalArguments().size() > 1) {
        Line.Action = TCommandLine::TAction::Usage;
        Line.Problem = Parsed ? L10n::Translate("CommandLine", QT_TRANSLATE_NOOP("CommandLine", "Only one URL is taken."))
                              : QtParserText(Parser.errorText());
        return Line;
    }
    Line.Url = Parser.positionalArguments().value(0);
    // A relative path means something only here: the window gets it whole, to
    // refuse it by name.
    if (!Line.Url.isEmpty() && QUrl(Line.Url).scheme().isEmpty() && QFileInfo::exists(Line.Url))
        Line.Url = QFileInfo(Line.Url).absoluteFilePath();
    return Line;
}

int AnswerWithoutWindow(const TCommandLine &Line)
{
    switch (Line.Action) {
    case TCommandLine::TAction::Help:
        std::fputs(Usage().constData(), stdout);
        return ExitOk;
    case TCommandLine::TAction::Version:
        PrintVersion();
        return ExitOk;
    case TCommandLine::TAction::Usage:
        PrintError(QStringLiteral("remote-varnello-client: %1").arg(Line.Problem));
        std::fputs(Usage().constData(), stderr);
        return ExitUsage;
    case TCommandLine::TAction::Run:
        break;
    }
    return ExitOk;
}

std::unique_ptr<QApplication> StartApplication(int &argc, char *argv[], const TCommandLine &Line)
{
    // Still the only thread: the environment may change.
    const QString Runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (!Runtime.isEmpty() && QDir::isRelativePath(Runtime))
        qunsetenv("XDG_RUNTIME_DIR");
    Watch.Problem = PlatformProblem(Line);
    const QtMessageHandler Previous = qInstallMessageHandler(HoldMessage);
    auto Application = std::make_unique<QApplication>(argc, argv);
    qInstallMessageHandler(Previous);
    QList<THeldMessage> Held;
    {
        const std::lock_guard<std::mutex> Guard(Watch.Lock);
        Held = std::exchange(Watch.Held, {});
    }
    for (const THeldMessage &Message : std::as_const(Held)) {
        const QMessageLogContext Context(Message.File.isNull() ? nullptr : Message.File.constData(), Message.Line,
                                         Message.Function.isNull() ? nullptr : Message.Function.constData(),
                                         Message.Category.isNull() ? nullptr : Message.Category.constData());
        if (Previous)
            Previous(Message.Type, Context, Message.Text);
    }
    return Application;
}

int RunProgram(QApplication &Application, const TCommandLine &Line)
{
    const QString &Url = Line.Url;
    TSingleInstance Instance;
    QString Error;
    const QByteArray Token = ActivationToken();
    switch (Instance.Start(Url, Token, Error)) {
    case TSingleInstance::TRole::HandedOver:
        return ExitOk;
    case TSingleInstance::TRole::Failed:
        PrintError(QStringLiteral("remote-varnello-client: %1").arg(Error));
        return ExitFailed;
    case TSingleInstance::TRole::Standalone:
        //: %1 says why the window cannot offer the channel a later launch would use.
        PrintError(QStringLiteral("remote-varnello-client: ")
                   + QCoreApplication::translate("Startup", "later launches open windows of their own: %1").arg(Error));
        break;
    case TSingleInstance::TRole::Primary:
        break;
    }

    return RunApplication(Application, {}, [&](TMain_Form &Form) {
        QObject::connect(&Instance, &TSingleInstance::UrlReceived, &Form,
                         [&Form](const QString &Handed, const QByteArray &HandedToken) {
                             PassActivationToken(HandedToken);
                             RunHandler([&] { Form.TakeHandover(Handed); });
                         });
        if (!Url.isEmpty())
            RunHandler([&] { Form.TakeUrl(Url); });
        // What later launches handed over meanwhile comes after this launch's URL.
        Instance.Deliver();
    });
}

int RunApplication(QApplication &Application, const TFormFactory &MakeForm, const TFormReady &Ready)
{
    Application.setApplicationName(ApplicationTitle);
    Application.setApplicationDisplayName(ApplicationTitle);
    // Lets the desktop match the window to its menu entry and icon.
    Application.setDesktopFileName(QStringLiteral(VARNELLO_APP_ID));

    std::unique_ptr<TMain_Form> Form;
    try {
        Form = MakeForm ? MakeForm() : std::make_unique<TMain_Form>();
    } catch (const Exception &Error) {
        ShowStartupError(QString::fromLatin1(Error.ClassName()), Error.Message());
        return 1;
    } catch (const std::exception &Error) {
        ShowStartupError(QStringLiteral("Exception"), QString::fromLocal8Bit(Error.what()));
        return 1;
    }
    Form->show();
    if (Ready)
        Ready(*Form);
    return Application.exec();
}
