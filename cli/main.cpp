#include "Language.h"
#include "ProcessSetup.h"
#include "SendCommand.h"

#include <QCoreApplication>

int main(int argc, char *argv[])
{
    // A reader of the output that has gone ends the run with a message
    // instead of killing it. First: nothing may take the number of a closed
    // standard descriptor before it is held.
    const int OutputError = ProcessSetup::StartWithoutWindow();
    L10n::UseLanguage(L10n::SystemLanguage());
    // Taken before the application object sees them: it may remove arguments
    // of its own, and every URL must reach the service byte for byte.
    QList<QByteArray> Arguments;
    for (int Index = 1; Index < argc; ++Index)
        Arguments.append(QByteArray(argv[Index]));

    QCoreApplication Application(argc, argv);
    return SendCommand::Run(Arguments, OutputError);
}
