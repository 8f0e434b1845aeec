#include "SockTransport.h"

#include "HostForms.h"
#include "Resolver.h"
#include "SockErrors.h"
#include "SystemErrors.h"

#include <QCoreApplication>
#include <QSocketNotifier>
#include <QtGlobal>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <unistd.h>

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

TSockTransport::TSockTransport(QObject *Owner)
    : QObject(Owner)
    , m_resolver(std::make_shared<TSystemResolver>())
{
    m_readNotifier = new QSocketNotifier(QSocketNotifier::Read, this);
    m_writeNotifier = new QSocketNotifier(QSocketNotifier::Write, this);
    connect(m_readNotifier, &QSocketNotifier::activated, this, &TSockTransport::OnReadable);
    connect(m_writeNotifier, &QSocketNotifier::activated, this, &TSockTransport::OnWritable);
    m_wait.OnTimedOut = [this] { FireGuarded([this] { Abort(); }); };

    // The English text keeps its spelling on purpose (scripts may match on it),
    // and the cause the user can act on (as a rule, too many open files) in the
    // system's own number and words.
    if (const int Error = CreateSocket(AF_INET)) {
        //: The socket layer could not start; %1 and %2 are the system's error
        //: number and its description. "Initializaton" is misspelt on purpose, in
        //: English only, and "windows sockets" is a common name of the socket
        //: layer: translate the meaning, spelt correctly.
        throw ESockError(QCoreApplication::translate("MessageClient", "Initializaton of windows sockets failed (%1:%2)")
                             .arg(QString::number(Error), L10n::SystemErrorText(Error)));
    }
}

