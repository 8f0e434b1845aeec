/*
 * Drives the main form through Qt Test against a settings file in a throwaway home folder,
 * checking what the form shows at start and which bytes it leaves on disk afterwards. Each test
 * seeds the file with WriteFile, builds a form with StartForm, and moves focus with Leave or mouse
 * clicks. It then compares FileContent, FileIdentity or a fresh TProfileFile read with the
 * expected result. init makes a new TTestHome and checks that Settings::FileName lies inside it.
 * cleanup restores the folder's owner permissions before dropping the home, since some tests make
 * that folder read-only. A TModalWatcher collects the message boxes shown in between so their
 * texts can be compared.
 */
#include "ErrorDisplay.h"
#include "Errors.h"
#include "FormControls.h"
#include "ModalWatcher.h"
#include "ProfileFile.h"
#include "Settings.h"
#include "TestHome.h"
#include "UMain_Form.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QRegularExpression>
#include <QTest>

#include <functional>
#include <memory>

#include <sys/stat.h>
#include <unistd.h>

// A settings file as a fixture; Missing stands for no file at all.
static const QByteArray Missing = QByteArray();

namespace {

// Text as UTF-16 of either byte order, with or without a byte-order mark.
QByteArray Utf16(const QString &Text, bool Little, bool Bom)
{
    // The mark is FF FE for little-endian and FE FF for big-endian, the two byte orders of U+FEFF.
    // Without Bom the bytes start straight with the first character.
    QByteArray Bytes = Bom ? (Little ? QByteArray("\xff\xfe") : QByteArray("\xfe\xff")) : QByteArray();
    for (QChar Each : Text) {
        // Each UTF-16 code unit is split into its low and high byte. For example 'A' (0x0041)
        // gives Low 0x41 and High 0x00, appended as 41 00 little-endian or 00 41 big-endian.
        const char Low = char(Each.unicode() & 0xff), High = char(Each.unicode() >> 8);
        Bytes.append(Little ? Low : High).append(Little ? High : Low);
    }
    return Bytes;
}

// Writes Content to Path as raw bytes and returns true only when the file opened and every byte
// went out. A short write returns false, so the maker's QVERIFY in unusableFilesAreLeftAlone
// fails.
bool WriteBytes(const QByteArray &Path, const QByteArray &Content)
{
    QFile File(QFile::decodeName(Path));
    return File.open(QIODevice::WriteOnly) && File.write(Content) == Content.size();
}

// What a test puts where the settings file goes, when the program cannot use
// it: the kind of entry that is there, as lstat sees it, which must still be
// there afterwards; how to make it, in the test's home folder Home; and why the
// program says it cannot use it.
struct TUnusableFile
{
    // These values double as the int that EntryAt returns, so none of them may equal -1.
    enum TEntry { RegularFile, NamedPipe, Link, Folder };
    TEntry Entry = RegularFile;
    // Make creates the entry at Path and reports success. Home lets a maker point a link at the
    // test's home folder, as the "link to a folder" row does.
    std::function<bool(const QByteArray &Path, const QString &Home)> Make;
    // Reason is spliced verbatim into the expected box text, and its wording also picks the advice
    // that must follow it.
    QString Reason;
};

// The kind of entry at Path, a link not followed; -1 for none or another kind.
int EntryAt(const QByteArray &Path)
{
    // Zero-initialised, so the struct holds no indeterminate values when lstat fails.
    struct stat Status
    {
    };
    // lstat rather than stat, so a link is reported as Link whatever it points at. This includes a
    // link to itself, for which following would fail with too many levels of links.
    if (::lstat(Path.constData(), &Status) != 0)
        return -1;
    if (S_ISREG(Status.st_mode))
        return TUnusableFile::RegularFile;
    if (S_ISFIFO(Status.st_mode))
        return TUnusableFile::NamedPipe;
    if (S_ISLNK(Status.st_mode))
        return TUnusableFile::Link;
    if (S_ISDIR(Status.st_mode))
        return TUnusableFile::Folder;
    // Sockets, devices and other kinds fall through to -1, which no TEntry equals, so the QCOMPARE
    // against file.Entry fails for them.
    return -1;
}

// What must stay as it was in an entry of that kind: a file's bytes, a link's
// target.
QByteArray HeldBy(const QByteArray &Path, TUnusableFile::TEntry Entry)
{
    // For a regular file the whole content is compared before and after, so a change to any byte
    // shows. The placeholder text keeps an unreadable file distinct from an empty one.
    if (Entry == TUnusableFile::RegularFile) {
        QFile File(QFile::decodeName(Path));
        return File.open(QIODevice::ReadOnly) ? File.readAll() : QByteArray("<unreadable>");
    }
    if (Entry == TUnusableFile::Link) {
        // readlink adds no terminating zero, so the QByteArray takes exactly Size bytes. A longer
        // target is cut to the buffer length.
        char Target[4096];
        const ssize_t Size = ::readlink(Path.constData(), Target, sizeof Target);
        return Size < 0 ? QByteArray("<unreadable>") : QByteArray(Target, Size);
    }
    // Pipes and folders hold nothing to compare; whether they survive is checked by EntryAt alone.
    return QByteArray();
}

} // namespace

// Registers the struct with Qt's meta-type system, so QTest::addColumn and QFETCH can carry it
// through data rows by copy.
Q_DECLARE_METATYPE(TUnusableFile)

class TestSettings : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void startup_data();
    void startup();
    void reading_data();
    void reading();
    void typedValuesComeBackWhole_data();
    void typedValuesComeBackWhole();
    void writeChangesOnlyItsOwnLine_data();
    void writeChangesOnlyItsOwnLine();
    void uncheckingKeepsStoredPassword();
    void checkingStoresPasswordOnlyAtNextExit();
    void exitOnlyWhenFocusMovesWithinTheWindow();
    void closingStoresTheFocusedField();
    void fileIsPrivateToItsOwner();
    void refusedWritesKeepFileAndField_data();
    void refusedWritesKeepFileAndField();
    void garbageFilesStartWithDefaults_data();
    void garbageFilesStartWithDefaults();
    void unchangedValuesAreNotWritten();
    void startWritesOnlyToStoreTheBoxOff_data();
    void startWritesOnlyToStoreTheBoxOff();
    void passingThroughKeepsAnotherWritersValue_data();
    void passingThroughKeepsAnotherWritersValue();
    void savePassClickIsAlwaysTheUsersChange();
    void unusableFilesAreLeftAlone_data();
    void unusableFilesAreLeftAlone();

