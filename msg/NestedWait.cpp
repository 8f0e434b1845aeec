#include "NestedWait.h"

#include <QEventLoop>

#include <algorithm>

// One nested loop. Woken says whether the transport ended it; a loop ended
// from outside means the application is shutting down.
struct TNestedWait::TLoop
{
    QEventLoop Loop;
    bool Woken = false;
};

TNestedWait::TNestedWait()
{
    m_timer.setSingleShot(true);
    // A coarse timer may fire up to 5 % early; a time-out should not.
    m_timer.setTimerType(Qt::PreciseTimer);
    QObject::connect(&m_timer, &QTimer::timeout, &m_timer, [this] { OnTimer(); });
}

TNestedWait::~TNestedWait()
{
    m_timer.stop();
}

TNestedWait::TRun::TRun(TNestedWait &Wait)
    : m_wait(Wait)
    , m_outer(Wait.m_run)
{
    m_wait.m_timedOut = false;
    m_wait.m_run = this;
}

TNestedWait::TRun::~TRun()
{
    m_wait.m_run = m_outer;
    if (m_wait.m_timerRun == this) {
        m_wait.m_timer.stop();
        m_wait.m_timerRun = nullptr;
    }
    // The enclosing operation's time-out kept counting meanwhile; it runs on for
    // the time it has left, and fires at once had that run out.
    if (m_outer && m_outer->m_armed && !m_outer->m_expired && m_wait.m_timerRun != m_outer)
        m_wait.StartTimer(*m_outer, int(std::max<qint64>(0, m_outer->m_deadline.remainingTime())));
}

void TNestedWait::TRun::Arm()
{
    if (m_armed)
        return;
    m_armed = true;
    if (m_wait.m_timeOut > 0) {
        m_deadline = QDeadlineTimer(m_wait.m_timeOut, Qt::PreciseTimer);
        m_wait.StartTimer(*this, m_wait.m_timeOut);
    } else {
        m_deadline = QDeadlineTimer(QDeadlineTimer::Forever);
    }
}

void TNestedWait::StartTimer(TRun &Run, int Ms)
{
    if (Run.m_deadline.isForever())
        return;
    m_timerRun = &Run;
    m_timer.start(Ms);
}

bool TNestedWait::RunLoop()
{
    TLoop Loop;
    m_loops.push_back(&Loop);
    Loop.Loop.exec();
    m_loops.erase(std::find(m_loops.begin(), m_loops.end(), &Loop));
    return Loop.Woken;
}

void TNestedWait::RaisePending()
{
    if (!m_pendingError)
        return;
    std::exception_ptr Error = m_pendingError;
    m_pendingError = nullptr;
    std::rethrow_exception(Error);
}

void TNestedWait::Wake()
{
    for (TLoop *Loop : m_loops) {
        Loop->Woken = true;
        Loop->Loop.quit();
    }
}

void TNestedWait::Cancel()
{
    m_canceled = true;
    Wake();
}

void TNestedWait::OnTimer()
{
    m_timer.stop();
    TRun *const Expired = m_timerRun;
    m_timerRun = nullptr;
    // What the wait is for came in time; the wait finishes with it when its loop returns.
    if (m_canCompleteNow && *m_canCompleteNow && (*m_canCompleteNow)())
        return;
    if (Expired)
        Expired->m_expired = true;
    m_timedOut = true;
    if (OnTimedOut)
        OnTimedOut();
    Wake();
}

std::exception_ptr TNestedWait::Guard(const std::function<void()> &Action)
{
    try {
        Action();
    } catch (...) {
        if (m_loops.empty())
            return std::current_exception();
        if (!m_pendingError)
            m_pendingError = std::current_exception();
        Wake();
    }
    return nullptr;
}
