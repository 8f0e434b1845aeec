/*
 * A loopback TCP service for tests that runs on a thread of its own. Each accepted connection goes
 * to the test's script through a TServiceConnection, whose reads, writes and waits give up when
 * the service stops or a deadline passes. What a connection received can be kept for each request.
 * TBlackholeListener gives a port whose connects stay pending until Open, and UnusedLoopbackPort
 * gives a port that was free a moment before. The destructor sets the shared m_stopping flag,
 * which the connections also read, before it joins the thread.
 */
#include "FakeService.h"

#include <chrono>

#include <arpa/inet.h>
#include <cerrno>
#include <fcntl.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

using TClock = std::chrono::steady_clock;

// Each poll is capped at 50 ms so that a stop is noticed within that time: 120 ms left gives 50,
// and a passed deadline gives 0.
int RemainingMs(TClock::time_point Deadline)
{
    const auto Left = std::chrono::duration_cast<std::chrono::milliseconds>(Deadline - TClock::now()).count();
    return Left > 0 ? static_cast<int>(std::min<long long>(Left, 50)) : 0;
}

// Port receives the bound port, which the system picks when FixedPort is 0; the result is -1 when
// bind or listen fails.
int ListenOnLoopback(int Backlog, quint16 &Port, int ReceiveBuffer = 0, quint16 FixedPort = 0)
{
    const int Fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    const int One = 1;
    ::setsockopt(Fd, SOL_SOCKET, SO_REUSEADDR, &One, sizeof One);
    // Set before listening, so that the window the client sees is small from the start.
    if (ReceiveBuffer > 0) {
        ::setsockopt(Fd, SOL_SOCKET, SO_RCVBUF, &ReceiveBuffer, sizeof ReceiveBuffer);
        // Small segments keep the client's send buffer small too: over loopback's
        // 64 KiB segments the kernel would take a whole large frame and leave
        // nothing to wait for.
        const int Segment = 536;
        ::setsockopt(Fd, IPPROTO_TCP, TCP_MAXSEG, &Segment, sizeof Segment);
    }
    sockaddr_in Address = LoopbackAddress(FixedPort);
    if (::bind(Fd, reinterpret_cast<sockaddr *>(&Address), sizeof Address) != 0 || ::listen(Fd, Backlog) != 0) {
        ::close(Fd);
        return -1;
    }
    // getsockname reads back the port the system chose.
    socklen_t Length = sizeof Address;
    ::getsockname(Fd, reinterpret_cast<sockaddr *>(&Address), &Length);
    Port = ntohs(Address.sin_port);
    return Fd;
}

} // namespace

TServiceConnection::TServiceConnection(int Fd, const std::atomic<bool> &Stopping)
    : m_fd(Fd)
    , m_stopping(Stopping)
{
}

TServiceConnection::~TServiceConnection()
{
    Close();
}

QByteArray TServiceConnection::ReadExactly(int Count, int LimitMs)
{
    QByteArray Bytes;
    const auto Deadline = TClock::now() + std::chrono::milliseconds(LimitMs);
    // The loop ends early when the peer closes, the service stops or the limit passes. Even a
    // short result is appended to m_received.
    while (m_fd >= 0 && Bytes.size() < Count && !m_stopping && TClock::now() < Deadline) {
        pollfd Poll{m_fd, POLLIN, 0};
        if (::poll(&Poll, 1, RemainingMs(Deadline)) <= 0)
            continue;
        char Buffer[65536];
        // Never asks for more than is still missing, so the bytes of the next frame stay in the
        // socket.
        const ssize_t Got = ::recv(m_fd, Buffer, std::min<size_t>(sizeof Buffer, Count - Bytes.size()), 0);
        if (Got <= 0)
            break;
        Bytes.append(Buffer, Got);
    }
    m_received += Bytes;
    return Bytes;
}

