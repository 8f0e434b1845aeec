#pragma once

#include <QByteArray>
#include <QDeadlineTimer>
#include <QString>

// Reading the password from a descriptor or a named file. Each raises
// EUsageError when it cannot be read, or when what was read is no password a
// frame can carry (see PasswordFromContent).
namespace SendCommand {

// The password in the content of Fd to its end, read before Deadline. Read
// bounded: a password that no frame can carry is refused before it fills
// memory. Where names the source in messages.
QString ReadPassword(int Fd, const QString &Where, QDeadlineTimer Deadline = QDeadlineTimer::Forever);

// The password in the file at Path, within TimeOut ms (0: no limit); a FIFO
// with no writer yet is waited for as long. When standard input holds the
// URLs the file must not be standard input under another name (/dev/stdin,
// /proc/self/fd/0, the file it was redirected from): it would take every URL
// for the password and leave none to send.
QString ReadPasswordFile(const QByteArray &Path, bool InputHoldsUrls, int TimeOut);

} // namespace SendCommand
