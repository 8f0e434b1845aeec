#include "PasswordInput.h"

#include "OutputLines.h"
#include "SendOptions.h"
#include "StandardStreams.h"

#include <QCoreApplication>
#include <cerrno>

#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

namespace SendCommand {

QString ReadPassword(int Fd, const QString &Where, QDeadlineTimer Deadline)
{
    QByteArray Bytes;
    char Buffer[8192];
    for (;;) {
        // Asked first even for a file that is never waited for: a FIFO opened
        // without blocking reads as ended until its writer has come.
        pollfd Input{Fd, POLLIN, 0};
        const int Ready = ::poll(&Input, 1, Deadline.isForever() ? -1 : int(Deadline.remainingTime()));
        if (Ready == 0)
            //: %1 is the password file's path or "standard input".
            throw EUsageError(
                QCoreApplication::translate("varnello-send", "cannot read the password from %1: timed out").arg(Where));
        if (Ready < 0 && errno != EINTR)
            //: %1 is the password file's path or "standard input", %2 the system's reason.
            throw EUsageError(QCoreApplication::translate("varnello-send", "cannot read the password from %1: %2")
                                  .arg(Where, StandardStreams::ErrorText(errno)));
        if (Ready < 0)
            continue;
        const ssize_t Got = ::read(Fd, Buffer, sizeof Buffer);
        if (Got == 0)
            break;
        if (Got < 0) {
            if (errno == EINTR || errno == EAGAIN)
                continue;
            //: %1 is the password file's path or "standard input", %2 the system's reason.
            throw EUsageError(QCoreApplication::translate("varnello-send", "cannot read the password from %1: %2")
                                  .arg(Where, StandardStreams::ErrorText(errno)));
        }
        Bytes.append(Buffer, Got);
        // Enough to tell that it is too long, even with a line end to remove.
        if (Bytes.size() > MaxPasswordBytes + 2)
            break;
    }
    return PasswordFromContent(Bytes, Where);
}

namespace {

bool SameFile(int Fd, int OtherFd)
{
    struct stat One;
    struct stat Other;
    return ::fstat(Fd, &One) == 0 && ::fstat(OtherFd, &Other) == 0 && One.st_dev == Other.st_dev
        && One.st_ino == Other.st_ino;
}

} // namespace

QString ReadPasswordFile(const QByteArray &Path, bool InputHoldsUrls, int TimeOut)
{
    const QDeadlineTimer Deadline = TimeOut == 0 ? QDeadlineTimer(QDeadlineTimer::Forever) : QDeadlineTimer(TimeOut);
    const QString Where = Printable(Path);
    // Not blocking: opening a FIFO would otherwise wait for a writer without limit.
    const int Fd = ::open(Path.constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (Fd < 0)
        //: %1 is the password file's path or "standard input", %2 the system's reason.
        throw EUsageError(QCoreApplication::translate("varnello-send", "cannot read the password from %1: %2")
                              .arg(Where, StandardStreams::ErrorText(errno)));
    try {
        if (InputHoldsUrls && SameFile(Fd, STDIN_FILENO))
            throw EUsageError(QCoreApplication::translate(
                "varnello-send", "--password-file %1 cannot be used with -: it is standard input, which holds the URLs")
                                  .arg(Where));
        const QString Password = ReadPassword(Fd, Where, Deadline);
        ::close(Fd);
        return Password;
    } catch (...) {
        ::close(Fd);
        throw;
    }
}

} // namespace SendCommand
