#pragma once

#include "OutputLines.h"

#include <QByteArray>
#include <QList>

// varnello-send: hands URLs to the download service from scripts, each in an
// exchange of its own as the window's send command makes it, with the host,
// port and password the window keeps unless told otherwise.
//
// The rules it follows live in units of their own, each without input or
// output: SendOptions (arguments, option values, password sources),
// InputLines (URLs from standard input) and OutputLines (what it writes, and
// the escaping other front ends share). SendTarget reads the settings,
// PasswordInput the password; the standard streams and the set-up in main
// are StandardStreams and ProcessSetup, shared with the browser host.
namespace SendCommand {

constexpr int ExitAllSent = 0;
constexpr int ExitSomeFailed = 1;
constexpr int ExitUsage = 2;

// Runs the command with its arguments (without the program's name), reading
// standard input and writing one line per URL to standard output and one per
// failure to standard error. OutputError is what ProcessSetup found:
// when it is not 0 nothing is sent. A QCoreApplication must exist. Returns the
// exit status.
int Run(const QList<QByteArray> &Arguments, int OutputError = 0);

} // namespace SendCommand
