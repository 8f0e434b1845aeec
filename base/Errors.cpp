#include "Errors.h"

Exception::Exception(const QString &Message)
    : m_message(Message)
    , m_what(Message.toUtf8())
{
}
