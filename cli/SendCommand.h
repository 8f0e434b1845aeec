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

// Called before anything opens a descriptor of its own: the number of a
// closed standard input, output or error is held by a descriptor that fails
// as the closed one would, so that none opened later (the application
// object's own) is read or written in its place. Returns 0 when standard
// output is open, else the error a write to it meets.
int HoldStandardDescriptors();

// Runs the command with its arguments (without the program's name), reading
// standard input and writing one line per URL to standard output and one per
// failure to standard error. OutputError is what HoldStandardDescriptors found:
// when it is not 0 nothing is sent. A QCoreApplication must exist. Returns the
// exit status.
int Run(const QList<QByteArray> &Arguments, int OutputError = 0);

// Bytes made safe for one line of output: bytes below 0x20, 0x7F and "\" are
// written as \n, \r, \t, \\ or \xhh, and so, byte by byte, are the UTF-8 of C1
// controls, line and paragraph separators and bidirectional controls, and
// every byte that is not part of valid UTF-8, so a reply or URL can neither
// break a line, send the terminal a control sequence nor read backwards.
QByteArray Escape(QByteArrayView Bytes);

} // namespace SendCommand
