/*
 * Low-level standard stream work for the programs without a window. Closed standard descriptors
 * are filled with /dev/null opened the other way round. Outputs can be asked whether they are gone
 * without waiting, bytes are written whole through stdio or a descriptor, outside text is escaped
 * for one line, and a descriptor is read in pieces. The writers return 0 or an errno value.
 */
#include "StandardStreams.h"

#include "ByteText.h"
#include "SystemErrors.h"
#include "TextSafety.h"

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace StandardStreams {

int HoldStandardDescriptors()
{
    int OutputError = 0;
    for (const int Fd : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO}) {
        // F_GETFD fails only when the number is not open; open descriptors are left as they are.
        if (::fcntl(Fd, F_GETFD) >= 0)
            continue;
        if (Fd == STDOUT_FILENO)
            OutputError = errno;
        // Opened the other way round, so that reading or writing it fails as
        // it would on the closed one.
        const int Placeholder = ::open("/dev/null", (Fd == STDIN_FILENO ? O_WRONLY : O_RDONLY) | O_CLOEXEC);
        // open takes the lowest free number, so it often lands on Fd itself and is kept; otherwise
        // dup3 moves it there and the extra one is closed.
        if (Placeholder >= 0 && Placeholder != Fd) {
            ::dup3(Placeholder, Fd, O_CLOEXEC);
            ::close(Placeholder);
        }
    }
    return OutputError;
}

int OutputGone(int Fd)
{
    pollfd Output{Fd, POLLOUT, 0};
    int Ready;
    // A timeout of 0 means poll never waits; it is only retried when a signal interrupts it.
    do
        Ready = ::poll(&Output, 1, 0);
    while (Ready < 0 && errno == EINTR);
    if (Ready < 0)
        return errno;
    if (Output.revents & POLLNVAL)
        return EBADF;
    // A pipe whose reader has gone reports POLLERR; a socket says why.
    if (Output.revents & POLLERR) {
        int SocketError = 0;
        socklen_t Size = sizeof SocketError;
        if (::getsockopt(Fd, SOL_SOCKET, SO_ERROR, &SocketError, &Size) == 0 && SocketError != 0)
            return SocketError;
        return EPIPE;
    }
    return 0;
}

int WriteText(FILE *Stream, const QByteArray &Bytes)
{
    // errno is cleared first, so a failed write that sets none reports EIO rather than an older
    // error.
    errno = 0;
    if (std::fwrite(Bytes.constData(), 1, size_t(Bytes.size()), Stream) == size_t(Bytes.size())
        && std::fflush(Stream) == 0)
        return 0;
    return errno ? errno : EIO;
}

int WriteAll(int Fd, QByteArrayView Bytes)
{
    while (!Bytes.isEmpty()) {
        const ssize_t Written = ::write(Fd, Bytes.data(), size_t(Bytes.size()));
        if (Written < 0) {
            if (errno == EINTR)
                continue;
            return errno;
        }
        // A short write sends the rest: 10 bytes with 4 written leave 6 for the next round.
        Bytes = Bytes.sliced(Written);
    }
    return 0;
}

QByteArray Escape(QByteArrayView Bytes)
{
    return TextSafety::EscapeBytes(Bytes);
}

QByteArray Escape(QStringView Text)
{
    return TextSafety::EscapeBytes(ByteText::ToBytes(Text));
}

QString ErrorText(int Error)
{
    return L10n::SystemErrorText(Error);
}

bool TDescriptorInput::Read(QByteArray &Piece)
{
    // At most 64 KiB per piece, resized down to what came; a read of 0 bytes is the end.
    Piece.resize(65536);
    for (;;) {
        const ssize_t Got = ::read(m_fd, Piece.data(), size_t(Piece.size()));
        if (Got >= 0) {
            Piece.resize(Got);
            return Got > 0;
        }
        if (errno == EAGAIN || errno == EWOULDBLOCK) {
            // Left non-blocking by whoever handed it over: nothing has come
            // yet, which is no end. Waits as a blocking read would.
            pollfd Input{m_fd, POLLIN, 0};
            // A poll that fails for any reason but EINTR falls through, and its errno is recorded
            // below.
            if (::poll(&Input, 1, -1) >= 0 || errno == EINTR)
                continue;
        }
        // EINTR only retries the read; any other error ends the input with its text in m_error.
        if (errno != EINTR) {
            m_error = ErrorText(errno);
            Piece.clear();
            return false;
        }
    }
}

} // namespace StandardStreams
