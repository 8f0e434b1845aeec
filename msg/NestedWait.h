#pragma once

#include <QDeadlineTimer>
#include <QTimer>

#include <exception>
#include <functional>
#include <vector>

// How the socket transport waits: in a nested event loop, inside the call that
// waits.
//
// Why a call waits instead of returning: the message client's Post returns only
// when its exchange has ended, with the reply or by raising, so that the code
// that sends reads as the steps of an exchange, and a handler that calls Post
// knows on return that nothing of the exchange is still under way. Meanwhile
// the window must go on handling events (painting, typing, the close button):
// so a wait runs a nested event loop. That loop runs every event of the thread,
// the window's included; only what ends it is limited: the loop is quit by the
// transport's own wake-ups (its socket, its lookup, its timer, Cancel) and by
// nothing else, and an idle wait costs nothing.
//
// What ends a wait: exactly one of
//   - what it waits for has happened (Happened() holds, checked after every
//     wake-up; the socket replaced under it counts, see SocketGeneration);
//   - the time-out fired (TimedOut());
//   - Cancel() was called, or the application quit the loops from outside
//     (Canceled());
//   - a handler run through Guard raised: WaitFor raises that error.
// A handler's error wins over the rest, and what has happened wins over a
// time-out or a cancel found at the same wake-up.
//
// A wait inside another wait's handler (a handler of the outer wait starts
// another operation of the same transport): the inner wait runs to its end
// before the outer loop can return, since loops nest like calls. It begins
// with the time-out flag cleared and a time-out of its own. When it returns,
// the outer wait is as it was: it waits for what it waited for, the time-out
// asks its own CanCompleteNow, and its time-out, which kept counting, runs on
// for the time it has left (or ends the outer wait at once, had it expired
// meanwhile). A Cancel ends the innermost operation's wait only: that
// operation takes the cancel when it reports it, and the outer one waits on.
//
// A wait whose event came in time is not ended by the time-out even when
// another nested loop (a message box of another handler) kept it from
// resuming until after: the time-out asks CanCompleteNow first.
class TNestedWait
{
public:
    // Asked when the time-out fires: whether what the innermost wait waits for
    // has come already, so that the wait can finish with it.
    using TCanCompleteNow = std::function<bool()>;

    TNestedWait();
    ~TNestedWait();
    TNestedWait(const TNestedWait &) = delete;
    TNestedWait &operator=(const TNestedWait &) = delete;

    // Milliseconds one operation may wait; 0 waits without limit.
    int TimeOut() const { return m_timeOut; }
    void SetTimeOut(int Value) { m_timeOut = Value; }

    // Called after the time-out has ended a wait, from the event dispatch: it
    // must not raise (the transport runs its Abort through Guard).
    std::function<void()> OnTimedOut;

    // One operation's time-out, for as long as it lives. It is armed at the
    // operation's first wait (most writes never wait, and a timer costs the
    // event loop work) and stopped on every path out.
    class TRun
    {
    public:
        // Clears TimedOut and becomes the innermost operation.
        explicit TRun(TNestedWait &Wait);
        // Stops its timer; the enclosing operation's time-out, if armed, runs
        // on with the time it has left. TimedOut stays as it is, for the
        // operation to report.
        ~TRun();
        TRun(const TRun &) = delete;
        TRun &operator=(const TRun &) = delete;

        void Arm();

    private:
        friend class TNestedWait;
        TNestedWait &m_wait;
        TRun *m_outer;
        QDeadlineTimer m_deadline;
        bool m_armed = false;
        bool m_expired = false;
    };

    // Waits until Happened() holds or the wait is ended (see above). Kind says
    // what the wait is for, for Kind() while it runs; CanCompleteNow is the
    // time-out's question for it (none: the time-out always ends it).
    template <typename TPredicate>
    void WaitFor(int Kind, TPredicate Happened, const TCanCompleteNow &CanCompleteNow = {});

    // The innermost running wait's Kind; 0 when nothing waits.
    int Kind() const { return m_kind; }
    bool Waiting() const { return !m_loops.empty(); }

    // Ends the running nested loops, so that every wait checks again whether it is over.
    void Wake();
    // Sets Canceled and wakes the waits.
    void Cancel();

    bool Canceled() const { return m_canceled; }
    bool TimedOut() const { return m_timedOut; }
    // Flags of an earlier operation must not end or explain the next one.
    void ClearFlags()
    {
        m_canceled = false;
        m_timedOut = false;
    }
    // The operation that reports a cancel takes it, so that it does not end the next operation too.
    void TakeCancel() { m_canceled = false; }

    // Runs a handler from inside the event dispatch, where what it raises must
    // not unwind through Qt. With a wait running, the error ends the innermost
    // wait, which raises it; with none, it is returned for the caller to report.
    std::exception_ptr Guard(const std::function<void()> &Action);

    // A wait on a socket must notice the socket closed and replaced under it (a
    // handler's Disconnect inside the wait). The descriptor number cannot tell:
    // the new socket often gets the old one's number. So every close counts
    // here, and the waiting operation compares the count it started with.
    quint64 SocketGeneration() const { return m_socketGeneration; }
    void SocketReplaced() { ++m_socketGeneration; }

private:
    // Runs one nested loop until a wake-up; false when the loop was ended from
    // outside (the application quitting its loops).
    bool RunLoop();
    void RaisePending();
    void OnTimer();
    void StartTimer(TRun &Run, int Ms);

    int m_timeOut = 0;
    QTimer m_timer;
    TRun *m_run = nullptr;      // the innermost operation
    TRun *m_timerRun = nullptr; // the operation m_timer counts for
    int m_kind = 0;
    const TCanCompleteNow *m_canCompleteNow = nullptr;
    bool m_canceled = false;
    bool m_timedOut = false;
    struct TLoop;
    std::vector<TLoop *> m_loops; // the running nested loops, innermost last
    std::exception_ptr m_pendingError;
    quint64 m_socketGeneration = 0;
};

template <typename TPredicate>
void TNestedWait::WaitFor(int Kind, TPredicate Happened, const TCanCompleteNow &CanCompleteNow)
{
    // Put back when this wait returns, for the wait it runs inside of.
    struct TRestore
    {
        TNestedWait &Wait;
        int Kind;
        const TCanCompleteNow *CanCompleteNow;
        ~TRestore()
        {
            Wait.m_kind = Kind;
            Wait.m_canCompleteNow = CanCompleteNow;
        }
    } Restore{*this, m_kind, m_canCompleteNow};
    m_kind = Kind;
    m_canCompleteNow = &CanCompleteNow;

    TRun *const Run = m_run;
    while (!m_pendingError && !Happened() && !m_timedOut && !m_canceled) {
        if (!RunLoop())
            m_canceled = true;
        // An operation started by a handler meanwhile has cleared or set the
        // flag for itself; this wait goes by its own operation's time-out.
        if (Run)
            m_timedOut = Run->m_expired;
    }
    RaisePending();
}
