#include "SockTransport.h"

#include "Resolver.h"
#include "SockErrors.h"

#include <QEventLoop>
#include <QSocketNotifier>
#include <QUrl>
#include <QtGlobal>

#include <algorithm>
#include <cerrno>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

std::function<void(std::exception_ptr)> &UncaughtErrorHandler()
{
    static std::function<void(std::exception_ptr)> Handler;
    return Handler;
}

void ReportUncaught(std::exception_ptr Error)
{
    if (UncaughtErrorHandler()) {
        UncaughtErrorHandler()(Error);
        return;
    }
    try {
        std::rethrow_exception(Error);
    } catch (const std::exception &E) {
        qWarning("Unhandled error in a socket event handler: %s", E.what());
    } catch (...) {
        qWarning("Unhandled error in a socket event handler");
    }
}

} // namespace

// The time-out of one operation. The timer starts with the operation's first
// wait (most writes never wait, and a timer costs the event loop work) and
// stops on every path out.
class TSockTransport::TTimeOutRun
{
public:
    explicit TTimeOutRun(TSockTransport &Transport)
        : m_transport(Transport)
    {
        m_transport.m_timedOut = false;
    }
    ~TTimeOutRun()
    {
        if (m_armed)
            m_transport.StopTimer();
    }
    void Arm()
    {
        if (!m_armed) {
            m_armed = true;
            m_transport.StartTimer();
        }
    }
    TTimeOutRun(const TTimeOutRun &) = delete;
    TTimeOutRun &operator=(const TTimeOutRun &) = delete;

private:
    TSockTransport &m_transport;
    bool m_armed = false;
};

TSockTransport::TOperation::TOperation(TSockTransport &Transport)
    : m_transport(Transport)
{
    ++m_transport.m_operations;
    m_transport.UpdateReadNotifier();
}

TSockTransport::TOperation::~TOperation()
{
    --m_transport.m_operations;
    m_transport.UpdateReadNotifier();
}

// One nested event loop of a waiting operation. Woken says whether the transport
// ended it; a loop ended from outside means the application is shutting down.
struct TSockTransport::TWaiter
{
    QEventLoop Loop;
    bool Woken = false;
};

TSockTransport::TSockTransport(QObject *Owner)
    : QObject(Owner)
    , m_resolver(std::make_shared<TSystemResolver>())
{
    m_timer.setSingleShot(true);
    // A coarse timer may fire up to 5 % early; a time-out should not.
    m_timer.setTimerType(Qt::PreciseTimer);
    connect(&m_timer, &QTimer::timeout, this, &TSockTransport::OnTimer);

    m_readNotifier = new QSocketNotifier(QSocketNotifier::Read, this);
    m_writeNotifier = new QSocketNotifier(QSocketNotifier::Write, this);
    connect(m_readNotifier, &QSocketNotifier::activated, this, &TSockTransport::OnReadable);
    connect(m_writeNotifier, &QSocketNotifier::activated, this, &TSockTransport::OnWritable);

    try {
        CreateSocket();
    } catch (const ESockError &) {
        throw ESockError(QStringLiteral("Initializaton of windows sockets failed"));
    }
}

TSockTransport::~TSockTransport()
{
    // Every operation would return into a destroyed object.
    if (!m_waiters.empty())
        qFatal("TSockTransport destroyed while one of its operations waits");
    if (!m_destroying)
        BeginDestroy();
    m_timer.stop();
    try {
        CloseSocket();
    } catch (...) {
        // Nothing to tell anyone any more: the socket is gone either way.
    }
}

void TSockTransport::BeginDestroy()
{
    m_destroying = true;
    try {
        Abort();
        Cancel();
    } catch (...) {
        // Closing can only fail for a socket that is already gone.
    }
}

void TSockTransport::SetResolver(std::shared_ptr<TResolver> Resolver)
{
    m_resolver = Resolver ? std::move(Resolver) : std::make_shared<TSystemResolver>();
}

void TSockTransport::SetUncaughtErrorHandler(std::function<void(std::exception_ptr)> Handler)
{
    UncaughtErrorHandler() = std::move(Handler);
}

void TSockTransport::CreateSocket()
{
    const int Fd = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (Fd < 0)
        RaiseSocketError(errno);
    // The two frames go out back to back and then we wait for the reply: without
    // this the second frame could sit in the kernel until the first is acknowledged.
    const int One = 1;
    ::setsockopt(Fd, IPPROTO_TCP, TCP_NODELAY, &One, sizeof One);
    m_fd = Fd;
    m_readNotifier->setSocket(Fd);
    m_writeNotifier->setSocket(Fd);
    m_unreadData = false;
}

