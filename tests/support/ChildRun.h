#pragma once

#include <QByteArray>
#include <QProcess>
#include <QString>
#include <QStringList>

// What a program run to its end as a child process did.
struct TRun
{
    // The exit code of a normal exit; -1 when the program did not start or did
    // not end within its limit (and was killed), -2 when a signal ended it.
    int ExitCode = -1;
    QProcess::ExitStatus Status = QProcess::CrashExit;
    QByteArray Out;
    QByteArray Err;
};

struct TRunOptions
{
    // Written to the child's standard input, which then ends; unless
    // KeepInputOpen, when nothing is written and the input stays open.
    QByteArray Input;
    bool KeepInputOpen = false;
    // Each byte of Input a write of its own, so that the child's reads come short.
    bool OneByteAtATime = false;
    // This process keeps serving its events while the child runs (a window or
    // a server of the test's own lives in it); otherwise it blocks.
    bool ServeEvents = false;
    int LimitMs = 30000;
};

// Starts Child (its environment, folder and modifier already set) with
// Program and Arguments and runs it to its end, bounded by Options.LimitMs.
TRun RunChild(QProcess &Child, const QString &Program, const QStringList &Arguments, const TRunOptions &Options = {});
