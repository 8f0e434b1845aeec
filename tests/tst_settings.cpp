#include "ErrorDisplay.h"
#include "Errors.h"
#include "ModalWatcher.h"
#include "ProfileFile.h"
#include "TestHome.h"
#include "UMain_Form.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QTest>

#include <memory>

#include <sys/stat.h>

// A settings file as a fixture; Missing stands for no file at all.
static const QByteArray Missing = QByteArray();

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
    void lineBreakCannotAddKeys();
    void garbageFilesStartWithDefaults_data();
    void garbageFilesStartWithDefaults();

private:
    void WriteFile(const QByteArray &Content);
    QByteArray FileContent() const;
    std::unique_ptr<TMain_Form> StartForm();
    void Leave(QWidget *Field);

    std::unique_ptr<TTestHome> m_home;
    QString m_file;
};

void TestSettings::init()
{
    m_home = std::make_unique<TTestHome>();
    m_file = TMain_Form::SettingsFileName();
    QVERIFY2(m_file.startsWith(m_home->Path()), qPrintable(m_file));
    QVERIFY(m_file.endsWith(QLatin1String("/Varnello.ini")));
}

void TestSettings::cleanup()
{
    // Undo what a test made read-only, so the folder can go.
    QFile::setPermissions(QFileInfo(m_file).absolutePath(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    m_home.reset();
}

void TestSettings::WriteFile(const QByteArray &Content)
{
    if (Content.isNull())
        return;
    QDir().mkpath(QFileInfo(m_file).absolutePath());
    QFile File(m_file);
    QVERIFY(File.open(QIODevice::WriteOnly));
    File.write(Content);
}

QByteArray TestSettings::FileContent() const
{
    QFile File(m_file);
    if (!File.open(QIODevice::ReadOnly))
        return QByteArray();
    return File.readAll();
}

std::unique_ptr<TMain_Form> TestSettings::StartForm()
{
    auto Form = std::make_unique<TMain_Form>();
    Form->show();
    Form->activateWindow();
    if (!QTest::qWaitForWindowActive(Form.get()))
        qWarning("the window did not become active");
    return Form;
}

void TestSettings::Leave(QWidget *Field)
{
    Field->setFocus();
    QCOMPARE(QApplication::focusWidget(), Field);
    QTest::keyClick(Field, Qt::Key_Tab);
    QVERIFY(QApplication::focusWidget() != Field);
}

void TestSettings::startup_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("host");
    QTest::addColumn<QString>("port");
    QTest::addColumn<QString>("password");
    QTest::addColumn<bool>("savePass");
    QTest::addColumn<QByteArray>("fileAfter");

    QTest::newRow("first start") << Missing << "127.0.0.1" << "55443" << "" << false << QByteArray("[Client]\nSavePass=0\n");
    const QByteArray Saved = "[Client]\nHost=files.lan\nPort=8080\nSavePass=1\nPassword=s3cret\n";
    QTest::newRow("password saved") << Saved << "files.lan" << "8080" << "s3cret" << true << Saved;
    const QByteArray NoPassword = "[Client]\nSavePass=1\n";
    QTest::newRow("saved without password") << NoPassword << "127.0.0.1" << "55443" << "" << true << NoPassword;
    const QByteArray NotSaved = "[Client]\nSavePass=0\nPassword=old\n";
    QTest::newRow("password kept but not shown") << NotSaved << "127.0.0.1" << "55443" << "" << false << NotSaved;
    QTest::newRow("SavePass yes") << QByteArray("[Client]\nSavePass=yes\nPassword=pw\n") << "127.0.0.1" << "55443" << ""
                                  << false << QByteArray("[Client]\nSavePass=0\nPassword=pw\n");
    const QByteArray Blank1 = "[Client]\nSavePass=\" 1\"\nPassword=pw\n";
    QTest::newRow("SavePass blank then 1") << Blank1 << "127.0.0.1" << "55443" << "pw" << true << Blank1;
    const QByteArray Hex1 = "[client]\nsavepass=$1\npassword=pw\n";
    QTest::newRow("SavePass $1, any case") << Hex1 << "127.0.0.1" << "55443" << "pw" << true << Hex1;
    QTest::newRow("SavePass 0x0") << QByteArray("[Client]\nSavePass=0x0\nPassword=pw\n") << "127.0.0.1" << "55443" << ""
                                  << false << QByteArray("[Client]\nSavePass=0\nPassword=pw\n");
    const QByteArray Abc = "[Client]\nPort=abc\nSavePass=1\n";
    QTest::newRow("port abc shown as stored") << Abc << "127.0.0.1" << "abc" << "" << true << Abc;
    QTest::newRow("other section only") << QByteArray("[Other]\nHost=x\n") << "127.0.0.1" << "55443" << "" << false
                                        << QByteArray("[Other]\nHost=x\n\n[Client]\nSavePass=0\n");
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
    TModalWatcher Watcher;
    auto Form = StartForm();
    QCOMPARE(Form->Host_Edit->text(), host);
    QCOMPARE(Form->Port_Edit->text(), port);
    QCOMPARE(Form->Pass_Edit->text(), password);
    QCOMPARE(Form->SavePass_CBox->isChecked(), savePass);
    QCOMPARE(FileContent(), fileAfter);
    QCOMPARE(Watcher.Boxes.size(), 0);
}

void TestSettings::reading_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("value");

    QTest::newRow("plain") << QByteArray("[Client]\nPassword=abc\n") << "abc";
    QTest::newRow("blanks trimmed") << QByteArray("[Client]\n  Password  =  abc  \n") << "abc";
    QTest::newRow("one pair of quotes removed") << QByteArray("[Client]\nPassword=\"\"abc\"\"\n") << "\"abc\"";
    QTest::newRow("quoted blanks kept") << QByteArray("[Client]\nPassword=\" abc \"\n") << " abc ";
    QTest::newRow("taken raw") << QByteArray("[Client]\nPassword=a,b;c \"d\"\n") << "a,b;c \"d\"";
    QTest::newRow("backslashes raw") << QByteArray("[Client]\nPassword=C:\\dir\\n\n") << "C:\\dir\\n";
    QTest::newRow("equals in value") << QByteArray("[Client]\nPassword==a=b\n") << "=a=b";
    QTest::newRow("names in any case") << QByteArray("[CLIENT]\npassWORD=abc\n") << "abc";
    QTest::newRow("CRLF lines") << QByteArray("[Client]\r\nPassword=abc\r\nHost=h\r\n") << "abc";
    QTest::newRow("first of two") << QByteArray("[Client]\nPassword=one\nPassword=two\n") << "one";
    QTest::newRow("other section's key") << QByteArray("[Other]\nPassword=no\n[Client]\nPassword=yes\n") << "yes";
    QTest::newRow("comment is no key") << QByteArray("[Client]\n;Password=no\n#Password=no\n") << "<default>";
    QTest::newRow("key outside any section") << QByteArray("Password=no\n[Client]\n") << "<default>";
    QTest::newRow("empty value") << QByteArray("[Client]\nPassword=\n") << "";
    QTest::newRow("non-ASCII") << QByteArray("[Client]\nPassword=p\xc3\xa4ss\n") << QStringLiteral("p\u00e4ss");
    QTest::newRow("no file") << Missing << "<default>";
    QTest::newRow("binary") << QByteArray("\x00\xff\xfe[Client\x00]\n=\n\xff=\xff\n", 16) << "<default>";
    QTest::newRow("no end of line") << QByteArray("[Client]\nPassword=last") << "last";
}

