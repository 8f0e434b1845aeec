#include "ProfileFile.h"
#include "Startup.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    IgnoreFileSizeSignal();
    int ExitCode = 0;
    if (AnswerWithoutDisplay(argc, argv, ExitCode))
        return ExitCode;
    QApplication Application(argc, argv);
    return RunProgram(Application);
}
