#include "SockTransport.h"

#include "Resolver.h"
#include "SockErrors.h"
#include "TextSafety.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QHostAddress>
#include <QSocketNotifier>
#include <QUrl>
#include <QtGlobal>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include <arpa/inet.h>
#include <net/if.h>
#include <netdb.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <unistd.h>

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

// The address a connect goes to, IPv4 or IPv6.
struct TSockTransport::TPeer
{
    sockaddr_storage Address{};
    socklen_t Length = 0;

    int Family() const { return Address.ss_family; }

    void SetPort(quint16 Port)
    {
        if (Family() == AF_INET6)
            reinterpret_cast<sockaddr_in6 &>(Address).sin6_port = htons(Port);
        else
            reinterpret_cast<sockaddr_in &>(Address).sin_port = htons(Port);
    }

    static TPeer FromHostAddress(const QHostAddress &Host)
    {
        TPeer Peer;
        bool IsIpv4 = false;
        const quint32 V4 = Host.toIPv4Address(&IsIpv4);
        if (IsIpv4 && Host.protocol() == QAbstractSocket::IPv4Protocol) {
            auto &In = reinterpret_cast<sockaddr_in &>(Peer.Address);
            In.sin_family = AF_INET;
            In.sin_addr.s_addr = htonl(V4);
            Peer.Length = sizeof(sockaddr_in);
        } else {
            auto &In6 = reinterpret_cast<sockaddr_in6 &>(Peer.Address);
            In6.sin6_family = AF_INET6;
            const Q_IPV6ADDR V6 = Host.toIPv6Address();
            std::memcpy(&In6.sin6_addr, &V6, sizeof In6.sin6_addr);
            const QString Scope = Host.scopeId();
            bool Numeric = false;
            In6.sin6_scope_id = Scope.toUInt(&Numeric);
            if (!Numeric && !Scope.isEmpty())
                In6.sin6_scope_id = ::if_nametoindex(Scope.toLatin1().constData());
            Peer.Length = sizeof(sockaddr_in6);
        }
        return Peer;
    }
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
        CreateSocket(AF_INET);
    } catch (const ESockError &) {
        //: The socket layer could not start. "Initializaton" is misspelt on
        //: purpose, in English only, and "windows sockets" is the classic name of
        //: the socket layer: translate the meaning, spelt correctly.
        throw ESockError(QCoreApplication::translate("MessageClient", "Initializaton of windows sockets failed"));
    }
}

TSockTransport::~TSockTransport()
{
    // Every operation would return into a destroyed object.
    if (!m_waiters.empty())
        qFatal("TSockTransport destroyed while one of its operations waits");
    m_timer.stop();
    try {
        CloseSocket();
    } catch (...) {
        // Nothing to tell anyone any more: the socket is gone either way.
    }
}

void TSockTransport::SetResolver(std::shared_ptr<TResolver> Resolver)
{
    m_resolver = Resolver ? std::move(Resolver) : std::make_shared<TSystemResolver>();
}