void TestSettings::reading()
{
    QFETCH(QByteArray, file);
    QFETCH(QString, value);
    WriteFile(file);
    const TProfileFile Settings(m_file);
    QCOMPARE(Settings.ReadString(QStringLiteral("Client"), QStringLiteral("Password"), QStringLiteral("<default>")), value);
}

void TestSettings::typedValuesComeBackWhole_data()
{
    QTest::addColumn<QString>("value");
    QTest::addColumn<QByteArray>("line");

    QTest::newRow("commas and semicolons") << "a,b;c" << QByteArray("Password=a,b;c");
    QTest::newRow("quotes inside") << "say \"hi\" now" << QByteArray("Password=say \"hi\" now");
    QTest::newRow("wrapped in quotes") << "\"quoted\"" << QByteArray("Password=\"\"quoted\"\"");
    QTest::newRow("a lone quote") << "\"" << QByteArray("Password=\"\"\"");
    QTest::newRow("leading and trailing blanks") << "  pw  " << QByteArray("Password=\"  pw  \"");
    QTest::newRow("equals signs") << "a=b==" << QByteArray("Password=a=b==");
    QTest::newRow("backslashes") << "C:\\x\\y\\" << QByteArray("Password=C:\\x\\y\\");
    QTest::newRow("leading at") << "@secret" << QByteArray("Password=@secret");
    QTest::newRow("brackets") << "[Other]" << QByteArray("Password=[Other]");
    QTest::newRow("semicolon first") << ";x" << QByteArray("Password=;x");
    QTest::newRow("non-ASCII") << QStringLiteral("p\u00e4ss \u65e5\u672c") << QByteArray("Password=p\xc3\xa4ss \xe6\x97\xa5\xe6\x9c\xac");
    QTest::newRow("5000 characters") << QString(5000, QLatin1Char('k')) << (QByteArray("Password=") + QByteArray(5000, 'k'));
    QTest::newRow("empty") << "" << QByteArray("Password=");
    QTest::newRow("blanks only") << "   " << QByteArray("Password=\"   \"");
}