void TSockTransport::CloseSocket()
{
    if (m_fd < 0)
        return;
    m_readNotifier->setEnabled(false);
    m_writeNotifier->setEnabled(false);
    const int Fd = m_fd;
    m_fd = -1;
    ++m_socketGeneration;
    if (::close(Fd) != 0 && errno != EINTR)
        RaiseSocketError(errno);
}

void TSockTransport::RaiseSocketError(int Errno) const
{
    throw ESockError(SockErrors::ErrorText(SockErrors::FromErrno(Errno)));
}

template <typename TPredicate>
void TSockTransport::WaitFor(TWaitKind Kind, TPredicate Done, int ReadMissing, const bool *LookupAnswered)
{
    // A handler may start another operation inside this wait; what this one
    // waits for holds again once that has returned.
    const TWaitKind OuterKind = m_waitKind;
    const int OuterReadMissing = m_readMissing;
    const bool *const OuterLookupAnswered = m_lookupAnswered;
    struct TRestore
    {
        TSockTransport &Transport;
        TWaitKind Kind;
        int ReadMissing;
        const bool *LookupAnswered;
        ~TRestore()
        {
            Transport.m_waitKind = Kind;
            Transport.m_readMissing = ReadMissing;
            Transport.m_lookupAnswered = LookupAnswered;
        }
    } Restore{*this, OuterKind, OuterReadMissing, OuterLookupAnswered};
    m_waitKind = Kind;
    m_readMissing = ReadMissing;
    m_lookupAnswered = LookupAnswered;

    while (!m_pendingError && !Done()) {
        TWaiter Waiter;
        m_waiters.push_back(&Waiter);
        Waiter.Loop.exec();
        m_waiters.erase(std::find(m_waiters.begin(), m_waiters.end(), &Waiter));
        if (!Waiter.Woken)
            m_canceled = true;
    }
    if (m_pendingError) {
        std::exception_ptr Error = m_pendingError;
        m_pendingError = nullptr;
        std::rethrow_exception(Error);
    }
}

void TSockTransport::Wake()
{
    for (TWaiter *Waiter : m_waiters) {
        Waiter->Woken = true;
        Waiter->Loop.quit();
    }
}

void TSockTransport::StartTimer()
{
    if (m_timeOut > 0)
        m_timer.start(m_timeOut);
}

void TSockTransport::StopTimer()
{
    m_timer.stop();
}

// The text is made only when someone listens at that level: most exchanges
// report nothing, and formatting costs more than the exchange's own work.
template <typename TMakeText>
void TSockTransport::Status(int Level, TMakeText MakeText)
{
    if (OnStatus && Level <= m_reportLevel)
        OnStatus(this, MakeText());
}

// Runs a handler from inside the event dispatch: what it raises must not unwind
// through Qt, so it is handed to the waiting operation, which raises it again.
void TSockTransport::FireGuarded(const std::function<void()> &Action)
{
    try {
        Action();
    } catch (...) {
        if (m_waiters.empty()) {
            ReportUncaught(std::current_exception());
        } else {
            if (!m_pendingError)
                m_pendingError = std::current_exception();
            Wake();
        }
    }
}

void TSockTransport::UpdateReadNotifier()
{
    if (m_fd >= 0)
        m_readNotifier->setEnabled(m_connected && (m_reading || (m_operations == 0 && !m_unreadData)));
}

namespace {

// The system reads an IPv4 address in more forms than four plain decimal numbers:
// "127.1", "10.0.1", "0x7f.0.0.1", one 32-bit number, and parts with a leading
// zero as octal ("010" is 8). A slip of the finger would send the password to
// another machine, so such a host is refused rather than read.
bool IsOtherNumericForm(const QByteArray &Host)
{
    in_addr Address{};
    return ::inet_aton(Host.constData(), &Address) != 0 && ::inet_pton(AF_INET, Host.constData(), &Address) != 1;
}

bool BreaksLine(QChar Char)
{
    switch (Char.unicode()) {
    case 0x0A: case 0x0B: case 0x0C: case 0x0D: case 0x85: case 0x2028: case 0x2029:
        return true;
    default:
        return false;
    }
}

} // namespace

