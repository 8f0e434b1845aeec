#include "Language.h"
#include "ProfileFile.h"
#include "SendCommand.h"
#include "StandardStreams.h"

#include <QCoreApplication>

#include <csignal>

int main(int argc, char *argv[])
{
    IgnoreFileSizeSignal();
    L10n::UseLanguage(L10n::SystemLanguage());
    // Taken before the application object sees them: it may remove arguments
    // of its own, and every URL must reach the service byte for byte.
    QList<QByteArray> Arguments;
    for (int Index = 1; Index < argc; ++Index)
        Arguments.append(QByteArray(argv[Index]));

    // A reader of the output that has gone ends the run with a message
    // instead of killing it.
    std::signal(SIGPIPE, SIG_IGN);
    // Before the application object opens descriptors of its own, the first
    // of which would take the number of a closed standard descriptor.
    const int OutputError = SendCommand::HoldStandardDescriptors();

    QCoreApplication Application(argc, argv);
    return SendCommand::Run(Arguments, OutputError);
}
