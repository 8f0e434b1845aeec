#include "ProfileFile.h"
#include "Startup.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    IgnoreFileSizeSignal();
    QStringList Arguments;
    for (int Index = 0; Index < argc; ++Index)
        Arguments << QString::fromLocal8Bit(argv[Index]);
    const TCommandLine Line = ReadCommandLine(Arguments);
    if (Line.Action != TCommandLine::TAction::Run)
        return AnswerWithoutWindow(Line);
    const std::unique_ptr<QApplication> Application = StartApplication(argc, argv, Line);
    return RunProgram(*Application, Line);
}
