#pragma once

#include "HostForms.h"
#include "NestedWait.h"
#include "SockErrors.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QObject>
#include <QString>

#include <exception>
#include <functional>
#include <memory>

class QSocketNotifier;

class TResolver;

// A handler taking the object that fires it. Sender is that object, the
// transport itself; the name has nothing to do with who sends a message.
using TNotifyEvent = std::function<void(QObject *Sender)>;
// A handler that may ask for the operation to be tried once more.
using THandlerEvent = std::function<void(bool &Handled)>;
// A handler for the transport's progress texts.
using TStatusEvent = std::function<void(QObject *Sender, const QString &Text)>;
// A handler for an error that has no operation to fail (see OnUncaughtError).
using TErrorEvent = std::function<void(QObject *Sender, std::exception_ptr Error)>;

// A TCP client socket driven by the event loop: name lookup, connect, write,
// read and close. Failures are raised as ESockError.
//
// It drives a raw non-blocking socket through QSocketNotifier rather than a
// QTcpSocket on purpose: on Qt 6.4 QTcpSocket reports a reset by the peer
// exactly like an orderly close, and the user must see "10054:Connection reset
// by peer" apart from a service that closed without answering.
//
// Why its operations block: Connect, Write and Read return only when done or
// failed, so that the message client's Post returns only when its exchange
// has ended and the code that sends reads as the steps of an exchange. While
// an operation waits, it runs a nested event loop (TNestedWait) that handles
// every event of the thread, the window's included, and returns only on the
// transport's own wake-ups: its socket, its lookup, its time-out, Cancel.
//
// The state it is in: State() says what the socket is (below); Waiting() says
// what the running operation, if any, waits for. A wait ends in exactly one of
// these ways:
//   - what it waits for has happened (the lookup answered, the connect
//     completed, the socket has room or data, or the socket was closed under
//     it by a Disconnect from a handler);
//   - the time-out fired: the operation fails with its "... Timed out" text;
//   - Cancel() was called (Abort does, the application quitting does): the
//     operation fails with its "... Canceled" or "Socket send aborted" text;
//   - a handler the transport fired raised an error: the operation raises it.
//
// Handlers may run other code of the program while an operation waits, even
// another operation of this transport; that one runs to its end first, and
// the waiting one then goes on as it was, with the time-out it has left (the
// rules are in NestedWait.h). Handlers must not destroy the transport there.
//
// What an exchange costs in system calls, against a plain blocking client
// (bench/plain_send.c: socket, setsockopt, connect, two sends, recv, close,
// seven in all); docs/performance.md has the measured table. Where the reply
// is there by the time the request is out, an exchange makes eight: the
// plain client's seven and a second connect. Where it is not (most exchanges
// on loopback at full speed, since the service has to be scheduled first),
// it makes about fourteen:
//   - The second connect, on nearly every exchange. The socket is
//     non-blocking, so the first connect returns EINPROGRESS even to a peer on
//     loopback, whose handshake is over by the time it returns. Asking once
//     more learns that for one call; waiting for the write notifier instead
//     would cost a trip through the event loop (the polls, the wake-ups below
//     and a getsockopt) and let the service wait for the request meanwhile.
//   - A recv that finds nothing yet (EAGAIN), then the wait. The plain client
//     blocks in recv, which a thread that also runs a window cannot do.
//     Reading first costs nothing extra when the reply is there; polling first
//     would cost a call on every exchange instead.
//   - The wait itself, in GLib's event dispatcher (Qt's default on Linux):
//     turning the read notifier on and then off and quitting the nested loop
//     each write the dispatcher's wake-up eventfd (three writes); the blocking
//     poll; and the next wait's first poll finds that last wake-up and reads
//     it (a poll and a read). They belong to Qt and GLib: a wait that does not
//     run the event loop would avoid them, and the window needs the loop. Qt's
//     own dispatcher (QT_NO_GLIB=1) writes once per wait instead of three
//     times; measured, that saved about 1 us of a 65 us message in the browser
//     host, too little to give the command-line programs a dispatcher of their
//     own.
class TSockTransport : public QObject
{
    Q_OBJECT

public:
    // The largest Write, and so the largest frame of the message client,
    // digits and text together. A longer one fails with "Range check error".
    static constexpr int MaxWriteSize = 65535;

    enum class TState {
        NoSocket,   // between closing a socket and creating the next (which a failure may leave undone)
        Fresh,      // a new socket, ready for Connect
        Connecting, // a connect is under way
        Connected,  // Write and Read may be used
        Failed,     // a connect ended without a connection; the next Connect replaces the socket
    };

    // What a waiting operation waits for.
    enum class TWaitKind {
        None,    // nothing waits
        Lookup,  // Connect: the name's addresses
        Connect, // Connect: the connection (State() is Connecting)
        Write,   // Write: room in the socket (State() is Connected)
        Read,    // Read: data or the peer's close (State() is Connected)
    };

    // Raises ESockError "Initializaton of windows sockets failed (<errno>:<text>)"
    // when it cannot have its first socket.
    explicit TSockTransport(QObject *Owner = nullptr);
    // Nothing may wait at this point (see the class comment). The socket is
    // closed without OnDisconnect, which would reach an owner being destroyed.
    ~TSockTransport() override;