QByteArray TServiceConnection::ReadFrames(int LimitMs)
{
    QByteArray Bytes;
    // Reads at most two frames, each a 4-byte prefix followed by the bytes it gives. A short
    // prefix stops the loop, and everything read, prefixes included, is returned.
    for (int Frame = 0; Frame < 2; ++Frame) {
        const QByteArray Length = ReadExactly(4, LimitMs);
        Bytes += Length;
        if (Length.size() < 4)
            break;
        Bytes += ReadExactly(Length.toInt(), LimitMs);
    }
    return Bytes;
}

bool TServiceConnection::Send(const QByteArray &Bytes)
{
    qsizetype Sent = 0;
    while (m_fd >= 0 && Sent < Bytes.size() && !m_stopping) {
        // MSG_NOSIGNAL makes a send to a closed peer fail with EPIPE instead of raising SIGPIPE in
        // the test process.
        const ssize_t Took = ::send(m_fd, Bytes.constData() + Sent, Bytes.size() - Sent, MSG_NOSIGNAL);
        if (Took <= 0)
            return false;
        Sent += Took;
    }
    return Sent == Bytes.size();
}

void TServiceConnection::Trickle(const QByteArray &Bytes, int DelayMs)
{
    for (char Byte : Bytes) {
        // One byte per send with a pause after each, so the client receives the data in small
        // pieces; a failed send or a stop ends it.
        if (m_stopping || !Send(QByteArray(1, Byte)))
            return;
        Pause(DelayMs);
    }
}

bool TServiceConnection::WaitForClientClose(int LimitMs)
{
    const auto Deadline = TClock::now() + std::chrono::milliseconds(LimitMs);
    while (m_fd >= 0 && !m_stopping && TClock::now() < Deadline) {
        pollfd Poll{m_fd, POLLIN, 0};
        if (::poll(&Poll, 1, RemainingMs(Deadline)) <= 0)
            continue;
        char Buffer[4096];
        const ssize_t Got = ::recv(m_fd, Buffer, sizeof Buffer, 0);
        // A recv of 0 is the client's close, and an error counts as a close too; bytes that came
        // before it are kept.
        if (Got <= 0)
            return true;
        m_received.append(Buffer, Got);
    }
    return false;
}

void TServiceConnection::Pause(int Ms)
{
    const auto Deadline = TClock::now() + std::chrono::milliseconds(Ms);
    // poll with no descriptors works as a sleep that wakes at least every 50 ms to check the stop
    // flag.
    while (!m_stopping && TClock::now() < Deadline)
        ::poll(nullptr, 0, RemainingMs(Deadline));
}

void TServiceConnection::Close()
{
    if (m_fd >= 0)
        ::close(m_fd);
    // Setting -1 makes repeated calls harmless; the destructor calls Close again.
    m_fd = -1;
}

void TServiceConnection::Reset()
{
    if (m_fd < 0)
        return;
    // Lingering on with a time of zero makes the close send a reset instead of an orderly end.
    const linger Linger{1, 0};
    ::setsockopt(m_fd, SOL_SOCKET, SO_LINGER, &Linger, sizeof Linger);
    Close();
}

TFakeService::TFakeService(TScript Script, int ReceiveBuffer, quint16 FixedPort)
    : m_script(std::move(Script))
{
    m_listenFd = ListenOnLoopback(16, m_port, ReceiveBuffer, FixedPort);
    // The thread starts only after the listening socket exists; when listening failed, m_listenFd
    // is -1 and Run returns at once.
    m_thread = std::thread([this] { Run(); });
}

TFakeService::~TFakeService()
{
    // Set before the join, so that Run and any waits in a running script return within about one
    // poll round.
    m_stopping = true;
    m_thread.join();
    if (m_listenFd >= 0)
        ::close(m_listenFd);
}