// Before any lookup, so that no form of a number reaches the resolver, which
// would read it the same way. A NUL or a line break would cut the name on its
// way to the system: refused, never cut.
void TSockTransport::CheckHost() const
{
    bool Refused = false;
    for (QChar Char : m_host)
        Refused = Refused || Char.isNull() || BreaksLine(Char);
    if (!Refused) {
        const QString Trimmed = m_host.trimmed();
        // Full-width digits and dots become plain ones on their way to the system.
        Refused = IsOtherNumericForm(Trimmed.toUtf8()) || IsOtherNumericForm(QUrl::toAce(Trimmed));
    }
    if (Refused)
        throw ESockError(
            QStringLiteral("Invalid host address \"%1\": write it as four decimal numbers without leading zeros")
                .arg(m_host));
}

bool TSockTransport::ResolveHost(quint32 &Address)
{
    CheckHost();
    in_addr Literal{};
    const QByteArray Latin1 = m_host.toLatin1();
    if (QString::fromLatin1(Latin1) == m_host && ::inet_pton(AF_INET, Latin1.constData(), &Literal) == 1) {
        Address = Literal.s_addr;
        return true;
    }

    Status(4, [this] { return QStringLiteral("Resolving ") + m_host; });
    bool Answered = false;
    QList<QHostAddress> Found;
    const std::shared_ptr<TResolver> Resolver = m_resolver;
    const int Id = Resolver->Start(m_host, [this, &Answered, &Found](const QList<QHostAddress> &Addresses) {
        Answered = true;
        Found = Addresses;
        Wake();
    });
    try {
        TTimeOutRun TimeOut(*this);
        TimeOut.Arm();
        WaitFor(TWaitKind::Lookup, [&] { return Answered || m_timedOut || m_canceled; }, 0, &Answered);
    } catch (...) {
        if (!Answered)
            Resolver->Stop(Id);
        throw;
    }
    if (!Answered)
        Resolver->Stop(Id);
    if (m_timedOut)
        throw ESockError(QStringLiteral("Host Lookup Timed Out"));
    if (m_canceled) {
        m_canceled = false;
        throw ESockError(QStringLiteral("Host Lookup Canceled"));
    }
    for (const QHostAddress &Candidate : Found) {
        bool IsIpv4 = false;
        const quint32 HostOrder = Candidate.toIPv4Address(&IsIpv4);
        if (IsIpv4 && Candidate.protocol() == QAbstractSocket::IPv4Protocol) {
            Address = htonl(HostOrder);
            if (OnHostResolved)
                OnHostResolved(this);
            return true;
        }
    }
    return false;
}

void TSockTransport::Connect()
{
    m_canceled = false;
    if (m_connected)
        throw ESockError(QStringLiteral("Already connected"));

    TOperation Operation(*this);
    quint32 Address = 0;
    bool AskedHandler = false;
    while (!ResolveHost(Address)) {
        if (AskedHandler || !OnInvalidHost)
            throw ESockError(QStringLiteral("Null Remote Address"));
        AskedHandler = true;
        bool Handled = false;
        OnInvalidHost(Handled);
        if (!Handled)
            throw ESockError(QStringLiteral("Null Remote Address"));
    }

    // A socket that a failed connect has used is not fit for another attempt.
    if (m_fd < 0 || m_connectError != 0 || m_connecting) {
        CloseSocket();
        CreateSocket();
    }

    sockaddr_in Peer{};
    Peer.sin_family = AF_INET;
    Peer.sin_port = htons(static_cast<quint16>(m_port & 0xFFFF));
    Peer.sin_addr.s_addr = Address;
    Status(4, [&] {
        return QStringLiteral("Connecting to %1:%2").arg(QHostAddress(ntohl(Address)).toString()).arg(m_port & 0xFFFF);
    });

    m_connectError = 0;
    m_connecting = true;
    const auto *PeerAddress = reinterpret_cast<const sockaddr *>(&Peer);
    int Result = ::connect(m_fd, PeerAddress, sizeof Peer);
    if (Result != 0 && errno == EINPROGRESS) {
        // To a near peer the handshake is often over by the time connect
        // returns: asking once more spares a trip through the event loop, in
        // which the peer would go to sleep waiting for the request.
        Result = ::connect(m_fd, PeerAddress, sizeof Peer);
        if (Result != 0 && errno == EISCONN)
            Result = 0;
    }
    if (Result == 0) {
        m_connecting = false;
        m_connected = true;
        UpdateReadNotifier();
        Status(1, [] { return QStringLiteral("Connected"); });
        if (OnConnect)
            OnConnect(this);
        return;
    }
    const int Error = errno;
    if (Error == ECONNREFUSED) {
        // Some systems report a refusal at once; it is the same failure as one
        // reported later.
        m_connecting = false;
        m_connectError = Error;
    } else if (Error != EINPROGRESS && Error != EALREADY && Error != EWOULDBLOCK && Error != EINTR) {
        m_connecting = false;
        m_connectError = Error;
        RaiseSocketError(Error);
    }

    if (m_connecting)
        m_writeNotifier->setEnabled(true);
    {
        TTimeOutRun TimeOut(*this);
        TimeOut.Arm();
        WaitFor(TWaitKind::Connect, [this] { return !m_connecting || m_timedOut || m_canceled; });
    }
    // A connect still under way leaves its socket unfit for another attempt: the
    // next Connect replaces it.
    if (m_connecting)
        m_writeNotifier->setEnabled(false);

    if (m_connected && !m_timedOut && !m_canceled)
        return;
    if (OnConnectionFailed)
        OnConnectionFailed(this);
    if (m_timedOut)
        throw ESockError(QStringLiteral("Connection Timed out"));
    if (m_canceled) {
        m_canceled = false;
        throw ESockError(QStringLiteral("Connection Canceled"));
    }
    throw ESockError(QStringLiteral("Connection Failed"));
}