private:
    void WriteFile(const QByteArray &Content);
    QByteArray FileContent() const;
    std::unique_ptr<TMain_Form> StartForm();
    // Gives Field the focus and presses Tab, so the focus moves to another control of the same
    // window. The tests rely on that move as the exit the form stores on.
    void Leave(QWidget *Field);
    // The file's inode and modification time: a write replaces the file by a
    // new one, so any write changes it. Empty when there is no file.
    QString FileIdentity() const;

    // Owns the temporary home for one test function. init replaces it before each test, and
    // cleanup resets it after restoring permissions.
    std::unique_ptr<TTestHome> m_home;
    // Absolute path of the settings file, taken after the home exists so that it points inside it.
    QString m_file;
};

void TestSettings::init()
{
    // The home is created before the file name is asked for, because the next check requires the
    // name to lie under this home's path.
    m_home = std::make_unique<TTestHome>();
    m_file = Settings::FileName();
    QVERIFY2(m_file.startsWith(m_home->Path()), qPrintable(m_file));
    // Several tests expect box texts that name Varnello.ini, so the file name is pinned here.
    QVERIFY(m_file.endsWith(QLatin1String("/Varnello.ini")));
}

void TestSettings::cleanup()
{
    // Undo what a test made read-only, so the folder can go.
    QFile::setPermissions(
        QFileInfo(m_file).absolutePath(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    m_home.reset();
}

void TestSettings::WriteFile(const QByteArray &Content)
{
    // A null array (Missing) means the test wants no file at all. A non-null empty array such as
    // QByteArray("") still creates an empty file, as the "empty" garbage row needs.
    if (Content.isNull())
        return;
    // In a fresh home the folder may not exist yet, so it is made first.
    QDir().mkpath(QFileInfo(m_file).absolutePath());
    QFile File(m_file);
    // A failing QVERIFY here only returns from this helper. The failure is recorded, but the
    // calling test carries on.
    QVERIFY(File.open(QIODevice::WriteOnly));
    File.write(Content);
}

QByteArray TestSettings::FileContent() const
{
    QFile File(m_file);
    // A missing or unreadable file reads as an empty array, so tests can compare expected bytes
    // without a separate existence check.
    if (!File.open(QIODevice::ReadOnly))
        return QByteArray();
    return File.readAll();
}

std::unique_ptr<TMain_Form> TestSettings::StartForm()
{
    // Tests write the file before calling this. By the time it returns, the fields already show
    // the stored values and any start-time write has happened.
    auto Form = std::make_unique<TMain_Form>();
    Form->show();
    Form->activateWindow();
    // Focus checks need an active window, but a timeout here only logs a warning; later focus
    // QCOMPAREs then catch the problem.
    if (!QTest::qWaitForWindowActive(Form.get()))
        qWarning("the window did not become active");
    return Form;
}

void TestSettings::Leave(QWidget *Field)
{
    // Both checks guard against a window without focus, where the Tab press would move nothing and
    // the exit would not happen.
    Field->setFocus();
    QCOMPARE(QApplication::focusWidget(), Field);
    QTest::keyClick(Field, Qt::Key_Tab);
    QVERIFY(QApplication::focusWidget() != Field);
}

QString TestSettings::FileIdentity() const
{
    struct stat Status
    {
    };
    // stat follows links, unlike EntryAt's lstat. A missing file gives an empty string, which
    // compares equal to any other missing file. Example: inode 42 with an mtime of 100 s and 500
    // ns gives "42/100.500", and the nanoseconds tell apart two writes made within the same
    // second.
    if (::stat(QFile::encodeName(m_file).constData(), &Status) != 0)
        return QString();
    return QStringLiteral("%1/%2.%3").arg(Status.st_ino).arg(Status.st_mtim.tv_sec).arg(Status.st_mtim.tv_nsec);
}

void TestSettings::startup_data()
{
    // Each row gives the bytes to seed (Missing for none), what the four controls must show, and
    // the exact bytes on disk once the form is up.
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("host");
    QTest::addColumn<QString>("port");
    QTest::addColumn<QString>("password");
    QTest::addColumn<bool>("savePass");
    QTest::addColumn<QByteArray>("fileAfter");

    // With no file the defaults show, and the start itself creates the file holding only
    // SavePass=0.
    QTest::newRow("first start") << Missing << "127.0.0.1"
                                 << "55443"
                                 << "" << false << QByteArray("[Client]\nSavePass=0\n");
    const QByteArray Saved = "[Client]\nHost=files.lan\nPort=8080\nSavePass=1\nPassword=s3cret\n";
    QTest::newRow("password saved") << Saved << "files.lan"
                                    << "8080"
                                    << "s3cret" << true << Saved;
    const QByteArray NoPassword = "[Client]\nSavePass=1\n";
    QTest::newRow("saved without password") << NoPassword << "127.0.0.1"
                                            << "55443"
                                            << "" << true << NoPassword;
    const QByteArray NotSaved = "[Client]\nSavePass=0\nPassword=old\n";
    // SavePass=0 hides a stored password without removing it: the field is empty and the file is
    // left as it was.
    QTest::newRow("password kept but not shown") << NotSaved << "127.0.0.1"
                                                 << "55443"
                                                 << "" << false << NotSaved;
    // "yes" is not a number, so it reads as off. The box is unchecked, and SavePass is rewritten
    // as 0 while the Password line is kept.
    QTest::newRow("SavePass yes") << QByteArray("[Client]\nSavePass=yes\nPassword=pw\n") << "127.0.0.1"
                                  << "55443"
                                  << "" << false << QByteArray("[Client]\nSavePass=0\nPassword=pw\n");
    const QByteArray Blank1 = "[Client]\nSavePass=\" 1\"\nPassword=pw\n";
    // The quotes are not part of the value, and " 1" inside them still reads as checked. So the
    // password shows and the file is left untouched.
    QTest::newRow("SavePass blank then 1") << Blank1 << "127.0.0.1"
                                           << "55443"
                                           << "pw" << true << Blank1;
    const QByteArray Hex1 = "[client]\nsavepass=$1\npassword=pw\n";
    // Section and key names match regardless of case, and $1 reads as the number 1. The lower-case
    // names stay because nothing is written.
    QTest::newRow("SavePass $1, any case") << Hex1 << "127.0.0.1"
                                           << "55443"
                                           << "pw" << true << Hex1;
    // 0x0 reads as zero, so the box is off. Because the stored text is not literally 0, the start
    // rewrites it as SavePass=0.
    QTest::newRow("SavePass 0x0") << QByteArray("[Client]\nSavePass=0x0\nPassword=pw\n") << "127.0.0.1"
                                  << "55443"
                                  << "" << false << QByteArray("[Client]\nSavePass=0\nPassword=pw\n");
    const QByteArray Abc = "[Client]\nPort=abc\nSavePass=1\n";
    // A port that is not a number is shown as stored rather than replaced by the default, and the
    // file stays as it was.
    QTest::newRow("port abc shown as stored") << Abc << "127.0.0.1"
                                              << "abc"
                                              << "" << true << Abc;
    // Older versions did not see these files' settings and appended a second
    // section; the newer values, written last, are the ones that count.
    const QByteArray BomTwice = "\xef\xbb\xbf[Client]\nHost=old.lan\nPort=1\nSavePass=1\nPassword=old\n\n"
                                "[Client]\nSavePass=1\nHost=new.lan\nPort=2\nPassword=new\n";
    QTest::newRow("damaged: BOM file with a second section") << BomTwice << "new.lan"
                                                             << "2"
                                                             << "new" << true << BomTwice;
    // The first section has CR-only lines and the second has LF lines, and the second section's
    // values win. Port is set in neither section, so the default shows. SavePass=0 hides the
    // password, and since it is already written "0" the file is not touched.
    const QByteArray CrTwice =
        "[Client]\rHost=old.lan\rSavePass=1\rPassword=old\r\r\n\n[Client]\nSavePass=0\nHost=new.lan\n";
    QTest::newRow("damaged: CR file with a second section") << CrTwice << "new.lan"
                                                            << "55443"
                                                            << "" << false << CrTwice;
    // With no [Client] section, the start appends one after a blank line and leaves the other
    // section as it was.
    QTest::newRow("other section only") << QByteArray("[Other]\nHost=x\n") << "127.0.0.1"
                                        << "55443"
                                        << "" << false << QByteArray("[Other]\nHost=x\n\n[Client]\nSavePass=0\n");
}

void TestSettings::startup()
{
    QFETCH(QByteArray, file);
    QFETCH(QString, host);
    QFETCH(QString, port);
    QFETCH(QString, password);
    QFETCH(bool, savePass);
    QFETCH(QByteArray, fileAfter);

    WriteFile(file);
    // The watcher exists before the form, so it catches any box shown during the start; none is
    // expected for these files.
    TModalWatcher Watcher;
    auto Form = StartForm();
    const TFormControls Ui(*Form);
    QCOMPARE(Ui.Host_Edit->text(), host);
    QCOMPARE(Ui.Port_Edit->text(), port);
    QCOMPARE(Ui.Pass_Edit->text(), password);
    QCOMPARE(Ui.SavePass_CBox->isChecked(), savePass);
    QCOMPARE(FileContent(), fileAfter);
    QCOMPARE(Watcher.Boxes.size(), 0);
}

void TestSettings::reading_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("value");

    // Which line and which value a text gives is tst_profiletext's; here the
    // file's bytes reach those rules whole, and its value comes back decoded.
    QTest::newRow("plain") << QByteArray("[Client]\nPassword=abc\n") << "abc";
    // The surrounding quotes keep the leading and trailing blanks and are not part of the value.
    QTest::newRow("quoted blanks kept") << QByteArray("[Client]\nPassword=\" abc \"\n") << " abc ";
    QTest::newRow("UTF-8 byte-order mark") << QByteArray("\xef\xbb\xbf[Client]\nPassword=abc\n") << "abc";
    // The bytes C3 A4 are the UTF-8 form of U+00E4, so this row shows that the file's bytes are
    // decoded as UTF-8.
    QTest::newRow("non-ASCII") << QByteArray("[Client]\nPassword=p\xc3\xa4ss\n") << QStringLiteral("p\u00e4ss");
    // With no file, ReadString returns the default passed in.
    QTest::newRow("no file") << Missing << "<default>";
}

void TestSettings::reading()
{
    QFETCH(QByteArray, file);
    QFETCH(QString, value);
    WriteFile(file);
    // Reads through TProfileFile directly, without a form, so only the file-reading path is
    // exercised.
    const TProfileFile Settings(m_file);
    QCOMPARE(
        Settings.ReadString(QStringLiteral("Client"), QStringLiteral("Password"), QStringLiteral("<default>")), value);
}

void TestSettings::typedValuesComeBackWhole_data()
{
    QTest::addColumn<QString>("value");
    QTest::addColumn<QByteArray>("line");

    // Each row gives a value typed into all three fields and the exact Password line expected on
    // disk. Host and Port are checked only by the restart.
    QTest::newRow("commas and semicolons") << "a,b;c" << QByteArray("Password=a,b;c");
    QTest::newRow("quotes inside") << "say \"hi\" now" << QByteArray("Password=say \"hi\" now");
    // A value that starts and ends with a quote gets one more pair around it, so reading strips
    // only the outer pair. ""quoted"" gives back "quoted".
    QTest::newRow("wrapped in quotes") << "\"quoted\"" << QByteArray("Password=\"\"quoted\"\"");
    // A lone quote is written as three quotes: the outer pair plus the character itself.
    QTest::newRow("a lone quote") << "\"" << QByteArray("Password=\"\"\"");
    // Leading or trailing blanks need quotes, because an unquoted value would lose them when read
    // back.
    QTest::newRow("leading and trailing blanks") << "  pw  " << QByteArray("Password=\"  pw  \"");
    QTest::newRow("equals signs") << "a=b==" << QByteArray("Password=a=b==");
    QTest::newRow("backslashes") << "C:\\x\\y\\" << QByteArray("Password=C:\\x\\y\\");
    QTest::newRow("leading at") << "@secret" << QByteArray("Password=@secret");
    QTest::newRow("brackets") << "[Other]" << QByteArray("Password=[Other]");
    QTest::newRow("semicolon first") << ";x" << QByteArray("Password=;x");
    QTest::newRow("non-ASCII") << QStringLiteral("p\u00e4ss \u65e5\u672c")
                               << QByteArray("Password=p\xc3\xa4ss \xe6\x97\xa5\xe6\x9c\xac");
    QTest::newRow("5000 characters") << QString(5000, QLatin1Char('k'))
                                     << (QByteArray("Password=") + QByteArray(5000, 'k'));
    // The empty value is written bare, while a value of blanks only needs quotes to survive.
    QTest::newRow("empty") << "" << QByteArray("Password=");
    QTest::newRow("blanks only") << "   " << QByteArray("Password=\"   \"");
    // Leading U+FEFF characters are stored as their UTF-8 bytes after the key. They must come back
    // as part of the value, not be dropped as a byte-order mark.
    QTest::newRow("starting with U+FEFF")
        << QStringLiteral("\ufeff\ufeffpw") << QByteArray("Password=\xef\xbb\xbf\xef\xbb\xbfpw");
}

void TestSettings::typedValuesComeBackWhole()
{
    QFETCH(QString, value);
    QFETCH(QByteArray, line);

    // SavePass=1 makes leaving the password field store it. With the box off, Pass_Edit would not
    // be written.
    WriteFile("[Client]\nSavePass=1\n");
    {
        auto Form = StartForm();
        const TFormControls Ui(*Form);
        // Port gets the same text as the others, so even a non-numeric port must survive the write
        // and the restart.
        for (QLineEdit *Field : {Ui.Host_Edit, Ui.Port_Edit, Ui.Pass_Edit}) {
            Field->setText(value);
            Leave(Field);
        }
    }
    // The leading and trailing newlines make the match a whole line, not a prefix of a longer one.
    QVERIFY2(FileContent().contains("\n" + line + "\n"), FileContent().constData());
    // The braces above destroyed the first form, so the second form reads only what the first one
    // wrote.
    auto Restarted = StartForm();
    const TFormControls RestartedUi(*Restarted);
    QCOMPARE(RestartedUi.Host_Edit->text(), value);
    QCOMPARE(RestartedUi.Port_Edit->text(), value);
    QCOMPARE(RestartedUi.Pass_Edit->text(), value);
}

void TestSettings::writeChangesOnlyItsOwnLine_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QByteArray>("fileAfter");

    // Comments, blank lines, blanks around '=', a lower-case key name and same-named keys in other
    // sections are all set up to show that only the [Client] Host line changes.
    const QByteArray Before = "; settings of the download client\n"
                              "[Window]\nLeft=10\nHost=not this one\n\n"
                              "[Client]\n# keep me\nhost = old.example \nSavePass=1\nColour=blue\n\n"
                              "[Zeta]\nHost=nor this\n";
    const QByteArray After = "; settings of the download client\n"
                             "[Window]\nLeft=10\nHost=not this one\n\n"
                             "[Client]\n# keep me\nhost=new.example\nSavePass=1\nColour=blue\n\n"
                             "[Zeta]\nHost=nor this\n";
    QTest::newRow("replaces the key where it stands") << Before << After;
    // With no Host in [Client], the key goes after the section's last entry, before the blank line
    // that precedes [Other].
    QTest::newRow("adds the key to its section")
        << QByteArray("[Client]\nSavePass=1\n\n[Other]\nx=1\n")
        << QByteArray("[Client]\nSavePass=1\nHost=new.example\n\n[Other]\nx=1\n");
    // The line end found in the file is reused for the rewritten line.
    QTest::newRow("keeps CRLF lines") << QByteArray("[Client]\r\nSavePass=1\r\nHost=old\r\n")
                                      << QByteArray("[Client]\r\nSavePass=1\r\nHost=new.example\r\n");
    // A final line end is added before appending, so SavePass=1 and Host stay on separate lines.
    QTest::newRow("file without final line end")
        << QByteArray("[Client]\nSavePass=1") << QByteArray("[Client]\nSavePass=1\nHost=new.example\n");
    // A lone carriage return ends a line too; new lines after it take the same
    // end, so that it never meets a line feed and reads as one CRLF.
    QTest::newRow("carriage return without line feed")
        << QByteArray("[Other]\nx=1\r") << QByteArray("[Other]\nx=1\r\r[Client]\rSavePass=0\rHost=new.example\r");
    QTest::newRow("keeps lone CR lines") << QByteArray("[Client]\rSavePass=1\rHost=old\r")
                                         << QByteArray("[Client]\rSavePass=1\rHost=new.example\r");
    // The UTF-8 byte-order mark at the start survives the rewrite.
    QTest::newRow("keeps the byte-order mark")
        << QByteArray("\xef\xbb\xbf[Client]\r\nSavePass=1\r\nHost=old\r\n")
        << QByteArray("\xef\xbb\xbf[Client]\r\nSavePass=1\r\nHost=new.example\r\n");
    // With two [Client] sections the later one counts, as in startup, so the later Host line is
    // the one replaced.
    QTest::newRow("replaces the last of two")
        << QByteArray("[Client]\nHost=old\nSavePass=1\n[Client]\nHost=older\n")
        << QByteArray("[Client]\nHost=old\nSavePass=1\n[Client]\nHost=new.example\n");
}