void TestSettings::typedValuesComeBackWhole()
{
    QFETCH(QString, value);
    QFETCH(QByteArray, line);

    WriteFile("[Client]\nSavePass=1\n");
    {
        auto Form = StartForm();
        for (QLineEdit *Field : {Form->Host_Edit, Form->Port_Edit, Form->Pass_Edit}) {
            Field->setText(value);
            Leave(Field);
        }
    }
    QVERIFY2(FileContent().contains("\n" + line + "\n"), FileContent().constData());
    auto Restarted = StartForm();
    QCOMPARE(Restarted->Host_Edit->text(), value);
    QCOMPARE(Restarted->Port_Edit->text(), value);
    QCOMPARE(Restarted->Pass_Edit->text(), value);
}

void TestSettings::writeChangesOnlyItsOwnLine_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QByteArray>("fileAfter");

    const QByteArray Before = "; settings of the download client\n"
                              "[Window]\nLeft=10\nHost=not this one\n\n"
                              "[Client]\n# keep me\nhost = old.example \nSavePass=1\nColour=blue\n\n"
                              "[Zeta]\nHost=nor this\n";
    const QByteArray After = "; settings of the download client\n"
                             "[Window]\nLeft=10\nHost=not this one\n\n"
                             "[Client]\n# keep me\nhost=new.example\nSavePass=1\nColour=blue\n\n"
                             "[Zeta]\nHost=nor this\n";
    QTest::newRow("replaces the key where it stands") << Before << After;
    QTest::newRow("adds the key to its section") << QByteArray("[Client]\nSavePass=1\n\n[Other]\nx=1\n")
                                                 << QByteArray("[Client]\nSavePass=1\nHost=new.example\n\n[Other]\nx=1\n");
    QTest::newRow("keeps CRLF lines") << QByteArray("[Client]\r\nSavePass=1\r\nHost=old\r\n")
                                      << QByteArray("[Client]\r\nSavePass=1\r\nHost=new.example\r\n");
    QTest::newRow("file without final line end") << QByteArray("[Client]\nSavePass=1")
                                                 << QByteArray("[Client]\nSavePass=1\nHost=new.example\n");
    // A lone carriage return at the very end stays part of its line.
    QTest::newRow("carriage return without line feed") << QByteArray("[Other]\nx=1\r")
                                                       << QByteArray("[Other]\nx=1\r\r\n\n[Client]\nSavePass=0\nHost=new.example\n");
}

