#include "ProfileFile.h"

#include "Errors.h"
#include "IntConv.h"

#include <QByteArrayView>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QStringDecoder>

#include <cerrno>
#include <cstring>

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Far beyond any settings file a person writes; past it the file is something
// else, and reading it whole would only cost memory.
constexpr qint64 MaxFileSize = 16 * 1024 * 1024;
// A write holds the lock for milliseconds; a lock this old was left by a
// program that died holding it.
constexpr int StaleLockMs = 3000;
constexpr int LockWaitMs = 1000;

const QByteArray Utf8ByteOrderMark = "\xef\xbb\xbf";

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

bool IsBlank(char Character)
{
    return Character == ' ' || Character == '\t';
}

QByteArrayView TrimBlanks(QByteArrayView Bytes)
{
    qsizetype Begin = 0;
    qsizetype End = Bytes.size();
    while (Begin < End && IsBlank(Bytes[Begin]))
        ++Begin;
    while (End > Begin && IsBlank(Bytes[End - 1]))
        --End;
    return Bytes.sliced(Begin, End - Begin);
}

// The section a line opens, or a null view for any other line.
QByteArrayView SectionName(QByteArrayView Line)
{
    const QByteArrayView Trimmed = TrimBlanks(Line);
    if (!Trimmed.startsWith('['))
        return {};
    const qsizetype Close = Trimmed.indexOf(']');
    if (Close < 0)
        return {};
    const QByteArrayView Name = TrimBlanks(Trimmed.sliced(1, Close - 1));
    // An empty name "[]" is still a section line.
    return Name.isEmpty() ? QByteArrayView("", 0) : Name;
}

bool IsComment(QByteArrayView Trimmed)
{
    return Trimmed.startsWith(';') || Trimmed.startsWith('#');
}

bool SameName(QByteArrayView Raw, const QString &Name)
{
    return QString::fromUtf8(Raw).compare(Name, Qt::CaseInsensitive) == 0;
}

// Splits "Key=Value"; false for a line that is no key line.
bool SplitKeyLine(QByteArrayView Line, QByteArrayView &Key, qsizetype &ValueAt)
{
    const QByteArrayView Trimmed = TrimBlanks(Line);
    if (Trimmed.isEmpty() || IsComment(Trimmed) || Trimmed.startsWith('['))
        return false;
    const qsizetype Equals = Line.indexOf('=');
    if (Equals < 0)
        return false;
    Key = TrimBlanks(Line.first(Equals));
    ValueAt = Equals + 1;
    return !Key.isEmpty();
}

// Calls Visit(Begin, TextEnd, End) for each line: its text runs from Begin to
// TextEnd, its line end (LF, CRLF, a lone CR, or none on the last line) from
// TextEnd to End.
template <typename TVisit>
void ForEachLine(const QByteArray &Bytes, TVisit Visit)
{
    const char *const Data = Bytes.constData();
    const qsizetype Size = Bytes.size();
    qsizetype Begin = 0;
    while (Begin < Size) {
        qsizetype TextEnd = Begin;
        while (TextEnd < Size && Data[TextEnd] != '\n' && Data[TextEnd] != '\r')
            ++TextEnd;
        qsizetype End = TextEnd;
        if (End < Size)
            End += (Data[End] == '\r' && End + 1 < Size && Data[End + 1] == '\n') ? 2 : 1;
        Visit(Begin, TextEnd, End);
        Begin = End;
    }
}

// A file's first line in the pattern UTF-16 gives ASCII text: a NUL byte beside
// every character. A file of NULs alone, as a crash may leave, is not one.
bool LooksLikeUtf16(const QByteArray &Bytes)
{
    if (Bytes.startsWith("\xff\xfe") || Bytes.startsWith("\xfe\xff"))
        return true;
    qsizetype LineEnd = Bytes.indexOf('\n');
    if (LineEnd < 0)
        LineEnd = Bytes.size();
    const qsizetype Pairs = qMin<qsizetype>(LineEnd, 4096) / 2;
    bool Little = true;
    bool Big = true;
    for (qsizetype Pair = 0; Pair < Pairs && (Little || Big); ++Pair) {
        const auto First = static_cast<unsigned char>(Bytes[2 * Pair]);
        const auto Second = static_cast<unsigned char>(Bytes[2 * Pair + 1]);
        Little = Little && First != 0 && First < 0x80 && Second == 0;
        Big = Big && First == 0 && Second != 0 && Second < 0x80;
    }
    return Pairs >= 2 && (Little || Big);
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
        struct stat Status {};
        if (::fstatat(FolderFd, Entry->d_name, &Status, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(Status.st_mode)
            && Status.st_uid == User)
            ::unlinkat(FolderFd, Entry->d_name, 0); // one that stays is no reason to fail the write
    }
    ::closedir(Entries);
}

