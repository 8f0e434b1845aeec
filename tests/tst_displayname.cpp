// Which spellings of a display share one window: the display's name as the
// window's socket is named after it, without the environment or a socket. That
// the launch reads it from its environment is tst_instance's.
#include "DisplayName.h"

#include <QTest>

class TestDisplayName : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void displayName_data();
    void displayName();
};

void TestDisplayName::displayName_data()
{
    QTest::addColumn<QString>("wayland"); // WAYLAND_DISPLAY
    QTest::addColumn<QString>("x");       // DISPLAY
    QTest::addColumn<QString>("runtime"); // XDG_RUNTIME_DIR
    QTest::addColumn<QString>("name");
    const QString Runtime = QStringLiteral("/run/user/1000");

    // One X display however it is spelt; another host or number is another.
    QTest::newRow("X") << ""
                       << ":0" << Runtime << "_0";
    QTest::newRow("X, with a screen") << ""
                                      << ":0.1" << Runtime << "_0";
    QTest::newRow("X, over its local socket") << ""
                                              << "unix:0" << Runtime << "_0";
    QTest::newRow("X, over its local socket, with a screen") << ""
                                                             << "unix:0.0" << Runtime << "_0";
    QTest::newRow("X, another number") << ""
                                       << ":1" << Runtime << "_1";
    QTest::newRow("X, over the network") << ""
                                         << "localhost:0.0" << Runtime << "localhost_0";
    QTest::newRow("X, a host name with dots") << ""
                                              << "host.example:10.0" << Runtime << "host.example_10";
    QTest::newRow("X, a display socket's path") << ""
                                                << "/tmp/.X11-unix/X0" << Runtime << "_tmp_.X11-unix_X0";

    // Wayland comes first; its socket is named in the runtime folder or by its whole path.
    QTest::newRow("Wayland") << "wayland-0"
                             << "" << Runtime << "wayland-0";
    QTest::newRow("Wayland before X") << "wayland-0"
                                      << ":0" << Runtime << "wayland-0";
    QTest::newRow("Wayland, its whole path") << "/run/user/1000/wayland-0"
                                             << "" << Runtime << "wayland-0";
    QTest::newRow("Wayland, a path spelt otherwise") << "/run/user/1000//./wayland-0"
                                                     << ""
                                                     << "/run/user/1000/"
                                                     << "wayland-0";
    QTest::newRow("Wayland, a socket elsewhere") << "/elsewhere/wayland-0"
                                                 << "" << Runtime << "_elsewhere_wayland-0";
    QTest::newRow("Wayland, its path with no runtime folder") << "/run/user/1000/wayland-0"
                                                              << ""
                                                              << ""
                                                              << "_run_user_1000_wayland-0";
    QTest::newRow("Wayland, its path and a relative runtime folder") << "/run/user/1000/wayland-0"
                                                                     << ""
                                                                     << "run/user/1000"
                                                                     << "_run_user_1000_wayland-0";

    // Nothing a file name cannot hold, nor a second folder.
    QTest::newRow("blanks and slashes") << "a b/../c"
                                        << "" << Runtime << "a_b_.._c";
    QTest::newRow("letters beyond ASCII")
        << QStringLiteral("w\u00e4yland") << "" << Runtime << QStringLiteral("w\u00e4yland");
    QTest::newRow("no display") << ""
                                << "" << Runtime << "none";
}

void TestDisplayName::displayName()
{
    QFETCH(QString, wayland);
    QFETCH(QString, x);
    QFETCH(QString, runtime);
    QFETCH(QString, name);
    QCOMPARE(DisplayName(wayland, x, runtime), name);
}

QTEST_APPLESS_MAIN(TestDisplayName)
#include "tst_displayname.moc"
