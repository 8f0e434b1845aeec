#include "Language.h"
#include "ProfileFile.h"
#include "Startup.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    IgnoreFileSizeSignal();
    // First: the help and the usage errors are printed before the application
    // object exists, and speak the user's language too.
    L10n::UseLanguage(L10n::SystemLanguage());
    QStringList Arguments;
    for (int Index = 0; Index < argc; ++Index)
        Arguments << QString::fromLocal8Bit(argv[Index]);
    const TCommandLine Line = ReadCommandLine(Arguments);
    if (Line.Action != TCommandLine::TAction::Run)
        return AnswerWithoutWindow(Line);
    const std::unique_ptr<QApplication> Application = StartApplication(argc, argv, Line);
    return RunProgram(*Application, Line);
}
