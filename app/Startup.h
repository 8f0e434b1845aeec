#pragma once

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

// Answers --help and --version, which must work without a display, before the
// application object exists. True when one of them was given; ExitCode is then
// what the program returns.
bool AnswerWithoutDisplay(int argc, char *argv[], int &ExitCode);

// The whole program after the application object exists: reads the command
// line (Qt's own options are already taken out of it), hands the URL to a
// window already open for this user and display, or opens the window with the
// URL in its field. Returns the exit code.
int RunProgram(QApplication &Application);

// Titles the application, creates the main window, shows it and runs the event
// loop until it closes. Returns the program's exit code: 0 after a normal close,
// 1 when the window could not be created (the error is shown first).
int RunApplication(QApplication &Application, const TFormFactory &MakeForm = {}, const TFormReady &Ready = {});
