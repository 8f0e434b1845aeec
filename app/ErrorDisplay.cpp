#include "ErrorDisplay.h"

#include "AppInfo.h"
#include "Errors.h"
#include "Language.h"

#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QScopeGuard>

namespace {

void ShowBox(QMessageBox::Icon Icon, const QString &Title, const QString &Text, const QString &Detail = QString())
{
    QMessageBox Box(Icon, Title, Text, QMessageBox::Ok, QApplication::activeWindow());
    // Messages carry text from outside (replies, host names): never render it.
    Box.setTextFormat(Qt::PlainText);
    if (!Detail.isEmpty()) {
        Box.setInformativeText(Detail);
        // Its label guesses the format of what it shows: told to take it as it is.
        if (auto *Label = Box.findChild<QLabel *>(QStringLiteral("qt_msgbox_informativelabel")))
            Label->setTextFormat(Qt::PlainText);
    }
    Box.exec();
}

} // namespace

QString ErrorDisplayText(const QString &Message)
{
    return L10n::WithFullStop(Message);
}

void ShowErrorMessage(const QString &Message, const QString &Reason)
{
    ShowBox(QMessageBox::Critical, ApplicationTitle, ErrorDisplayText(Message), Reason);
}

void ShowInformation(const QString &Message)
{
    ShowBox(QMessageBox::NoIcon, ApplicationTitle, Message);
}

void ShowStartupError(const QString &ClassName, const QString &Message)
{
    // Under X11 Qt appends the application's display name to every window title
    // that does not already end in it, which would make this one "Application
    // Error — Remote Varnello Client". An empty display name ends every title.
    const QString DisplayName = QGuiApplication::applicationDisplayName();
    QGuiApplication::setApplicationDisplayName(QString());
    const auto Restore = qScopeGuard([&] { QGuiApplication::setApplicationDisplayName(DisplayName); });
    //: The caption of the box for a failure that stops the program before its window opens.
    ShowBox(QMessageBox::Critical, QCoreApplication::translate("ErrorDisplay", "Application Error"),
        //: %1 is the error's class, such as ESockError, left as it is; %2 its message.
        QCoreApplication::translate("ErrorDisplay", "%1: %2").arg(ClassName, ErrorDisplayText(Message)));
}

QString CurrentErrorMessage()
{
    try {
        throw;
    } catch (const Exception &Error) {
        return Error.Message();
    } catch (const std::exception &Error) {
        return QString::fromLocal8Bit(Error.what());
    } catch (...) {
        return QCoreApplication::translate("ErrorDisplay", "Unknown error");
    }
}

void ShowCurrentError()
{
    try {
        throw;
    } catch (const Exception &Error) {
        ShowErrorMessage(Error.Headline(), Error.Reason());
    } catch (const std::exception &Error) {
        ShowErrorMessage(QString::fromLocal8Bit(Error.what()));
    } catch (...) {
        ShowErrorMessage(QCoreApplication::translate("ErrorDisplay", "Unknown error"));
    }
}