void TestSettings::writeChangesOnlyItsOwnLine()
{
    QFETCH(QByteArray, file);
    QFETCH(QByteArray, fileAfter);
    WriteFile(file);
    auto Form = StartForm();
    Form->Host_Edit->setText(QStringLiteral("new.example"));
    Leave(Form->Host_Edit);
    QCOMPARE(FileContent(), fileAfter);
}

void TestSettings::uncheckingKeepsStoredPassword()
{
    WriteFile("[Client]\nSavePass=1\nPassword=pw\n");
    {
        auto Form = StartForm();
        QCOMPARE(Form->Pass_Edit->text(), QStringLiteral("pw"));
        QTest::mouseClick(Form->SavePass_CBox, Qt::LeftButton);
        QVERIFY(!Form->SavePass_CBox->isChecked());
        QCOMPARE(FileContent(), QByteArray("[Client]\nSavePass=0\nPassword=pw\n"));
        // Unchecked, leaving the field stores nothing.
        Form->Pass_Edit->setText(QStringLiteral("changed"));
        Leave(Form->Pass_Edit);
    }
    auto Restarted = StartForm();
    QCOMPARE(Restarted->Pass_Edit->text(), QString());
    QVERIFY(!Restarted->SavePass_CBox->isChecked());
    QCOMPARE(FileContent(), QByteArray("[Client]\nSavePass=0\nPassword=pw\n"));
}

void TestSettings::checkingStoresPasswordOnlyAtNextExit()
{
    auto Form = StartForm();
    Form->Pass_Edit->setText(QStringLiteral("typed"));
    Leave(Form->Pass_Edit);
    QCOMPARE(FileContent(), QByteArray("[Client]\nSavePass=0\n"));

    QTest::mouseClick(Form->SavePass_CBox, Qt::LeftButton);
    QCOMPARE(FileContent(), QByteArray("[Client]\nSavePass=1\n"));

    Leave(Form->Pass_Edit);
    QCOMPARE(FileContent(), QByteArray("[Client]\nSavePass=1\nPassword=typed\n"));
}

void TestSettings::exitOnlyWhenFocusMovesWithinTheWindow()
{
    auto Form = StartForm();
    const QByteArray Before = FileContent();
    Form->Host_Edit->setFocus();
    Form->Host_Edit->setText(QStringLiteral("typed.example"));

    // A message box taking the focus is no exit of the field.
    {
        TModalWatcher Watcher;
        ShowInformation(QStringLiteral("hello"));
        QCOMPARE(Watcher.Boxes.size(), 1);
    }
    // Back in the window, the focus is where it was.
    Form->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(Form.get()));
    QCOMPARE(QApplication::focusWidget(), Form->Host_Edit);
    QCOMPARE(FileContent(), Before);

    // A click on another control is.
    QTest::mouseClick(Form->URL_Edit, Qt::LeftButton);
    QCOMPARE(QApplication::focusWidget(), Form->URL_Edit);
    QVERIFY(FileContent().contains("\nHost=typed.example\n"));
}

void TestSettings::closingStoresTheFocusedField()
{
    auto Form = StartForm();
    Form->Port_Edit->setFocus();
    Form->Port_Edit->setText(QStringLiteral("8081"));
    Form->close();
    QVERIFY(FileContent().contains("\nPort=8081\n"));
}

