// A writer of the settings file in a process of its own, started as the
// programs start: for the tests that need what only a whole process shows (a
// real file-size limit, a write that dies half-way).
//
// Usage: settings-writer [--as-before-start] FILE SECTION KEY VALUE
// --as-before-start leaves out the programs' start, so that a write past the
// file-size limit dies there as it would without it.
// Exit status: 0 stored, 1 refused (the message on standard error), 2 usage.

#include "Errors.h"
#include "ProfileFile.h"

#include <QCoreApplication>
#include <QFile>

#include <cstdio>
#include <cstring>

int main(int argc, char *argv[])
{
    int First = 1;
    const bool BeforeStart = argc > 1 && std::strcmp(argv[1], "--as-before-start") == 0;
    if (BeforeStart)
        ++First;
    else
        IgnoreFileSizeSignal();
    if (argc - First != 4) {
        std::fputs("Usage: settings-writer [--as-before-start] FILE SECTION KEY VALUE\n", stderr);
        return 2;
    }
    QCoreApplication Application(argc, argv);
    try {
        TProfileFile(QFile::decodeName(argv[First]))
            .WriteString(QString::fromLocal8Bit(argv[First + 1]), QString::fromLocal8Bit(argv[First + 2]),
                QString::fromLocal8Bit(argv[First + 3]));
    } catch (const Exception &Error) {
        std::fprintf(stderr, "%s\n", Error.Message().toLocal8Bit().constData());
        return 1;
    }
    return 0;
}