void TSockTransport::CreateSocket(int Family)
{
    const int Fd = ::socket(Family, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (Fd < 0)
        RaiseSocketError(errno);
    // The two frames go out back to back and then we wait for the reply: without
    // this the second frame could sit in the kernel until the first is acknowledged.
    const int One = 1;
    ::setsockopt(Fd, IPPROTO_TCP, TCP_NODELAY, &One, sizeof One);
    m_fd = Fd;
    m_family = Family;
    m_state = TState::Fresh;
    m_readNotifier->setSocket(Fd);
    m_writeNotifier->setSocket(Fd);
    m_unreadData = false;
}

void TSockTransport::CloseSocket()
{
    m_state = TState::NoSocket;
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
void TSockTransport::WaitFor(TWaitKind Kind, TPredicate Happened, int ReadMissing, const bool *LookupAnswered)
{
    // A handler may start another operation inside this wait; what this one
    // waits for holds again once that has returned.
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
    } Restore{*this, m_waitKind, m_readMissing, m_lookupAnswered};
    m_waitKind = Kind;
    m_readMissing = ReadMissing;
    m_lookupAnswered = LookupAnswered;

    while (!m_pendingError && !Happened() && !m_timedOut && !m_canceled) {
        TWaiter Waiter;
        m_waiters.push_back(&Waiter);
        Waiter.Loop.exec();
        m_waiters.erase(std::find(m_waiters.begin(), m_waiters.end(), &Waiter));
        // Not woken by us: the application is quitting its loops.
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
// through Qt, so it is handed to the waiting operation, which raises it again,
// or, with none waiting, to OnUncaughtError.
void TSockTransport::FireGuarded(const std::function<void()> &Action)
{
    try {
        Action();
    } catch (...) {
        if (!m_waiters.empty()) {
            if (!m_pendingError)
                m_pendingError = std::current_exception();
            Wake();
        } else if (OnUncaughtError) {
            OnUncaughtError(this, std::current_exception());
        } else {
            qWarning("Unhandled error in a socket event handler");
        }
    }
}

// The read notifier fires for as long as data waits: left on while nobody
// reads, it would wake the event loop over and over. It is on while a Read
// waits, and while no operation runs and nothing unread waits, to notice the
// peer closing an idle connection.
void TSockTransport::UpdateReadNotifier()
{
    if (m_fd >= 0)
        m_readNotifier->setEnabled(Connected() && (m_reading || (m_operations == 0 && !m_unreadData)));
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

} // namespace

// Before any lookup, so that no form of a number reaches the resolver, which
// would read it the same way. A NUL or a line break would cut the name on its
// way to the system: refused, never cut.
void TSockTransport::CheckHost() const
{
    bool Refused = false;
    for (QChar Char : m_host)
        Refused = Refused || Char.isNull() || TextSafety::IsLineBreak(Char.unicode());
    if (!Refused) {
        const QString Trimmed = m_host.trimmed();
        // Full-width digits and dots become plain ones on their way to the system.
        Refused = IsOtherNumericForm(Trimmed.toUtf8()) || IsOtherNumericForm(QUrl::toAce(Trimmed));
    }
    if (Refused)
        throw ESockError(
            //: %1 is the host field's text, which looks like an IPv4 address written in another form.
            QCoreApplication::translate("MessageClient", "Invalid host address \"%1\": write it as four decimal numbers without leading zeros")
                .arg(m_host));
}

// An address written out is used as it stands: four plain decimal numbers, or
// an IPv6 address, bare or in brackets (as in URLs).
static bool LiteralAddress(const QString &Host, QHostAddress &Address)
{
    const QByteArray Latin1 = Host.toLatin1();
    if (QString::fromLatin1(Latin1) != Host)
        return false;
    in_addr V4{};
    if (::inet_pton(AF_INET, Latin1.constData(), &V4) == 1) {
        Address = QHostAddress(ntohl(V4.s_addr));
        return true;
    }
    QByteArray Bare = Latin1;
    if (Bare.startsWith('[') && Bare.endsWith(']'))
        Bare = Bare.mid(1, Bare.size() - 2);
    addrinfo Hints{};
    Hints.ai_family = AF_INET6;
    Hints.ai_flags = AI_NUMERICHOST; // never a lookup; takes a scope ("fe80::1%eth0") too
    addrinfo *Found = nullptr;
    if (Bare.isEmpty() || ::getaddrinfo(Bare.constData(), nullptr, &Hints, &Found) != 0)
        return false;
    Address = QHostAddress(Found->ai_addr);
    ::freeaddrinfo(Found);
    return true;
}

bool TSockTransport::ResolveHost(TPeer &Peer)
{
    CheckHost();
    QHostAddress Literal;
    if (LiteralAddress(m_host, Literal)) {
        Peer = TPeer::FromHostAddress(Literal);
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
        WaitFor(TWaitKind::Lookup, [&] { return Answered; }, 0, &Answered);
    } catch (...) {
        if (!Answered)
            Resolver->Stop(Id);
        throw;
    }
    if (!Answered) {
        Resolver->Stop(Id);
        RaiseInterrupted(QCoreApplication::translate("MessageClient", "Host Lookup Timed Out"),
                         QCoreApplication::translate("MessageClient", "Host Lookup Canceled"), false);
    }
    // IPv4 first, as always; IPv6 only for a name that has no IPv4 address.
    for (const auto Protocol : {QAbstractSocket::IPv4Protocol, QAbstractSocket::IPv6Protocol}) {
        for (const QHostAddress &Candidate : Found) {
            if (Candidate.protocol() == Protocol) {
                Peer = TPeer::FromHostAddress(Candidate);
                if (OnHostResolved)
                    OnHostResolved(this);
                return true;
            }
        }
    }
    return false;
}

// The one second chance: a failed lookup asks OnInvalidHost, which may change
// the host (or not) and ask for another lookup.
TSockTransport::TPeer TSockTransport::LookUp()
{
    TPeer Peer;
    bool AskedHandler = false;
    while (!ResolveHost(Peer)) {
        if (AskedHandler || !OnInvalidHost)
            throw ESockError(QCoreApplication::translate("MessageClient", "Null Remote Address"));
        AskedHandler = true;
        bool Handled = false;
        OnInvalidHost(Handled);
        if (!Handled)
            throw ESockError(QCoreApplication::translate("MessageClient", "Null Remote Address"));
    }
    Peer.SetPort(static_cast<quint16>(m_port));
    return Peer;
}

// Starts the connect; true when it is already established.
bool TSockTransport::StartConnect(const TPeer &Peer)
{
    // A socket that a connect has used is not fit for another attempt, and an
    // IPv6 peer needs a socket of its own family.
    if (m_state != TState::Fresh || m_family != Peer.Family()) {
        CloseSocket();
        CreateSocket(Peer.Family());
    }
    Status(4, [&] {
        return QStringLiteral("Connecting to %1:%2")
            .arg(QHostAddress(reinterpret_cast<const sockaddr *>(&Peer.Address)).toString())
            .arg(m_port);
    });

    m_state = TState::Connecting;
    const auto *Address = reinterpret_cast<const sockaddr *>(&Peer.Address);
    int Result = ::connect(m_fd, Address, Peer.Length);
    if (Result != 0 && errno == EINPROGRESS) {
        // To a near peer the handshake is often over by the time connect
        // returns: asking once more spares a trip through the event loop, in
        // which the peer would go to sleep waiting for the request.
        Result = ::connect(m_fd, Address, Peer.Length);
        if (Result != 0 && errno == EISCONN)
            Result = 0;
    }
    if (Result == 0) {
        BecomeConnected();
        return true;
    }
    const int Error = errno;
    if (Error == EINPROGRESS || Error == EALREADY || Error == EWOULDBLOCK || Error == EINTR) {
        m_writeNotifier->setEnabled(true);
        return false;
    }
    m_state = TState::Failed;
    // Some systems report a refusal at once; it is the same failure as one
    // reported later.
    if (Error == ECONNREFUSED)
        RaiseConnectFailure();
    RaiseSocketError(Error);
}

void TSockTransport::BecomeConnected()
{
    m_state = TState::Connected;
    UpdateReadNotifier();
    Status(1, [] { return QStringLiteral("Connected"); });
    if (OnConnect)
        OnConnect(this);
}

void TSockTransport::RaiseConnectFailure()
{
    if (OnConnectionFailed)
        OnConnectionFailed(this);
    if (m_timedOut || m_canceled)
        RaiseInterrupted(QCoreApplication::translate("MessageClient", "Connection Timed out"),
                         QCoreApplication::translate("MessageClient", "Connection Canceled"), false);
    throw ESockError(QCoreApplication::translate("MessageClient", "Connection Failed"));
}

// The failure of an operation whose wait the time-out or Cancel ended. The
// time-out is told first: the message client's Abort ends a wait through a
// cancel, and the user must not read a time-out as something they did. The
// cancel is taken, so that it does not end the next operation too.
void TSockTransport::RaiseInterrupted(const QString &TimedOutText, const QString &CanceledText, bool CancelAborts)
{
    m_canceled = false;
    if (m_timedOut)
        throw ESockError(TimedOutText);
    if (CancelAborts)
        throw EAbortError(CanceledText);
    throw ESockError(CanceledText);
}

void TSockTransport::CheckPort(qint64 Value)
{
    if (Value < 1 || Value > 65535)
        throw ESockError(QCoreApplication::translate("MessageClient", "Invalid port %1: a port is a number from 1 to 65535").arg(Value));
}

void TSockTransport::SetPort(int Value)
{
    CheckPort(Value);
    m_port = Value;
}

void TSockTransport::Connect()
{
    // Flags of an earlier operation must not end or explain this one.
    m_canceled = false;
    m_timedOut = false;
    if (Connected())
        throw ESockError(QCoreApplication::translate("MessageClient", "Already connected"));
    // A transport whose port was never set has none (0); refused before any lookup.
    CheckPort(m_port);

    TOperation Operation(*this);
    const TPeer Peer = LookUp();
    if (StartConnect(Peer))
        return;
    {
        TTimeOutRun TimeOut(*this);
        TimeOut.Arm();
        WaitFor(TWaitKind::Connect, [this] { return m_state != TState::Connecting; });
    }
    if (m_state == TState::Connecting) {
        // Left unfinished by the time-out or a cancel: the next Connect
        // replaces the socket.
        m_writeNotifier->setEnabled(false);
        m_state = TState::Failed;
    }
    if (Connected() && !m_timedOut && !m_canceled)
        return;
    RaiseConnectFailure();
}

void TSockTransport::OnWritable()
{
    m_writeNotifier->setEnabled(false);
    if (m_state == TState::Connecting) {
        int Error = 0;
        socklen_t Length = sizeof Error;
        if (::getsockopt(m_fd, SOL_SOCKET, SO_ERROR, &Error, &Length) != 0)
            Error = errno;
        if (Error != 0)
            m_state = TState::Failed;
        else
            FireGuarded([this] { BecomeConnected(); });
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
    if (!Connected())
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
        if (m_state == TState::Connecting && m_fd >= 0) {
            // Finished in the kernel but not yet taken: take it now, as the
            // notifier would have (its SO_ERROR says how it ended).
            pollfd Poll{m_fd, POLLOUT, 0};
            if (::poll(&Poll, 1, 0) == 1)
                OnWritable();
        }
        // A connect that has ended, either way, ends with its own result: the
        // user is to read a refusal as such, not as a time-out.
        return m_state != TState::Connecting;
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
    if (Data.size() > MaxWriteSize)
        throw ERangeError(QCoreApplication::translate("MessageClient", "Range check error"));
    if (!Connected() || m_fd < 0)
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
            WaitFor(TWaitKind::Write,
                    [&] { return !m_writeNotifier->isEnabled() || Generation != m_socketGeneration; });
        }
    } catch (...) {
        if (Generation == m_socketGeneration)
            m_writeNotifier->setEnabled(false);
        throw;
    }
    if (Generation == m_socketGeneration)
        m_writeNotifier->setEnabled(false);
    if (m_timedOut || m_canceled)
        RaiseInterrupted(QCoreApplication::translate("MessageClient", "Send Timed out"),
                         QCoreApplication::translate("MessageClient", "Socket send aborted"), true);
    Status(8, [Sent] { return QStringLiteral("Sent %1 bytes").arg(Sent); });
}

QByteArray TSockTransport::Read(int Count, const QString &TimedOutText)
{
    if (!Connected() || m_fd < 0)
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
                    [&] { return !m_readNotifier->isEnabled() || Generation != m_socketGeneration; },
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
    if (m_timedOut || m_canceled)
        RaiseInterrupted(TimedOutText, QCoreApplication::translate("MessageClient", "Socket send aborted"), true);
    throw ESockError(SockErrors::ErrorText(SockErrors::NotConnected));
}

void TSockTransport::Disconnect()
{
    if (m_fd < 0) {
        m_state = TState::NoSocket;
        return;
    }
    CloseSocket();
    Wake();
    Status(1, [] { return QStringLiteral("Disconnected"); });
    if (OnDisconnect)
        OnDisconnect(this);
    CreateSocket(m_family);
}

void TSockTransport::Cancel()
{
    m_canceled = true;
    Wake();
}

void TSockTransport::Abort()
{
}
