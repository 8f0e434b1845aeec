#include "OutputLines.h"

#include "TextSafety.h"

#include <QCoreApplication>

namespace SendCommand {

QByteArray Escape(QByteArrayView Bytes)
{
    return TextSafety::EscapeBytes(Bytes);
}

QString Printable(QByteArrayView Bytes)
{
    return QString::fromUtf8(Escape(Bytes));
}

QString FailureText(const QString &Message)
{
    if (Message.isEmpty())
        //: Written after a URL that failed without a message of its own.
        return QCoreApplication::translate("varnello-send", "Failed");
    if (Message.endsWith(QLatin1Char('.')))
        return Message.chopped(1);
    return Message;
}

QByteArray ReplyLine(QByteArrayView Reply)
{
    return Escape(Reply) + '\n';
}

QByteArray FailureLine(QByteArrayView Url, bool Cut, const QString &Message)
{
    return Escape(Url) + (Cut ? "..." : "") + ": " + Escape(FailureText(Message).toUtf8()) + '\n';
}

QByteArray ErrorLine(const QString &Message)
{
    return "varnello-send: " + Escape(Message.toUtf8()) + '\n';
}

} // namespace SendCommand
