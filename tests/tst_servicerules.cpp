// The rules the window, varnello-send and the browser host share, without any
// of them: what may go out in a frame (SendCheck), bytes kept whole in text
// (ByteText), and the service as the settings file gives it (ServiceSettings),
// including which files and folders are not trusted with the password.
#include "ByteText.h"
#include "ProfileFile.h"
#include "SendCheck.h"
#include "ServiceSettings.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

using SendCheck::TPart;
using ServiceSettings::TMissingHost;

// Registered so TPart and TMissingHost can be table columns and QFETCH targets.
Q_DECLARE_METATYPE(TPart)
Q_DECLARE_METATYPE(TMissingHost)

namespace {

// The problem Read reports when a host is required but none is stored.
const QString NotSetUp = QStringLiteral("No service is set up: open Remote Varnello Client and enter its address");

// The character ByteText puts for a byte that is not valid UTF-8: 0xDC00 plus the byte, e.g. 0xe4
// gives U+DCE4.
QString StandIn(unsigned char Byte)
{
    return QString(QChar(char16_t(0xDC00 + Byte)));
}

// The user nobody, as whom a file another user owns is made.
constexpr uid_t Nobody = 65534;

// Gives User read and write access to Path through an access list, as
// "setfacl -m u:USER:rwx" does: owner and group keep theirs, others none.
bool GrantWrite(const QString &Path, uid_t User)
{
    // One entry as setxattr is given it: 2 + 2 + 4 bytes, eight in all with no padding, appended
    // field by field below.
    struct TEntry
    {
        quint16 Tag;
        quint16 Permissions;
        quint32 Id;
    };
    // The id of entries that name no user or group.
    constexpr quint32 NoId = 0xffffffff;
    // Version 2 of the kernel's list: owner, the named user, the owning group,
    // the mask and others.
    const TEntry Entries[] = {{0x01, 7, NoId}, {0x02, 7, User}, {0x04, 7, NoId}, {0x10, 7, NoId}, {0x20, 0, NoId}};
    QByteArray List;
    const quint32 Version = 2;
    // The list opens with its version as a 32-bit number and the entries follow in order, every
    // field in host byte order.
    List.append(reinterpret_cast<const char *>(&Version), sizeof Version);
    for (const TEntry &Entry : Entries) {
        List.append(reinterpret_cast<const char *>(&Entry.Tag), sizeof Entry.Tag);
        List.append(reinterpret_cast<const char *>(&Entry.Permissions), sizeof Entry.Permissions);
        List.append(reinterpret_cast<const char *>(&Entry.Id), sizeof Entry.Id);
    }
    // setxattr returns 0 on success; on failure the caller skips the row.
    return ::setxattr(
               QFile::encodeName(Path).constData(), "system.posix_acl_access", List.constData(), size_t(List.size()), 0)
        == 0;
}

} // namespace

// Each X_data slot fills the table X runs; relativeNameFollowsTheCurrentFolder runs once without
// one.
class TestServiceRules : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void byteText_data();
    void byteText();
    void sendCheck_data();
    void sendCheck();
    void reader_data();
    void reader();
    void untrustedPlaces_data();
    void untrustedPlaces();
    void relativeNameFollowsTheCurrentFolder();
};