TSockTransport::~TSockTransport()
{
    // Every operation would return into a destroyed object.
    if (m_wait.Waiting())
        qFatal("TSockTransport destroyed while one of its operations waits");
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

int TSockTransport::CreateSocket(int Family)
{
    const int Fd = ::socket(Family, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (Fd < 0)
        return errno;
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
    return 0;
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
    m_wait.SocketReplaced();
    if (::close(Fd) != 0 && errno != EINTR)
        RaiseSocketError(errno);
}

void TSockTransport::RaiseSocketError(int Errno) const
{
    throw ESockError(SockErrors::ErrorText(SockErrors::FromErrno(Errno)));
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
    const std::exception_ptr Unclaimed = m_wait.Guard(Action);
    if (!Unclaimed)
        return;
    if (OnUncaughtError)
        OnUncaughtError(this, Unclaimed);
    else
        qWarning("Unhandled error in a socket event handler");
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

// Before any lookup, so that no form of a number reaches the resolver, which
// would read it the same way; a written-out address needs no lookup at all.
bool TSockTransport::ResolveHost(THostAddress &Peer)
{
    if (!m_literalHost.isNull() && m_host == m_literalHost) {
        Peer = m_literalPeer;
        return true;
    }
    if (HostForms::IsRefused(m_host))
        throw ESockError(HostForms::RefusedText(m_host));
    Peer = HostForms::Literal(m_host);
    if (!Peer.IsNull()) {
        m_literalHost = m_host;
        m_literalPeer = Peer;
        return true;
    }

    Status(4, [this] { return QStringLiteral("Resolving ") + m_host; });
    bool Answered = false;
    QList<THostAddress> Found;
    const std::shared_ptr<TResolver> Resolver = m_resolver;
    const int Id = Resolver->Start(m_host, [this, &Answered, &Found](const QList<THostAddress> &Addresses) {
        Answered = true;
        Found = Addresses;
        m_wait.Wake();
    });
    try {
        TNestedWait::TRun TimeOut(m_wait);
        TimeOut.Arm();
        m_wait.WaitFor(
            int(TWaitKind::Lookup), [&] { return Answered; }, [&] { return Answered; });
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
    // IPv4 first, since many services listen on IPv4 only; IPv6 only for a
    // name that has no IPv4 address.
    for (const int Family : {AF_INET, AF_INET6}) {
        for (const THostAddress &Candidate : Found) {
            if (Candidate.Family() == Family) {
                Peer = Candidate;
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
THostAddress TSockTransport::LookUp()
{
    THostAddress Peer;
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
bool TSockTransport::StartConnect(const THostAddress &Peer)
{
    // A socket that a connect has used is not fit for another attempt, and an
    // IPv6 peer needs a socket of its own family.
    if (m_state != TState::Fresh || m_family != Peer.Family()) {
        CloseSocket();
        if (const int Error = CreateSocket(Peer.Family()))
            RaiseSocketError(Error);
    }
    Status(4, [&] { return QStringLiteral("Connecting to %1:%2").arg(Peer.ToString(), QString::number(m_port)); });

    m_state = TState::Connecting;
    m_connectError = 0;
    int Result = ::connect(m_fd, Peer.SockAddr(), Peer.Length());
    if (Result != 0 && errno == EINPROGRESS) {
        // To a near peer the handshake is often over by the time connect
        // returns: asking once more spares a trip through the event loop, in
        // which the peer would go to sleep waiting for the request.
        Result = ::connect(m_fd, Peer.SockAddr(), Peer.Length());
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
        RaiseConnectFailure(Error);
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

void TSockTransport::RaiseConnectFailure(int Errno)
{
    if (OnConnectionFailed)
        OnConnectionFailed(this);
    if (m_wait.TimedOut() || m_wait.Canceled())
        RaiseInterrupted(QCoreApplication::translate("MessageClient", "Connection Timed out"),
            QCoreApplication::translate("MessageClient", "Connection Canceled"), false);
    const QString Failed = QCoreApplication::translate("MessageClient", "Connection Failed");
    // The system's reason tells a refused port from a network out of reach
    // or a reset, in its own number and words.
    if (Errno != 0)
        throw ESockError(Failed, Errno, L10n::SystemErrorText(Errno));
    throw ESockError(Failed);
}

// The failure of an operation whose wait the time-out or Cancel ended. The
// time-out is told first: the message client's Abort ends a wait through a
// cancel, and the user must not read a time-out as something they did. The
// cancel is taken, so that it does not end the next operation too.
void TSockTransport::RaiseInterrupted(const QString &TimedOutText, const QString &CanceledText, bool CancelAborts)
{
    m_wait.TakeCancel();
    if (m_wait.TimedOut())
        throw ESockError(TimedOutText);
    if (CancelAborts)
        throw EAbortError(CanceledText);
    throw ESockError(CanceledText);
}

void TSockTransport::CheckPort(qint64 Value)
{
    if (Value < 1 || Value > 65535)
        throw ESockError(
            QCoreApplication::translate("MessageClient", "Invalid port %1: a port is a number from 1 to 65535")
                .arg(Value));
}

void TSockTransport::SetPort(int Value)
{
    CheckPort(Value);
    m_port = Value;
}

void TSockTransport::Connect()
{
    m_wait.ClearFlags();
    if (Connected())
        throw ESockError(QCoreApplication::translate("MessageClient", "Already connected"));
    // A transport whose port was never set has none (0); refused before any lookup.
    CheckPort(m_port);

    TOperation Operation(*this);
    const THostAddress Peer = LookUp();
    if (StartConnect(Peer))
        return;
    {
        TNestedWait::TRun TimeOut(m_wait);
        TimeOut.Arm();
        m_wait.WaitFor(
            int(TWaitKind::Connect), [this] { return m_state != TState::Connecting; },
            [this] { return ConnectCanCompleteNow(); });
    }
    if (m_state == TState::Connecting) {
        // Left unfinished by the time-out or a cancel: the next Connect
        // replaces the socket.
        m_writeNotifier->setEnabled(false);
        m_state = TState::Failed;
    }
    if (Connected() && !m_wait.TimedOut() && !m_wait.Canceled())
        return;
    RaiseConnectFailure(m_connectError);
}

void TSockTransport::OnWritable()
{
    m_writeNotifier->setEnabled(false);
    if (m_state == TState::Connecting) {
        int Error = 0;
        socklen_t Length = sizeof Error;
        if (::getsockopt(m_fd, SOL_SOCKET, SO_ERROR, &Error, &Length) != 0)
            Error = errno;
        if (Error != 0) {
            m_state = TState::Failed;
            m_connectError = Error;
        } else
            FireGuarded([this] { BecomeConnected(); });
    }
    m_wait.Wake();
}

void TSockTransport::OnReadable()
{
    if (m_reading) {
        m_readNotifier->setEnabled(false);
        m_wait.Wake();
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
// operation then would throw away what the service has already sent.
bool TSockTransport::ConnectCanCompleteNow()
{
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
}

bool TSockTransport::ReadCanCompleteNow(int Missing) const
{
    if (m_fd < 0)
        return false;
    int Waiting = 0;
    if (::ioctl(m_fd, FIONREAD, &Waiting) == 0 && Waiting >= Missing)
        return true;
    // A peer that has closed or reset ends the read at once, with what came.
    pollfd Poll{m_fd, POLLRDHUP, 0};
    return ::poll(&Poll, 1, 0) == 1 && (Poll.revents & (POLLRDHUP | POLLHUP | POLLERR));
}

void TSockTransport::Write(QByteArrayView Data)
{
    if (Data.size() > MaxWriteSize)
        throw ERangeError(QCoreApplication::translate("MessageClient", "Range check error"));
    if (!Connected() || m_fd < 0)
        throw ESockError(SockErrors::ErrorText(SockErrors::NotConnected));

    TOperation Operation(*this);
    const quint64 Generation = m_wait.SocketGeneration();
    const auto SocketReplaced = [&] { return Generation != m_wait.SocketGeneration(); };
    qsizetype Sent = 0;
    try {
        TNestedWait::TRun TimeOut(m_wait);
        while (!m_wait.Canceled() && !m_wait.TimedOut() && Sent < Data.size()) {
            if (SocketReplaced())
                throw ESockError(SockErrors::ErrorText(SockErrors::NotConnected));
            const ssize_t Took = ::send(
                m_fd, Data.data() + Sent, static_cast<size_t>(Data.size() - Sent), MSG_NOSIGNAL);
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
            m_wait.WaitFor(int(TWaitKind::Write), [&] { return !m_writeNotifier->isEnabled() || SocketReplaced(); });
        }
    } catch (...) {
        if (!SocketReplaced())
            m_writeNotifier->setEnabled(false);
        throw;
    }
    if (!SocketReplaced())
        m_writeNotifier->setEnabled(false);
    if (m_wait.TimedOut() || m_wait.Canceled())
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
    const quint64 Generation = m_wait.SocketGeneration();
    const auto SocketReplaced = [&] { return Generation != m_wait.SocketGeneration(); };
    bool PeerClosed = false;
    m_reading = true;
    m_unreadData = false;
    try {
        TNestedWait::TRun TimeOut(m_wait);
        while (Received.size() < Count && !PeerClosed) {
            if (m_wait.Canceled() || m_wait.TimedOut() || SocketReplaced())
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
                const int Missing = int(Count - Received.size());
                m_wait.WaitFor(
                    int(TWaitKind::Read), [&] { return !m_readNotifier->isEnabled() || SocketReplaced(); },
                    [this, Missing] { return ReadCanCompleteNow(Missing); });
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
    if (m_wait.TimedOut() || m_wait.Canceled())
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
    m_wait.Wake();
    Status(1, [] { return QStringLiteral("Disconnected"); });
    if (OnDisconnect)
        OnDisconnect(this);
    if (const int Error = CreateSocket(m_family))
        RaiseSocketError(Error);
}

void TSockTransport::Cancel()
{
    m_wait.Cancel();
}

void TSockTransport::Abort()
{
}
