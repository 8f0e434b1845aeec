/*
 * Runs a child process to its end for the tests. It starts the child, then feeds its standard
 * input or leaves it open, waits within one limit counted from before the start, and gathers the
 * exit status and both outputs into a TRun.
 */
#include "ChildRun.h"

#include "Waiting.h"

#include <QElapsedTimer>

TRun RunChild(QProcess &Child, const QString &Program, const QStringList &Arguments, const TRunOptions &Options)
{
    QElapsedTimer Clock;
    Clock.start();
    Child.start(Program, Arguments);
    if (!Child.waitForStarted(10000)) {
        TRun Failed;
        Failed.Err = Child.errorString().toUtf8();
        return Failed;
    }
    if (!Options.KeepInputOpen) {
        if (Options.OneByteAtATime) {
            for (const char Byte : Options.Input) {
                Child.write(&Byte, 1);
                // Writing stops at the first byte not taken within 5 s, and the input is still
                // closed after it.
                if (!Child.waitForBytesWritten(5000))
                    break;
            }
        } else {
            Child.write(Options.Input);
        }
        Child.closeWriteChannel();
    }
    // The start and the input count against the limit. At least 1 ms is left, because
    // waitForFinished(-1) would wait without end.
    const int Left = int(qMax<qint64>(1, Options.LimitMs - Clock.elapsed()));
    const bool Ended = Options.ServeEvents
        ? WaitUntil([&] { return Child.state() == QProcess::NotRunning; },
            [&](QEventLoop &Loop) { QObject::connect(&Child, &QProcess::finished, &Loop, &QEventLoop::quit); }, Left)
        : Child.waitForFinished(Left);
    TRun Result;
    if (!Ended) {
        // A child killed this way keeps ExitCode -1 and CrashExit, and Err starts with the
        // time-out note before the child's own error output.
        Child.kill();
        Child.waitForFinished(5000);
        Result.Err = "did not end within " + QByteArray::number(Options.LimitMs) + " ms\n";
    } else {
        Result.Status = Child.exitStatus();
        Result.ExitCode = Result.Status == QProcess::NormalExit ? Child.exitCode() : -2;
    }
    Result.Out = Child.readAllStandardOutput();
    Result.Err += Child.readAllStandardError();
    return Result;
}