void TestSettings::writeChangesOnlyItsOwnLine()
{
    QFETCH(QByteArray, file);
    QFETCH(QByteArray, fileAfter);
    WriteFile(file);
    auto Form = StartForm();
    const TFormControls Ui(*Form);
    // setText alone writes nothing; the write happens when Leave moves the focus away.
    Ui.Host_Edit->setText(QStringLiteral("new.example"));
    Leave(Ui.Host_Edit);
    QCOMPARE(FileContent(), fileAfter);
}

void TestSettings::uncheckingKeepsStoredPassword()
{
    WriteFile("[Client]\nSavePass=1\nPassword=pw\n");
    {
        auto Form = StartForm();
        const TFormControls Ui(*Form);
        QCOMPARE(Ui.Pass_Edit->text(), QStringLiteral("pw"));
        // Unchecking the box writes SavePass=0 at once and keeps the stored Password line.
        QTest::mouseClick(Ui.SavePass_CBox, Qt::LeftButton);
        QVERIFY(!Ui.SavePass_CBox->isChecked());
        QCOMPARE(FileContent(), QByteArray("[Client]\nSavePass=0\nPassword=pw\n"));
        // Unchecked, leaving the field stores nothing.
        Ui.Pass_Edit->setText(QStringLiteral("changed"));
        Leave(Ui.Pass_Edit);
    }
    auto Restarted = StartForm();
    const TFormControls RestartedUi(*Restarted);
    // With the box off at restart the field stays empty, though the file still holds pw.
    QCOMPARE(RestartedUi.Pass_Edit->text(), QString());
    QVERIFY(!RestartedUi.SavePass_CBox->isChecked());
    QCOMPARE(FileContent(), QByteArray("[Client]\nSavePass=0\nPassword=pw\n"));
}