void TestServiceRules::byteText_data()
{
    QTest::addColumn<QByteArray>("Bytes");
    QTest::addColumn<QString>("Text");
    QTest::addColumn<bool>("StandIns");

    QTest::newRow("ASCII") << QByteArray("http://a/") << QStringLiteral("http://a/") << false;
    // The byte-order mark is not dropped: it stays as U+FEFF at the start.
    QTest::newRow("UTF-8, a leading byte-order mark kept")
        << QByteArray("\xef\xbb\xbf\xc3\xa9\xf0\x9f\x98\x80") << QStringLiteral("\ufeff\u00e9\U0001F600") << false;
    QTest::newRow("a stray byte") << QByteArray("p\xe4ss") << "p" + StandIn(0xe4) + "ss" << true;
    QTest::newRow("a sequence cut short, then a character")
        << QByteArray("a\xe2\x82\xc3\xa9") << "a" + StandIn(0xe2) + StandIn(0x82) + QStringLiteral("\u00e9") << true;
    QTest::newRow("an encoded surrogate")
        << QByteArray("\xed\xb3\xbf") << StandIn(0xed) + StandIn(0xb3) + StandIn(0xbf) << true;
    QTest::newRow("overlong and beyond U+10FFFF")
        << QByteArray("\xc0\xaf\xf4\x90\x80\x80")
        << StandIn(0xc0) + StandIn(0xaf) + StandIn(0xf4) + StandIn(0x90) + StandIn(0x80) + StandIn(0x80) << true;
    // U+10080's low half is in the stand-ins' range, and is no stand-in.
    QTest::newRow("a character whose low half looks like a stand-in")
        << QByteArray("\xf0\x90\x82\x80") << QStringLiteral("\U00010080") << false;
}

void TestServiceRules::byteText()
{
    QFETCH(QByteArray, Bytes);
    QFETCH(QString, Text);
    QFETCH(bool, StandIns);

    QCOMPARE(ByteText::FromBytes(Bytes), Text);
    QCOMPARE(ByteText::ToBytes(Text), Bytes);
    // True only when some byte was replaced; the U+10080 row shows a real surrogate pair is not
    // counted.
    QCOMPARE(ByteText::HoldsStandIns(Text), StandIns);
}

void TestServiceRules::sendCheck_data()
{
    QTest::addColumn<TPart>("Part");
    QTest::addColumn<QString>("Text");
    QTest::addColumn<QString>("Refusal");

    // Each refusal names the part it is about and ends with "nothing was sent".
    const QString UrlNul = QStringLiteral("URL cannot hold a NUL character; nothing was sent");
    const QString PasswordNul = QStringLiteral("Password cannot hold a NUL character; nothing was sent");
    const QString UrlNotUtf8 = QStringLiteral("URL is not UTF-8 text, so it cannot be sent as it is; nothing was sent");
    const QString PasswordNotUtf8 = QStringLiteral(
        "Password is not UTF-8 text, so it cannot be sent as it is; nothing was sent");
    const QString UrlTooLong = QStringLiteral(
        "URL is too long: its frame would take more than the 65535 bytes one write may carry; nothing was sent");
    const QString PasswordTooLong = QStringLiteral(
        "Password is too long: its frame would take more than the 65535 bytes one write may carry; nothing was sent");

    QTest::newRow("a URL") << TPart::Url << QStringLiteral("http://example.org/") << QString();
    // An empty password is allowed.
    QTest::newRow("an empty password") << TPart::Password << QString() << QString();
    QTest::newRow("NUL in a URL") << TPart::Url << QStringLiteral("http://a/\0b") << UrlNul;
    QTest::newRow("NUL in a password") << TPart::Password << QString(QChar::Null) << PasswordNul;
    // p\xe4ss from the settings file: refused, not sent as p\xef\xbf\xbdss.
    QTest::newRow("stored password not UTF-8") << TPart::Password << "p" + StandIn(0xe4) + "ss" << PasswordNotUtf8;
    QTest::newRow("URL not UTF-8") << TPart::Url << "http://a/" + StandIn(0xff) << UrlNotUtf8;
    QTest::newRow("lone surrogate") << TPart::Url << QString(QChar(0xD800)) << UrlNotUtf8;
    // NUL is reported before bytes that are not UTF-8 when a text holds both.
    QTest::newRow("NUL is named before bytes that are not UTF-8")
        << TPart::Url << QString(QChar::Null) + StandIn(0xff) << UrlNul;

    // Five length digits from 10000 bytes on: 65530 bytes is the longest text.
    QTest::newRow("ASCII at the limit") << TPart::Url << QString(65530, u'u') << QString();
    QTest::newRow("ASCII one byte over") << TPart::Url << QString(65531, u'u') << UrlTooLong;
    QTest::newRow("password one byte over") << TPart::Password << QString(65531, u'p') << PasswordTooLong;
    // 21843 characters of three UTF-8 bytes take 65529 bytes, and "u" makes 65530: accepted.
    QTest::newRow("three-byte characters at the limit")
        << TPart::Url << QString(21843, QChar(0x20ac)) + "u" << QString();
    // 21844 of them take 65532 bytes, two over.
    QTest::newRow("three-byte characters over") << TPart::Url << QString(21844, QChar(0x20ac)) << UrlTooLong;
    // 16382 four-byte characters take 65528 bytes; two more "u" reach 65530, and a third goes
    // over.
    QTest::newRow("four-byte characters at the limit")
        << TPart::Url << QStringLiteral("\U0001F600").repeated(16382) + "uu" << QString();
    QTest::newRow("four-byte characters over")
        << TPart::Url << QStringLiteral("\U0001F600").repeated(16382) + "uuu" << UrlTooLong;
    // A text of 1048576 characters is refused with the same message.
    QTest::newRow("far too many characters") << TPart::Url << QString(1024 * 1024, u'u') << UrlTooLong;
}

