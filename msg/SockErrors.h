#pragma once

#include "Errors.h"

#include <QString>

// A failure of the message client or its socket transport.
class ESockError : public Exception
{
public:
    using Exception::Exception;
    const char *ClassName() const noexcept override { return "ESockError"; }
};

// A transfer that was ended by Cancel or Abort while it waited.
class EAbortError : public ESockError
{
public:
    using ESockError::ESockError;
    const char *ClassName() const noexcept override { return "EAbortError"; }
};

// The text of a failed socket call: the socket error code and its customary
// description, "10054:Connection reset by peer".
//
// A table of our own rather than strerror: strerror's words change with the
// language settings and the C library, and its numbers with the platform, and
// a message (and a script that matches it) should read the same everywhere.
//
// Most failures a user meets have texts of their own instead: a connect
// that fails is "Connection Failed", followed by the system's own number and
// words for the cause ("Connection Failed (111:Connection refused)", see
// Exception's Reason), and a name that cannot be looked up "Null Remote
// Address", so 10061 and 11001 to 11004 are in the table but never shown. A
// code shows where a socket call itself fails: a reset by the peer (10054), a
// socket gone under a read or write (10057), a network out of reach (10051,
// 10065), no descriptor to be had (10024).
namespace SockErrors {

constexpr int WouldBlock = 10035;
constexpr int NotConnected = 10057;

// The socket error code for a POSIX errno value, or the errno value itself when
// no socket error code corresponds to it.
int FromErrno(int Errno);

// "<code>:<description>", or "Unknown Error No. <code>" for a code without one.
QString ErrorText(int Code);

} // namespace SockErrors
