// Window titles as an X server holds them. Qt's own title of a window does not
// tell: its X11 platform plugin may add to it on the way out. The test starts
// its own Xvfb and runs itself on it as a child; it is skipped where Xvfb or
// xprop is missing (scripts/install-deps installs both).
#include "SockErrors.h"
#include "Startup.h"
#include "UMain_Form.h"

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QPointer>
#include <QProcess>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <cstdio>
#include <cstring>

namespace {

const char ChildSwitch[] = "--startup-failure-on-x11";

// In the child: once a message box is on the X server, prints its title
// properties as xprop reads them, then presses its "OK" button.
class TTitleReporter : public QObject
{
public:
    TTitleReporter() { qApp->installEventFilter(this); }

protected:
    bool eventFilter(QObject *Watched, QEvent *Event) override
    {
        auto *Box = qobject_cast<QMessageBox *>(Watched);
        if (Box && Event->type() == QEvent::Show) {
            QPointer<QMessageBox> Guard(Box);
            // Leaves the box's event loop time to hand the window to the server.
            QTimer::singleShot(300, Box, [Guard] {
                if (!Guard)
                    return;
                QProcess Xprop;
                Xprop.start(QStringLiteral("xprop"),
                    {QStringLiteral("-id"), QString::number(Guard->winId()), QStringLiteral("WM_NAME"),
                        QStringLiteral("_NET_WM_NAME")});
                if (!Xprop.waitForFinished(5000))
                    Xprop.kill();
                std::fputs(Xprop.readAllStandardOutput().constData(), stdout);
                std::fflush(stdout);
                if (QAbstractButton *Ok = Guard->button(QMessageBox::Ok))
                    Ok->click();
                else
                    Guard->reject();
            });
        }
        return false;
    }
};

int RunChild(int argc, char **argv)
{
    QApplication Application(argc, argv);
    TTitleReporter Reporter;
    // Should no box appear, the run still ends.
    QTimer::singleShot(15000, [] { QCoreApplication::exit(99); });
    return RunApplication(Application, []() -> std::unique_ptr<TMain_Form> {
        throw ESockError(QStringLiteral("Initializaton of windows sockets failed"));
    });
}

} // namespace

class TestX11 : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void startupFailureBoxTitle();
};

// The box that reports a failed start is titled exactly "Application Error" as
// the window system shows it, with nothing appended.
void TestX11::startupFailureBoxTitle()
{
    const QString Xvfb = QStandardPaths::findExecutable(QStringLiteral("Xvfb"));
    if (Xvfb.isEmpty() || QStandardPaths::findExecutable(QStringLiteral("xprop")).isEmpty())
        QSKIP("needs Xvfb and xprop: run scripts/install-deps");

    // Xvfb picks a free display itself and writes its number to standard output;
    // it listens on its local socket only.
    QProcess Server;
    Server.start(Xvfb,
        {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-nolisten"), QStringLiteral("tcp"),
            QStringLiteral("-screen"), QStringLiteral("0"), QStringLiteral("800x600x24")});
    QElapsedTimer Clock;
    Clock.start();
    while (!Server.canReadLine() && Server.state() != QProcess::NotRunning && Clock.elapsed() < 10000)
        Server.waitForReadyRead(100);
    const QByteArray DisplayNumber = Server.readLine().trimmed();
    auto StopServer = qScopeGuard([&] {
        Server.terminate();
        if (!Server.waitForFinished(5000))
            Server.kill();
        Server.waitForFinished(1000);
    });
    QVERIFY2(!DisplayNumber.isEmpty(), Server.readAllStandardError().constData());

    QProcess Child;
    QProcessEnvironment Environment = QProcessEnvironment::systemEnvironment();
    Environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    Environment.insert(QStringLiteral("DISPLAY"), QLatin1Char(':') + QString::fromLatin1(DisplayNumber));
    // The child stays off any desktop session. Without a bus address libdbus
    // would try to start a session bus for the new display.
    const QTemporaryDir NoBus;
    Environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"),
        QStringLiteral("unix:path=") + NoBus.filePath(QStringLiteral("none")));
    // Under AddressSanitizer: libxkbcommon-x11 hands counted, unterminated names
    // to strndup, which is valid but what strict string checks report.
    const QString Sanitizer = Environment.value(QStringLiteral("ASAN_OPTIONS"));
    if (!Sanitizer.isEmpty())
        Environment.insert(QStringLiteral("ASAN_OPTIONS"), Sanitizer + QStringLiteral(":strict_string_checks=0"));
    Child.setProcessEnvironment(Environment);
    Child.start(QCoreApplication::applicationFilePath(), {QString::fromLatin1(ChildSwitch)});
    if (!Child.waitForFinished(30000)) {
        Child.kill();
        Child.waitForFinished(1000);
        QFAIL("the child did not end");
    }
    const QString Output = QString::fromUtf8(Child.readAllStandardOutput());
    const QString Errors = QString::fromUtf8(Child.readAllStandardError());
    QVERIFY2(Child.exitStatus() == QProcess::NormalExit && Child.exitCode() == 1, qPrintable(Errors));
    QVERIFY2(Output.contains(QStringLiteral("_NET_WM_NAME(UTF8_STRING) = \"Application Error\"\n")),
        qPrintable(Output + Errors));
    QVERIFY2(Output.contains(QRegularExpression(QStringLiteral("^WM_NAME\\([A-Z0-9_]+\\) = \"Application Error\"$"),
                 QRegularExpression::MultilineOption)),
        qPrintable(Output + Errors));
}

int main(int argc, char **argv)
{
    if (argc > 1 && std::strcmp(argv[1], ChildSwitch) == 0)
        return RunChild(argc, argv);
    QApplication Application(argc, argv);
    TestX11 Test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&Test, argc, argv);
}

#include "tst_x11.moc"