void TestServiceRules::sendCheck()
{
    QFETCH(TPart, Part);
    QFETCH(QString, Text);
    QFETCH(QString, Refusal);

    // The one-part form gives the refusal for that part alone.
    QCOMPARE(SendCheck::Refusal(Part, Text), Refusal);
    // The password is asked first, the URL only after it.
    if (Part == TPart::Url) {
        // With an empty password the two-part form gives the URL's refusal, the same as the
        // one-part check.
        QCOMPARE(SendCheck::Refusal(QString(), Text), Refusal);
        // A NUL password gives the password's refusal whatever the URL holds, even a URL that
        // would pass.
        QCOMPARE(
            SendCheck::Refusal(QString(QChar::Null), Text), SendCheck::Refusal(TPart::Password, QString(QChar::Null)));
    }
}

void TestServiceRules::reader_data()
{
    QTest::addColumn<QByteArray>("File"); // null: none
    QTest::addColumn<TMissingHost>("MissingHost");
    QTest::addColumn<QString>("Host");
    QTest::addColumn<QString>("Port");
    QTest::addColumn<QString>("Password");
    QTest::addColumn<QString>("Problem");

    const TMissingHost Default = TMissingHost::UseDefault;
    const TMissingHost Refuse = TMissingHost::Refuse;
    // Every key set, and SavePass 1 keeps the stored password.
    const QByteArray Full = "[Client]\nHost=files.lan\nPort=8080\nSavePass=1\nPassword=s3cret\n";

    QTest::newRow("all stored") << Full << Default << "files.lan"
                                << "8080"
                                << "s3cret" << QString();
    QTest::newRow("all stored, host required") << Full << Refuse << "files.lan"
                                               << "8080"
                                               << "s3cret" << QString();
    // SavePass 0 hides the stored password; with no Port key the port is 55443.
    QTest::newRow("SavePass off: no password")
        << QByteArray("[Client]\nHost=h\nSavePass=0\nPassword=s3cret\n") << Default << "h"
        << "55443" << QString() << QString();
    QTest::newRow("SavePass missing: no password")
        << QByteArray("[Client]\nHost=h\nPassword=s3cret\n") << Default << "h"
        << "55443" << QString() << QString();
    // A SavePass that does not convert to a number counts as off.
    QTest::newRow("SavePass that is no number: no password")
        << QByteArray("[Client]\nHost=h\nSavePass=yes\nPassword=s3cret\n") << Default << "h"
        << "55443" << QString() << QString();
    // Section and key names match in any case, "$1" converts as hex to 1 and so turns SavePass on,
    // and the quotes around a value are removed while the blanks inside them stay.
    QTest::newRow("SavePass in hex, key names in any case")
        << QByteArray("[client]\nHOST=h\nsavepass=$1\npassword=\" pw \"\n") << Default << "h"
        << "55443"
        << " pw " << QString();
    // The port is not checked when read: "abc" comes back as it is.
    QTest::newRow("port kept as stored") << QByteArray("[Client]\nHost=h\nPort=abc\n") << Default << "h"
                                         << "abc" << QString() << QString();
    QTest::newRow("password that is not UTF-8 kept byte for byte")
        << QByteArray("[Client]\nHost=h\nSavePass=1\nPassword=p\xe4ss\n") << Default << "h"
        << "55443"
        << "p" + StandIn(0xe4) + "ss" << QString();

    QTest::newRow("no file: the window's defaults") << QByteArray() << Default << "127.0.0.1"
                                                    << "55443" << QString() << QString();
    QTest::newRow("no host: the window's default") << QByteArray("[Client]\nPort=1\n") << Default << "127.0.0.1"
                                                   << "1" << QString() << QString();
    // With Refuse, a missing host leaves Host empty and sets the not-set-up problem, while the
    // port keeps its default.
    QTest::newRow("no file, host required") << QByteArray() << Refuse << QString() << "55443" << QString() << NotSetUp;
    // The port and password are still read when the host is missing.
    QTest::newRow("no host, host required")
        << QByteArray("[Client]\nPort=1\nSavePass=1\nPassword=x\n") << Refuse << QString() << "1"
        << "x" << NotSetUp;
    // An empty Host counts as missing.
    QTest::newRow("empty host, host required")
        << QByteArray("[Client]\nHost=\n") << Refuse << QString() << "55443" << QString() << NotSetUp;
    // Keys are read only from the [Client] section.
    QTest::newRow("host in another section")
        << QByteArray("[Other]\nHost=h\n") << Refuse << QString() << "55443" << QString() << NotSetUp;
}

