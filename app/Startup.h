#pragma once

#include <functional>
#include <memory>

class QApplication;
class TMain_Form;

using TFormFactory = std::function<std::unique_ptr<TMain_Form>()>;

// Titles the application, creates the main window, shows it and runs the event
// loop until it closes. Returns the program's exit code: 0 after a normal close,
// 1 when the window could not be created (the error is shown first).
int RunApplication(QApplication &Application, const TFormFactory &MakeForm = {});
