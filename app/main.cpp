#include "ByteText.h"
#include "Language.h"
#include "ProfileFile.h"
#include "Startup.h"
#include "StartupNotification.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    IgnoreFileSizeSignal();
    // First: the help and the usage errors are printed before the application
    // object exists, and speak the user's language too.
    L10n::UseLanguage(L10n::SystemLanguage());
    // Every byte kept: a URL that is not UTF-8 reaches the window as it was
    // given, to be refused by name rather than sent altered.
    QStringList Arguments;
    for (int Index = 0; Index < argc; ++Index)
        Arguments << ByteText::FromBytes(argv[Index]);
    const TCommandLine Line = ReadCommandLine(Arguments);
    if (Line.Action != TCommandLine::TAction::Run)
        return AnswerWithoutWindow(Line);
    // Qt's X11 plugin takes DESKTOP_STARTUP_ID out of the environment as the
    // application object is built.
    const StartupNotification::TLaunchIds Launch = StartupNotification::ReadLaunchIds();
    const std::unique_ptr<QApplication> Application = StartApplication(argc, argv, Line);
    return RunProgram(*Application, Line, Launch);
}
