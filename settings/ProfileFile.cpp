#include "ProfileFile.h"

#include "Errors.h"
#include "IntConv.h"
#include "ProfileText.h"
#include "SystemErrors.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>

#include <cerrno>
#include <cstring>

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

namespace {

// Far beyond any settings file a person writes; past it the file is something
// else, and reading it whole would only cost memory.
constexpr qint64 MaxFileSize = 16 * 1024 * 1024;
// A write holds the lock for milliseconds; a lock this old was left by a
// program that died holding it.
constexpr int StaleLockMs = 3000;
constexpr int LockWaitMs = 1000;

// A new file is ".NAME.new-" and six letters or digits (as mkostemp fills in
// XXXXXX) until it is renamed over NAME. A name of its own, so that what a
// writer that died left behind is told apart from anything else in the folder.
const QByteArray NewFileMark = ".new-";
constexpr int NewFileUniqueSize = 6;

std::function<int(TProfileFile::TSaveStep)> &SaveFault()
{
    static std::function<int(TProfileFile::TSaveStep)> Fault;
    return Fault;
}

// True when a test has made this step fail; errno is then what it chose.
bool Injected(TProfileFile::TSaveStep Step)
{
    if (!SaveFault())
        return false;
    const int Error = SaveFault()(Step);
    if (Error != 0)
        errno = Error;
    return Error != 0;
}

bool IsNewFileOf(const char *Entry, const QByteArray &Prefix)
{
    if (std::strncmp(Entry, Prefix.constData(), static_cast<size_t>(Prefix.size())) != 0)
        return false;
    const char *Unique = Entry + Prefix.size();
    int Size = 0;
    for (; Unique[Size] != '\0'; ++Size) {
        const char Each = Unique[Size];
        if (Size == NewFileUniqueSize
            || !((Each >= 'a' && Each <= 'z') || (Each >= 'A' && Each <= 'Z') || (Each >= '0' && Each <= '9')))
            return false;
    }
    return Size == NewFileUniqueSize;
}

// Removes the new files of writers that died before their rename (a crash, a
// kill, a power cut): each may hold a password in the clear, and none is ever
// renamed now. Called under the lock, so none belongs to a live writer; one
// that reaches the same file through another name, and so another lock, has
// its rename fail and says so. Only regular files of this user are taken,
// looked at without following links: anything else of the name is not one of
// ours and stays.
void RemoveDeadWritersFiles(const QString &Folder, const QByteArray &Prefix)
{
    const int FolderFd = ::open(QFile::encodeName(Folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (FolderFd < 0)
        return;
    DIR *const Entries = ::fdopendir(FolderFd);
    if (Entries == nullptr) {
        ::close(FolderFd);
        return;
    }
    const uid_t User = ::geteuid();
    while (const dirent *Entry = ::readdir(Entries)) {
        if (!IsNewFileOf(Entry->d_name, Prefix))
            continue;
        struct stat Status
        {
        };
        if (::fstatat(FolderFd, Entry->d_name, &Status, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(Status.st_mode)
            && Status.st_uid == User)
            ::unlinkat(FolderFd, Entry->d_name, 0); // one that stays is no reason to fail the write
    }
    ::closedir(Entries);
}

QString CannotReadText(int Error)
{
    //: Why the settings file cannot be used, in the parentheses of "%1 is not a
    //: settings file this program can use (%2)"; %1 is the system's error text.
    return QCoreApplication::translate("TProfileFile", "cannot be read: %1").arg(L10n::SystemErrorText(Error));
}

QString KindOf(mode_t Mode)
{
    //: What the settings file's name is taken by, in the parentheses of "%1 is
    //: not a settings file this program can use (%2)".
    if (S_ISDIR(Mode))
        return QCoreApplication::translate("TProfileFile", "a folder");
    if (S_ISFIFO(Mode))
        return QCoreApplication::translate("TProfileFile", "a named pipe");
    if (S_ISCHR(Mode) || S_ISBLK(Mode))
        return QCoreApplication::translate("TProfileFile", "a device");
    if (S_ISSOCK(Mode))
        return QCoreApplication::translate("TProfileFile", "a socket");
    return QCoreApplication::translate("TProfileFile", "not a regular file");
}

QString TooLarge()
{
    //: Why the settings file cannot be used, in the parentheses of "%1 is not a
    //: settings file this program can use (%2)".
    return QCoreApplication::translate("TProfileFile", "larger than 16 MiB");
}

// The file a name leads to once its links are followed, as an absolute path.
QString FollowLinks(const QString &FileName)
{
    QFileInfo Target(FileName);
    for (int Depth = 0; Depth < 40 && Target.isSymLink(); ++Depth)
        Target.setFile(Target.symLinkTarget());
    return Target.absoluteFilePath();
}

// Whether someone other than this user (and root, who can do anything anyway)
// may change what Status describes: it is another user's, or others may write
// to it. A group counts as others unless it is this user's own group.
// The programs never change who they run as, so asking once is enough.
bool OthersOwn(const struct stat &Status)
{
    static const uid_t User = ::geteuid();
    return Status.st_uid != User && Status.st_uid != 0;
}

// With an access list, the group bits are the most that any user or group it
// names may do, so a group that may write counts as others, whichever it is.
bool OthersMayWrite(const struct stat &Status, bool AccessList)
{
    static const gid_t Group = ::getegid();
    return (Status.st_mode & S_IWOTH) || ((Status.st_mode & S_IWGRP) && (AccessList || Status.st_gid != Group));
}

// Whether Path (its links followed) or Fd carries an access list beyond its
// mode: one that only restates the mode is not kept.
constexpr char AccessListName[] = "system.posix_acl_access";

bool HasAccessList(const QByteArray &Path)
{
    return ::getxattr(Path.constData(), AccessListName, nullptr, 0) > 0;
}

bool HasAccessList(int Fd)
{
    return ::fgetxattr(Fd, AccessListName, nullptr, 0) > 0;
}

// Makes Folder and every folder above it that is missing, each its user's
// alone: they will hold the password, and a folder the umask left open to
// others would have every later read refuse what this write stores.
bool MakeFolders(const QString &Folder)
{
    QStringList Missing;
    for (QString At = QDir::cleanPath(Folder); !QFileInfo::exists(At);) {
        Missing.prepend(At);
        const QString Up = QFileInfo(At).absolutePath();
        if (Up == At)
            break;
        At = Up;
    }
    for (const QString &Each : Missing) {
        if (::mkdir(QFile::encodeName(Each).constData(), S_IRWXU) != 0 && errno != EEXIST)
            return false;
    }
    return QFileInfo(Folder).isDir();
}

} // namespace

struct TProfileFile::TContent
{
    enum TState { Missing, Loaded, Unreadable, NotSettings };
    // Why a file cannot be used, for the advice that fits.
    enum TCause {
        None,
        Kind,          // not a regular file: Reason names what it is
        Text,          // UTF-16, or too large
        CannotRead,    // Reason is the system's error
        ForeignFile,   // another user's
        OpenFile,      // others may write to it
        ForeignFolder, // its folder is another user's
        OpenFolder,    // others may write into its folder, which is not sticky
    };
    TState State = Missing;
    TCause Cause = None;
    QString Reason; // why a file that is there cannot be used
    QString Where;  // the file or folder the cause is in
    QByteArray Bytes;
};

TProfileFile::TPaths::TPaths(const QString &FileName)
    : Name(QFile::encodeName(FileName))
    , Target(QFileInfo(FileName).absoluteFilePath())
    , Folder(QFileInfo(Target).absolutePath())
    , FolderBytes(QFile::encodeName(Folder))
    , NameFolder(QFileInfo(FileName).absolutePath())
    , NameFolderBytes(QFile::encodeName(NameFolder))
{
}

TProfileFile::TProfileFile(const QString &FileName)
    : m_fileName(FileName)
    , m_relative(QFileInfo(FileName).isRelative())
    , m_paths(m_relative ? TPaths() : TPaths(FileName))
{
}

void IgnoreFileSizeSignal()
{
    struct sigaction Ignore
    {
    };
    Ignore.sa_handler = SIG_IGN;
    ::sigemptyset(&Ignore.sa_mask);
    ::sigaction(SIGXFSZ, &Ignore, nullptr);
}

void TProfileFile::SetSaveFault(std::function<int(TSaveStep)> Fault)
{
    SaveFault() = std::move(Fault);
}

// Looks before it opens: opening a named pipe waits for a writer, and opening a
// device may do something to it. What is opened is checked again, in case the
// file was swapped in between.
TProfileFile::TContent TProfileFile::Load() const
{
    TContent Content;
    // A relative name is taken from the current folder at each read, which
    // may have changed since; an absolute one's paths are worked out once.
    const TPaths Fresh = m_relative ? TPaths(m_fileName) : TPaths();
    const TPaths &Paths = m_relative ? Fresh : m_paths;
    const QByteArray &Path = Paths.Name;
    auto Refuse = [&Content](TContent::TCause Cause, const QString &Reason) {
        Content.State = TContent::NotSettings;
        Content.Cause = Cause;
        Content.Reason = Reason;
    };
    // Looked at once without following a link: for a name that is no link,
    // as is usual, this is also what the file is.
    struct stat Status
    {
    };
    const int Looked = ::lstat(Path.constData(), &Status) == 0 ? 0 : errno;
    const bool Linked = Looked == 0 && S_ISLNK(Status.st_mode);
    const QString Target = Linked ? FollowLinks(m_fileName) : Paths.Target;
    auto Classify = [&](const struct stat &Seen, bool AccessList) {
        if (!S_ISREG(Seen.st_mode))
            Refuse(TContent::Kind, KindOf(Seen.st_mode));
        else if (Seen.st_size > MaxFileSize)
            Refuse(TContent::Text, TooLarge());
        else if (OthersOwn(Seen) || OthersMayWrite(Seen, AccessList)) {
            Refuse(OthersOwn(Seen) ? TContent::ForeignFile : TContent::OpenFile, QString());
            Content.Where = Target;
        }
        return Content.State != TContent::NotSettings;
    };

    // Whoever may change the file, or the folder it is read from, may choose
    // where the links and the password go; so may whoever may replace a link
    // to it. The folders are looked at even when the file is missing: the
    // first write would put the password there.
    const QString Folder = Linked ? QFileInfo(Target).absolutePath() : Paths.Folder;
    const QByteArray FolderBytes = Linked ? QFile::encodeName(Folder) : Paths.FolderBytes;
    const std::pair<const QString *, const QByteArray *> Folders[] = {
        {&Paths.NameFolder, &Paths.NameFolderBytes}, {&Folder, &FolderBytes}};
    for (const auto &[Each, EachBytes] : Folders) {
        if (Each == &Paths.NameFolder && *Each == Folder)
            continue; // the same folder, looked at next
        struct stat FolderStatus
        {
        };
        if (::stat(EachBytes->constData(), &FolderStatus) != 0)
            continue;
        Content.Where = *Each;
        if (OthersOwn(FolderStatus)) {
            Refuse(TContent::ForeignFolder, QString());
            return Content;
        }
        if (OthersMayWrite(FolderStatus, HasAccessList(*EachBytes)) && !(FolderStatus.st_mode & S_ISVTX)) {
            Refuse(TContent::OpenFolder, QString());
            return Content;
        }
    }
    Content.Where = m_fileName;

    if ((Looked != 0 || Linked) && ::stat(Path.constData(), &Status) != 0) {
        Content.State = (errno == ENOENT || errno == ENOTDIR) ? TContent::Missing : TContent::Unreadable;
        Content.Cause = TContent::CannotRead;
        Content.Reason = CannotReadText(errno);
        return Content;
    }
    if (!Classify(Status, HasAccessList(Path)))
        return Content;

    const int Fd = ::open(Path.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (Fd < 0) {
        Content.State = errno == ENOENT ? TContent::Missing : TContent::Unreadable;
        Content.Cause = TContent::CannotRead;
        Content.Reason = CannotReadText(errno);
        return Content;
    }
    Content.State = TContent::Loaded;
    if (::fstat(Fd, &Status) != 0) {
        Content.State = TContent::Unreadable;
        Content.Cause = TContent::CannotRead;
        Content.Reason = CannotReadText(errno);
    } else if (Classify(Status, HasAccessList(Fd))) {
        // One byte more than allowed tells a file that grew meanwhile.
        Content.Bytes.resize(Status.st_size + 1);
        qsizetype Got = 0;
        while (Got < Content.Bytes.size()) {
            const ssize_t Took = ::read(
                Fd, Content.Bytes.data() + Got, static_cast<size_t>(Content.Bytes.size() - Got));
            if (Took > 0) {
                Got += Took;
                if (Got == Content.Bytes.size() && Got <= MaxFileSize)
                    Content.Bytes.resize(qMin<qsizetype>(Got * 2, MaxFileSize + 1));
            } else if (Took == 0) {
                break;
            } else if (errno != EINTR) {
                Content.State = TContent::Unreadable;
                Content.Cause = TContent::CannotRead;
                Content.Reason = CannotReadText(errno);
                break;
            }
        }
        Content.Bytes.truncate(Got);
        if (Got > MaxFileSize)
            Refuse(TContent::Text, TooLarge());
    }
    ::close(Fd);

    if (Content.State == TContent::Loaded && TProfileText::LooksLikeUtf16(Content.Bytes)) {
        //: Why the settings file cannot be used, in the parentheses of "%1 is not
        //: a settings file this program can use (%2)".
        Refuse(TContent::Text, QCoreApplication::translate("TProfileFile", "UTF-16 text"));
    }
    if (Content.State != TContent::Loaded)
        Content.Bytes.clear();
    return Content;
}

QString TProfileFile::Unusable() const
{
    return Unusable(Load());
}

QString TProfileFile::Unusable(const TContent &Content)
{
    // A file that is there but cannot be read counts too: taking the defaults
    // in silence would send to a service the user never chose.
    if (Content.State != TContent::NotSettings && Content.State != TContent::Unreadable)
        return QString();
    // Each path is put in with the reason in one step, so that a "%2" in a
    // path stays as it is.
    switch (Content.Cause) {
    case TContent::Kind:
        //: %1 is the settings file's path, %2 what takes its name ("a folder",
        //: "a named pipe", ...).
        return QCoreApplication::translate("TProfileFile",
            "%1 is not a settings file this program can use (%2); "
            "move it elsewhere or rename it to keep settings again.")
            .arg(Content.Where, Content.Reason);
    case TContent::CannotRead:
        //: %1 is the settings file's path, %2 "cannot be read: " and the system's reason.
        return QCoreApplication::translate("TProfileFile",
            "%1 is not a settings file this program can use (%2); "
            "delete it or make it readable to keep settings again.")
            .arg(Content.Where, Content.Reason);
    case TContent::ForeignFile:
        //: %1 is the settings file's path.
        return QCoreApplication::translate("TProfileFile",
            "%1 belongs to another user, who could read the password and choose where links go; "
            "delete it to keep settings again.")
            .arg(Content.Where);
    case TContent::OpenFile:
        //: %1 is the settings file's path.
        return QCoreApplication::translate("TProfileFile",
            "Other users may change %1 and so choose where links go; "
            "make it writable by you alone to keep settings again.")
            .arg(Content.Where);
    case TContent::ForeignFolder:
        //: %1 is the folder that holds the settings file; XDG_CONFIG_HOME is typed as it is.
        return QCoreApplication::translate("TProfileFile",
            "The folder %1, which holds the settings, belongs to another user; "
            "keep settings in a folder of your own (XDG_CONFIG_HOME).")
            .arg(Content.Where);
    case TContent::OpenFolder:
        //: %1 is the folder that holds the settings file.
        return QCoreApplication::translate("TProfileFile",
            "Other users may replace the settings in the folder %1; "
            "make the folder writable by you alone to keep settings again.")
            .arg(Content.Where);
    case TContent::Text:
    case TContent::None:
        break;
    }
    //: %1 is the settings file's path, %2 why it cannot be used ("UTF-16 text",
    //: "larger than 16 MiB").
    return QCoreApplication::translate("TProfileFile",
        "%1 is not a settings file this program can use (%2); "
        "delete it or save it as UTF-8 to keep settings again.")
        .arg(Content.Where, Content.Reason);
}

TProfileFile::TReading TProfileFile::Read() const
{
    TContent Content = Load();
    TReading Reading;
    Reading.Unusable = Unusable(Content);
    if (Content.State == TContent::Loaded)
        Reading.Text = TProfileText::Parse(Content.Bytes);
    return Reading;
}

QString TProfileFile::ReadString(const QString &Section, const QString &Key, const QString &Default) const
{
    const TContent Content = Load();
    QByteArray Raw;
    if (Content.State != TContent::Loaded || !TProfileText::Parse(Content.Bytes).Find(Section, Key, Raw))
        return Default;
    return TProfileText::DecodeValue(Raw);
}

int TProfileFile::ReadInteger(const QString &Section, const QString &Key, int Default) const
{
    int Value = Default;
    if (!TryStrToInt(ReadString(Section, Key, QString()), Value))
        return Default;
    return Value;
}

bool TProfileFile::ReadBool(const QString &Section, const QString &Key, bool Default) const
{
    return ReadInteger(Section, Key, Default ? 1 : 0) != 0;
}

void TProfileFile::RaiseWriteError() const
{
    //: %1 is the settings file's name.
    throw Exception(
        QCoreApplication::translate("TProfileFile", "Unable to write to %1").arg(QFileInfo(m_fileName).fileName()));
}

void TProfileFile::WriteString(const QString &Section, const QString &Key, const QString &Value)
{
    // A line break would let a value add lines, and keys, of its own.
    if (Value.contains(QLatin1Char('\n')) || Value.contains(QLatin1Char('\r')))
        //: %1 is the name of the setting, such as Host or Password, as the settings file names it.
        throw Exception(
            QCoreApplication::translate("TProfileFile", "%1 cannot hold a line break; nothing was written").arg(Key));

    // Nothing to change: a rewrite could only lose the file, or replace bytes
    // this system cannot decode with what it made of them. Asked before the
    // lock too, which costs more than the read: most writes change nothing.
    const auto Unchanged = [&](const TContent &Content) {
        QByteArray Stored;
        return Content.State == TContent::Loaded && TProfileText::Parse(Content.Bytes).Find(Section, Key, Stored)
            && TProfileText::DecodeValue(Stored) == Value;
    };
    const TContent Before = Load();
    if (Unchanged(Before))
        return;
    // Nothing, not even the lock, is made beside a file that cannot be used.
    if (Before.State == TContent::NotSettings || Before.State == TContent::Unreadable)
        RaiseWriteError();

    const QFileInfo Info(m_fileName);
    const QFileInfo Folder(Info.absolutePath());
    // A file or folder marked read-only is left alone, even for a user the
    // system would let through.
    if ((Info.exists() && !(Info.permissions() & QFileDevice::WriteOwner))
        || (Folder.exists() && !(Folder.permissions() & QFileDevice::WriteOwner)))
        RaiseWriteError();
    if (!MakeFolders(Info.absolutePath()))
        RaiseWriteError();

    // Read, change and replace as one step against every other writer: the file
    // itself cannot carry the lock, since each write renames a new file over it.
    const QString LockName = m_fileName + QStringLiteral(".lock");
    // The lock reads and removes files of these names; a named pipe there
    // would block that for good, so anything but a regular file fails the write.
    for (const QString &Name : {LockName, LockName + QStringLiteral(".rmlock")}) {
        struct stat Status
        {
        };
        if (::lstat(QFile::encodeName(Name).constData(), &Status) == 0 && !S_ISREG(Status.st_mode))
            RaiseWriteError();
    }
    QLockFile Lock(LockName);
    Lock.setStaleLockTime(StaleLockMs);
    if (!Lock.tryLock(LockWaitMs))
        RaiseWriteError();

    const TContent Content = Load();
    if (Content.State == TContent::NotSettings || Content.State == TContent::Unreadable)
        RaiseWriteError();
    if (Unchanged(Content))
        return;
    TProfileText Text = TProfileText::Parse(Content.Bytes);
    Text.Set(Section, Key, TProfileText::EncodeValue(Value));
    Save(Text.Serialize());
}

// Writes a new file beside the old one and renames it over only once every
// byte is on disk: until then the old file stays whole, whatever fails.
void TProfileFile::Save(const QByteArray &Content) const
{
    // A link is followed, so that a settings file kept elsewhere stays there.
    const QFileInfo Target(FollowLinks(m_fileName));
    const QByteArray Final = QFile::encodeName(Target.absoluteFilePath());
    const QByteArray NewFilePrefix = '.' + QFile::encodeName(Target.fileName()) + NewFileMark;
    RemoveDeadWritersFiles(Target.absolutePath(), NewFilePrefix);
    QByteArray Temporary = QFile::encodeName(Target.absolutePath()) + '/' + NewFilePrefix
        + QByteArray(NewFileUniqueSize, 'X');

    const int Fd = Injected(TSaveStep::Create) ? -1 : ::mkostemp(Temporary.data(), O_CLOEXEC);
    if (Fd < 0)
        RaiseWriteError();
    // It may hold a password in the clear.
    bool Written = ::fchmod(Fd, S_IRUSR | S_IWUSR) == 0;
    qsizetype Done = 0;
    while (Written && Done < Content.size()) {
        if (Injected(TSaveStep::Write)) {
            Written = false;
            break;
        }
        const ssize_t Took = ::write(Fd, Content.constData() + Done, static_cast<size_t>(Content.size() - Done));
        if (Took > 0)
            Done += Took;
        else if (Took < 0 && errno == EINTR)
            continue;
        else
            Written = false; // disk full, file-size limit, I/O error
    }
    // A full disk or a quota may only show when the data reaches the disk.
    Written = Written && !Injected(TSaveStep::Sync) && ::fsync(Fd) == 0;
    const bool Closed = ::close(Fd) == 0;
    Written = Written && !Injected(TSaveStep::Close) && Closed;
    Written = Written && !Injected(TSaveStep::Rename) && ::rename(Temporary.constData(), Final.constData()) == 0;
    if (!Written) {
        ::unlink(Temporary.constData());
        RaiseWriteError();
    }

    // The rename itself reaches the disk with its folder.
    const int FolderFd = ::open(
        QFile::encodeName(Target.absolutePath()).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (FolderFd >= 0) {
        ::fsync(FolderFd);
        ::close(FolderFd);
    }
}