void TFakeService::Run()
{
    while (!m_stopping && m_listenFd >= 0) {
        pollfd Poll{m_listenFd, POLLIN, 0};
        // The 20 ms poll lets the loop see the stop flag soon.
        if (::poll(&Poll, 1, 20) <= 0)
            continue;
        const int Fd = ::accept4(m_listenFd, nullptr, nullptr, SOCK_CLOEXEC);
        if (Fd < 0)
            continue;
        ++m_accepted;
        // Connections are served one at a time: the next accept waits until the script returns.
        TServiceConnection Connection(Fd, m_stopping);
        if (m_script)
            m_script(Connection);
        Connection.Close();
        if (m_keepRequests) {
            // The lock is needed because Requests is called from the test's thread.
            std::lock_guard<std::mutex> Lock(m_mutex);
            m_requests.push_back(Connection.Received());
        }
        // Counted after the request is stored, so when requests are kept, a true
        // WaitForFinished(n) means Requests already holds n entries.
        ++m_finished;
    }
}

std::vector<QByteArray> TFakeService::Requests() const
{
    std::lock_guard<std::mutex> Lock(m_mutex);
    return m_requests;
}

bool TFakeService::WaitForFinished(int Count, int LimitMs) const
{
    const auto Deadline = TClock::now() + std::chrono::milliseconds(LimitMs);
    while (m_finished.load() < Count && TClock::now() < Deadline)
        ::poll(nullptr, 0, 5);
    return m_finished.load() >= Count;
}

TBlackholeListener::TBlackholeListener()
{
    // A backlog of 0 keeps the accept queue as short as the system allows, so few fillers are
    // enough.
    m_listenFd = ListenOnLoopback(0, m_port);
    if (m_listenFd < 0)
        return;
    sockaddr_in Address = LoopbackAddress(m_port);
    // Fill the accept queue until a connect stays pending: from then on every
    // further SYN is dropped.
    for (int Attempt = 0; Attempt < 16 && !m_ready; ++Attempt) {
        const int Fd = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
        ::connect(Fd, reinterpret_cast<sockaddr *>(&Address), sizeof Address);
        m_fillers.push_back(Fd);
        pollfd Poll{Fd, POLLOUT, 0};
        // The non-blocking connect returns at once. Writable within 200 ms means it was queued,
        // and no event means it is pending, so the queue is full.
        if (::poll(&Poll, 1, 200) == 0)
            m_ready = true;
    }
}

void TBlackholeListener::Open()
{
    if (!m_ready)
        return;
    // The last filler is pending itself; gone, it cannot take the room first.
    ::close(m_fillers.back());
    // After the pending filler is closed, every queued connection is accepted and kept until
    // destruction, which leaves room in the queue for the next real connect.
    m_fillers.pop_back();
    pollfd Poll{m_listenFd, POLLIN, 0};
    while (::poll(&Poll, 1, 0) == 1) {
        const int Fd = ::accept4(m_listenFd, nullptr, nullptr, SOCK_CLOEXEC);
        if (Fd < 0)
            break;
        m_fillers.push_back(Fd);
    }
    m_ready = false;
}

void TBlackholeListener::Close()
{
    if (m_listenFd >= 0)
        ::close(m_listenFd);
    m_listenFd = -1;
    m_ready = false;
}

TBlackholeListener::~TBlackholeListener()
{
    for (int Fd : m_fillers)
        ::close(Fd);
    if (m_listenFd >= 0)
        ::close(m_listenFd);
}

quint16 UnusedLoopbackPort()
{
    quint16 Port = 0;
    const int Fd = ListenOnLoopback(1, Port);
    ::close(Fd);
    // The socket is closed on return, so the port is free only until someone else binds it.
    return Port;
}

sockaddr_in LoopbackAddress(quint16 Port)
{
    // Zeroed first, so the fields not set below hold no stray bytes.
    sockaddr_in Address{};
    Address.sin_family = AF_INET;
    Address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    Address.sin_port = htons(Port);
    return Address;
}
