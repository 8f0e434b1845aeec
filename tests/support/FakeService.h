#pragma once

#include <QByteArray>

#include <netinet/in.h>

#include <atomic>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

// One accepted connection of the fake service, as its script sees it. Every
// call is bounded in time; none throws.
class TServiceConnection
{
public:
    TServiceConnection(int Fd, const std::atomic<bool> &Stopping);
    ~TServiceConnection();

    // Reads exactly Count bytes (less if the client closes or Limit ms pass).
    QByteArray ReadExactly(int Count, int LimitMs = 10000);
    // Reads two frames whose lengths have four digits.
    QByteArray ReadFrames(int LimitMs = 10000);
    // False once the client is gone.
    bool Send(const QByteArray &Bytes);
    // Sends one byte every DelayMs, until the client is gone.
    void Trickle(const QByteArray &Bytes, int DelayMs);
    // Waits until the client closes (true) or Limit ms pass (false).
    bool WaitForClientClose(int LimitMs = 10000);
    void Pause(int Ms);
    void Close();
    // Closes with a reset (RST) instead of an orderly close.
    void Reset();

    QByteArray Received() const { return m_received; }

private:
    int m_fd;
    const std::atomic<bool> &m_stopping;
    QByteArray m_received;
};

// A scripted TCP service on 127.0.0.1 in a thread of its own. Each accepted
// connection runs the script to its end, one connection after another.
class TFakeService
{
public:
    using TScript = std::function<void(TServiceConnection &)>;

    // A ReceiveBuffer above 0 makes the accepted sockets' receive buffers that
    // small, so that a client's large write fills them when the script stops reading.
    // FixedPort asks for that port instead of a free one; Port() is 0 when it is taken.
    explicit TFakeService(TScript Script, int ReceiveBuffer = 0, quint16 FixedPort = 0);
    ~TFakeService();
    TFakeService(const TFakeService &) = delete;
    TFakeService &operator=(const TFakeService &) = delete;

    quint16 Port() const { return m_port; }
    int Accepted() const { return m_accepted.load(); }
    // What each finished connection received, in order (none once Forget is called).
    std::vector<QByteArray> Requests() const;
    // Stops keeping what connections received, for runs of many exchanges.
    void Forget() { m_keepRequests = false; }
    // Waits (blocking, bounded) until Count connections have finished their script.
    bool WaitForFinished(int Count, int LimitMs = 5000) const;
    // Waits (blocking, bounded) until every accepted connection has finished.
    bool WaitForIdle(int LimitMs = 5000) const { return WaitForFinished(m_accepted.load(), LimitMs); }

private:
    void Run();

    TScript m_script;
    int m_listenFd = -1;
    quint16 m_port = 0;
    std::atomic<bool> m_stopping{false};
    std::atomic<int> m_accepted{0};
    std::atomic<int> m_finished{0};
    std::atomic<bool> m_keepRequests{true};
    mutable std::mutex m_mutex;
    std::vector<QByteArray> m_requests;
    std::thread m_thread;
};

// A loopback port whose accept queue is full: a connect to it never completes.
class TBlackholeListener
{
public:
    TBlackholeListener();
    ~TBlackholeListener();
    TBlackholeListener(const TBlackholeListener &) = delete;
    TBlackholeListener &operator=(const TBlackholeListener &) = delete;

    quint16 Port() const { return m_port; }
    bool Ready() const { return m_ready; }
    // Makes room in the accept queue: a connect left pending completes when it
    // next sends its SYN, about a second after its first.
    void Open();
    // Stops listening: a connect left pending is refused when it next sends
    // its SYN, about a second after its first.
    void Close();

private:
    int m_listenFd = -1;
    quint16 m_port = 0;
    bool m_ready = false;
    std::vector<int> m_fillers;
};

// A loopback port with nothing listening on it.
quint16 UnusedLoopbackPort();

// 127.0.0.1 at Port, for the socket calls.
sockaddr_in LoopbackAddress(quint16 Port);
