/*
 * Builds the error values: a plain message, or a headline and a system code and reason joined into
 * one message line.
 */
#include "Errors.h"

Exception::Exception(const QString &Message)
    : m_message(Message)
    , m_headline(Message)
    , m_what(Message.toUtf8())
{
}

Exception::Exception(const QString &Headline, int Code, const QString &Reason)
    : Exception(QStringLiteral("%1 (%2:%3)").arg(Headline, QString::number(Code), Reason))
{
    // The delegated constructor set the headline to the joined line, so the parts are restored
    // here.
    m_headline = Headline;
    m_reason = Reason;
}