void TestSettings::checkingStoresPasswordOnlyAtNextExit()
{
    auto Form = StartForm();
    const TFormControls Ui(*Form);
    // At first start the box is off, so leaving the password field adds nothing to the start's
    // SavePass=0.
    Ui.Pass_Edit->setText(QStringLiteral("typed"));
    Leave(Ui.Pass_Edit);
    QCOMPARE(FileContent(), QByteArray("[Client]\nSavePass=0\n"));

    // Checking the box stores SavePass=1 at once but not the typed password. That is written only
    // on the field's next exit.
    QTest::mouseClick(Ui.SavePass_CBox, Qt::LeftButton);
    QCOMPARE(FileContent(), QByteArray("[Client]\nSavePass=1\n"));

    Leave(Ui.Pass_Edit);
    QCOMPARE(FileContent(), QByteArray("[Client]\nSavePass=1\nPassword=typed\n"));
}

void TestSettings::exitOnlyWhenFocusMovesWithinTheWindow()
{
    auto Form = StartForm();
    const TFormControls Ui(*Form);
    const QByteArray Before = FileContent();
    // The field is focused before typing, so it is the focused widget when the box appears.
    Ui.Host_Edit->setFocus();
    Ui.Host_Edit->setText(QStringLiteral("typed.example"));

    // A message box taking the focus is no exit of the field.
    {
        TModalWatcher Watcher;
        // The box takes the focus away from the window while it is shown, and the watcher records
        // it.
        ShowInformation(QStringLiteral("hello"));
        QCOMPARE(Watcher.Boxes.size(), 1);
    }
    // Back in the window, the focus is where it was.
    Form->activateWindow();
    // Returning to the window must hand the focus back to Host_Edit without counting as an exit,
    // so the file is still unchanged.
    QVERIFY(QTest::qWaitForWindowActive(Form.get()));
    QCOMPARE(QApplication::focusWidget(), Ui.Host_Edit);
    QCOMPARE(FileContent(), Before);

    // A click on another control is.
    QTest::mouseClick(Ui.URL_Edit, Qt::LeftButton);
    // A mouse click on another control moves the focus like Tab does, and the Host exit is written
    // then.
    QCOMPARE(QApplication::focusWidget(), Ui.URL_Edit);
    QVERIFY(FileContent().contains("\nHost=typed.example\n"));
}

