// The settings file on disk, below the window: writes that replace the file
// whole under a lock, what a failed or dead write leaves and who clears it, the
// file-size limit, and where the file lives.
#include "ChildRun.h"
#include "Errors.h"
#include "ProfileFile.h"
#include "Settings.h"
#include "TestHome.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTest>

#include <atomic>
#include <csignal>
#include <memory>
#include <thread>

#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Runs Program to its end under a file-size limit of Limit bytes (none when
// negative) with SIGXFSZ at its default, as a shell's "ulimit -f" leaves it.
// The default is set in the child: an ignored signal stays ignored across exec,
// so whatever the test runner chose would reach the program. No core file
// either, which SIGXFSZ would write.
TRun RunLimited(const QString &Program, const QStringList &Arguments, qint64 Limit, const QString &Output = QString())
{
    QProcess Process;
    if (!Output.isEmpty())
        Process.setStandardOutputFile(Output);
    Process.setChildProcessModifier([Limit] {
        struct sigaction Default
        {
        };
        Default.sa_handler = SIG_DFL;
        ::sigaction(SIGXFSZ, &Default, nullptr);
        const rlimit NoCore{0, 0};
        ::setrlimit(RLIMIT_CORE, &NoCore);
        rlimit Size{};
        if (Limit >= 0 && ::getrlimit(RLIMIT_FSIZE, &Size) == 0) {
            Size.rlim_cur = qMin(rlim_t(Limit), Size.rlim_max);
            ::setrlimit(RLIMIT_FSIZE, &Size);
        }
    });
    TRunOptions Options;
    Options.LimitMs = 60000;
    return RunChild(Process, Program, Arguments, Options);
}

// About 3 KB, with a password in it: a write of it passes a limit of 1 KiB.
QByteArray LargeSettings()
{
    QByteArray Text = "[Client]\nHost=files.lan\nPort=8080\nSavePass=1\nPassword=s3cret\n\n[Notes]\n";
    for (int Line = 0; Text.size() < 3000; ++Line)
        Text += "Note" + QByteArray::number(Line) + '=' + QByteArray(60, 'n') + '\n';
    return Text;
}

} // namespace

class TestSettingsFile : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void lineBreakCannotAddKeys();
    void failedWritesLeaveTheFile_data();
    void failedWritesLeaveTheFile();
    void twoWritersLoseNothing();
    void oddLockFilesFailTheWrite_data();
    void oddLockFilesFailTheWrite();
    void relativeConfigHomeIsIgnored();
    void firstWriteMakesFoldersItTrusts();
    void sizeLimitRefusesTheWrite();
    void deadWriteIsClearedByTheNext();
    void onlyLeftoversAreRemoved_data();
    void onlyLeftoversAreRemoved();
    void programsLiveOnPastTheSizeLimit_data();
    void programsLiveOnPastTheSizeLimit();

private:
    void WriteFile(const QByteArray &Content);
    QByteArray FileContent() const;
    QStringList FolderEntries() const;

    std::unique_ptr<TTestHome> m_home;
    QString m_file;
};

void TestSettingsFile::init()
{
    m_home = std::make_unique<TTestHome>();
    m_file = Settings::FileName();
    QVERIFY2(m_file.startsWith(m_home->Path()), qPrintable(m_file));
    QVERIFY(m_file.endsWith(QLatin1String("/Varnello.ini")));
}

void TestSettingsFile::cleanup()
{
    m_home.reset();
}

void TestSettingsFile::WriteFile(const QByteArray &Content)
{
    QDir().mkpath(QFileInfo(m_file).absolutePath());
    QFile File(m_file);
    QVERIFY(File.open(QIODevice::WriteOnly));
    File.write(Content);
}

QByteArray TestSettingsFile::FileContent() const
{
    QFile File(m_file);
    if (!File.open(QIODevice::ReadOnly))
        return QByteArray();
    return File.readAll();
}

