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

// Socket failures are reported with the classic socket error codes (10061 for a
// refused connection, 11001 for an unknown host, ...), whatever the platform's
// own numbering, so that a message reads the same everywhere.
namespace SockErrors {

constexpr int WouldBlock = 10035;
constexpr int NotConnected = 10057;
constexpr int ConnectionReset = 10054;

// The socket error code for a POSIX errno value, or the errno value itself when
// no socket error code corresponds to it.
int FromErrno(int Errno);

// "<code>:<description>", or "Unknown Error No. <code>" for a code without one.
QString ErrorText(int Code);

} // namespace SockErrors
