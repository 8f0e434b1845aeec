#pragma once

#include <QByteArray>
#include <QString>

#include <exception>

// The root of the program's error classes and the ones every part may raise.
// Every failure travels as one of these until the application's error display
// shows its message; ClassName() lets a start-up failure name what went wrong.
// The message client's own failures (ESockError) live beside it, in SockErrors.h.
class Exception : public std::exception
{
public:
    explicit Exception(const QString &Message);
    // A failure and the system's reason for it (an errno value and its
    // description). Message() holds both in one line, "<Headline>
    // (<Code>:<Reason>)", as a terminal shows it; a box shows Headline as its
    // message and Reason beneath it.
    Exception(const QString &Headline, int Code, const QString &Reason);

    const QString &Message() const noexcept { return m_message; }
    // The failure without the system's reason: Message() when there is none.
    const QString &Headline() const noexcept { return m_headline; }
    // The system's reason; empty when none was given.
    const QString &Reason() const noexcept { return m_reason; }
    virtual const char *ClassName() const noexcept { return "Exception"; }
    const char *what() const noexcept override { return m_what.constData(); }

private:
    QString m_message;
    QString m_headline;
    QString m_reason;
    QByteArray m_what;
};

// A value outside the range its destination can hold ("Range check error").
class ERangeError : public Exception
{
public:
    using Exception::Exception;
    const char *ClassName() const noexcept override { return "ERangeError"; }
};

// A text that does not convert to the value asked for.
class EConvertError : public Exception
{
public:
    using Exception::Exception;
    const char *ClassName() const noexcept override { return "EConvertError"; }
};
