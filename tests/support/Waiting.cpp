/*
 * Helpers for tests that wait on events: WaitUntil serves nested event loops until a condition
 * holds or a deadline passes, and Stop ends a child process in bounded time.
 */
#include "Waiting.h"

#include <QElapsedTimer>
#include <QTimer>

bool WaitUntil(const std::function<bool()> &Done, const std::function<void(QEventLoop &)> &Wake, int TimeOutMs)
{
    QElapsedTimer Clock;
    Clock.start();
    // Each round gets a fresh loop and timer set to the time left; the 100000-round cap bounds a
    // Wake that keeps firing.
    for (int Round = 0; Round < 100000 && !Done(); ++Round) {
        const qint64 Left = TimeOutMs - Clock.elapsed();
        if (Left <= 0)
            break;
        QEventLoop Loop;
        QTimer::singleShot(int(Left), &Loop, &QEventLoop::quit);
        Wake(Loop);
        Loop.exec();
    }
    return Done();
}

void WakeOnOutputAndEnd(QProcess &Process, QEventLoop &Loop)
{
    QObject::connect(&Process, &QProcess::readyReadStandardOutput, &Loop, &QEventLoop::quit);
    QObject::connect(&Process, &QProcess::readyReadStandardError, &Loop, &QEventLoop::quit);
    QObject::connect(&Process, &QProcess::finished, &Loop, &QEventLoop::quit);
}

void Stop(QProcess &Process)
{
    if (Process.state() == QProcess::NotRunning)
        return;
    Process.terminate();
    // terminate sends SIGTERM; kill follows only when 5000 ms pass without an exit.
    if (!Process.waitForFinished(5000)) {
        Process.kill();
        Process.waitForFinished(2000);
    }
}