QString CannotRead(int Error)
{
    return QStringLiteral("cannot be read: %1").arg(QString::fromLocal8Bit(std::strerror(Error)));
}

QString KindOf(mode_t Mode)
{
    if (S_ISDIR(Mode))
        return QStringLiteral("a folder");
    if (S_ISFIFO(Mode))
        return QStringLiteral("a named pipe");
    if (S_ISCHR(Mode) || S_ISBLK(Mode))
        return QStringLiteral("a device");
    if (S_ISSOCK(Mode))
        return QStringLiteral("a socket");
    return QStringLiteral("not a regular file");
}

} // namespace

TProfileText TProfileText::Parse(const QByteArray &Bytes)
{
    TProfileText Text;
    if (Bytes.startsWith(Utf8ByteOrderMark)) {
        Text.m_byteOrderMark = Utf8ByteOrderMark;
        Text.m_body = Bytes.mid(Utf8ByteOrderMark.size());
    } else {
        Text.m_body = Bytes;
    }
    return Text;
}

QByteArray TProfileText::Serialize() const
{
    return m_byteOrderMark + m_body;
}

TProfileText::TPlace TProfileText::Locate(const QString &Section, const QString &Key) const
{
    TPlace Place;
    bool FirstEnding = true;
    bool InSection = false;
    ForEachLine(m_body, [&](qsizetype Begin, qsizetype TextEnd, qsizetype End) {
        const TSpan Line{Begin, TextEnd, End};
        const QByteArrayView Text = QByteArrayView(m_body).sliced(Begin, TextEnd - Begin);
        if (FirstEnding && End > TextEnd) {
            FirstEnding = false;
            Place.FileEnding = m_body.mid(TextEnd, End - TextEnd);
        }
        Place.Last = Line;
        const QByteArrayView Name = SectionName(Text);
        if (!Name.isNull()) {
            InSection = SameName(Name, Section);
            if (InSection) {
                Place.SectionFound = true;
                Place.After = Line;
            }
            return;
        }
        if (!InSection)
            return;
        QByteArrayView LineKey;
        qsizetype ValueAt = 0;
        if (SplitKeyLine(Text, LineKey, ValueAt) && SameName(LineKey, Key)) {
            Place.KeyFound = true;
            Place.Key = Line;
            Place.KeyNameBegin = Begin + (LineKey.data() - Text.data());
            Place.KeyNameSize = LineKey.size();
            Place.ValueBegin = Begin + ValueAt;
        }
        if (!TrimBlanks(Text).isEmpty())
            Place.After = Line;
    });
    return Place;
}

// New lines take the end of the line they follow, so that a lone CR before
// them never meets a LF and reads as one CRLF; after a last line without one,
// the text's first line end.
QByteArray TProfileText::EndingOf(const TSpan &Line, const TPlace &Place) const
{
    return Line.End > Line.TextEnd ? m_body.mid(Line.TextEnd, Line.End - Line.TextEnd) : Place.FileEnding;
}

bool TProfileText::Find(const QString &Section, const QString &Key, QByteArray &Raw) const
{
    const TPlace Place = Locate(Section, Key);
    if (!Place.KeyFound)
        return false;
    Raw = m_body.mid(Place.ValueBegin, Place.Key.TextEnd - Place.ValueBegin);
    return true;
}

