#pragma once

#include <QEventLoop>
#include <QProcess>

#include <functional>

// Serves this process's events until Done() holds or TimeOutMs have passed.
// Wake connects the events that can change the answer to the loop's quit, so
// each round ends on one of them or on the deadline and none of them spins.
bool WaitUntil(const std::function<bool()> &Done, const std::function<void(QEventLoop &)> &Wake, int TimeOutMs);

// A Wake for WaitUntil: the process wrote something or ended.
void WakeOnOutputAndEnd(QProcess &Process, QEventLoop &Loop);

// Ends Process, politely first; bounded.
void Stop(QProcess &Process);

// Skips the test where Reason says this machine cannot run it, and fails it
// instead under CI=true, so that CI never passes without the case.
#define VARNELLO_SKIP_OUTSIDE_CI(Reason)                                                                               \
    do {                                                                                                               \
        if (qEnvironmentVariable("CI") == QLatin1String("true"))                                                       \
            QFAIL(Reason);                                                                                             \
        QSKIP(Reason);                                                                                                 \
    } while (false)

// For the connect time-outs, which need a connect that never completes.
#define VARNELLO_REQUIRE_FULL_ACCEPT_QUEUE(Ready)                                                                      \
    do {                                                                                                               \
        if (!(Ready))                                                                                                  \
            VARNELLO_SKIP_OUTSIDE_CI("could not fill a loopback accept queue");                                        \
    } while (false)
