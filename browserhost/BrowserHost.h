#pragma once

#include <QByteArray>
#include <QList>

// varnello-browser-host: the native messaging host through which the browser
// extension hands links to the download service. The browser starts it and
// speaks to it on standard input and output; the service's address and the
// password come from the settings the window keeps, so the browser never
// holds the password.
namespace BrowserHost {

// Serves every request on InFd, answering each on OutFd, until the input ends
// or the output is gone. Arguments (without the program's name) are what the
// browser starts it with. A QCoreApplication must exist, and SIGPIPE must be
// ignored. Returns the exit status.
int Run(const QList<QByteArray> &Arguments, int InFd, int OutFd);

} // namespace BrowserHost
