// The system's own name lookup, where it can hang: each case runs in a child
// process inside a user, network and mount namespace of its own (unshare -rnm),
// whose /etc/resolv.conf names a silent UDP socket on 127.0.0.1 as the only
// name server. Every name not in /etc/hosts then hangs there, and nothing
// leaves the machine.
#include "FormControls.h"
#include "MsgClient.h"
#include "Resolver.h"
#include "Startup.h"
#include "TestHome.h"
#include "UMain_Form.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryFile>
#include <QTest>
#include <QTimer>

#include <cstdio>
#include <cstring>

#include <arpa/inet.h>
#include <net/if.h>
#include <netinet/in.h>
#include <sys/ioctl.h>
#include <sys/mount.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

// Not in /etc/hosts: only the silent name server could answer it.
const QString HungName = QStringLiteral("service.varnello.test");

// Exit codes of the child besides 0.
constexpr int SetupFailed = 3;
constexpr int Unexpected = 4;

// Inside the namespaces: loopback up, the silent name server, and a resolv.conf
// that asks it alone with the given time-out in seconds. False after telling why.
bool PrepareNamespace(int ResolverTimeOutSeconds, QTemporaryFile &ResolvConf)
{
    const int Control = ::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    ifreq Request{};
    std::strncpy(Request.ifr_name, "lo", IFNAMSIZ - 1);
    const bool LoopbackUp = Control >= 0 && ::ioctl(Control, SIOCGIFFLAGS, &Request) == 0
        && (Request.ifr_flags |= IFF_UP, ::ioctl(Control, SIOCSIFFLAGS, &Request) == 0);
    if (Control >= 0)
        ::close(Control);
    if (!LoopbackUp) {
        std::perror("bringing up lo");
        return false;
    }

    // Bound and never read: queries wait in its buffer and get no answer and no
    // "port unreachable" either. Kept open until the process ends.
    const int Silent = ::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    sockaddr_in Address{};
    Address.sin_family = AF_INET;
    Address.sin_port = htons(53);
    Address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (Silent < 0 || ::bind(Silent, reinterpret_cast<sockaddr *>(&Address), sizeof Address) != 0) {
        std::perror("binding the silent name server");
        return false;
    }

    if (!ResolvConf.open()) {
        std::fprintf(stderr, "cannot write a resolv.conf\n");
        return false;
    }
    ResolvConf.write(
        QStringLiteral("nameserver 127.0.0.1\noptions timeout:%1 attempts:1\n").arg(ResolverTimeOutSeconds).toLatin1());
    ResolvConf.flush();
    if (::mount(QFile::encodeName(ResolvConf.fileName()).constData(), "/etc/resolv.conf", nullptr, MS_BIND, nullptr)
        != 0) {
        std::perror("bind-mounting resolv.conf");
        return false;
    }
    return true;
}

void Say(const char *Line)
{
    std::printf("%s\n", Line);
    std::fflush(stdout);
}

// The program as the user runs it: a send waits on a lookup that hangs for 30 s,
// and the window is closed meanwhile. The process should end at once.
int CloseDuringHungLookup(int argc, char **argv)
{
    QTemporaryFile ResolvConf;
    if (!PrepareNamespace(30, ResolvConf))
        return SetupFailed;
    TTestHome Home;
    QApplication Application(argc, argv);
    return RunApplication(Application, [] {
        auto Form = std::make_unique<TMain_Form>();
        TMain_Form *Window = Form.get();
        const TFormControls Ui(*Window);
        Ui.Host_Edit->setText(HungName);
        Ui.URL_Edit->setText(QStringLiteral("http://example.org/"));
        QTimer::singleShot(0, Window, [Send = Ui.SendURL_But] { Send->click(); });
        QTimer::singleShot(300, Window, [Window] {
            Say("closing");
            Window->close();
        });
        return Form;
    });
}

// A lookup stopped by the time-out, whose system call returns a second later:
// after that nothing of it may remain (the sanitizer build checks at exit).
int StoppedLookup(int argc, char **argv)
{
    QTemporaryFile ResolvConf;
    if (!PrepareNamespace(1, ResolvConf))
        return SetupFailed;
    QCoreApplication Application(argc, argv);
    TMsgClient Client;
    Client.SetHost(HungName);
    Client.SetTimeOut(200);
    QString Error;
    try {
        Client.Connect();
    } catch (const ESockError &Failure) {
        Error = Failure.Message();
    }
    if (Error != QLatin1String("Host Lookup Timed Out")) {
        std::fprintf(stderr, "lookup ended with '%s'\n", qPrintable(Error));
        return Unexpected;
    }
    if (!QTest::qWaitFor([] { return TSystemResolver::Running() == 0; }, 10000)) {
        std::fprintf(stderr, "the stopped lookup never returned\n");
        return Unexpected;
    }
    Say("returned");
    return 0;
}

