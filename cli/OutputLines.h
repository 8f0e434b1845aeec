#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

// The lines varnello-send writes, each whole with its LF, so that a URL, a
// reply or a message from outside can neither break them nor act on the
// terminal.
namespace SendCommand {

// Bytes made safe for one line of output (StandardStreams::Escape).
QByteArray Escape(QByteArrayView Bytes);

// What was given as text for a message that quotes it, every byte kept
// (ByteText.h): the line that writes the message escapes it, once.
QString Printable(QByteArrayView Bytes);

// The message as the window's error display words it, without its final ".".
QString FailureText(const QString &Message);

// Standard output's line for a URL that was answered.
QByteArray ReplyLine(QByteArrayView Reply);

// Standard error's line for a URL that failed; Cut marks a URL of which only
// the start was read, shown with "..." after it.
QByteArray FailureLine(QByteArrayView Url, bool Cut, const QString &Message);

// Standard error's line for what ends the run.
QByteArray ErrorLine(const QString &Message);

} // namespace SendCommand