void TSockTransport::OnWritable()
{
    m_writeNotifier->setEnabled(false);
    if (m_connecting) {
        int Error = 0;
        socklen_t Length = sizeof Error;
        if (::getsockopt(m_fd, SOL_SOCKET, SO_ERROR, &Error, &Length) != 0)
            Error = errno;
        m_connecting = false;
        if (Error != 0) {
            m_connectError = Error;
        } else {
            m_connected = true;
            UpdateReadNotifier();
            FireGuarded([this] {
                Status(1, [] { return QStringLiteral("Connected"); });
                if (OnConnect)
                    OnConnect(this);
            });
        }
    }
    Wake();
}

void TSockTransport::OnReadable()
{
    if (m_reading) {
        m_readNotifier->setEnabled(false);
        Wake();
        return;
    }
    if (!m_connected)
        return;
    // No operation asked for data: look whether the peer has gone.
    char Byte = 0;
    const ssize_t Got = ::recv(m_fd, &Byte, 1, MSG_PEEK);
    if (Got > 0) {
        // Unread data keeps the connection as it is until the next Disconnect.
        m_unreadData = true;
        UpdateReadNotifier();
        return;
    }
    if (Got < 0 && (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR))
        return;
    FireGuarded([this] { Disconnect(); });
}

// What a wait is for may have come in time while the wait could not resume:
// another handler's nested event loop (a message box) runs above it. Ending the
// operation then would throw away a reply the service has already sent.
bool TSockTransport::WaitCanCompleteNow()
{
    switch (m_waitKind) {
    case TWaitKind::Lookup:
        return m_lookupAnswered && *m_lookupAnswered;
    case TWaitKind::Connect:
        if (m_connecting && m_fd >= 0) {
            // Finished in the kernel but not yet taken: take it now, as the
            // notifier would have (its SO_ERROR says how it ended).
            pollfd Poll{m_fd, POLLOUT, 0};
            if (::poll(&Poll, 1, 0) == 1)
                OnWritable();
        }
        // Only a connect that succeeded outlives the time-out.
        return m_connected;
    case TWaitKind::Read: {
        if (m_fd < 0)
            return false;
        int Waiting = 0;
        if (::ioctl(m_fd, FIONREAD, &Waiting) == 0 && Waiting >= m_readMissing)
            return true;
        // A peer that has closed or reset ends the read at once, with what came.
        pollfd Poll{m_fd, POLLRDHUP, 0};
        return ::poll(&Poll, 1, 0) == 1 && (Poll.revents & (POLLRDHUP | POLLHUP | POLLERR));
    }
    case TWaitKind::None:
    case TWaitKind::Write:
        break;
    }
    return false;
}

void TSockTransport::OnTimer()
{
    m_timer.stop();
    if (WaitCanCompleteNow())
        return;
    m_timedOut = true;
    FireGuarded([this] { Abort(); });
    Wake();
}

