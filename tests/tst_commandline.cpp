// The command line as the program reads it before the application object
// exists: Qt's own options set aside as Qt itself takes them, what is left
// read as the program's, and what to say when Qt cannot open the platform
// asked for. Qt's side is checked against Qt: the test runs itself as a child
// that creates the application object and prints what Qt left.
#include "CommandLine.h"

#include <QApplication>
#include <QProcess>
#include <QScopeGuard>
#include <QTest>

#include <cstdio>
#include <cstring>

namespace {

// The first argument that turns this binary into the child. main compares argv[1] with it before
// anything else is built, so a child never runs the tests, and Qt leaves the switch in place
// because it does not know it.
const char ChildSwitch[] = "--print-what-qt-leaves";

// Builds the application object, which takes the options Qt knows out of the argument list. It
// then writes every argument left, including the program and the switch, as local 8-bit bytes,
// each followed by a zero byte. The parent splits on that byte, so arguments holding spaces come
// back whole.
int RunChild(int argc, char **argv)
{
    QApplication Application(argc, argv);
    for (const QString &Argument : QCoreApplication::arguments()) {
        const QByteArray Bytes = Argument.toLocal8Bit();
        // The zero after each argument is also what makes the output end in one, which the parent
        // checks before chopping it.
        std::fwrite(Bytes.constData(), 1, size_t(Bytes.size()) + 1, stdout); // with its terminating zero
    }
    return 0;
}

// What this process's environment says about the platform, as the child
// started with it finds it.
TPlatformEnvironment Here()
{
    // An unset variable reads as an empty string. The child started by QProcess inherits this
    // environment, so both sides see the same platform and session.
    return {qEnvironmentVariable("QT_QPA_PLATFORM"), qEnvironmentVariable("XDG_SESSION_TYPE")};
}

} // namespace

// QtTest pairs each slot with the one named after it plus "_data", and runs a test once per row
// that slot adds.
class TestCommandLine : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void qtLeavesWhatIsSetAside_data();
    void qtLeavesWhatIsSetAside();
    void x11OptionsFollowThePlatform_data();
    void x11OptionsFollowThePlatform();
    void programOptions_data();
    void programOptions();
    void platformProblem_data();
    void platformProblem();
    void qtOptionWithoutItsValue_data();
    void qtOptionWithoutItsValue();
};

void TestCommandLine::qtLeavesWhatIsSetAside_data()
{
    // Each row is split on single spaces. The rows give values attached with "=", with one or two
    // dashes, given last without a value, or followed by another option of Qt's.
    QTest::addColumn<QString>("arguments");
    // Under the offscreen platform the tests run on.
    const char *const Rows[] = {
        "http://a/",
        "-platform offscreen http://a/",
        "--platform offscreen http://a/",
        "-platform=offscreen http://a/",
        "-style fusion http://a/",
        "-style=fusion http://a/",
        "--style=fusion http://a/",
        "http://a/ -style",
        "-stylesheet none.qss http://a/",
        "-stylesheet=none.qss http://a/",
        "http://a/ -stylesheet",
        "-stylesheet -style fusion http://a/",
        "-style -stylesheet none.qss http://a/",
        "-reverse http://a/",
        "-reverse=1 http://a/",
        "-session s http://a/",
        "http://a/ -session",
        "-platformtheme none http://a/",
        "http://a/ -platformtheme",
        "-platformtheme -style fusion http://a/",
        "-qwindowtitle t -qwindowgeometry 10x10 -qwindowicon i http://a/",
        "-qmljsdebugger=port:1 http://a/",
        "http://a/ -qmljsdebugger",
        "-widgetcount -qdevel -qdebug http://a/",
        "-geometry 10x10 -title t -icon i http://a/",
        "-display :0 -name n -visual 1 -dograb -nograb http://a/",
        "-- -style fusion http://a/",
        "- http://a/",
        "-foo-style=x http://a/",
        "-hv -platform offscreen",
    };
    // The argument text doubles as the row's name, so a failure names the line that caused it.
    for (const char *Row : Rows)
        QTest::newRow(Row) << QString::fromLatin1(Row);
}

