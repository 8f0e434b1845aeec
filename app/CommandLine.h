#pragma once

#include <QString>
#include <QStringList>

// The command line as the program reads it before the application object
// exists, so that help, version and usage errors need no display.
struct TCommandLine
{
    enum class TAction {
        Run,     // open the window, or hand Url to the one already open
        Help,    // print the help and exit 0
        Version, // print the version and exit 0
        Usage,   // print Problem and the help, and exit 2
    };
    TAction Action = TAction::Run;
    QString Url;     // empty when none was given
    QString Problem; // what is wrong with the command line
    // The platform Qt is asked for, by -platform or QT_QPA_PLATFORM; empty when
    // neither names one and Qt picks its own.
    QString Platform;
    bool PlatformNamed = false;
    QString XDisplay; // the value of Qt's -display, when given
};

// What of the environment decides which options Qt takes as its own.
struct TPlatformEnvironment
{
    QString QtPlatform;  // QT_QPA_PLATFORM
    QString SessionType; // XDG_SESSION_TYPE
};

// The arguments Qt's own options leave, the program's name first. Qt 6.4 takes
// its options out of the command line as its parts start (the core, the
// platform, the X11 plugin, the GUI, the widgets), each part in one pass over
// what the parts before it left: some options take the next argument whatever
// it is, some only when another argument follows, some are Qt's only on X11.
QStringList WithoutQtOptions(const QStringList &Arguments, const TPlatformEnvironment &Environment);

// Reads the command line, the program's name first. The URL is as given.
TCommandLine ParseCommandLine(const QStringList &Arguments, const TPlatformEnvironment &Environment);

// What keeps Qt from opening the platform Line asks for, as one line for
// standard error: no display, a display that cannot be reached, a platform that
// does not exist. XDisplay and WaylandDisplay are DISPLAY and WAYLAND_DISPLAY.
QString PlatformProblem(const TCommandLine &Line, const QString &XDisplay, const QString &WaylandDisplay);
