#include "BrowserHost.h"
#include "Language.h"
#include "ProcessSetup.h"

#include <QCoreApplication>

#include <unistd.h>

int main(int argc, char *argv[])
{
    // The browser closing its end of the pipe while an answer is written must
    // end the host quietly, not kill it with a signal the browser would log.
    // With no output, nobody would learn how a link sent now ended: nothing
    // is sent.
    if (ProcessSetup::StartWithoutWindow() != 0)
        return 0;
    // The browser starts the host with the user's environment, and its answers
    // reach the user: in the language varnello-send would speak.
    L10n::UseLanguage(L10n::SystemLanguage());
    // Taken before the application object sees them, which may remove some.
    QList<QByteArray> Arguments;
    for (int Index = 1; Index < argc; ++Index)
        Arguments.append(QByteArray(argv[Index]));

    QCoreApplication Application(argc, argv);
    return BrowserHost::Run(Arguments, STDIN_FILENO, STDOUT_FILENO);
}