// What the program reads is exactly what Qt's own reading leaves.
void TestCommandLine::qtLeavesWhatIsSetAside()
{
    QFETCH(QString, arguments);
    // The child gets its own executable, the switch, then the words of the row. That same list,
    // switch included, is what WithoutQtOptions reads.
    const QStringList Given = QStringList{QCoreApplication::applicationFilePath(), QString::fromLatin1(ChildSwitch)}
        + arguments.split(u' ', Qt::SkipEmptyParts);
    QProcess Child;
    Child.start(Given.front(), Given.mid(1));
    // waitForFinished returns false if the child does not start or has not ended within 30
    // seconds.
    QVERIFY(Child.waitForFinished(30000));
    // A crash or a nonzero exit shows the child's standard error, where Qt reports, for one, a
    // platform it cannot open.
    QVERIFY2(
        Child.exitStatus() == QProcess::NormalExit && Child.exitCode() == 0, Child.readAllStandardError().constData());
    QByteArray Out = Child.readAllStandardOutput();
    // Chopping the final zero keeps split from adding an empty last entry: "a\0b\0" becomes
    // "a\0b", then ["a", "b"].
    QVERIFY(Out.endsWith('\0'));
    Out.chop(1);
    QStringList Left;
    for (const QByteArray &Argument : Out.split('\0'))
        Left << QString::fromLocal8Bit(Argument);
    // Qt's list starts with the program as it found it on disk.
    Left[0] = Given.front();
    // The program's reading must equal Qt's, given the environment the child inherited.
    QCOMPARE(WithoutQtOptions(Given, Here()), Left);
}

// The environment comes from the rows rather than from this process, so the results do not depend
// on the machine running them.
void TestCommandLine::x11OptionsFollowThePlatform_data()
{
    QTest::addColumn<QString>("platform"); // QT_QPA_PLATFORM; empty: unset
    QTest::addColumn<QString>("session");  // XDG_SESSION_TYPE; empty: unset
    QTest::addColumn<QString>("arguments");
    QTest::addColumn<QString>("left");
    // As Qt 6.4 was seen to take them on X11. -geometry, -title and -icon are
    // Qt's while the platform named so far is X11's; the X11 plugin's own
    // options whenever that plugin may be the one started.
    QTest::newRow("X11") << QStringLiteral("xcb") << QString()
                         << "-geometry 1x1 -title t -icon i -display :5 -name n -visual 3 -dograb -nograb http://a/"
                         << "http://a/";
    QTest::newRow("X11 by default") << QString() << QString() << "-geometry 1x1 -display :5 http://a/"
                                    << "http://a/";
    QTest::newRow("X11 named on the command line")
        << QStringLiteral("offscreen") << QString() << "-platform xcb -geometry 1x1 -display :5 http://a/"
        << "http://a/";
    // Under xcb, "-geometry" comes before "-platform offscreen" and is taken. "-display", after
    // it, is left because X11 is no longer the platform.
    QTest::newRow("another platform named after -geometry")
        << QStringLiteral("xcb") << QString() << "-geometry 1x1 -platform offscreen -display :5 http://a/"
        << "-display :5 http://a/";
    // Here offscreen is named first, so "-geometry" that follows is left with its value.
    QTest::newRow("another platform named before -geometry")
        << QStringLiteral("xcb") << QString() << "-platform offscreen -geometry 1x1 http://a/"
        << "-geometry 1x1 http://a/";
    // X11 as a fallback after Wayland is enough for "-display" to be taken.
    QTest::newRow("X11 among the fallbacks") << QStringLiteral("wayland;xcb") << QString() << "-display :5 http://a/"
                                             << "http://a/";
    // With no platform named and a Wayland session, "-display" is still taken while "-geometry" is
    // left.
    QTest::newRow("a Wayland session") << QString() << QStringLiteral("wayland")
                                       << "-geometry 1x1 -display :5 http://a/"
                                       << "-geometry 1x1 http://a/";
    // The two rows differ only in the option: a trailing "-display" stays in the list, a trailing
    // "-title" is taken anyway.
    QTest::newRow("a value only when one follows") << QStringLiteral("xcb") << QString() << "http://a/ -display"
                                                   << "http://a/ -display";
    QTest::newRow("a value even when none follows") << QStringLiteral("xcb") << QString() << "http://a/ -title"
                                                    << "http://a/";
}

