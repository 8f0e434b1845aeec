#include "Startup.h"

#include "AppInfo.h"
#include "ErrorDisplay.h"
#include "Errors.h"
#include "Language.h"
#include "RefusalBox.h"
#include "SingleInstance.h"
#include "TextSafety.h"
#include "UMain_Form.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QIcon>
#include <QUrl>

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

void PrintVersion()
{
    std::printf("remote-varnello-client %s\n", VARNELLO_VERSION);
}

// A line for the terminal with text from outside in it (an argument, a path,
// a variable), shown as the reply line shows a reply.
QByteArray TerminalLine(const QString &Line)
{
    return TextSafety::OneVisibleLine(Line).toLocal8Bit() + '\n';
}

void PrintError(const QString &Line)
{
    const QByteArray Bytes = TerminalLine(Line);
    std::fwrite(Bytes.constData(), 1, size_t(Bytes.size()), stderr);
    std::fflush(stderr);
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

// Where the platform looks for a later launch's token when the window it
// handed over to asks to come to the front.
void PassActivationToken(const QByteArray &Token)
{
    if (!Token.isEmpty())
        qputenv("XDG_ACTIVATION_TOKEN", Token);
}

} // namespace

TCommandLine ReadCommandLine(const QStringList &Arguments)
{
    TCommandLine Line = ParseCommandLine(
        Arguments, {qEnvironmentVariable("QT_QPA_PLATFORM"), qEnvironmentVariable("XDG_SESSION_TYPE")});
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
    Watch.Problem = PlatformProblem(Line, qEnvironmentVariable("DISPLAY"), qEnvironmentVariable("WAYLAND_DISPLAY"));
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

int RunProgram(QApplication &Application, const TCommandLine &Line, const StartupNotification::TLaunchIds &Launch)
{
    const QString &Url = Line.Url;
    TSingleInstance Instance;
    QString Error;
    // The launch's token, so that the window a URL is handed to may come to
    // the front although another program has the focus.
    const bool X11 = QGuiApplication::platformName() == QLatin1String("xcb");
    // Said once, whichever way this launch goes on.
    if (X11 && !StartupNotification::IdIsText(Launch.StartupId))
        //: DESKTOP_STARTUP_ID is the name of an environment variable, left as it is.
        PrintError(QStringLiteral("remote-varnello-client: ")
            + QCoreApplication::translate("Startup",
                "DESKTOP_STARTUP_ID is not UTF-8 text, so the desktop cannot be told that this launch has "
                "finished starting; it may show the launch as busy until it gives up."));
    const QByteArray Token = StartupNotification::TokenToHandOver(Launch, X11);
    switch (Instance.Start(Url, Token, Error)) {
    case TSingleInstance::TRole::HandedOver:
        // No window of this launch's will show, which is what ends its
        // startup sequence otherwise.
        StartupNotification::EndStartup(Launch.StartupId, Line.XDisplay);
        return ExitOk;
    case TSingleInstance::TRole::Failed:
        PrintError(QStringLiteral("remote-varnello-client: %1").arg(Error));
        StartupNotification::EndStartup(Launch.StartupId, Line.XDisplay);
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
        QObject::connect(&Instance, &TSingleInstance::Activating, &Form, [&Form](const QByteArray &HandedToken) {
            StartupNotification::ApplyToWindow(Form.windowHandle(), HandedToken);
        });
        TakeLaunches(Instance, Form, Url);
    });
}

void TakeLaunches(TSingleInstance &Instance, TMain_Form &Form, const QString &Url)
{
    auto *Refusals = new TRefusalBox(&Form);
    QObject::connect(&Instance, &TSingleInstance::UrlReceived, &Form,
        [&Form, Refusals](const QString &Handed, const QByteArray &HandedToken) {
            PassActivationToken(HandedToken);
            Refusals->Take([&] { Form.TakeHandover(Handed); });
        });
    if (!Url.isEmpty())
        Refusals->Take([&] { Form.TakeUrl(Url); });
    // What later launches handed over meanwhile comes after this launch's URL.
    Instance.Deliver();
}

int RunApplication(QApplication &Application, const TFormFactory &MakeForm, const TFormReady &Ready)
{
    Application.setApplicationName(ApplicationTitle);
    Application.setApplicationDisplayName(ApplicationTitle);
    // Lets the desktop match the window to its menu entry and icon.
    Application.setDesktopFileName(QStringLiteral(VARNELLO_APP_ID));
    // X11 panels and task switchers draw the icon a window carries itself;
    // built in, it needs neither the icon theme nor Qt's SVG support.
    QIcon Icon;
    const QDir Icons(QStringLiteral(":/varnello/icons"));
    for (const QString &Name : Icons.entryList(QDir::Files))
        Icon.addFile(Icons.filePath(Name));
    Application.setWindowIcon(Icon);

    std::unique_ptr<TMain_Form> Form;
    try {
        Form = MakeForm ? MakeForm() : std::make_unique<TMain_Form>();
    } catch (const Exception &Error) {
        ShowStartupError(QString::fromLatin1(Error.ClassName()), Error.Message());
        return ExitFailed;
    } catch (const std::exception &Error) {
        ShowStartupError(QStringLiteral("Exception"), QString::fromLocal8Bit(Error.what()));
        return ExitFailed;
    }
    Form->show();
    if (Ready)
        Ready(*Form);
    return Application.exec();
}
