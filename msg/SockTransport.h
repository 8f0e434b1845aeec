#pragma once

#include "SockErrors.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QObject>
#include <QString>
#include <QTimer>

#include <exception>
#include <functional>
#include <memory>
#include <vector>

class QSocketNotifier;
class TResolver;

// A handler taking the object that fires it.
using TNotifyEvent = std::function<void(QObject *Sender)>;
// A handler that may ask for the operation to be tried once more.
using THandlerEvent = std::function<void(bool &Handled)>;
// A handler for the transport's progress texts.
using TStatusEvent = std::function<void(QObject *Sender, const QString &Text)>;

// A TCP client socket driven by the event loop: name lookup, connect, write,
// read and close, each of which waits in a nested event loop woken only by
// socket, lookup and timer events, so the program stays responsive and an idle
// wait costs nothing. Failures are raised as ESockError.
//
// Handlers may run other code of the program while an operation waits, but must
// not destroy the transport there.
class TSockTransport : public QObject
{
    Q_OBJECT

public:
    explicit TSockTransport(QObject *Owner = nullptr);
    ~TSockTransport() override;

    QString Host() const { return m_host; }
    void SetHost(const QString &Value) { m_host = Value; }
    // Only the low 16 bits reach the connection.
    int Port() const { return m_port; }
    void SetPort(int Value) { m_port = Value; }
    // Milliseconds allowed for the lookup, the connect, a write and the reply,
    // each on its own; 0 waits without limit. A wait whose event has come in time
    // is not ended by it, even when another handler's nested event loop keeps it
    // from resuming until later.
    int TimeOut() const { return m_timeOut; }
    void SetTimeOut(int Value) { m_timeOut = Value; }
    // Status texts of this level or below go to OnStatus (1, 4 and 8 are used).
    int ReportLevel() const { return m_reportLevel; }
    void SetReportLevel(int Value) { m_reportLevel = Value; }

    bool Connected() const { return m_connected; }

    // Lookups go through Resolver from now on; null restores the system's.
    void SetResolver(std::shared_ptr<TResolver> Resolver);

    TNotifyEvent OnConnect;
    TNotifyEvent OnDisconnect;
    THandlerEvent OnInvalidHost;
    TNotifyEvent OnHostResolved;
    TNotifyEvent OnConnectionFailed;
    TStatusEvent OnStatus;

    virtual void Connect();
    virtual void Disconnect();
    // Sends every byte of Data (at most 65535), or raises ("Send Timed out" when
    // the time-out ends the wait for room, EAbortError on Cancel).
    void Write(QByteArrayView Data);
    // Returns Count bytes once they have arrived, or what arrived before the peer
    // closed the connection, or raises.
    QByteArray Read(int Count);
    // Ends the operation that is waiting.
    void Cancel();
    // Called by the time-out timer; does nothing here.
    virtual void Abort();

    // Where an error raised by a handler that the transport fires on its own
    // (a peer close while no operation waits) is reported.
    static void SetUncaughtErrorHandler(std::function<void(std::exception_ptr)> Handler);

protected:
    // Marks an operation under way for as long as it lives: meanwhile a peer
    // close is left to the operation instead of being handled on its own. An
    // exchange of several operations holds one for its whole length.
    class TOperation
    {
    public:
        explicit TOperation(TSockTransport &Transport);
        ~TOperation();
        TOperation(const TOperation &) = delete;
        TOperation &operator=(const TOperation &) = delete;

    private:
        TSockTransport &m_transport;
    };

    bool Destroying() const { return m_destroying; }
    // Runs the part of a destructor that must still see the derived class.
    void BeginDestroy();

private:
    struct TWaiter;
    class TTimeOutRun;
    // What the innermost waiting operation waits for.
    enum class TWaitKind { None, Lookup, Connect, Write, Read };

    void CreateSocket();
    void CloseSocket();
    void CheckHost() const;
    bool ResolveHost(quint32 &Address);
    [[noreturn]] void RaiseSocketError(int Errno) const;
    // ReadMissing and LookupAnswered tell the time-out whether a Read or a
    // lookup could finish at once.
    template <typename TPredicate>
    void WaitFor(TWaitKind Kind, TPredicate Done, int ReadMissing = 0, const bool *LookupAnswered = nullptr);
    bool WaitCanCompleteNow();
    void Wake();
    void StartTimer();
    void StopTimer();
    template <typename TMakeText> void Status(int Level, TMakeText MakeText);
    void FireGuarded(const std::function<void()> &Action);
    void UpdateReadNotifier();

    void OnTimer();
    void OnReadable();
    void OnWritable();

    QString m_host;
    int m_port = 0;
    int m_timeOut = 0;
    int m_reportLevel = 0;

    int m_fd = -1;
    quint64 m_socketGeneration = 0; // changes whenever the socket is closed
    bool m_connected = false;
    bool m_connecting = false;
    int m_connectError = 0;
    bool m_reading = false;
    int m_operations = 0; // Connect, Write and Read under way
    bool m_unreadData = false; // data waits that no Read has asked for yet
    bool m_canceled = false;
    bool m_timedOut = false;
    bool m_destroying = false;
    TWaitKind m_waitKind = TWaitKind::None;
    int m_readMissing = 0; // bytes the waiting Read still needs
    const bool *m_lookupAnswered = nullptr; // of the waiting lookup

    QSocketNotifier *m_readNotifier = nullptr;
    QSocketNotifier *m_writeNotifier = nullptr;
    QTimer m_timer;
    std::shared_ptr<TResolver> m_resolver;
    std::vector<TWaiter *> m_waiters;
    std::exception_ptr m_pendingError;
};