void TestCommandLine::x11OptionsFollowThePlatform()
{
    QFETCH(QString, platform);
    QFETCH(QString, session);
    QFETCH(QString, arguments);
    QFETCH(QString, left);
    // No row has doubled spaces, so a plain split gives the same list as skipping empty parts.
    const QStringList Given = QStringList{QStringLiteral("program")} + arguments.split(u' ');
    // The expected list keeps the program name first, as WithoutQtOptions does.
    QCOMPARE(WithoutQtOptions(Given, {platform, session}), QStringList{QStringLiteral("program")} + left.split(u' '));
}

void TestCommandLine::programOptions_data()
{
    QTest::addColumn<QString>("arguments");
    QTest::addColumn<int>("action");
    QTest::addColumn<QString>("url");      // or the problem, for a usage error
    QTest::addColumn<QString>("platform"); // the platform named, if any
    // Actions are held as int, the type the column is declared with, and compared the same way
    // below.
    const int Run = int(TCommandLine::TAction::Run);
    const int Help = int(TCommandLine::TAction::Help);
    const int Version = int(TCommandLine::TAction::Version);
    const int Usage = int(TCommandLine::TAction::Usage);
    // An empty line split with SkipEmptyParts leaves only the program name: Run with no URL, and
    // the platform from the environment.
    QTest::newRow("nothing") << "" << Run << ""
                             << "offscreen";
    QTest::newRow("a URL") << "http://a/" << Run << "http://a/"
                           << "offscreen";
    QTest::newRow("a platform, then a URL") << "-platform minimal http://a/" << Run << "http://a/"
                                            << "minimal";
    QTest::newRow("a URL, then a platform") << "http://a/ -platform minimal" << Run << "http://a/"
                                            << "minimal";
    QTest::newRow("a URL that looks like an option, after --") << "-- -v" << Run << "-v"
                                                               << "offscreen";
    QTest::newRow("-?") << "-?" << Help << ""
                        << "offscreen";
    QTest::newRow("-h") << "-h" << Help << ""
                        << "offscreen";
    // "-hv" is read as "-h" and "-v", and the help wins over the version.
    QTest::newRow("bundled") << "-hv" << Help << ""
                             << "offscreen";
    QTest::newRow("-v") << "-v" << Version << ""
                        << "offscreen";
    // The help is chosen even with an unknown option and two URLs on the line.
    QTest::newRow("help, whatever else is wrong") << "--bogus a b --help" << Help << ""
                                                  << "offscreen";
    QTest::newRow("unknown option") << "--bogus" << Usage << "Unknown option 'bogus'."
                                    << "offscreen";
    QTest::newRow("unknown option after a platform")
        << "-platform minimal --bogus" << Usage << "Unknown option 'bogus'."
        << "minimal";
    QTest::newRow("two URLs") << "http://a/ http://b/" << Usage << "Only one URL is taken."
                              << "offscreen";
    // Qt's option given last with nothing after it is reported by name instead of being read as
    // bundled letters.
    QTest::newRow("Qt's option without its value") << "http://a/ -session" << Usage << "Missing value after '-session'."
                                                   << "offscreen";
}

void TestCommandLine::programOptions()
{
    QFETCH(QString, arguments);
    QFETCH(int, action);
    QFETCH(QString, url);
    QFETCH(QString, platform);
    const TCommandLine Line = ParseCommandLine(
        QStringList{QStringLiteral("program")} + arguments.split(u' ', Qt::SkipEmptyParts),
        {QStringLiteral("offscreen"), QString()});
    QCOMPARE(int(Line.Action), action);
    // For a usage error the url column holds the expected problem text, so one comparison covers
    // both kinds of row.
    QCOMPARE(action == int(TCommandLine::TAction::Usage) ? Line.Problem : Line.Url, url);
    // Every row's environment names offscreen, so a platform is always named, either from it or
    // from "-platform".
    QVERIFY(Line.PlatformNamed);
    QCOMPARE(Line.Platform, platform);
}

