#include "ProfileFile.h"
#include "SendCommand.h"

#include <QCoreApplication>

int main(int argc, char *argv[])
{
    IgnoreFileSizeSignal();
    // Taken before the application object sees them: it may remove arguments
    // of its own, and every URL must reach the service byte for byte.
    QList<QByteArray> Arguments;
    for (int Index = 1; Index < argc; ++Index)
        Arguments.append(QByteArray(argv[Index]));

    QCoreApplication Application(argc, argv);
    return SendCommand::Run(Arguments);
}
