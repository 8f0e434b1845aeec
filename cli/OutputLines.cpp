/*
 * Builds each line the command writes, escaped and ended with its LF, on top of the shared
 * escaping and byte-to-text conversion.
 */
#include "OutputLines.h"

#include "ByteText.h"
#include "StandardStreams.h"

#include <QCoreApplication>

namespace SendCommand {

QByteArray Escape(QByteArrayView Bytes)
{
    return StandardStreams::Escape(Bytes);
}

QString Printable(QByteArrayView Bytes)
{
    return ByteText::FromBytes(Bytes);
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
    // With an empty Message and a cut URL "ab", this gives "ab...: Failed" and an LF; the message
    // is escaped after FailureText drops its final period.
    return Escape(Url) + (Cut ? "..." : "") + ": " + StandardStreams::Escape(FailureText(Message)) + '\n';
}

QByteArray ErrorLine(const QString &Message)
{
    return "varnello-send: " + StandardStreams::Escape(Message) + '\n';
}

} // namespace SendCommand