void TestSettings::closingStoresTheFocusedField()
{
    auto Form = StartForm();
    const TFormControls Ui(*Form);
    // Closing the form while Port_Edit has the focus counts as leaving it, so the typed port
    // reaches the file without a Tab.
    Ui.Port_Edit->setFocus();
    Ui.Port_Edit->setText(QStringLiteral("8081"));
    Form->close();
    QVERIFY(FileContent().contains("\nPort=8081\n"));
}

void TestSettings::fileIsPrivateToItsOwner()
{
    auto Mode = [this] {
        struct stat Status
        {
        };
        // The 07777 mask keeps only permission and special bits, so 0600 means read and write for
        // the owner alone. A missing file yields -1.
        return ::stat(QFile::encodeName(m_file).constData(), &Status) == 0 ? int(Status.st_mode & 07777) : -1;
    };
    {
        auto Form = StartForm(); // first start creates the file
    }
    QCOMPARE(Mode(), 0600);

    ::chmod(QFile::encodeName(m_file).constData(), 0644);
    auto Form = StartForm();
    const TFormControls Ui(*Form);
    Ui.Host_Edit->setText(QStringLiteral("h"));
    Leave(Ui.Host_Edit);
    QCOMPARE(Mode(), 0600);
}

void TestSettings::refusedWritesKeepFileAndField_data()
{
    QTest::addColumn<QString>("how");
    // Three ways a write is refused: the file read-only, its folder read-only, or a folder
    // standing where the file should be.
    QTest::newRow("read-only file") << "file";
    QTest::newRow("read-only folder") << "folder";
    QTest::newRow("folder in the file's place") << "directory";
}