// Everything in the settings file's folder, hidden or not, of any kind.
QStringList TestSettingsFile::FolderEntries() const
{
    return QDir(QFileInfo(m_file).absolutePath())
        .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

void TestSettingsFile::lineBreakCannotAddKeys()
{
    const QByteArray Before = "[Client]\nSavePass=0\n";
    WriteFile(Before);
    TProfileFile Settings(m_file);
    for (const QString &Value :
        {QStringLiteral("x\nSavePass=1"), QStringLiteral("x\r\n[Other]"), QStringLiteral("x\r")}) {
        try {
            Settings.WriteString(QStringLiteral("Client"), QStringLiteral("Password"), Value);
            QFAIL("the write was taken");
        } catch (const Exception &Error) {
            QCOMPARE(Error.Message(), QStringLiteral("Password cannot hold a line break; nothing was written"));
        }
    }
    QCOMPARE(FileContent(), Before);
}

void TestSettingsFile::failedWritesLeaveTheFile_data()
{
    QTest::addColumn<int>("step"); // -1: a real file-size limit
    QTest::addColumn<int>("error");
    QTest::newRow("file-size limit") << -1 << EFBIG;
    QTest::newRow("no room for the new file") << int(TProfileFile::TSaveStep::Create) << ENOSPC;
    QTest::newRow("disk full while writing") << int(TProfileFile::TSaveStep::Write) << ENOSPC;
    QTest::newRow("I/O error on sync") << int(TProfileFile::TSaveStep::Sync) << EIO;
    QTest::newRow("error reported at close") << int(TProfileFile::TSaveStep::Close) << EDQUOT;
    QTest::newRow("rename refused") << int(TProfileFile::TSaveStep::Rename) << EACCES;
}

// Whatever step of a write fails, the old file stays byte for byte, nothing is
// left beside it, and the user is told.
void TestSettingsFile::failedWritesLeaveTheFile()
{
    QFETCH(int, step);
    QFETCH(int, error);
    const QByteArray Before = "[Client]\nHost=files.lan\nPort=8080\nSavePass=0\nPassword=s3cret\n\n[Other]\nx=1\n";
    WriteFile(Before);
    TProfileFile Settings(m_file);

    bool Raised = false;
    QString Message;
    auto Write = [&] {
        try {
            Settings.WriteString(
                QStringLiteral("Client"), QStringLiteral("Host"), QStringLiteral("a.much.longer.host.name"));
        } catch (const Exception &Failure) {
            Raised = true;
            Message = Failure.Message();
        }
    };
    if (step < 0) {
        // Only the soft limit, only around the write: the test's own log and a
        // sanitizer's report must still be written.
        rlimit Old{};
        QCOMPARE(::getrlimit(RLIMIT_FSIZE, &Old), 0);
        const auto OldHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit Small = Old;
        Small.rlim_cur = 30;
        QCOMPARE(::setrlimit(RLIMIT_FSIZE, &Small), 0);
        Write();
        ::setrlimit(RLIMIT_FSIZE, &Old);
        std::signal(SIGXFSZ, OldHandler);
    } else {
        TProfileFile::SetSaveFault([step, error](TProfileFile::TSaveStep At) { return int(At) == step ? error : 0; });
        Write();
        TProfileFile::SetSaveFault({});
    }
    QVERIFY(Raised);
    QCOMPARE(Message, QStringLiteral("Unable to write to Varnello.ini"));
    QCOMPARE(FileContent(), Before);
    QCOMPARE(QDir(QFileInfo(m_file).absolutePath()).entryList(QDir::Files | QDir::Hidden | QDir::System),
        QStringList({QStringLiteral("Varnello.ini")}));

    // The same write goes through once the cause is gone.
    Write();
    QVERIFY(FileContent().contains("\nHost=a.much.longer.host.name\n"));
}

// Two writers at once, each storing keys of its own: every key must survive,
// which a read-modify-write without a lock does not guarantee.
void TestSettingsFile::twoWritersLoseNothing()
{
    WriteFile("[Client]\nSavePass=0\n");
    constexpr int Rounds = 60;
    // A write that cannot have the lock within a second fails, and says so (a
    // loaded machine may make one wait that long); what must never happen is a
    // write that reports success and is lost.
    std::atomic<int> Stored{0};
    QStringList Refused[2];
    auto Writer = [this, &Stored, &Refused](int Which) {
        const QString Prefix = Which == 0 ? QStringLiteral("A") : QStringLiteral("B");
        TProfileFile Settings(m_file);
        for (int Round = 0; Round < Rounds; ++Round) {
            try {
                Settings.WriteString(QStringLiteral("Client"), Prefix + QString::number(Round), QString::number(Round));
                ++Stored;
            } catch (const Exception &) {
                Refused[Which] << Prefix + QString::number(Round);
            }
        }
    };
    std::thread First(Writer, 0);
    std::thread Second(Writer, 1);
    First.join();
    Second.join();
    // Most writes get the lock in time; the test is about the ones that did.
    QVERIFY(Stored.load() >= Rounds);
    const TProfileFile Settings(m_file);
    QStringList Lost;
    for (int Round = 0; Round < Rounds; ++Round) {
        for (const QString &Prefix : {QStringLiteral("A"), QStringLiteral("B")}) {
            const QString Key = Prefix + QString::number(Round);
            if (!Refused[0].contains(Key) && !Refused[1].contains(Key)
                && Settings.ReadString(QStringLiteral("Client"), Key, QString()) != QString::number(Round))
                Lost << Key;
        }
    }
    QVERIFY2(Lost.isEmpty(), qPrintable(Lost.join(QLatin1Char(' '))));
    QVERIFY(!QFile::exists(m_file + QStringLiteral(".lock")));
}

void TestSettingsFile::oddLockFilesFailTheWrite_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("kind");
    QTest::newRow("named pipe as the lock") << ".lock"
                                            << "fifo";
    QTest::newRow("named pipe beside the lock") << ".lock.rmlock"
                                                << "fifo";
    QTest::newRow("folder as the lock") << ".lock"
                                        << "folder";
}

