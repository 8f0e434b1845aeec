#pragma once

#include <QString>

#include <exception>

class QWidget;

// The text the error display shows for an error's message: "." is appended when
// the message is not empty and its last character comes after "." in the
// character table (so "failed" gets one, "failed." and "(x)" do not). Another
// language puts its own mark, and none after its own sentence-final
// punctuation (L10n::WithFullStop).
QString ErrorDisplayText(const QString &Message);

// A modal box with the application title, an error icon, one "OK" button and
// the message (plain text, never markup); the system's reason for the failure,
// when given, beneath it.
void ShowErrorMessage(const QString &Message, const QString &Reason = QString());
// A modal box with the application title, no icon and one "OK" button.
void ShowInformation(const QString &Message);
// The box for a failure that stops the program before its window exists:
// titled "Application Error", naming the error's class and its message.
void ShowStartupError(const QString &ClassName, const QString &Message);
// Shows whatever error is being handled; call it only inside a catch block.
void ShowCurrentError();
// The message of whatever error is being handled, the system's reason
// included; call it only inside a catch block.
QString CurrentErrorMessage();

// The one place where the window's handlers are called from the event loop: an
// error a handler raises ends there and is shown by the error display, so that
// no exception ever unwinds through Qt's event dispatch.
template <typename THandler>
void RunHandler(THandler &&Handler) noexcept
{
    try {
        Handler();
    } catch (...) {
        ShowCurrentError();
    }
}
