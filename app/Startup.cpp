#include "Startup.h"

#include "AppInfo.h"
#include "ErrorDisplay.h"
#include "Errors.h"
#include "SingleInstance.h"
#include "UMain_Form.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QFileInfo>
#include <QUrl>

#include <cstdio>
#include <cstring>

namespace {

const char *const Usage = "Usage: remote-varnello-client [options] [URL]\n"
                          "Opens the window that hands URLs to a remote download service.\n"
                          "With a URL, the window opens with it in its field, ready to send;\n"
                          "a window already open for this display takes it instead.\n"
                          "\n"
                          "Options:\n"
                          "  -h, --help     Show this help and exit.\n"
                          "  -v, --version  Show the version and exit.\n"
                          "\n"
                          "Qt's own options (-platform, -style, ...) work as in every Qt program.\n";

void PrintVersion()
{
    std::printf("remote-varnello-client %s\n", VARNELLO_VERSION);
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

// Brings the window to the user: raised, no longer minimised, and activated
// with the token where the platform takes one; otherwise it asks for attention.
void Activate(TMain_Form &Form, const QByteArray &Token)
{
    if (!Token.isEmpty())
        qputenv("XDG_ACTIVATION_TOKEN", Token);
    Form.setWindowState(Form.windowState() & ~Qt::WindowMinimized);
    Form.show();
    Form.raise();
    Form.activateWindow();
    // Does nothing once the window is active.
    QApplication::alert(&Form);
}

} // namespace

bool AnswerWithoutDisplay(int argc, char *argv[], int &ExitCode)
{
    for (int Index = 1; Index < argc; ++Index) {
        const char *Argument = argv[Index];
        if (std::strcmp(Argument, "--") == 0)
            break;
        if (std::strcmp(Argument, "--help") == 0 || std::strcmp(Argument, "-h") == 0
            || std::strcmp(Argument, "-?") == 0) {
            std::fputs(Usage, stdout);
            ExitCode = ExitOk;
            return true;
        }
        if (std::strcmp(Argument, "--version") == 0 || std::strcmp(Argument, "-v") == 0) {
            PrintVersion();
            ExitCode = ExitOk;
            return true;
        }
    }
    return false;
}

int RunProgram(QApplication &Application)
{
    QCommandLineParser Parser;
    Parser.addOptions({{{QStringLiteral("h"), QStringLiteral("help")}, QString()},
                       {{QStringLiteral("v"), QStringLiteral("version")}, QString()}});
    Parser.addPositionalArgument(QStringLiteral("URL"), QString());
    // parse() rather than process(), which ends the program with 1 on a bad option.
    if (!Parser.parse(Application.arguments()) || Parser.positionalArguments().size() > 1) {
        const QString Problem = Parser.errorText().isEmpty() ? QStringLiteral("Only one URL is taken.") : Parser.errorText();
        std::fprintf(stderr, "remote-varnello-client: %s\n%s", qPrintable(Problem), Usage);
        return ExitUsage;
    }
    // Only in a bundle such as "-hv" do these get this far.
    if (Parser.isSet(QStringLiteral("help"))) {
        std::fputs(Usage, stdout);
        return ExitOk;
    }
    if (Parser.isSet(QStringLiteral("version"))) {
        PrintVersion();
        return ExitOk;
    }
    QString Url = Parser.positionalArguments().value(0);
    // A relative path means something only here: the window gets it whole, to
    // refuse it by name.
    if (!Url.isEmpty() && QUrl(Url).scheme().isEmpty() && QFileInfo::exists(Url))
        Url = QFileInfo(Url).absoluteFilePath();

    TSingleInstance Instance;
    QString Error;
    const QByteArray Token = ActivationToken();
    switch (Instance.Start(Url, Token, Error)) {
    case TSingleInstance::TRole::HandedOver:
        return ExitOk;
    case TSingleInstance::TRole::Failed:
        std::fprintf(stderr, "remote-varnello-client: %s\n", qPrintable(Error));
        return ExitFailed;
    case TSingleInstance::TRole::Primary:
    case TSingleInstance::TRole::Standalone:
        break;
    }

    return RunApplication(Application, {}, [&](TMain_Form &Form) {
        QObject::connect(&Instance, &TSingleInstance::UrlReceived, &Form,
                         [&Form](const QString &Handed, const QByteArray &HandedToken) {
                             Activate(Form, HandedToken);
                             if (!Handed.isEmpty())
                                 RunHandler([&] { Form.TakeUrl(Handed); });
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