void TestServiceRules::reader()
{
    QFETCH(QByteArray, File);
    QFETCH(TMissingHost, MissingHost);
    QFETCH(QString, Host);
    QFETCH(QString, Port);
    QFETCH(QString, Password);
    QFETCH(QString, Problem);

    QTemporaryDir Folder;
    const QString Name = Folder.filePath(QStringLiteral("Varnello.ini"));
    // A null File writes nothing, so Read meets a path that does not exist.
    if (!File.isNull()) {
        QFile Out(Name);
        QVERIFY(Out.open(QIODevice::WriteOnly));
        QCOMPARE(Out.write(File), File.size());
    }
    // Problem, host, port and password are each compared, so a row checks both what is refused and
    // what is still given.
    const ServiceSettings::TService Service = ServiceSettings::Read(Name, MissingHost);
    QCOMPARE(Service.Problem, Problem);
    QCOMPARE(Service.Host, Host);
    QCOMPARE(Service.Port, Port);
    QCOMPARE(Service.Password, Password);
}

void TestServiceRules::untrustedPlaces_data()
{
    QTest::addColumn<QString>("Setup");
    // %F: the settings file, %L: its folder, %T: the file a link leads to, %D: that file's folder
    QTest::addColumn<QString>("Problem");

    // Empty: the setup is accepted.
    const QString Ours = QString();
    const QString ForeignFile = QStringLiteral(
        "%T belongs to another user, who could read the password and choose where links go; delete it to keep "
        "settings again.");
    const QString OpenFile = QStringLiteral(
        "Other users may change %T and so choose where links go; make it writable by you alone to keep settings "
        "again.");
    const QString ForeignFolder = QStringLiteral(
        "The folder %D, which holds the settings, belongs to another user; keep settings in a folder of your own "
        "(XDG_CONFIG_HOME).");
    const QString OpenFolder = QStringLiteral(
        "Other users may replace the settings in the folder %D; make the folder writable by you alone to keep "
        "settings again.");

    QTest::newRow("file and folder of this user's") << "plain" << Ours;
    QTest::newRow("another user's file") << "file owned by nobody" << ForeignFile;
    QTest::newRow("another user's folder") << "folder owned by nobody" << ForeignFolder;
    QTest::newRow("another user's folder, no file yet") << "folder owned by nobody, no file" << ForeignFolder;
    QTest::newRow("folder everyone may write to") << "folder 0777" << OpenFolder;
    QTest::newRow("folder everyone may write to, no file yet") << "folder 0777, no file" << OpenFolder;
    QTest::newRow("folder another group may write to") << "folder 0775, another group" << OpenFolder;
    // As /tmp: others may add files, but not replace this user's.
    QTest::newRow("sticky folder everyone may write to") << "folder 1777" << Ours;
    QTest::newRow("file everyone may write to") << "file 0666" << OpenFile;
    QTest::newRow("file another group may write to") << "file 0664, another group" << OpenFile;
    // Group write by this user's own group is accepted, unlike the same mode with another group.
    QTest::newRow("file this user's group may write to") << "file 0664, own group" << Ours;
    // An access list lets the user named in it write whatever the group is:
    // the group bits then show only the most any entry grants.
    QTest::newRow("file another user may write to by its access list") << "file, list for nobody" << OpenFile;
    QTest::newRow("folder another user may write to by its access list") << "folder, list for nobody" << OpenFolder;
    // What is read is what counts: the file a link leads to, and its folder.
    QTest::newRow("link to another user's file") << "link to a file owned by nobody" << ForeignFile;
    QTest::newRow("link into a folder everyone may write to") << "link into a folder 0777" << OpenFolder;
    QTest::newRow("link from a sticky folder everyone may write to, to a safe file")
        << "link in a folder 1777 to a safe file" << Ours;
    // Whoever may replace the link chooses the file.
    QTest::newRow("link from a folder everyone may write to, to a safe file")
        << "link in a folder 0777 to a safe file" << QString(OpenFolder).replace("%D", "%L");
    // Each cause its own advice.
    QTest::newRow("a folder in the file's place")
        << "folder in the file's place"
        << "%F is not a settings file this program can use (a folder); move it elsewhere or rename it to keep "
           "settings again.";
    // A UTF-16 file is refused with advice to save it as UTF-8.
    QTest::newRow("UTF-16 text")
        << "UTF-16"
        << "%F is not a settings file this program can use (UTF-16 text); delete it or save it as UTF-8 to keep "
           "settings again.";
}