struct TChild
{
    int ExitCode = -1;
    QByteArray Output;
    QByteArray Errors;
    qint64 AfterClosingMs = -1; // from the line "closing" to the end
};

TChild RunChild(const char *Case)
{
    TChild Result;
    QProcess Child;
    QElapsedTimer SinceClosing;
    QObject::connect(&Child, &QProcess::readyReadStandardOutput, [&] {
        Result.Output += Child.readAllStandardOutput();
        if (!SinceClosing.isValid() && Result.Output.contains("closing\n"))
            SinceClosing.start();
    });
    Child.start(QStringLiteral("unshare"),
        {QStringLiteral("-rnm"), QCoreApplication::applicationFilePath(), QStringLiteral("--in-namespace"),
            QString::fromLatin1(Case)});
    if (!QTest::qWaitFor([&] { return Child.state() == QProcess::NotRunning; }, 40000)) {
        Child.kill();
        (void)QTest::qWaitFor([&] { return Child.state() == QProcess::NotRunning; }, 5000);
        Result.Errors = "still running after 40 s";
        return Result;
    }
    if (SinceClosing.isValid())
        Result.AfterClosingMs = SinceClosing.elapsed();
    Result.Output += Child.readAllStandardOutput();
    Result.Errors += Child.readAllStandardError();
    Result.ExitCode = Child.exitStatus() == QProcess::NormalExit ? Child.exitCode() : -1;
    return Result;
}

} // namespace

class TestSystemLookup : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void closingDuringHungLookupEndsAtOnce();
    void stoppedLookupLeavesNothingBehind();
};

void TestSystemLookup::initTestCase()
{
    QProcess Probe;
    Probe.start(QStringLiteral("unshare"), {QStringLiteral("-rnm"), QStringLiteral("true")});
    if (!QTest::qWaitFor([&] { return Probe.state() == QProcess::NotRunning; }, 10000)) {
        Probe.kill();
        (void)QTest::qWaitFor([&] { return Probe.state() == QProcess::NotRunning; }, 5000);
        QSKIP("unshare -rnm does not finish here");
    }
    if (Probe.error() == QProcess::FailedToStart || Probe.exitStatus() != QProcess::NormalExit || Probe.exitCode() != 0)
        QSKIP("unshare -rnm is not allowed here");
}

void TestSystemLookup::closingDuringHungLookupEndsAtOnce()
{
    const TChild Child = RunChild("close-during-lookup");
    QVERIFY2(Child.ExitCode == 0, Child.Errors.constData());
    QVERIFY2(Child.AfterClosingMs >= 0, Child.Output.constData());
    qInfo("the program ended %lld ms after its window closed", Child.AfterClosingMs);
    // The lookup would hang for 30 s. The program ends within about a second
    // of its window closing; 2.5 s leaves room for a loaded machine and still
    // tells an end at once from one that waits for the lookup.
    QVERIFY2(Child.AfterClosingMs < 2500, qPrintable(QString::number(Child.AfterClosingMs)));
}

void TestSystemLookup::stoppedLookupLeavesNothingBehind()
{
    const TChild Child = RunChild("stopped-lookup");
    QVERIFY2(Child.ExitCode == 0, Child.Errors.constData());
    QCOMPARE(Child.Output, QByteArray("returned\n"));
}

int main(int argc, char **argv)
{
    if (argc >= 3 && std::strcmp(argv[1], "--in-namespace") == 0) {
        const char *Case = argv[2];
        int ChildArgc = 1;
        if (std::strcmp(Case, "close-during-lookup") == 0)
            return CloseDuringHungLookup(ChildArgc, argv);
        if (std::strcmp(Case, "stopped-lookup") == 0)
            return StoppedLookup(ChildArgc, argv);
        return Unexpected;
    }
    QCoreApplication Application(argc, argv);
    TestSystemLookup Test;
    return QTest::qExec(&Test, argc, argv);
}

#include "tst_systemlookup.moc"