void TestSettings::refusedWritesKeepFileAndField()
{
    QFETCH(QString, how);
    const QByteArray Before = "[Client]\nSavePass=1\nHost=old.example\n";
    WriteFile(Before);
    auto Form = StartForm();
    const TFormControls Ui(*Form);
    // Permissions change only after the form has started, so the start itself reads the file
    // normally.
    if (how == QLatin1String("file")) {
        QFile::setPermissions(m_file, QFileDevice::ReadOwner);
    } else if (how == QLatin1String("folder")) {
        // With read and execute but no write permission on the folder, nothing can be created or
        // renamed inside it.
        QFile::setPermissions(QFileInfo(m_file).absolutePath(), QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    } else {
        QVERIFY(QFile::remove(m_file));
        QVERIFY(QDir().mkdir(m_file));
    }

    TModalWatcher Watcher;
    Ui.Host_Edit->setText(QStringLiteral("new.example"));
    Leave(Ui.Host_Edit);
    // Exactly one box with this text. The refused exit reports once and leaves the typed value in
    // the field.
    QCOMPARE(Watcher.Texts(), QStringList({QStringLiteral("Unable to write to Varnello.ini.")}));
    QCOMPARE(Ui.Host_Edit->text(), QStringLiteral("new.example"));
    // In the directory row there is no file to read, so FileContent would be empty and is not
    // compared.
    if (how != QLatin1String("directory"))
        QCOMPARE(FileContent(), Before);
    // Plain and hidden files are counted and at most one is allowed, so no temporary file may be
    // left by the failed write. In the directory row the entry is a folder and is not counted.
    QVERIFY(QDir(QFileInfo(m_file).absolutePath()).entryList(QDir::Files | QDir::Hidden).size() <= 1); // no leftovers
}

void TestSettings::garbageFilesStartWithDefaults_data()
{
    QTest::addColumn<QByteArray>("file");
    QByteArray Binary;
    // All 256 byte values, including a zero byte and sequences that are not valid UTF-8.
    for (int Byte = 0; Byte < 256; ++Byte)
        Binary.append(char(Byte));
    QTest::newRow("binary bytes") << Binary;
    QTest::newRow("lines without equals") << QByteArray("[Client]\nHost\nPort\n=\n==\n");
    QTest::newRow("empty") << QByteArray("");
    // 10 MiB stays below the 16 MiB size that the unusable-file test expects to be refused. So
    // this file is read, yields nothing, and gets the section appended.
    QTest::newRow("10 MB") << QByteArray(10 * 1024 * 1024, 'z');
    // Without the closing bracket there is no [Client] header, so Host=x does not count and the
    // default host shows.
    QTest::newRow("unclosed section") << QByteArray("[Client\nHost=x\n");
}

void TestSettings::garbageFilesStartWithDefaults()
{
    QFETCH(QByteArray, file);
    WriteFile(file);
    auto Form = StartForm();
    const TFormControls Ui(*Form);
    QCOMPARE(Ui.Host_Edit->text(), QStringLiteral("127.0.0.1"));
    QCOMPARE(Ui.Port_Edit->text(), QStringLiteral("55443"));
    QVERIFY(!Ui.SavePass_CBox->isChecked());
    // Whatever was there is still there, with the setting added after it.
    const QByteArray After = FileContent();
    // The original bytes must be an exact prefix of the new file, with the appended setting at its
    // very end.
    QVERIFY(After.startsWith(file));
    QVERIFY(After.endsWith("\nSavePass=0\n"));
    // A fresh TProfileFile read confirms the appended setting is found even behind the garbage.
    QCOMPARE(TProfileFile(m_file).ReadString(QStringLiteral("Client"), QStringLiteral("SavePass"), QString()),
        QStringLiteral("0"));
}

// Leaving fields the user did not change must not rewrite the file: each
// rewrite is a chance to lose it, and it would replace stored bytes that this
// system cannot decode with the replacement character.
void TestSettings::unchangedValuesAreNotWritten()
{
    // The password bytes FF FE are not valid UTF-8, so no form of the field can hold them
    // unchanged.
    const QByteArray Before = "[Client]\nHost=files.lan\nPort=8080\nSavePass=1\nPassword=p\xff\xfe\n";
    WriteFile(Before);
    // Same measure as FileIdentity: the inode plus the nanosecond mtime of the path, links
    // followed.
    auto Identity = [this] {
        struct stat Status
        {
        };
        if (::stat(QFile::encodeName(m_file).constData(), &Status) != 0)
            return QString();
        return QStringLiteral("%1/%2.%3").arg(Status.st_ino).arg(Status.st_mtim.tv_sec).arg(Status.st_mtim.tv_nsec);
    };
    const QString Was = Identity();
    QVERIFY(!Was.isEmpty());
    // Any write would land in a later mtime, and in a new inode.
    QTest::qWait(20);

    // A password that is not UTF-8 is neither shown nor sent altered: each
    // start says so once and leaves the field empty.
    TModalWatcher Watcher;
    // Two starts, each leaving all three fields and then closing with the password focused, so
    // every exit path runs with nothing changed. The watcher spans both starts and must hold
    // exactly two boxes.
    for (int Start = 0; Start < 2; ++Start) {
        auto Form = StartForm();
        const TFormControls Ui(*Form);
        QCOMPARE(Ui.Pass_Edit->text(), QString());
        for (QWidget *Field : {static_cast<QWidget *>(Ui.Host_Edit), static_cast<QWidget *>(Ui.Port_Edit),
                 static_cast<QWidget *>(Ui.Pass_Edit)})
            Leave(Field);
        Ui.Pass_Edit->setFocus();
        Form->close();
    }
    QCOMPARE(Watcher.Texts(),
        QStringList(2,
            "The stored password is not UTF-8 text, so it cannot be shown or sent as it is; the password field is "
            "left empty."));
    // The same bytes and the same identity show the file was not even rewritten with identical
    // content.
    QCOMPARE(FileContent(), Before);
    QCOMPARE(Identity(), Was);
}

void TestSettings::startWritesOnlyToStoreTheBoxOff_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QByteArray>("fileAfter"); // null: not written at all

    // A null array marks a row that expects no write at all. Rewriting the same bytes would still
    // change the identity and fail the row.
    const QByteArray Unwritten;
    QTest::newRow("no file") << Missing << QByteArray("[Client]\nSavePass=0\n");
    QTest::newRow("SavePass missing") << QByteArray("[Client]\nHost=files.lan\n")
                                      << QByteArray("[Client]\nHost=files.lan\nSavePass=0\n");
    QTest::newRow("SavePass=0") << QByteArray("[Client]\nSavePass=0\nPassword=pw\n") << Unwritten;
    // "00" reads as off but is not written "0", so the start rewrites it.
    QTest::newRow("SavePass=00") << QByteArray("[Client]\nSavePass=00\nPassword=pw\n")
                                 << QByteArray("[Client]\nSavePass=0\nPassword=pw\n");
    QTest::newRow("SavePass=yes") << QByteArray("[Client]\nSavePass=yes\nPassword=pw\n")
                                  << QByteArray("[Client]\nSavePass=0\nPassword=pw\n");
    // The quotes are how the file is written, not part of the value.
    QTest::newRow("SavePass=\"0\"") << QByteArray("[Client]\nSavePass=\"0\"\n") << Unwritten;
    // Read as true, so the box stays as it was built; the fields missing from
    // the file are not stored either.
    QTest::newRow("SavePass=1") << QByteArray("[Client]\nSavePass=1\n") << Unwritten;
    // Any nonzero number reads as checked, negative ones too, so nothing is stored.
    QTest::newRow("SavePass=2") << QByteArray("[Client]\nSavePass=2\nPassword=pw\n") << Unwritten;
    QTest::newRow("SavePass=-1") << QByteArray("[Client]\nSavePass=-1\n") << Unwritten;
}

// A start writes only to store the box off: when the file holds no choice, or
// one that reads as off but is not written "0".
void TestSettings::startWritesOnlyToStoreTheBoxOff()
{
    QFETCH(QByteArray, file);
    QFETCH(QByteArray, fileAfter);
    WriteFile(file);
    // The identity is taken before the form starts, so an untouched file can be told apart from
    // one rewritten with the same bytes.
    const QString Was = FileIdentity();
    {
        TModalWatcher Watcher;
        auto Form = StartForm();
        Form->close();
        // None of these files may raise a box at start or close.
        QCOMPARE(Watcher.Texts(), QStringList());
    }
    if (fileAfter.isNull()) {
        QCOMPARE(FileContent(), file);
        QCOMPARE(FileIdentity(), Was);
    } else {
        QCOMPARE(FileContent(), fileAfter);
    }
}