// Whatever sits where the lock goes, a write ends at once (never blocks) and
// fails as any other write the system refuses.
void TestSettingsFile::oddLockFilesFailTheWrite()
{
    QFETCH(QString, name);
    QFETCH(QString, kind);
    const QByteArray Before = "[Client]\nHost=old.lan\n";
    WriteFile(Before);
    const QByteArray Odd = QFile::encodeName(m_file + name);
    if (kind == QLatin1String("fifo"))
        QCOMPARE(::mkfifo(Odd.constData(), 0600), 0);
    else
        QCOMPARE(::mkdir(Odd.constData(), 0700), 0);
    TProfileFile Settings(m_file);
    try {
        Settings.WriteString(QStringLiteral("Client"), QStringLiteral("Host"), QStringLiteral("new.lan"));
        QFAIL("the write was taken");
    } catch (const Exception &Error) {
        QCOMPARE(Error.Message(), QStringLiteral("Unable to write to Varnello.ini"));
    }
    QCOMPARE(FileContent(), Before);
}

// The base-directory rules: a relative configuration folder is ignored.
void TestSettingsFile::relativeConfigHomeIsIgnored()
{
    const QByteArray OldXdg = qgetenv("XDG_CONFIG_HOME");
    const bool HadXdg = qEnvironmentVariableIsSet("XDG_CONFIG_HOME");
    QStandardPaths::setTestModeEnabled(false);
    qputenv("XDG_CONFIG_HOME", "relcfg");
    const QString Relative = Settings::FileName();
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_home->Path() + QStringLiteral("/abs")));
    const QString Absolute = Settings::FileName();
    if (HadXdg)
        qputenv("XDG_CONFIG_HOME", OldXdg);
    else
        qunsetenv("XDG_CONFIG_HOME");
    QStandardPaths::setTestModeEnabled(true);

    QCOMPARE(Relative, m_home->Path() + QStringLiteral("/.config/Varnello.ini"));
    QCOMPARE(Absolute, m_home->Path() + QStringLiteral("/abs/Varnello.ini"));
}