    QString Host() const { return m_host; }
    // A name, four plain decimal numbers, or an IPv6 address (also in
    // brackets). A name's first IPv4 address is used, or its first IPv6
    // address when it has no IPv4 one. What is refused before any lookup:
    // HostForms.h.
    void SetHost(const QString &Value) { m_host = Value; }
    int Port() const { return m_port; }
    // Raises ESockError for a value outside 1..65535 and keeps the old port:
    // cutting it to 16 bits would send the password to a port nobody typed.
    void SetPort(int Value);
    // The range check of SetPort, for callers that convert a port themselves.
    static void CheckPort(qint64 Value);
    // Milliseconds allowed for the lookup, the connect, a write and the reply,
    // each on its own; 0 waits without limit. A wait whose event has come in time
    // is not ended by it, even when another handler's nested event loop keeps it
    // from resuming until later.
    int TimeOut() const { return m_wait.TimeOut(); }
    void SetTimeOut(int Value) { m_wait.SetTimeOut(Value); }
    // Status texts of this level or below go to OnStatus (1, 4 and 8 are used).
    int ReportLevel() const { return m_reportLevel; }
    void SetReportLevel(int Value) { m_reportLevel = Value; }

    TState State() const { return m_state; }
    bool Connected() const { return m_state == TState::Connected; }
    TWaitKind Waiting() const { return TWaitKind(m_wait.Kind()); }

    // Lookups go through Resolver from now on; null restores the system's.
    void SetResolver(std::shared_ptr<TResolver> Resolver);

    TNotifyEvent OnConnect;
    TNotifyEvent OnDisconnect;
    THandlerEvent OnInvalidHost;
    TNotifyEvent OnHostResolved;
    TNotifyEvent OnConnectionFailed;
    TStatusEvent OnStatus;
    // An error raised by a handler that the transport fires on its own, with
    // no operation waiting to fail with it (OnDisconnect after the peer closed
    // an idle connection). Unassigned, it is only logged.
    TErrorEvent OnUncaughtError;

    virtual void Connect();
    virtual void Disconnect();
    // Sends every byte of Data (at most MaxWriteSize), or raises ("Send Timed
    // out" when the time-out ends the wait for room, EAbortError on Cancel).
    void Write(QByteArrayView Data);
    // Returns Count bytes once they have arrived, or what arrived before the peer
    // closed the connection, or raises ("Reply Timed out" when the time-out ends
    // the wait).
    QByteArray Read(int Count) { return Read(Count, QStringLiteral("Reply Timed out")); }
    // Ends the innermost operation that is waiting.
    void Cancel();
    // Called by the time-out timer after it has ended a wait; does nothing here.
    virtual void Abort();

protected:
    // Read, failing with TimedOutText when the time-out ends the wait: a caller
    // that knows what the peer has already been sent can say what that means.
    QByteArray Read(int Count, const QString &TimedOutText);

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

private:
    // 0, or the errno of the failed socket call.
    int CreateSocket(int Family);
    void CloseSocket();
    THostAddress LookUp();
    bool ResolveHost(THostAddress &Peer);
    bool StartConnect(const THostAddress &Peer);
    void BecomeConnected();
    // Errno is the system's reason for the failure, 0 when it gave none.
    [[noreturn]] void RaiseConnectFailure(int Errno);
    [[noreturn]] void RaiseInterrupted(const QString &TimedOutText, const QString &CanceledText, bool CancelAborts);
    [[noreturn]] void RaiseSocketError(int Errno) const;
    bool ConnectCanCompleteNow();
    bool ReadCanCompleteNow(int Missing) const;
    template <typename TMakeText>
    void Status(int Level, TMakeText MakeText);
    void FireGuarded(const std::function<void()> &Action);
    void UpdateReadNotifier();

    void OnReadable();
    void OnWritable();

    QString m_host;
    // The last host that was a written-out address, and that address: the
    // checks depend on its text alone, and a program that sends many links
    // sends them all to the same one.
    QString m_literalHost;
    THostAddress m_literalPeer;
    int m_port = 0;
    int m_reportLevel = 0;

    int m_fd = -1;
    int m_family = 0; // of m_fd: AF_INET or AF_INET6
    TState m_state = TState::NoSocket;
    // Why the last connect failed (SO_ERROR), 0 while none has.
    int m_connectError = 0;
    // Connect, Write and Read under way: while any runs, a peer close is left
    // to it instead of being handled on its own.
    int m_operations = 0;
    // A Read waits for data: the read notifier wakes it instead of looking for
    // a peer close.
    bool m_reading = false;
    // Data has come that no Read asked for yet: the connection stays as it is
    // until the next Disconnect, and the read notifier stays off meanwhile.
    bool m_unreadData = false;

    QSocketNotifier *m_readNotifier = nullptr;
    QSocketNotifier *m_writeNotifier = nullptr;
    TNestedWait m_wait;
    std::shared_ptr<TResolver> m_resolver;
};