void TestSettings::passingThroughKeepsAnotherWritersValue_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("writer"); // "another window", "hand edit" or "hand removal"
    QTest::addColumn<QString>("theirs"); // what the writer stores
    QTest::addColumn<QString>("kept");   // what the file holds once this window's field was passed through

    // Each entry names a field, the key that field writes, and a value another writer stores
    // there.
    const struct
    {
        const char *Field;
        const char *Key;
        const char *Theirs;
    } Fields[] = {
        {"Host_Edit", "Host", "other.lan"}, {"Port_Edit", "Port", "6000"}, {"Pass_Edit", "Password", "theirs"}};
    // Two rows per field, a second form and a direct byte edit. In both, the file must end up
    // holding the other writer's value.
    for (const auto &Each : Fields) {
        for (const char *Writer : {"another window", "hand edit"})
            QTest::addRow("%s, %s", Each.Key, Writer) << Each.Field << Each.Key << Writer << Each.Theirs << Each.Theirs;
    }
    // A key missing from the file is stored from the field, as the window shows it.
    QTest::newRow("Port, removed by hand") << "Port_Edit"
                                           << "Port"
                                           << "hand removal"
                                           << ""
                                           << "61107";
    // After a hand removal, the value the field shows, "pw", is written back, since the key is
    // missing from the file.
    QTest::newRow("Password, removed by hand") << "Pass_Edit"
                                               << "Password"
                                               << "hand removal"
                                               << ""
                                               << "pw";
}

// Another window, or a hand edit, changes a value while this window shows the
// old one: clicking into the field and out again changes nothing, so the file
// keeps the other writer's value. What the user types in is still stored.
void TestSettings::passingThroughKeepsAnotherWritersValue()
{
    QFETCH(QString, field);
    QFETCH(QString, key);
    QFETCH(QString, writer);
    QFETCH(QString, theirs);
    QFETCH(QString, kept);
    WriteFile("[Client]\nHost=files.lan\nPort=61107\nSavePass=1\nPassword=pw\n");
    TModalWatcher Watcher;
    auto Form = StartForm();
    const TFormControls Ui(*Form);
    auto *Field = Form->findChild<QLineEdit *>(field);
    QVERIFY(Field);
    // The control to click into: Port for the host row, Host for the others. That way the click is
    // a move within the same window.
    QLineEdit *Elsewhere = Field == Ui.Host_Edit ? Ui.Port_Edit : Ui.Host_Edit;
    // What this window showed before the other writer acted. Passing through the field must not
    // refresh it.
    const QString Shown = Field->text();

    // Replaces or removes the key's line, byte for byte as a hand edit would.
    auto EditByHand = [this, &key](const QString &Value) {
        QByteArray Bytes;
        // The file is split on LF only and blank lines are dropped. A null Value drops the key's
        // line entirely.
        for (const QByteArray &Line : FileContent().split('\n')) {
            // Only "key=" at the very start of a line matches, which is how the seeded file writes
            // these keys.
            if (Line.startsWith(key.toLatin1() + '=')) {
                if (!Value.isNull())
                    Bytes += key.toLatin1() + '=' + Value.toUtf8() + '\n';
            } else if (!Line.isEmpty()) {
                Bytes += Line + '\n';
            }
        }
        WriteFile(Bytes);
    };
    if (writer == QLatin1String("another window")) {
        // The second form writes its value on Leave. The first form is then made active again so
        // the clicks below reach it.
        auto Other = StartForm();
        auto *OtherField = Other->findChild<QLineEdit *>(field);
        OtherField->setText(theirs);
        Leave(OtherField);
        Form->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(Form.get()));
    } else {
        EditByHand(writer == QLatin1String("hand edit") ? theirs : QString());
    }
    // A snapshot of the file as the other writer left it, compared byte for byte after the pass.
    const QByteArray Theirs = FileContent();

    // Clicking into the field and then into Elsewhere is an exit with the text unchanged since it
    // was shown.
    QTest::mouseClick(Field, Qt::LeftButton);
    QCOMPARE(QApplication::focusWidget(), Field);
    QTest::mouseClick(Elsewhere, Qt::LeftButton);
    QCOMPARE(QApplication::focusWidget(), Elsewhere);
    QCOMPARE(Field->text(), Shown);
    QCOMPARE(TProfileFile(m_file).ReadString(Settings::Section, key, QString()), kept);
    // The byte-for-byte check applies only where the other writer's value must survive. After a
    // removal the key is added back, so the bytes differ.
    if (kept == theirs)
        QCOMPARE(FileContent(), Theirs);

    // A value typed in is stored, and is what the next pass compares with.
    Field->setText(QStringLiteral("42"));
    Leave(Field);
    QCOMPARE(TProfileFile(m_file).ReadString(Settings::Section, key, QString()), QStringLiteral("42"));
    EditByHand(QStringLiteral("43"));
    Leave(Field);
    Field->setFocus();
    Form->close();
    QCOMPARE(TProfileFile(m_file).ReadString(Settings::Section, key, QString()), QStringLiteral("43"));
    QCOMPARE(Watcher.Texts(), QStringList());
}

// The box has no text to compare: each click is the user's choice, stored
// whatever this window last read or stored, and left alone only when the
// file already holds it.
void TestSettings::savePassClickIsAlwaysTheUsersChange()
{
    WriteFile("[Client]\nSavePass=1\n");
    auto Form = StartForm();
    const TFormControls Ui(*Form);
    QVERIFY(Ui.SavePass_CBox->isChecked());
    // The file is changed to SavePass=0 behind the form's back while the box still shows checked.
    WriteFile("[Client]\nSavePass=0\n");
    const QString Was = FileIdentity();

    // Unchecking matches what the file already holds, so no write happens and the identity stays
    // the same.
    QTest::mouseClick(Ui.SavePass_CBox, Qt::LeftButton);
    QVERIFY(!Ui.SavePass_CBox->isChecked());
    QCOMPARE(FileIdentity(), Was);
    // Checking again writes SavePass=1, because the file now holds 0, although this window last
    // read 1.
    QTest::mouseClick(Ui.SavePass_CBox, Qt::LeftButton);
    QVERIFY(Ui.SavePass_CBox->isChecked());
    QCOMPARE(FileContent(), QByteArray("[Client]\nSavePass=1\n"));
}