void TSockTransport::Write(QByteArrayView Data)
{
    if (Data.size() > 65535)
        throw ERangeError(QStringLiteral("Range check error"));
    if (!m_connected || m_fd < 0)
        throw ESockError(SockErrors::ErrorText(SockErrors::NotConnected));

    TOperation Operation(*this);
    const quint64 Generation = m_socketGeneration;
    qsizetype Sent = 0;
    try {
        TTimeOutRun TimeOut(*this);
        while (!m_canceled && !m_timedOut && Sent < Data.size()) {
            if (Generation != m_socketGeneration)
                throw ESockError(SockErrors::ErrorText(SockErrors::NotConnected));
            const ssize_t Took = ::send(m_fd, Data.data() + Sent,
                                        static_cast<size_t>(Data.size() - Sent), MSG_NOSIGNAL);
            if (Took > 0) {
                Sent += Took;
                continue;
            }
            if (Took == 0)
                break;
            if (errno == EINTR)
                continue;
            if (errno != EAGAIN && errno != EWOULDBLOCK)
                RaiseSocketError(errno);
            // The peer is not taking data: wait for room without spinning.
            m_writeNotifier->setEnabled(true);
            TimeOut.Arm();
            WaitFor(TWaitKind::Write, [&] {
                return !m_writeNotifier->isEnabled() || m_canceled || m_timedOut
                    || Generation != m_socketGeneration;
            });
        }
    } catch (...) {
        if (Generation == m_socketGeneration)
            m_writeNotifier->setEnabled(false);
        throw;
    }
    if (Generation == m_socketGeneration)
        m_writeNotifier->setEnabled(false);
    // Tested first: the time-out ends a message client's wait through a cancel,
    // and the user must not read a time-out as something they did.
    if (m_timedOut) {
        m_canceled = false;
        throw ESockError(QStringLiteral("Send Timed out"));
    }
    if (m_canceled) {
        m_canceled = false;
        throw EAbortError(QStringLiteral("Socket send aborted"));
    }
    Status(8, [Sent] { return QStringLiteral("Sent %1 bytes").arg(Sent); });
}

QByteArray TSockTransport::Read(int Count)
{
    if (!m_connected || m_fd < 0)
        throw ESockError(SockErrors::ErrorText(SockErrors::NotConnected));

    TOperation Operation(*this);
    QByteArray Received;
    Received.reserve(Count);
    const quint64 Generation = m_socketGeneration;
    bool PeerClosed = false;
    m_reading = true;
    m_unreadData = false;
    try {
        TTimeOutRun TimeOut(*this);
        while (Received.size() < Count && !PeerClosed) {
            if (m_canceled || m_timedOut || Generation != m_socketGeneration)
                break;
            char Buffer[256];
            const size_t Want = static_cast<size_t>(std::min<qsizetype>(Count - Received.size(), sizeof Buffer));
            const ssize_t Got = ::recv(m_fd, Buffer, Want, 0);
            if (Got > 0) {
                Received.append(Buffer, Got);
            } else if (Got == 0) {
                PeerClosed = true;
            } else if (errno == EINTR) {
                continue;
            } else if (errno != EAGAIN && errno != EWOULDBLOCK) {
                RaiseSocketError(errno);
            } else {
                m_readNotifier->setEnabled(true);
                TimeOut.Arm();
                WaitFor(
                    TWaitKind::Read,
                    [&] {
                        return !m_readNotifier->isEnabled() || m_canceled || m_timedOut
                            || Generation != m_socketGeneration;
                    },
                    int(Count - Received.size()));
            }
        }
    } catch (...) {
        m_reading = false;
        throw;
    }
    m_reading = false;
    if (Received.size() == Count || PeerClosed) {
        Status(8, [&Received] { return QStringLiteral("Received %1 bytes").arg(Received.size()); });
        return Received;
    }
    if (m_timedOut) {
        m_canceled = false;
        throw ESockError(QStringLiteral("Reply Timed out"));
    }
    if (m_canceled) {
        m_canceled = false;
        throw EAbortError(QStringLiteral("Socket send aborted"));
    }
    throw ESockError(SockErrors::ErrorText(SockErrors::NotConnected));
}

void TSockTransport::Disconnect()
{
    m_connected = false;
    m_connecting = false;
    m_connectError = 0;
    if (m_fd < 0)
        return;
    CloseSocket();
    Wake();
    if (m_destroying)
        return;
    Status(1, [] { return QStringLiteral("Disconnected"); });
    if (OnDisconnect)
        OnDisconnect(this);
    CreateSocket();
}

void TSockTransport::Cancel()
{
    m_canceled = true;
    Wake();
}

void TSockTransport::Abort()
{
}
