#pragma once

#include "CommandLine.h"
#include "StartupNotification.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

class QApplication;
class TMain_Form;
class TSingleInstance;

using TFormFactory = std::function<std::unique_ptr<TMain_Form>()>;
// Runs once the window is created and shown, before the event loop.
using TFormReady = std::function<void(TMain_Form &Form)>;

// Exit codes of the program.
constexpr int ExitOk = 0;
constexpr int ExitFailed = 1;
constexpr int ExitUsage = 2;

// This launch's command line, read with its environment: a relative path that
// names a file here is made absolute, since the window may have been started
// elsewhere.
TCommandLine ReadCommandLine(const QStringList &Arguments);

// Prints what a command line that opens no window asks for (help, version, a
// usage error) and returns the exit code.
int AnswerWithoutWindow(const TCommandLine &Line);

// Creates the application object. Should Qt be unable to open its platform (no
// display, a display that cannot be reached, a platform that does not exist),
// the program ends here with one line on standard error naming what is missing
// and exit code 1, rather than Qt's abort. A relative XDG_RUNTIME_DIR is
// dropped first, as the base-directory rules ask, so that Qt falls back to a
// runtime folder of its own instead of making one under the current folder.
std::unique_ptr<QApplication> StartApplication(int &argc, char *argv[], const TCommandLine &Line);

// The whole program after the application object exists: hands the URL to a
// window already open for this user and display, or opens the window with the
// URL in its field. Returns the exit code. Launch is what the desktop gave this
// launch to follow its start, read before the application object existed; a
// launch that opens no window of its own ends that start itself.
int RunProgram(QApplication &Application, const TCommandLine &Line, const StartupNotification::TLaunchIds &Launch = {});

// Gives Form the URLs from outside: Url, this launch's own (none when empty),
// and then, in the order they came, those that later launches handed over to
// Instance. Each one the window refuses (a file on this computer, say) is
// refused through one box, shared by them all (TRefusalBox): every refusal of
// a URL from outside goes through here.
void TakeLaunches(TSingleInstance &Instance, TMain_Form &Form, const QString &Url);

// Titles the application, creates the main window, shows it and runs the event
// loop until it closes. Returns the program's exit code: ExitOk after a normal
// close, ExitFailed when the window could not be created (the error is shown
// first).
int RunApplication(QApplication &Application, const TFormFactory &MakeForm = {}, const TFormReady &Ready = {});
