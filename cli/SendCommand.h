#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QList>

// varnello-send: hands URLs to the download service from scripts, each in an
// exchange of its own as the window's send command makes it, with the host,
// port and password the window keeps unless told otherwise.
namespace SendCommand {

constexpr int ExitAllSent = 0;
constexpr int ExitSomeFailed = 1;
constexpr int ExitUsage = 2;

// Runs the command with its arguments (without the program's name), reading
// standard input and writing one line per URL to standard output and one per
// failure to standard error. A QCoreApplication must exist. Returns the exit
// status.
int Run(const QList<QByteArray> &Arguments);

// Bytes made safe for one line of output: bytes below 0x20, 0x7F and "\" are
// written as \n, \r, \t, \\ or \xhh, and so, byte by byte, is the UTF-8 of C1
// controls, line and paragraph separators and bidirectional controls, so a
// reply or URL can neither break a line, send the terminal a control sequence
// nor read backwards.
QByteArray Escape(QByteArrayView Bytes);

} // namespace SendCommand