// The folders a first write makes hold the password: whatever the umask, they
// are the user's alone, or every later read would refuse the settings this
// write just stored. Folders that were there keep their modes.
void TestSettingsFile::firstWriteMakesFoldersItTrusts()
{
    const QString Existing = m_home->Path() + QStringLiteral("/open");
    QVERIFY(QDir().mkpath(Existing));
    QVERIFY(::chmod(QFile::encodeName(Existing).constData(), 01777) == 0);
    const QString File = Existing + QStringLiteral("/new/deeper/Varnello.ini");

    const mode_t OldMask = ::umask(0);
    QString Failure;
    try {
        TProfileFile(File).WriteString(QStringLiteral("Client"), QStringLiteral("Host"), QStringLiteral("files.lan"));
    } catch (const Exception &Error) {
        Failure = Error.Message();
    }
    ::umask(OldMask);

    QCOMPARE(Failure, QString());
    QCOMPARE(TProfileFile(File).Unusable(), QString());
    QCOMPARE(TProfileFile(File).ReadString(QStringLiteral("Client"), QStringLiteral("Host"), QString()),
        QStringLiteral("files.lan"));
    for (const QString &Made : {Existing + QStringLiteral("/new"), Existing + QStringLiteral("/new/deeper")})
        QCOMPARE(QFileInfo(Made).permissions()
                & ~(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner | QFileDevice::ReadUser
                    | QFileDevice::WriteUser | QFileDevice::ExeUser),
            QFileDevice::Permissions());
    struct stat Status
    {
    };
    QVERIFY(::stat(QFile::encodeName(Existing).constData(), &Status) == 0);
    QCOMPARE(Status.st_mode & 07777, mode_t(01777));
}

// Under a real file-size limit ("ulimit -f 1") with SIGXFSZ at its default, a
// write the limit cuts short fails as any refused write does: the writer lives
// on to say so, and neither its new file nor its lock stays behind.
void TestSettingsFile::sizeLimitRefusesTheWrite()
{
    const QByteArray Before = LargeSettings();
    WriteFile(Before);
    const QStringList Arguments = {
        m_file, QStringLiteral("Client"), QStringLiteral("Host"), QStringLiteral("a.much.longer.host.name")};

    const TRun Limited = RunLimited(QStringLiteral(SETTINGS_WRITER), Arguments, 1024);
    QCOMPARE(Limited.Status, QProcess::NormalExit);
    QCOMPARE(Limited.Err, QByteArray("Unable to write to Varnello.ini\n"));
    QCOMPARE(Limited.ExitCode, 1);
    QCOMPARE(FileContent(), Before);
    QCOMPARE(FolderEntries(), QStringList({QStringLiteral("Varnello.ini")}));

    const TRun Unlimited = RunLimited(QStringLiteral(SETTINGS_WRITER), Arguments, -1);
    QCOMPARE(Unlimited.Err, QByteArray());
    QCOMPARE(Unlimited.ExitCode, 0);
    QVERIFY(FileContent().contains("\nHost=a.much.longer.host.name\n"));
}