void TestSettings::fileIsPrivateToItsOwner()
{
    auto Mode = [this] {
        struct stat Status {};
        return ::stat(QFile::encodeName(m_file).constData(), &Status) == 0 ? int(Status.st_mode & 07777) : -1;
    };
    {
        auto Form = StartForm(); // first start creates the file
    }
    QCOMPARE(Mode(), 0600);

    ::chmod(QFile::encodeName(m_file).constData(), 0644);
    auto Form = StartForm();
    Form->Host_Edit->setText(QStringLiteral("h"));
    Leave(Form->Host_Edit);
    QCOMPARE(Mode(), 0600);
}

void TestSettings::refusedWritesKeepFileAndField_data()
{
    QTest::addColumn<QString>("how");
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
    if (how == QLatin1String("file")) {
        QFile::setPermissions(m_file, QFileDevice::ReadOwner);
    } else if (how == QLatin1String("folder")) {
        QFile::setPermissions(QFileInfo(m_file).absolutePath(), QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    } else {
        QVERIFY(QFile::remove(m_file));
        QVERIFY(QDir().mkdir(m_file));
    }

    TModalWatcher Watcher;
    Form->Host_Edit->setText(QStringLiteral("new.example"));
    Leave(Form->Host_Edit);
    QCOMPARE(Watcher.Texts(), QStringList({QStringLiteral("Unable to write to Varnello.ini.")}));
    QCOMPARE(Form->Host_Edit->text(), QStringLiteral("new.example"));
    if (how != QLatin1String("directory"))
        QCOMPARE(FileContent(), Before);
    QVERIFY(QDir(QFileInfo(m_file).absolutePath()).entryList(QDir::Files | QDir::Hidden).size() <= 1); // no leftovers
}

void TestSettings::lineBreakCannotAddKeys()
{
    const QByteArray Before = "[Client]\nSavePass=0\n";
    WriteFile(Before);
    TProfileFile Settings(m_file);
    for (const QString &Value : {QStringLiteral("x\nSavePass=1"), QStringLiteral("x\r\n[Other]"), QStringLiteral("x\r")}) {
        try {
            Settings.WriteString(QStringLiteral("Client"), QStringLiteral("Password"), Value);
            QFAIL("the write was taken");
        } catch (const Exception &Error) {
            QCOMPARE(Error.Message(), QStringLiteral("Unable to write to Varnello.ini"));
        }
    }
    QCOMPARE(FileContent(), Before);
}

void TestSettings::garbageFilesStartWithDefaults_data()
{
    QTest::addColumn<QByteArray>("file");
    QByteArray Binary;
    for (int Byte = 0; Byte < 256; ++Byte)
        Binary.append(char(Byte));
    QTest::newRow("binary bytes") << Binary;
    QTest::newRow("lines without equals") << QByteArray("[Client]\nHost\nPort\n=\n==\n");
    QTest::newRow("empty") << QByteArray("");
    QTest::newRow("10 MB") << QByteArray(10 * 1024 * 1024, 'z');
    QTest::newRow("unclosed section") << QByteArray("[Client\nHost=x\n");
}

void TestSettings::garbageFilesStartWithDefaults()
{
    QFETCH(QByteArray, file);
    WriteFile(file);
    auto Form = StartForm();
    QCOMPARE(Form->Host_Edit->text(), QStringLiteral("127.0.0.1"));
    QCOMPARE(Form->Port_Edit->text(), QStringLiteral("55443"));
    QVERIFY(!Form->SavePass_CBox->isChecked());
    // Whatever was there is still there, with the setting added after it.
    const QByteArray After = FileContent();
    QVERIFY(After.startsWith(file));
    QVERIFY(After.endsWith("\nSavePass=0\n"));
    QCOMPARE(TProfileFile(m_file).ReadString(QStringLiteral("Client"), QStringLiteral("SavePass"), QString()), QStringLiteral("0"));
}

QTEST_MAIN(TestSettings)
#include "tst_settings.moc"