void TestCommandLine::qtOptionWithoutItsValue_data()
{
    QTest::addColumn<QString>("platform"); // QT_QPA_PLATFORM
    QTest::addColumn<QString>("arguments");
    QTest::addColumn<QString>("missing"); // the option named; empty: the line is read as usual
    // Each option of Qt's that takes a value, given last. Alone, "-style" would
    // be read as five unknown letters, "-stylesheet" as the help (its "h") and
    // "-visual" as the version (its "v").
    const char *const Options[] = {"-qmljsdebugger", "-platformpluginpath", "-platform", "-platformtheme",
        "-qwindowgeometry", "-qwindowtitle", "-qwindowicon", "-geometry", "-title", "-icon", "-display", "-name",
        "-visual", "-plugin", "-session", "-style", "-stylesheet"};
    for (const char *Option : Options) {
        const QString Name = QString::fromLatin1(Option);
        // Each option gets two rows: alone under xcb, and after a URL under offscreen. The error
        // is thus required whether or not the platform would take the option.
        QTest::newRow(Option) << "xcb" << Name << Name;
        QTest::newRow(qPrintable(Name + QStringLiteral(" after a URL"))) << "offscreen"
                                                                         << "http://a/ " + Name << Name;
    }
    QTest::newRow("two dashes") << "xcb"
                                << "--style"
                                << "--style";
    QTest::newRow("the first of two") << "xcb"
                                      << "http://a/ -title"
                                      << "-title";
    QTest::newRow("before the platform's options") << "xcb"
                                                   << "-style -platform offscreen"
                                                   << "-style";
    // Still Qt's, with the next argument for its value.
    QTest::newRow("a value that looks like an option") << "offscreen"
                                                       << "-stylesheet -style"
                                                       << "";
    // After "--", "-style" is the URL and not Qt's option, so the line runs.
    QTest::newRow("after --, the URL") << "offscreen"
                                       << "-- -style"
                                       << "";
}

// Each of Qt's options that takes a value, given without one, is a usage
// error that names it, whichever platform would have taken it; the help and
// the version asked for elsewhere on the line still come first.
void TestCommandLine::qtOptionWithoutItsValue()
{
    QFETCH(QString, platform);
    QFETCH(QString, arguments);
    QFETCH(QString, missing);
    // No row has doubled spaces, so a plain split keeps every word as given.
    const QStringList Given = QStringList{QStringLiteral("program")} + arguments.split(u' ');
    const TCommandLine Line = ParseCommandLine(Given, {platform, QString()});
    // Rows with no option named only need Run; on failure the message shows the problem the parser
    // gave.
    if (missing.isEmpty()) {
        QVERIFY2(Line.Action == TCommandLine::TAction::Run, qPrintable(Line.Problem));
        return;
    }
    QCOMPARE(int(Line.Action), int(TCommandLine::TAction::Usage));
    QCOMPARE(Line.Problem, QStringLiteral("Missing value after '%1'.").arg(missing));
    // "-h" goes in right after the program name, ahead of the option missing its value, and the
    // help must still be chosen.
    QStringList WithHelp = Given;
    WithHelp.insert(1, QStringLiteral("-h"));
    const TCommandLine Help = ParseCommandLine(WithHelp, {platform, QString()});
    QCOMPARE(int(Help.Action), int(TCommandLine::TAction::Help));
}