// A write that dies half-way (here killed by SIGXFSZ, as writers were before
// they ignored it) leaves its lock and the first KiB of its new file, password
// and all; the next write takes the lock over and removes the new file.
void TestSettingsFile::deadWriteIsClearedByTheNext()
{
    const QByteArray Before = LargeSettings();
    WriteFile(Before);
    const TRun Died = RunLimited(QStringLiteral(SETTINGS_WRITER),
        {QStringLiteral("--as-before-start"), m_file, QStringLiteral("Client"), QStringLiteral("Host"),
            QStringLiteral("a.much.longer.host.name")},
        1024);
    QCOMPARE(Died.Status, QProcess::CrashExit);
    QVERIFY2(Died.ExitCode == -2, Died.Err.constData()); // a signal, not the run's time limit
    QCOMPARE(FileContent(), Before);
    const QStringList Left = FolderEntries();
    QVERIFY2(Left.contains(QStringLiteral("Varnello.ini.lock")), qPrintable(Left.join(QLatin1Char(' '))));
    const QStringList NewFiles = Left.filter(
        QRegularExpression(QStringLiteral("^\\.Varnello\\.ini\\.new-[A-Za-z0-9]{6}$")));
    QVERIFY2(NewFiles.size() == 1, qPrintable(Left.join(QLatin1Char(' '))));

    TProfileFile(m_file).WriteString(QStringLiteral("Client"), QStringLiteral("Port"), QStringLiteral("9090"));
    QVERIFY(FileContent().contains("\nPort=9090\n"));
    QCOMPARE(FolderEntries(), QStringList({QStringLiteral("Varnello.ini")}));
}

void TestSettingsFile::onlyLeftoversAreRemoved_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("kind"); // file, foreign file, folder, link, fifo
    // "here": beside Varnello.ini, a plain file; "link" and "target": beside a
    // Varnello.ini that links to Real.ini in another folder, and beside Real.ini.
    QTest::addColumn<QString>("place");
    QTest::addColumn<bool>("removed");
    const QString Leftover = QStringLiteral(".Varnello.ini.new-a1B2c3");
    QTest::newRow("a dead writer's new file") << Leftover << "file"
                                              << "here" << true;
    QTest::newRow("new file beside a linked file's target") << ".Real.ini.new-Zz09xY"
                                                            << "file"
                                                            << "target" << true;
    QTest::newRow("named after the link, beside it") << Leftover << "file"
                                                     << "link" << false;
    QTest::newRow("named after the link, beside its target") << Leftover << "file"
                                                             << "target" << false;
    QTest::newRow("earlier pattern, without new-") << ".Varnello.ini.a1B2c3"
                                                   << "file"
                                                   << "here" << false;
    QTest::newRow("five characters") << ".Varnello.ini.new-a1B2c"
                                     << "file"
                                     << "here" << false;
    QTest::newRow("seven characters") << ".Varnello.ini.new-a1B2c3d"
                                      << "file"
                                      << "here" << false;
    QTest::newRow("not letters and digits") << ".Varnello.ini.new-a1-2_3"
                                            << "file"
                                            << "here" << false;
    QTest::newRow("without the leading dot") << "Varnello.ini.new-a1B2c3"
                                             << "file"
                                             << "here" << false;
    QTest::newRow("another file's") << ".Other.ini.new-a1B2c3"
                                    << "file"
                                    << "here" << false;
    QTest::newRow("folder") << Leftover << "folder"
                            << "here" << false;
    QTest::newRow("link to a file") << Leftover << "link"
                                    << "here" << false;
    QTest::newRow("named pipe") << Leftover << "fifo"
                                << "here" << false;
    QTest::newRow("another user's file") << Leftover << "foreign file"
                                         << "here" << false;
}

