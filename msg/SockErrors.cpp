/*
 * Turns a failed socket call's errno into a socket error code, and that code into the text an
 * ESockError carries. FromErrno maps errno through ErrnoCodes, with several errno values sharing
 * one code. ErrorText then finds the code in Descriptions and puts its number in front. Both are
 * linear scans of constant tables and keep no state.
 */
#include "SockErrors.h"

#include <QCoreApplication>

#include <cerrno>

namespace SockErrors {
namespace {

// One row of Descriptions. The English text is marked with QT_TRANSLATE_NOOP so that translation
// tools collect it, while the table stays a constant array of plain string pointers.
struct TCodeText
{
    // Every code in Descriptions is distinct, so the first match ErrorText finds is the only one.
    int Code;
    const char *Text;
};

// The 50 socket error codes with their customary descriptions (why a table of
// our own: SockErrors.h); 10004 to 10071 carry the texts of the matching BSD
// error numbers. Translated, each reads as the C library's own catalogue words
// the description of the same error number.
constexpr TCodeText Descriptions[] = {
    {10004, QT_TRANSLATE_NOOP("SockErrors", "Interrupted system call")},
    {10009, QT_TRANSLATE_NOOP("SockErrors", "Bad file number")},
    {10013, QT_TRANSLATE_NOOP("SockErrors", "Permission denied")},
    {10014, QT_TRANSLATE_NOOP("SockErrors", "Bad address")},
    {10022, QT_TRANSLATE_NOOP("SockErrors", "Invalid argument")},
    {10024, QT_TRANSLATE_NOOP("SockErrors", "Too many open files")},
    {10035, QT_TRANSLATE_NOOP("SockErrors", "Operation would block")},
    {10036, QT_TRANSLATE_NOOP("SockErrors", "Operation now in progress")},
    {10037, QT_TRANSLATE_NOOP("SockErrors", "Operation already in progress")},
    {10038, QT_TRANSLATE_NOOP("SockErrors", "Socket operation on non-socket")},
    {10039, QT_TRANSLATE_NOOP("SockErrors", "Destination address required")},
    {10040, QT_TRANSLATE_NOOP("SockErrors", "Message too long")},
    {10041, QT_TRANSLATE_NOOP("SockErrors", "Protocol wrong type for socket")},
    {10042, QT_TRANSLATE_NOOP("SockErrors", "Protocol not available")},
    {10043, QT_TRANSLATE_NOOP("SockErrors", "Protocol not supported")},
    {10044, QT_TRANSLATE_NOOP("SockErrors", "Socket type not supported")},
    {10045, QT_TRANSLATE_NOOP("SockErrors", "Operation not supported on socket")},
    {10046, QT_TRANSLATE_NOOP("SockErrors", "Protocol family not supported")},
    {10047, QT_TRANSLATE_NOOP("SockErrors", "Address family not supported by protocol family")},
    {10048, QT_TRANSLATE_NOOP("SockErrors", "Address already in use")},
    {10049, QT_TRANSLATE_NOOP("SockErrors", "Can't assign requested address")},
    {10050, QT_TRANSLATE_NOOP("SockErrors", "Network is down")},
    {10051, QT_TRANSLATE_NOOP("SockErrors", "Network is unreachable")},
    {10052, QT_TRANSLATE_NOOP("SockErrors", "Network dropped connection on reset")},
    {10053, QT_TRANSLATE_NOOP("SockErrors", "Software caused connection abort")},
    {10054, QT_TRANSLATE_NOOP("SockErrors", "Connection reset by peer")},
    {10055, QT_TRANSLATE_NOOP("SockErrors", "No buffer space available")},
    {10056, QT_TRANSLATE_NOOP("SockErrors", "Socket is already connected")},
    {10057, QT_TRANSLATE_NOOP("SockErrors", "Socket is not connected")},
    {10058, QT_TRANSLATE_NOOP("SockErrors", "Can't send after socket shutdown")},
    {10059, QT_TRANSLATE_NOOP("SockErrors", "Too many references: can't splice")},
    {10060, QT_TRANSLATE_NOOP("SockErrors", "Connection timed out")},
    {10061, QT_TRANSLATE_NOOP("SockErrors", "Connection refused")},
    {10062, QT_TRANSLATE_NOOP("SockErrors", "Too many levels of symbolic links")},
    {10063, QT_TRANSLATE_NOOP("SockErrors", "File name too long")},
    {10064, QT_TRANSLATE_NOOP("SockErrors", "Host is down")},
    {10065, QT_TRANSLATE_NOOP("SockErrors", "No route to Host")},
    {10066, QT_TRANSLATE_NOOP("SockErrors", "Directory not empty")},
    {10067, QT_TRANSLATE_NOOP("SockErrors", "Too many processes")},
    {10068, QT_TRANSLATE_NOOP("SockErrors", "Too many users")},
    {10069, QT_TRANSLATE_NOOP("SockErrors", "Disk quota exceeded")},
    {10070, QT_TRANSLATE_NOOP("SockErrors", "Stale NFS file handle")},
    {10071, QT_TRANSLATE_NOOP("SockErrors", "Too many levels of remote in path")},
    {10091, QT_TRANSLATE_NOOP("SockErrors", "Network subsystem is unavailable")},
    {10092, QT_TRANSLATE_NOOP("SockErrors", "WINSOCK DLL Version out of range")},
    {10093, QT_TRANSLATE_NOOP("SockErrors", "Winsock not loaded yet")},
    {11001, QT_TRANSLATE_NOOP("SockErrors", "Host not found")},
    {11002, QT_TRANSLATE_NOOP("SockErrors", "Non-authoritative 'Host not found' (try again or check DNS setup)")},
    {11003, QT_TRANSLATE_NOOP("SockErrors", "Non-recoverable errors: FORMERR, REFUSED, NOTIMP")},
    {11004, QT_TRANSLATE_NOOP("SockErrors", "Valid name, no data record (check DNS setup)")},
};

// One row of ErrnoCodes: a POSIX errno value and the socket error code it is reported as.
struct TErrnoCode
{
    int Errno;
    int Code;
};

// Several errno values share a code (EMFILE and ENFILE give 10024, ENOBUFS and ENOMEM give 10055),
// so the map cannot be reversed. No row leads to 10067, 10091 to 10093 or 11001 to 11004;
// ErrorText shows those only when handed such a code directly.
constexpr TErrnoCode ErrnoCodes[] = {
    {EINTR, 10004},
    {EBADF, 10009},
    {EACCES, 10013},
    {EFAULT, 10014},
    {EINVAL, 10022},
    {EMFILE, 10024},
    {ENFILE, 10024},
    {EWOULDBLOCK, 10035},
    {EINPROGRESS, 10036},
    {EALREADY, 10037},
    {ENOTSOCK, 10038},
    {EDESTADDRREQ, 10039},
    {EMSGSIZE, 10040},
    {EPROTOTYPE, 10041},
    {ENOPROTOOPT, 10042},
    {EPROTONOSUPPORT, 10043},
    {ESOCKTNOSUPPORT, 10044},
    {EOPNOTSUPP, 10045},
    {EPFNOSUPPORT, 10046},
    {EAFNOSUPPORT, 10047},
    {EADDRINUSE, 10048},
    {EADDRNOTAVAIL, 10049},
    {ENETDOWN, 10050},
    {ENETUNREACH, 10051},
    {ENETRESET, 10052},
    {ECONNABORTED, 10053},
    {ECONNRESET, 10054},
    // Linux reports a send on a connection the peer has reset as a broken pipe.
    {EPIPE, 10054},
    {ENOBUFS, 10055},
    {ENOMEM, 10055},
    {EISCONN, 10056},
    {ENOTCONN, 10057},
    {ESHUTDOWN, 10058},
    {ETOOMANYREFS, 10059},
    {ETIMEDOUT, 10060},
    {ECONNREFUSED, 10061},
    {ELOOP, 10062},
    {ENAMETOOLONG, 10063},
    {EHOSTDOWN, 10064},
    {EHOSTUNREACH, 10065},
    {ENOTEMPTY, 10066},
    {EUSERS, 10068},
    {EDQUOT, 10069},
    {ESTALE, 10070},
    {EREMOTE, 10071},
};

} // namespace

// Scans ErrnoCodes in order and the first match wins. For example, ECONNRESET gives 10054, which
// ErrorText turns into "10054:Connection reset by peer".
int FromErrno(int Errno)
{
    // Checked before the table, which holds only EWOULDBLOCK, so EAGAIN reports as WouldBlock even
    // on a platform where the two have different values.
    if (Errno == EAGAIN)
        return WouldBlock;
    for (const TErrnoCode &Entry : ErrnoCodes) {
        if (Entry.Errno == Errno)
            return Entry.Code;
    }
    // No row matched, so the errno comes back unchanged. ErrorText then shows "Unknown Error No.
    // <errno>" unless the value happens to equal a code in Descriptions.
    return Errno;
}

// Scans the 50 rows in order. The description is translated at call time, so a loaded translation
// changes the words but never the code in front of them.
QString ErrorText(int Code)
{
    for (const TCodeText &Entry : Descriptions) {
        // The context must be "SockErrors", matching the one the table was marked with; otherwise
        // no translation is found and the English text stands. There is no space after the colon.
        if (Entry.Code == Code)
            return QString::number(Code) + QLatin1Char(':') + QCoreApplication::translate("SockErrors", Entry.Text);
    }
    //: %1 is a socket error code, such as 10099.
    return QCoreApplication::translate("SockErrors", "Unknown Error No. %1").arg(Code);
}

} // namespace SockErrors