void TProfileText::Set(const QString &Section, const QString &Key, const QByteArray &Encoded)
{
    const TPlace Place = Locate(Section, Key);
    if (Place.KeyFound) {
        // The key keeps the spelling it had.
        const QByteArray Line = m_body.mid(Place.KeyNameBegin, Place.KeyNameSize) + '=' + Encoded;
        m_body.replace(Place.Key.Begin, Place.Key.TextEnd - Place.Key.Begin, Line);
        return;
    }
    const QByteArray KeyLine = Key.toLocal8Bit() + '=' + Encoded;

    if (Place.SectionFound) {
        // After the last line with something on it in the section's last
        // occurrence: blank lines before the next section stay where they are.
        const QByteArray Ending = EndingOf(Place.After, Place);
        const bool Unended = Place.After.End == Place.After.TextEnd;
        m_body.insert(Place.After.End, (Unended ? Ending : QByteArray()) + KeyLine + Ending);
        return;
    }

    QByteArray Ending = Place.FileEnding;
    if (!m_body.isEmpty()) {
        Ending = EndingOf(Place.Last, Place);
        if (Place.Last.End == Place.Last.TextEnd)
            m_body += Ending;
        const QByteArrayView LastText = QByteArrayView(m_body).sliced(Place.Last.Begin, Place.Last.TextEnd - Place.Last.Begin);
        if (!TrimBlanks(LastText).isEmpty())
            m_body += Ending; // a blank line before the new section
    }
    m_body += '[' + Section.toLocal8Bit() + ']' + Ending + KeyLine + Ending;
}

struct TProfileFile::TContent
{
    enum TState { Missing, Loaded, Unreadable, NotSettings };
    TState State = Missing;
    QString Reason; // why a file that is there cannot be used
    QByteArray Bytes;
};

TProfileFile::TProfileFile(const QString &FileName)
    : m_fileName(FileName)
{
}