void TestSettings::unusableFilesAreLeftAlone_data()
{
    QTest::addColumn<TUnusableFile>("file");
    using TMake = std::function<bool(const QByteArray &, const QString &)>;
    // Holding and LinkTo build makers. Capturing by value lets each std::function outlive the
    // locals of this function.
    const auto Holding = [](const QByteArray &Content) -> TMake {
        return [Content](const QByteArray &Path, const QString &) { return WriteBytes(Path, Content); };
    };
    const auto LinkTo = [](const QByteArray &Target) -> TMake {
        return [Target](const QByteArray &Path, const QString &) {
            return ::symlink(Target.constData(), Path.constData()) == 0;
        };
    };
    // CRLF settings text that is turned into UTF-16 below. Decoded as UTF-8 the content would be
    // usable; only its encoding makes it unusable.
    const QString Saved = QStringLiteral("[Client]\r\nHost=files.lan\r\nSavePass=1\r\nPassword=pw\r\n");

    QTest::newRow("named pipe") << TUnusableFile{TUnusableFile::NamedPipe,
        [](const QByteArray &Path, const QString &) { return ::mkfifo(Path.constData(), 0600) == 0; },
        QStringLiteral("a named pipe")};
    // A link to a character device. EntryAt sees the link itself, while the reason names what it
    // points at.
    QTest::newRow("link to /dev/zero") << TUnusableFile{
        TUnusableFile::Link, LinkTo("/dev/zero"), QStringLiteral("a device")};
    QTest::newRow("folder") << TUnusableFile{TUnusableFile::Folder,
        [](const QByteArray &Path, const QString &) { return ::mkdir(Path.constData(), 0700) == 0; },
        QStringLiteral("a folder")};
    QTest::newRow("link to a folder") << TUnusableFile{TUnusableFile::Link,
        [](const QByteArray &Path, const QString &Home) {
            // Points the link at the test's home folder, an existing folder.
            return ::symlink(QFile::encodeName(Home).constData(), Path.constData()) == 0;
        },
        QStringLiteral("a folder")};
    // 16 MiB of newlines plus a short header puts the size just past 16 MiB.
    QTest::newRow("over 16 MiB") << TUnusableFile{TUnusableFile::RegularFile,
        Holding("[Client]\nHost=files.lan\n" + QByteArray(16 * 1024 * 1024, '\n')),
        QStringLiteral("larger than 16 MiB")};
    QTest::newRow("UTF-16 little-endian with BOM")
        << TUnusableFile{TUnusableFile::RegularFile, Holding(Utf16(Saved, true, true)), QStringLiteral("UTF-16 text")};
    QTest::newRow("UTF-16 big-endian with BOM")
        << TUnusableFile{TUnusableFile::RegularFile, Holding(Utf16(Saved, false, true)), QStringLiteral("UTF-16 text")};
    // Without a mark, the little-endian bytes alone must still be recognised as UTF-16.
    QTest::newRow("UTF-16 without BOM") << TUnusableFile{
        TUnusableFile::RegularFile, Holding(Utf16(Saved, true, false)), QStringLiteral("UTF-16 text")};
    // There but unreadable, even for root.
    QTest::newRow("link to itself") << TUnusableFile{TUnusableFile::Link, LinkTo("Varnello.ini"),
        QStringLiteral("cannot be read: Too many levels of symbolic links")};
}

// A file the program cannot use never blocks the start and is never changed:
// the defaults show, one box says why, and later writes are refused.
void TestSettings::unusableFilesAreLeftAlone()
{
    QFETCH(TUnusableFile, file);
    // The folder is made here because each maker creates only the entry itself.
    QVERIFY(QDir().mkpath(QFileInfo(m_file).absolutePath()));
    const QByteArray Path = QFile::encodeName(m_file);
    QVERIFY(file.Make(Path, m_home->Path()));
    // Confirms the maker produced the intended kind of entry before the form touches it.
    QCOMPARE(EntryAt(Path), int(file.Entry));
    // The content or link target is captured now and compared after the form is gone.
    const QByteArray Before = HeldBy(Path, file.Entry);

    // Declared outside the block so the form outlives the first watcher, which then holds only the
    // start's boxes.
    std::unique_ptr<TMain_Form> Form;
    {
        TModalWatcher Watcher;
        Form = StartForm();
        // The advice fits the cause: what is in the file's place, its text, or reading it.
        const QString Advice = file.Reason.startsWith(QLatin1String("cannot be read"))
            ? QStringLiteral("delete it or make it readable")
            : file.Reason == QLatin1String("UTF-16 text") || file.Reason == QLatin1String("larger than 16 MiB")
            ? QStringLiteral("delete it or save it as UTF-8")
            : QStringLiteral("move it elsewhere or rename it");
        // Exactly one box at start, with the full path, the reason and fitting advice. Size and
        // UTF-16 get "save it as UTF-8", a read failure gets "make it readable", and anything else
        // in the file's place gets "move it elsewhere or rename it".
        QCOMPARE(Watcher.Texts(),
            QStringList(m_file + QStringLiteral(" is not a settings file this program can use (") + file.Reason
                + QStringLiteral("); ") + Advice + QStringLiteral(" to keep settings again.")));
    }
    const TFormControls Ui(*Form);
    QCOMPARE(Ui.Host_Edit->text(), QStringLiteral("127.0.0.1"));
    QCOMPARE(Ui.Port_Edit->text(), QStringLiteral("55443"));
    QCOMPARE(Ui.Pass_Edit->text(), QString());
    QVERIFY(!Ui.SavePass_CBox->isChecked());

    {
        // Told once is enough: leaving fields as they were shown stores nothing.
        TModalWatcher Watcher;
        // Leaving fields unchanged from what was shown attempts no write, so no second box
        // appears.
        Leave(Ui.Port_Edit);
        Leave(Ui.Host_Edit);
        QCOMPARE(Watcher.Texts(), QStringList());
    }
    {
        TModalWatcher Watcher;
        Ui.Host_Edit->setText(QStringLiteral("new.lan"));
        Leave(Ui.Host_Edit);
        // Both the changed field and the box click try to write, and each refusal shows its own
        // box.
        QTest::mouseClick(Ui.SavePass_CBox, Qt::LeftButton);
        QCOMPARE(Watcher.Texts(),
            QStringList({QStringLiteral("Unable to write to Varnello.ini."),
                QStringLiteral("Unable to write to Varnello.ini.")}));
    }
    // The form is destroyed before the final checks, so any write made on close has already
    // happened.
    Form.reset();
    QCOMPARE(EntryAt(Path), int(file.Entry));
    QCOMPARE(HeldBy(Path, file.Entry), Before);
}

QTEST_MAIN(TestSettings)
#include "tst_settings.moc"
