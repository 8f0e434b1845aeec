#include "Startup.h"

#include "ErrorDisplay.h"
#include "Errors.h"
#include "SockTransport.h"
#include "UMain_Form.h"

#include <QApplication>

int RunApplication(QApplication &Application, const TFormFactory &MakeForm)
{
    Application.setApplicationName(ApplicationTitle);
    Application.setApplicationDisplayName(ApplicationTitle);
    // Lets the desktop match the window to its menu entry and icon.
    Application.setDesktopFileName(QStringLiteral("remote-varnello-client"));
    // A handler the socket layer fires on its own, outside any send, reports here.
    TSockTransport::SetUncaughtErrorHandler([](std::exception_ptr Error) {
        try {
            std::rethrow_exception(Error);
        } catch (...) {
            ShowCurrentError();
        }
    });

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
    return Application.exec();
}