void TestCommandLine::platformProblem_data()
{
    QTest::addColumn<QString>("arguments");
    QTest::addColumn<QString>("platform"); // QT_QPA_PLATFORM
    QTest::addColumn<QString>("display");  // DISPLAY
    QTest::addColumn<QString>("wayland");  // WAYLAND_DISPLAY
    QTest::addColumn<QString>("problem");  // after "remote-varnello-client: "
    // The message used when no platform is named and neither display variable is set.
    const QString Neither = QStringLiteral(
        "no display to open the window on: neither DISPLAY nor WAYLAND_DISPLAY is set.");
    // No platform named: Qt picks one for the display it finds.
    QTest::newRow("no display") << ""
                                << ""
                                << ""
                                << "" << Neither;
    QTest::newRow("an X display") << ""
                                  << ""
                                  << ":5"
                                  << ""
                                  << "the display :5 cannot be reached.";
    QTest::newRow("a Wayland display") << ""
                                       << ""
                                       << ""
                                       << "wayland-1"
                                       << "the display wayland-1 cannot be reached.";
    // With both variables set and no platform named, the X display is the one reported.
    QTest::newRow("both, X named first") << ""
                                         << ""
                                         << ":5"
                                         << "wayland-1"
                                         << "the display :5 cannot be reached.";
    // "-display" on the command line is reported in place of DISPLAY.
    QTest::newRow("-display before DISPLAY") << "-display :7"
                                             << ""
                                             << ":5"
                                             << ""
                                             << "the display :7 cannot be reached.";
    QTest::newRow("-display alone") << "-display :7"
                                    << ""
                                    << ""
                                    << ""
                                    << "the display :7 cannot be reached.";
    // A platform named: its own display, whatever else is set.
    QTest::newRow("X11 named, no DISPLAY") << ""
                                           << "xcb"
                                           << ""
                                           << "wayland-1"
                                           << "no display to open the window on: DISPLAY is not set.";
    QTest::newRow("X11 named on the command line") << "-platform xcb"
                                                   << ""
                                                   << ":5"
                                                   << ""
                                                   << "the display :5 cannot be reached.";
    QTest::newRow("X11 first among fallbacks") << ""
                                               << "xcb;wayland"
                                               << ":5"
                                               << "wayland-1"
                                               << "the display :5 cannot be reached.";
    // Wayland named: DISPLAY being set does not help, and only WAYLAND_DISPLAY is reported.
    QTest::newRow("Wayland named, no WAYLAND_DISPLAY")
        << ""
        << "wayland"
        << ":5"
        << ""
        << "no display to open the window on: WAYLAND_DISPLAY is not set.";
    // A platform name that begins with "wayland" is read as Wayland, so WAYLAND_DISPLAY is
    // reported.
    QTest::newRow("Wayland by another plugin's name") << ""
                                                      << "wayland-egl"
                                                      << ""
                                                      << "wayland-1"
                                                      << "the display wayland-1 cannot be reached.";
    // A platform Qt does not know is reported by name, whatever displays are set.
    QTest::newRow("a platform that does not exist") << "-platform nowhere"
                                                    << ""
                                                    << ":5"
                                                    << "wayland-1"
                                                    << "the platform \"nowhere\" cannot be started.";
}

// One line, naming what is missing, rather than Qt's abort.
void TestCommandLine::platformProblem()
{
    QFETCH(QString, arguments);
    QFETCH(QString, platform);
    QFETCH(QString, display);
    QFETCH(QString, wayland);
    QFETCH(QString, problem);
    // Only QT_QPA_PLATFORM is given. The session type is empty in every row.
    const TCommandLine Line = ParseCommandLine(
        QStringList{QStringLiteral("program")} + arguments.split(u' ', Qt::SkipEmptyParts), {platform, QString()});
    // The display variables are passed as values instead of read from the environment, and each
    // message starts with the program's name.
    QCOMPARE(PlatformProblem(Line, display, wayland), QStringLiteral("remote-varnello-client: ") + problem);
}

int main(int argc, char **argv)
{
    // The switch is checked before an application object exists, so the child's argv reaches
    // RunChild untouched.
    if (argc > 1 && std::strcmp(argv[1], ChildSwitch) == 0)
        return RunChild(argc, argv);
    // QApplication takes argc by reference and removes Qt's options from argv, so qExec sees only
    // the test's own arguments.
    QApplication Application(argc, argv);
    TestCommandLine Test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&Test, argc, argv);
}

#include "tst_commandline.moc"
