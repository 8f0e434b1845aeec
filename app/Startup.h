#pragma once

#include "StartupNotification.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

class QApplication;
class TMain_Form;

using TFormFactory = std::function<std::unique_ptr<TMain_Form>()>;
// Runs once the window is created and shown, before the event loop.
using TFormReady = std::function<void(TMain_Form &Form)>;

// Exit codes of the program.
constexpr int ExitOk = 0;
constexpr int ExitFailed = 1;
constexpr int ExitUsage = 2;

// The command line as the program reads it before the application object
// exists, so that help, version and usage errors need no display.
struct TCommandLine
{
    enum class TAction {
        Run,     // open the window, or hand Url to the one already open
        Help,    // print the help and exit 0
        Version, // print the version and exit 0
        Usage,   // print Problem and the help, and exit 2
    };
    TAction Action = TAction::Run;
    QString Url;     // empty when none was given
    QString Problem; // what is wrong with the command line
    // The platform Qt is asked for, by -platform or QT_QPA_PLATFORM; empty when
    // neither names one and Qt picks its own.
    QString Platform;
    bool PlatformNamed = false;
    QString XDisplay; // the value of Qt's -display, when given
};

// The arguments Qt's own options leave, the program's name first. Qt 6.4 takes
// its options out of the command line as its parts start (the core, the
// platform, the X11 plugin, the GUI, the widgets), each part in one pass over
// what the parts before it left: some options take the next argument whatever
// it is, some only when another argument follows, some are Qt's only on X11.
QStringList WithoutQtOptions(const QStringList &Arguments);

// Reads the command line, the program's name first.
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

// Titles the application, creates the main window, shows it and runs the event
// loop until it closes. Returns the program's exit code: 0 after a normal close,
// 1 when the window could not be created (the error is shown first).
int RunApplication(QApplication &Application, const TFormFactory &MakeForm = {}, const TFormReady &Ready = {});