void IgnoreFileSizeSignal()
{
    struct sigaction Ignore {};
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
    const QByteArray Path = QFile::encodeName(m_fileName);
    auto Classify = [&Content](const struct stat &Status) {
        if (!S_ISREG(Status.st_mode)) {
            Content.State = TContent::NotSettings;
            Content.Reason = KindOf(Status.st_mode);
        } else if (Status.st_size > MaxFileSize) {
            Content.State = TContent::NotSettings;
            Content.Reason = QStringLiteral("larger than 16 MiB");
        }
        return Content.State != TContent::NotSettings;
    };

    struct stat Status {};
    if (::stat(Path.constData(), &Status) != 0) {
        Content.State = (errno == ENOENT || errno == ENOTDIR) ? TContent::Missing : TContent::Unreadable;
        Content.Reason = CannotRead(errno);
        return Content;
    }
    if (!Classify(Status))
        return Content;

    const int Fd = ::open(Path.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (Fd < 0) {
        Content.State = errno == ENOENT ? TContent::Missing : TContent::Unreadable;
        Content.Reason = CannotRead(errno);
        return Content;
    }
    Content.State = TContent::Loaded;
    if (::fstat(Fd, &Status) != 0) {
        Content.State = TContent::Unreadable;
        Content.Reason = CannotRead(errno);
    } else if (Classify(Status)) {
        // One byte more than allowed tells a file that grew meanwhile.
        Content.Bytes.resize(Status.st_size + 1);
        qsizetype Got = 0;
        while (Got < Content.Bytes.size()) {
            const ssize_t Took = ::read(Fd, Content.Bytes.data() + Got, static_cast<size_t>(Content.Bytes.size() - Got));
            if (Took > 0) {
                Got += Took;
                if (Got == Content.Bytes.size() && Got <= MaxFileSize)
                    Content.Bytes.resize(qMin<qsizetype>(Got * 2, MaxFileSize + 1));
            } else if (Took == 0) {
                break;
            } else if (errno != EINTR) {
                Content.State = TContent::Unreadable;
                Content.Reason = CannotRead(errno);
                break;
            }
        }
        Content.Bytes.truncate(Got);
        if (Got > MaxFileSize) {
            Content.State = TContent::NotSettings;
            Content.Reason = QStringLiteral("larger than 16 MiB");
        }
    }
    ::close(Fd);

    if (Content.State == TContent::Loaded && LooksLikeUtf16(Content.Bytes)) {
        Content.State = TContent::NotSettings;
        Content.Reason = QStringLiteral("UTF-16 text");
    }
    if (Content.State != TContent::Loaded)
        Content.Bytes.clear();
    return Content;
}

QString TProfileFile::Unusable() const
{
    const TContent Content = Load();
    // A file that is there but cannot be read counts too: taking the defaults
    // in silence would send to a service the user never chose.
    if (Content.State != TContent::NotSettings && Content.State != TContent::Unreadable)
        return QString();
    return QStringLiteral("%1 is not a settings file this program can use (%2); "
                          "delete it or save it as UTF-8 to keep settings again.")
        .arg(m_fileName, Content.Reason);
}

QString TProfileFile::ReadString(const QString &Section, const QString &Key, const QString &Default) const
{
    const TContent Content = Load();
    QByteArray Raw;
    if (Content.State != TContent::Loaded || !TProfileText::Parse(Content.Bytes).Find(Section, Key, Raw))
        return Default;
    return DecodeValue(Raw);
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

QByteArray TProfileFile::EncodeValue(const QString &Value)
{
    const QByteArray Bytes = Value.toLocal8Bit();
    if (!Bytes.isEmpty()
        && (IsBlank(Bytes.front()) || IsBlank(Bytes.back()) || Bytes.front() == '"' || Bytes.back() == '"'))
        return '"' + Bytes + '"';
    return Bytes;
}

QString TProfileFile::DecodeValue(const QByteArray &Raw)
{
    QByteArrayView Value = TrimBlanks(Raw);
    if (Value.size() >= 2 && Value.startsWith('"') && Value.endsWith('"'))
        Value = Value.sliced(1, Value.size() - 2);
    // A value that begins with U+FEFF keeps it: only the file's own mark, at
    // its very start, is no part of what it holds.
    QStringDecoder Decoder(QStringDecoder::System, QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom);
    return Decoder.decode(Value);
}

void TProfileFile::RaiseWriteError() const
{
    throw Exception(QStringLiteral("Unable to write to %1").arg(QFileInfo(m_fileName).fileName()));
}

void TProfileFile::WriteString(const QString &Section, const QString &Key, const QString &Value)
{
    // A line break would let a value add lines, and keys, of its own.
    if (Value.contains(QLatin1Char('\n')) || Value.contains(QLatin1Char('\r')))
        throw Exception(Key + QStringLiteral(" cannot hold a line break; nothing was written"));

    // Nothing to change: a rewrite could only lose the file, or replace bytes
    // this system cannot decode with what it made of them. Asked before the
    // lock too, which costs more than the read: most writes change nothing.
    const auto Unchanged = [&](const TContent &Content) {
        QByteArray Stored;
        return Content.State == TContent::Loaded && TProfileText::Parse(Content.Bytes).Find(Section, Key, Stored)
            && DecodeValue(Stored) == Value;
    };
    if (Unchanged(Load()))
        return;

    const QFileInfo Info(m_fileName);
    const QFileInfo Folder(Info.absolutePath());
    // A file or folder marked read-only is left alone, even for a user the
    // system would let through.
    if ((Info.exists() && !(Info.permissions() & QFileDevice::WriteOwner))
        || (Folder.exists() && !(Folder.permissions() & QFileDevice::WriteOwner)))
        RaiseWriteError();
    if (!QDir().mkpath(Info.absolutePath()))
        RaiseWriteError();

    // Read, change and replace as one step against every other writer: the file
    // itself cannot carry the lock, since each write renames a new file over it.
    const QString LockName = m_fileName + QStringLiteral(".lock");
    // The lock reads and removes files of these names; a named pipe there
    // would block that for good, so anything but a regular file fails the write.
    for (const QString &Name : {LockName, LockName + QStringLiteral(".rmlock")}) {
        struct stat Status {};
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
    Text.Set(Section, Key, EncodeValue(Value));
    Save(Text.Serialize());
}

// Writes a new file beside the old one and renames it over only once every
// byte is on disk: until then the old file stays whole, whatever fails.
void TProfileFile::Save(const QByteArray &Content) const
{
    // A link is followed, so that a settings file kept elsewhere stays there.
    QFileInfo Target(m_fileName);
    for (int Depth = 0; Depth < 40 && Target.isSymLink(); ++Depth)
        Target.setFile(Target.symLinkTarget());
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
    const int FolderFd = ::open(QFile::encodeName(Target.absolutePath()).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (FolderFd >= 0) {
        ::fsync(FolderFd);
        ::close(FolderFd);
    }
}