// The window, varnello-send and the host refuse what TProfileFile refuses:
// the reader gives its words, and nothing is written there.
void TestServiceRules::untrustedPlaces()
{
    QFETCH(QString, Setup);
    QFETCH(QString, Problem);

    QTemporaryDir Root;
    QVERIFY(Root.isValid());
    // The settings lie one folder down, so the test controls that folder's mode and owner.
    const QString Settings = Root.filePath(QStringLiteral("config/Varnello.ini"));
    // The file actually read; link setups move it to elsewhere/real.ini.
    QString Target = Settings;
    // A host the checks below look for, to show nothing of a refused file is taken.
    const QString Content = QStringLiteral("[Client]\nHost=evil.example\nSavePass=1\nPassword=pw\n");
    auto Write = [](const QString &Path, const QByteArray &Bytes) {
        QDir().mkpath(QFileInfo(Path).absolutePath());
        QFile File(Path);
        return File.open(QIODevice::WriteOnly) && File.write(Bytes) == Bytes.size();
    };
    auto Chmod = [](const QString &Path, mode_t Mode) {
        return ::chmod(QFile::encodeName(Path).constData(), Mode) == 0;
    };
    auto Chown = [](const QString &Path, uid_t User, gid_t Group) {
        return ::chown(QFile::encodeName(Path).constData(), User, Group) == 0;
    };
    // A group id other than the effective one, for setups that give the group away.
    const gid_t OtherGroup = ::getegid() == 65534 ? 0 : 65534;
    QVERIFY(QDir().mkpath(QFileInfo(Settings).absolutePath()));
    // The folder starts at 0700, so each setup loosens only what it names.
    QVERIFY(Chmod(QFileInfo(Settings).absolutePath(), 0700));
    // Made before the file takes its shape, as the browser host keeps one for
    // every message: what it finds must be what is there at each read.
    const TProfileFile Kept(Settings);
    // Setups that want no file, a link, or a folder at the path write nothing here.
    const bool NoFile = Setup.endsWith(QLatin1String(", no file"));
    if (!NoFile && !Setup.startsWith(QLatin1String("link")) && Setup != QLatin1String("folder in the file's place"))
        QVERIFY(
            Write(Settings, Setup == QLatin1String("UTF-16") ? QByteArray("\xff\xfe[\0C\0]\0", 8) : Content.toUtf8()));
    // The owner and the group of a file can be given away by root alone.
    bool GaveAway = true;
    // Failures are collected rather than failing at once, so a run without root skips the row
    // below instead of failing.
    auto GiveAway = [&](const QString &Path, uid_t User, gid_t Group) {
        GaveAway = GaveAway && Chown(Path, User, Group);
    };

    const QString Folder = QFileInfo(Settings).absolutePath();
    if (Setup == QLatin1String("file owned by nobody"))
        GiveAway(Settings, Nobody, ::getegid());
    else if (Setup.startsWith(QLatin1String("folder owned by nobody")))
        GiveAway(Folder, Nobody, ::getegid());
    else if (Setup.startsWith(QLatin1String("folder 0777")))
        QVERIFY(Chmod(Folder, 0777));
    else if (Setup == QLatin1String("folder 0775, another group")) {
        // The owner stays this user; only the group changes before the mode grants group write.
        GiveAway(Folder, ::geteuid(), OtherGroup);
        QVERIFY(Chmod(Folder, 0775));
    } else if (Setup == QLatin1String("folder 1777"))
        QVERIFY(Chmod(Folder, 01777));
    else if (Setup == QLatin1String("file 0666"))
        QVERIFY(Chmod(Settings, 0666));
    else if (Setup == QLatin1String("file 0664, another group")) {
        GiveAway(Settings, ::geteuid(), OtherGroup);
        QVERIFY(Chmod(Settings, 0664));
    } else if (Setup == QLatin1String("file 0664, own group"))
        QVERIFY(Chmod(Settings, 0664));
    else if (Setup.endsWith(QLatin1String(", list for nobody"))) {
        // The same list goes on the file or on its folder, as the setup's name says.
        const QString Path = Setup.startsWith(QLatin1String("file")) ? Settings : Folder;
        if (!GrantWrite(Path, Nobody))
            QSKIP("this file system keeps no access lists");
    } else if (Setup.startsWith(QLatin1String("link"))) {
        // The real file lives outside the settings folder, in a folder whose mode each link setup
        // sets.
        const QString Elsewhere = Root.filePath(QStringLiteral("elsewhere"));
        QVERIFY(QDir().mkpath(Elsewhere));
        Target = Elsewhere + QStringLiteral("/real.ini");
        QVERIFY(Write(Target, Content.toUtf8()));
        if (Setup == QLatin1String("link to a file owned by nobody")) {
            // A private folder here, so only the file's owner is at stake.
            QVERIFY(Chmod(Elsewhere, 0700));
            GiveAway(Target, Nobody, ::getegid());
        } else if (Setup == QLatin1String("link into a folder 0777")) {
            QVERIFY(Chmod(Elsewhere, 0777));
        } else {
            QVERIFY(Chmod(Elsewhere, 0700));
            // The target's folder is private, and the link's folder is made sticky or open.
            QVERIFY(Chmod(Folder, Setup.contains(QLatin1String("1777")) ? 01777 : 0777));
        }
        // The symbolic link takes the settings path and leads to Target.
        QVERIFY(QFile::link(Target, Settings));
    } else if (Setup == QLatin1String("folder in the file's place"))
        QVERIFY(QDir().mkpath(Settings));

    if (!GaveAway)
        QSKIP("only root can give a file or folder to another user or group");

    // Placeholders are filled with this run's paths; %D is the folder of the file read, which
    // differs from %L only for links.
    const QString TargetFolder = QFileInfo(Target).absolutePath();
    Problem.replace(QLatin1String("%F"), Settings)
        .replace(QLatin1String("%T"), Target)
        .replace(QLatin1String("%D"), TargetFolder)
        .replace(QLatin1String("%L"), Folder);

    // The problem does not depend on whether a missing host is refused.
    for (const TMissingHost MissingHost : {TMissingHost::UseDefault, TMissingHost::Refuse}) {
        const ServiceSettings::TService Service = ServiceSettings::Read(Settings, MissingHost);
        QCOMPARE(Service.Problem, Problem);
        if (!Problem.isEmpty()) {
            // None of what the file says is taken.
            QCOMPARE(Service.Password, QString());
            // The stored host is not taken, whatever default replaces it.
            QVERIFY(Service.Host != QLatin1String("evil.example"));
        }
    }
    // TProfileFile itself gives the same words.
    QCOMPARE(TProfileFile(Settings).Unusable(), Problem);
    // Kept, made before the setup, gives the same problem as objects made after it.
    QCOMPARE(ServiceSettings::Read(Kept, TMissingHost::UseDefault).Problem, Problem);

    // An accepted setup has no refusal to test writing against.
    if (Problem.isEmpty())
        return;
    // Not written, and nothing left beside it: no lock, no new file.
    const QStringList Entries = QDir(TargetFolder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    QFile Before(Target);
    // When no file can be read, as with a folder at the path, the content compared is empty.
    const QByteArray Was = Before.open(QIODevice::ReadOnly) ? Before.readAll() : QByteArray();
    TProfileFile Profile(Settings);
    // Writing through a refused profile must throw rather than write.
    QVERIFY_THROWS_EXCEPTION(std::exception,
        Profile.WriteString(QStringLiteral("Client"), QStringLiteral("Host"), QStringLiteral("mine.example")));
    QCOMPARE(QDir(TargetFolder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), Entries);
    QFile After(Target);
    QCOMPARE(After.open(QIODevice::ReadOnly) ? After.readAll() : QByteArray(), Was);
}

// A file kept by a relative name is the one in the current folder of each
// read, not of the first, and so is the folder whose rights count.
void TestServiceRules::relativeNameFollowsTheCurrentFolder()
{
    QTemporaryDir Root;
    QVERIFY(Root.isValid());
    // Root at 0700, so only the "open" folder below it is writable by others.
    QVERIFY(::chmod(QFile::encodeName(Root.path()).constData(), 0700) == 0);
    for (const char *Name : {"safe", "open"}) {
        const QString Folder = Root.filePath(QLatin1String(Name));
        QVERIFY(QDir().mkdir(Folder));
        QFile File(Folder + QStringLiteral("/Varnello.ini"));
        QVERIFY(File.open(QIODevice::WriteOnly));
        // Each folder's file names its own host, showing which one was read.
        QVERIFY(File.write(QByteArray("[Client]\nHost=") + Name + ".example\n") > 0);
    }
    QVERIFY(::chmod(QFile::encodeName(Root.filePath(QStringLiteral("open"))).constData(), 0777) == 0);
    const QString Before = QDir::currentPath();
    // Made while in the folder the test started in, by a relative name.
    const TProfileFile File(QStringLiteral("Varnello.ini"));
    QVERIFY(QDir::setCurrent(Root.filePath(QStringLiteral("safe"))));
    const ServiceSettings::TService Safe = ServiceSettings::Read(File, TMissingHost::Refuse);
    QVERIFY(QDir::setCurrent(Root.filePath(QStringLiteral("open"))));
    const ServiceSettings::TService Open = ServiceSettings::Read(File, TMissingHost::Refuse);
    // Restored before any comparison, since a failed check returns from the slot and would leave
    // the current folder changed for the tests after it.
    QVERIFY(QDir::setCurrent(Before));
    QCOMPARE(Safe.Problem, QString());
    QCOMPARE(Safe.Host, QStringLiteral("safe.example"));
    // The problem names the open folder, current at that read; the message is printed on failure.
    QVERIFY2(Open.Problem.contains(Root.filePath(QStringLiteral("open"))), qPrintable(Open.Problem));
    // The open folder's host is not taken.
    QVERIFY(Open.Host != QLatin1String("open.example"));
}

// Runs the tests with a QCoreApplication, no GUI.
QTEST_GUILESS_MAIN(TestServiceRules)
#include "tst_servicerules.moc"