// A writer removes what earlier writers left, and nothing else: only regular
// files of its owner, named as its own new files are, in the folder it writes.
void TestSettingsFile::onlyLeftoversAreRemoved()
{
    QFETCH(QString, name);
    QFETCH(QString, kind);
    QFETCH(QString, place);
    QFETCH(bool, removed);
    if (kind == QLatin1String("foreign file") && ::geteuid() != 0)
        QSKIP("only root can make a file of another user's");

    const QByteArray Settings = "[Client]\nHost=old.lan\n";
    const QString Elsewhere = m_home->Path() + QStringLiteral("/elsewhere");
    QVERIFY(QDir().mkpath(Elsewhere));
    if (place == QLatin1String("here")) {
        WriteFile(Settings);
    } else {
        QVERIFY(QDir().mkpath(QFileInfo(m_file).absolutePath()));
        QFile Real(Elsewhere + QStringLiteral("/Real.ini"));
        QVERIFY(Real.open(QIODevice::WriteOnly));
        QCOMPARE(Real.write(Settings), qint64(Settings.size()));
        Real.close();
        QVERIFY(QFile::link(Real.fileName(), m_file));
    }

    const QString Folder = place == QLatin1String("target") ? Elsewhere : QFileInfo(m_file).absolutePath();
    const QByteArray Path = QFile::encodeName(Folder + QLatin1Char('/') + name);
    const QByteArray Held = "Password=kept\n";
    const QByteArray Outside = QFile::encodeName(m_home->Path() + QStringLiteral("/outside"));
    if (kind == QLatin1String("folder")) {
        QCOMPARE(::mkdir(Path.constData(), 0700), 0);
    } else if (kind == QLatin1String("fifo")) {
        QCOMPARE(::mkfifo(Path.constData(), 0600), 0);
    } else {
        const QByteArray Into = kind == QLatin1String("link") ? Outside : Path;
        QFile File(QFile::decodeName(Into));
        QVERIFY(File.open(QIODevice::WriteOnly));
        QCOMPARE(File.write(Held), qint64(Held.size()));
        File.close();
        if (kind == QLatin1String("link"))
            QCOMPARE(::symlink(Outside.constData(), Path.constData()), 0);
        if (kind == QLatin1String("foreign file"))
            QCOMPARE(::chown(Path.constData(), 65534, 65534), 0);
    }
    struct stat Was
    {
    };
    QCOMPARE(::lstat(Path.constData(), &Was), 0);

    TProfileFile(m_file).WriteString(QStringLiteral("Client"), QStringLiteral("Host"), QStringLiteral("new.lan"));
    QCOMPARE(TProfileFile(m_file).ReadString(QStringLiteral("Client"), QStringLiteral("Host"), QString()),
        QStringLiteral("new.lan"));
    if (place != QLatin1String("here"))
        QVERIFY(QFileInfo(m_file).isSymLink()); // written through the link

    struct stat Is
    {
    };
    const bool There = ::lstat(Path.constData(), &Is) == 0;
    QCOMPARE(There, !removed);
    if (There) {
        QCOMPARE(Is.st_ino, Was.st_ino);
        QCOMPARE(Is.st_mode, Was.st_mode);
        QCOMPARE(Is.st_uid, Was.st_uid);
        if (S_ISREG(Is.st_mode)) {
            QFile File(QFile::decodeName(Path));
            QVERIFY(File.open(QIODevice::ReadOnly));
            QCOMPARE(File.readAll(), Held);
        }
    }
    if (kind == QLatin1String("link")) {
        QFile File(QFile::decodeName(Outside));
        QVERIFY(File.open(QIODevice::ReadOnly));
        QCOMPARE(File.readAll(), Held);
    }
}

void TestSettingsFile::programsLiveOnPastTheSizeLimit_data()
{
    QTest::addColumn<QString>("program");
    QTest::newRow("the window") << QStringLiteral(VARNELLO_CLIENT_BINARY);
    QTest::newRow("varnello-send") << QStringLiteral(VARNELLO_SEND_PROGRAM);
}

// Each program starts by making a write past the file-size limit an error it
// can handle rather than the end of it: here its version line, sent to a file
// under a limit of a few bytes, where SIGXFSZ at its default would end it.
void TestSettingsFile::programsLiveOnPastTheSizeLimit()
{
    QFETCH(QString, program);
    const QString Output = m_home->Path() + QStringLiteral("/version");
    const TRun Run = RunLimited(program, {QStringLiteral("--version")}, 8, Output);
    QCOMPARE(Run.Status, QProcess::NormalExit);
    QFile File(Output);
    QVERIFY(File.open(QIODevice::ReadOnly));
    QCOMPARE(File.readAll(), QFileInfo(program).fileName().toUtf8().left(8));
}

QTEST_GUILESS_MAIN(TestSettingsFile)
#include "tst_settingsfile.moc"
