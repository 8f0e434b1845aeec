#include "SendCommand.h"

#include "Errors.h"
#include "IntConv.h"
#include "MsgClient.h"
#include "ProfileFile.h"
#include "Settings.h"
#include "SockErrors.h"
#include "TextSafety.h"

#include <QDeadlineTimer>
#include <QString>
#include <QStringDecoder>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <optional>

#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

namespace SendCommand {
namespace {

// Anything wrong with how the command was called or configured: it stops
// before anything is sent.
class EUsageError : public Exception
{
public:
    using Exception::Exception;
    const char *ClassName() const noexcept override { return "EUsageError"; }
};

const char PasswordVariable[] = "VARNELLO_PASSWORD";

// The window's limit for the lookup, the connect and the reply.
constexpr int DefaultTimeOut = 3000;
// A frame holds its length digits and its bytes; at this size the digits take five.
constexpr qsizetype MaxPasswordBytes = TMsgClient::MaxFrameSize - 5;
// A longer input line could not be sent in any frame: only this much of it is kept.
constexpr qsizetype MaxLineBytes = TMsgClient::MaxFrameSize;

const char UsageText[] = "Usage: varnello-send [--host HOST] [--port PORT] [--timeout MS]\n"
                         "                     [--password-file FILE | --password-stdin] URL...\n"
                         "       varnello-send [options] -\n";

const char HelpText[] =
    "\n"
    "Hands each URL to the download service in an exchange of its own and writes\n"
    "the service's reply on a line of its own, or an empty line for a URL that\n"
    "failed (standard error says why). With -, the URLs are read from standard\n"
    "input, one a line; empty lines and lines of blanks alone are skipped.\n"
    "\n"
    "  --host HOST           the service's host; default: the one the window keeps\n"
    "  --port PORT           the service's port; default: the one the window keeps\n"
    "  --timeout MS          milliseconds allowed for the lookup, the connect, a\n"
    "                        write and the reply, each on its own, and for reading\n"
    "                        the password file; 0 waits without limit\n"
    "                        (default 3000)\n"
    "  --password-file FILE  the password is the content of FILE (a pipe will do;\n"
    "                        not standard input when - is given)\n"
    "  --password-stdin      the password is the content of standard input\n"
    "  -h, --help            show this help and exit\n"
    "  --version             show the version and exit\n"
    "\n"
    "Without a password option the password is $VARNELLO_PASSWORD when it is set,\n"
    "else the one the window stores, else empty.\n"
    "\n"
    "Exit status: 0 when every URL was answered, 1 when any failed or standard\n"
    "output could not be written (no URL is sent after that), 2 for a usage error.\n";

QString Printable(QByteArrayView Bytes)
{
    return QString::fromUtf8(Escape(Bytes));
}

// The text of Bytes when they are UTF-8, the encoding a frame carries; a
// text that would not come back as the same bytes is never sent.
std::optional<QString> DecodeExactly(QByteArrayView Bytes)
{
    // A leading byte-order mark is part of what was given, not a marker to drop.
    QStringDecoder Decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom);
    QString Text = Decoder.decode(Bytes);
    if (Decoder.hasError())
        return std::nullopt;
    return Text;
}

QString OptionText(const QByteArray &Bytes, const char *Option)
{
    const std::optional<QString> Text = DecodeExactly(Bytes);
    if (!Text)
        throw EUsageError(QStringLiteral("%1: '%2' is not UTF-8 text").arg(QLatin1String(Option), Printable(Bytes)));
    return *Text;
}

// The message as the window's error display words it, without its final ".".
QString FailureText(const QString &Message)
{
    if (Message.isEmpty())
        return QStringLiteral("Failed");
    if (Message.endsWith(QLatin1Char('.')))
        return Message.chopped(1);
    return Message;
}

// 0 when every byte was written, else why not.
int WriteText(FILE *Stream, const QByteArray &Bytes)
{
    errno = 0;
    if (std::fwrite(Bytes.constData(), 1, size_t(Bytes.size()), Stream) == size_t(Bytes.size())
        && std::fflush(Stream) == 0)
        return 0;
    return errno ? errno : EIO;
}

QString ErrorText(int Error)
{
    return QString::fromLocal8Bit(std::strerror(Error));
}

void ReportOutputError(int Error)
{
    const QString Message = QStringLiteral("cannot write standard output: %1").arg(ErrorText(Error));
    WriteText(stderr, "varnello-send: " + Message.toUtf8() + '\n');
}

// Whether standard output can still take data, asked without waiting: 0 when
// it can, else the error a write would meet. A pipe whose reader has gone
// reports POLLERR.
int StandardOutputGone()
{
    pollfd Output{STDOUT_FILENO, POLLOUT, 0};
    int Ready;
    do
        Ready = ::poll(&Output, 1, 0);
    while (Ready < 0 && errno == EINTR);
    if (Ready < 0)
        return errno;
    if (Output.revents & POLLNVAL)
        return EBADF;
    if (Output.revents & POLLERR) {
        int SocketError = 0;
        socklen_t Size = sizeof SocketError;
        if (::getsockopt(STDOUT_FILENO, SOL_SOCKET, SO_ERROR, &SocketError, &Size) == 0 && SocketError != 0)
            return SocketError;
        return EPIPE;
    }
    return 0;
}

void ReportUsageError(const QString &Message)
{
    WriteText(stderr, "varnello-send: " + Escape(Message.toUtf8()) + '\n' + UsageText);
}

struct TArguments
{
    std::optional<QByteArray> Host;
    std::optional<QByteArray> Port;
    std::optional<QByteArray> TimeOut;
    std::optional<QByteArray> PasswordFile;
    bool PasswordStdin = false;
    bool Help = false;
    bool Version = false;
    QList<QByteArray> Urls; // "-" stands for the lines of standard input
};

TArguments ParseArguments(const QList<QByteArray> &Arguments)
{
    TArguments Result;
    bool OptionsEnded = false;
    for (qsizetype Index = 0; Index < Arguments.size(); ++Index) {
        const QByteArray &Argument = Arguments[Index];
        if (OptionsEnded || Argument == "-" || !Argument.startsWith('-')) {
            Result.Urls.append(Argument);
            continue;
        }
        if (Argument == "--") {
            OptionsEnded = true;
            continue;
        }
        if (!Argument.startsWith("--")) {
            if (Argument == "-h") {
                Result.Help = true;
                continue;
            }
            // Only the letter: what follows it may be a password typed where
            // none is taken.
            throw EUsageError(QStringLiteral("unknown option %1").arg(Printable(Argument.left(2))));
        }

        // "--name=value" or "--name value". Only the name is ever echoed, for
        // the same reason.
        const qsizetype Equals = Argument.indexOf('=');
        const QByteArray Name = Equals < 0 ? Argument : Argument.left(Equals);
        auto Value = [&] {
            if (Equals >= 0)
                return Argument.mid(Equals + 1);
            if (Index + 1 == Arguments.size())
                throw EUsageError(QStringLiteral("option %1 needs a value").arg(Printable(Name)));
            return Arguments[++Index];
        };
        auto Switch = [&](bool &Flag) {
            if (Equals >= 0)
                throw EUsageError(QStringLiteral("option %1 takes no value").arg(Printable(Name)));
            Flag = true;
        };
        if (Name == "--host")
            Result.Host = Value();
        else if (Name == "--port")
            Result.Port = Value();
        else if (Name == "--timeout")
            Result.TimeOut = Value();
        else if (Name == "--password-file")
            Result.PasswordFile = Value();
        else if (Name == "--password-stdin")
            Switch(Result.PasswordStdin);
        else if (Name == "--help")
            Switch(Result.Help);
        else if (Name == "--version")
            Switch(Result.Version);
        else
            throw EUsageError(QStringLiteral("unknown option %1").arg(Printable(Name)));
    }
    return Result;
}

void CheckCombination(const TArguments &Args)
{
    if (Args.PasswordFile && Args.PasswordStdin)
        throw EUsageError(QStringLiteral("--password-file and --password-stdin cannot be used together"));
    const qsizetype FromInput = Args.Urls.count("-");
    if (FromInput > 1)
        throw EUsageError(QStringLiteral("- can be given only once: standard input is read once"));
    if (FromInput > 0 && Args.PasswordStdin)
        throw EUsageError(QStringLiteral("--password-stdin cannot be used with -: standard input holds the URLs"));
    if (Args.Urls.isEmpty())
        throw EUsageError(QStringLiteral("no URL given"));
}

// The content of Fd to its end, one trailing LF or CRLF removed, read before
// Deadline. Read bounded: a password that no frame can carry is refused before
// it fills memory.
QString ReadPassword(int Fd, const QString &Where, QDeadlineTimer Deadline = QDeadlineTimer::Forever)
{
    QByteArray Bytes;
    char Buffer[8192];
    for (;;) {
        // Asked first even for a file that is never waited for: a FIFO opened
        // without blocking reads as ended until its writer has come.
        pollfd Input{Fd, POLLIN, 0};
        const int Ready = ::poll(&Input, 1, Deadline.isForever() ? -1 : int(Deadline.remainingTime()));
        if (Ready == 0)
            throw EUsageError(QStringLiteral("cannot read the password from %1: timed out").arg(Where));
        if (Ready < 0 && errno != EINTR)
            throw EUsageError(QStringLiteral("cannot read the password from %1: %2").arg(Where, ErrorText(errno)));
        if (Ready < 0)
            continue;
        const ssize_t Got = ::read(Fd, Buffer, sizeof Buffer);
        if (Got == 0)
            break;
        if (Got < 0) {
            if (errno == EINTR || errno == EAGAIN)
                continue;
            throw EUsageError(QStringLiteral("cannot read the password from %1: %2").arg(Where, ErrorText(errno)));
        }
        Bytes.append(Buffer, Got);
        if (Bytes.size() > MaxPasswordBytes + 2)
            break;
    }
    if (Bytes.endsWith("\r\n"))
        Bytes.chop(2);
    else if (Bytes.endsWith('\n'))
        Bytes.chop(1);
    if (Bytes.size() > MaxPasswordBytes)
        throw EUsageError(QStringLiteral("the password from %1 is longer than the %2 bytes a frame can carry")
                              .arg(Where)
                              .arg(MaxPasswordBytes));
    const std::optional<QString> Text = DecodeExactly(Bytes);
    if (!Text)
        throw EUsageError(QStringLiteral("the password from %1 is not UTF-8 text, so it cannot be sent as it is")
                              .arg(Where));
    return *Text;
}

bool SameFile(int Fd, int OtherFd)
{
    struct stat One;
    struct stat Other;
    return ::fstat(Fd, &One) == 0 && ::fstat(OtherFd, &Other) == 0 && One.st_dev == Other.st_dev
        && One.st_ino == Other.st_ino;
}

// The password file's content, within TimeOut ms (0: no limit). When standard
// input holds the URLs the file must not be standard input under another name
// (/dev/stdin, /proc/self/fd/0, the file it was redirected from): it would
// take every URL for the password and leave none to send.
QString ReadPasswordFile(const QByteArray &Path, bool InputHoldsUrls, int TimeOut)
{
    const QDeadlineTimer Deadline = TimeOut == 0 ? QDeadlineTimer(QDeadlineTimer::Forever) : QDeadlineTimer(TimeOut);
    const QString Where = Printable(Path);
    // Not blocking: opening a FIFO would otherwise wait for a writer without limit.
    const int Fd = ::open(Path.constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (Fd < 0)
        throw EUsageError(QStringLiteral("cannot read the password from %1: %2").arg(Where, ErrorText(errno)));
    try {
        if (InputHoldsUrls && SameFile(Fd, STDIN_FILENO))
            throw EUsageError(
                QStringLiteral("--password-file %1 cannot be used with -: it is standard input, which holds the URLs")
                    .arg(Where));
        const QString Password = ReadPassword(Fd, Where, Deadline);
        ::close(Fd);
        return Password;
    } catch (...) {
        ::close(Fd);
        throw;
    }
}

struct TTarget
{
    QString Host;
    int Port = 0;
    int TimeOut = DefaultTimeOut;
    QString Password;
};

// Host, port and password: the options first, then the environment, then what
// the window keeps. The settings file is only ever read.
TTarget ResolveTarget(const TArguments &Args)
{
    const bool PasswordFromEnvironment = qEnvironmentVariableIsSet(PasswordVariable);
    const TProfileFile Profile(Settings::FileName());
    const bool NeedsSettings = !Args.Host || !Args.Port
        || !(Args.PasswordFile || Args.PasswordStdin || PasswordFromEnvironment);
    // The window carries on with its defaults and shows why; here nobody may
    // be watching, and a URL sent to the default service instead of the one
    // configured could pass for a success.
    if (NeedsSettings) {
        const QString Unusable = Profile.Unusable();
        if (!Unusable.isEmpty())
            throw EUsageError(Unusable);
    }

    TTarget Target;
    Target.Host = Args.Host ? OptionText(*Args.Host, "--host")
                            : Profile.ReadString(Settings::Section, Settings::HostKey, Settings::DefaultHost);

    const QString PortText = Args.Port ? OptionText(*Args.Port, "--port")
                                       : Profile.ReadString(Settings::Section, Settings::PortKey,
                                                            QString::number(Settings::DefaultPort));
    if (!TryStrToInt(PortText, Target.Port)) {
        const QString Source = Args.Port ? QStringLiteral("--port")
                                         : QStringLiteral("%1 in %2").arg(Settings::PortKey, Settings::FileName());
        throw EUsageError(QStringLiteral("%1: '%2' is not a valid integer value").arg(Source, PortText));
    }
    // The transport would refuse it only at the first exchange, and the run
    // would pass for one whose URLs failed.
    try {
        TSockTransport::CheckPort(Target.Port);
    } catch (const ESockError &Error) {
        if (Args.Port)
            throw EUsageError(QStringLiteral("--port: %1").arg(Error.Message()));
        throw EUsageError(QStringLiteral("%1 in %2: %3").arg(Settings::PortKey, Settings::FileName(), Error.Message()));
    }

    if (Args.TimeOut) {
        const QString Text = OptionText(*Args.TimeOut, "--timeout");
        if (!TryStrToInt(Text, Target.TimeOut) || Target.TimeOut < 0)
            throw EUsageError(QStringLiteral("--timeout: '%1' is not a number of milliseconds").arg(Text));
    }

    if (Args.PasswordFile)
        Target.Password = ReadPasswordFile(*Args.PasswordFile, Args.Urls.contains("-"), Target.TimeOut);
    else if (Args.PasswordStdin)
        Target.Password = ReadPassword(STDIN_FILENO, QStringLiteral("standard input"));
    else if (PasswordFromEnvironment) {
        const std::optional<QString> Text = DecodeExactly(qgetenv(PasswordVariable));
        if (!Text)
            throw EUsageError(QStringLiteral("%1 is not UTF-8 text, so it cannot be sent as it is")
                                  .arg(QLatin1String(PasswordVariable)));
        Target.Password = *Text;
    } else if (Profile.ReadBool(Settings::Section, Settings::SavePassKey, Settings::DefaultSavePass)) {
        Target.Password = Profile.ReadString(Settings::Section, Settings::PasswordKey, QString());
    }
    return Target;
}

// Empty, or spaces and tabs only.
bool OnlyBlanks(QByteArrayView Line)
{
    return std::all_of(Line.begin(), Line.end(), [](char Byte) { return Byte == ' ' || Byte == '\t'; });
}

// Lines of an input as they come, so that a script can go on feeding URLs
// while the first ones are sent.
class TLineReader
{
public:
    explicit TLineReader(int Fd)
        : m_fd(Fd)
    {
    }

    // The next line without its LF, or false at the end of the input. A line
    // longer than MaxLineBytes is cut there (Cut is set) and its rest skipped.
    bool Next(QByteArray &Line, bool &Cut)
    {
        Line.clear();
        Cut = false;
        bool Started = false;
        for (;;) {
            if (m_position == m_buffer.size() && !Fill())
                return Started;
            Started = true;
            const qsizetype NewLine = m_buffer.indexOf('\n', m_position);
            const qsizetype End = NewLine < 0 ? m_buffer.size() : NewLine;
            const qsizetype Room = MaxLineBytes - Line.size();
            const qsizetype Take = std::min(End - m_position, Room);
            Line.append(m_buffer.constData() + m_position, Take);
            if (End - m_position > Room)
                Cut = true;
            m_position = End;
            if (NewLine >= 0) {
                ++m_position;
                return true;
            }
        }
    }

    // Why the input ended early; empty when it simply ended.
    QString Error() const { return m_error; }

private:
    bool Fill()
    {
        m_buffer.resize(65536);
        m_position = 0;
        for (;;) {
            const ssize_t Got = ::read(m_fd, m_buffer.data(), size_t(m_buffer.size()));
            if (Got >= 0) {
                m_buffer.resize(Got);
                return Got > 0;
            }
            if (errno != EINTR) {
                m_error = QString::fromLocal8Bit(std::strerror(errno));
                m_buffer.clear();
                return false;
            }
        }
    }

    int m_fd;
    QByteArray m_buffer;
    qsizetype m_position = 0;
    QString m_error;
};

// Sends URLs one exchange each and reports every one as it ends.
class TSender
{
public:
    explicit TSender(const TTarget &Target)
    {
        m_client.SetHost(Target.Host);
        m_client.SetPort(Target.Port);
        m_client.SetTimeOut(Target.TimeOut);
        m_client.SetFromName(Target.Password);
    }

    // False when the URL was not answered. Cut marks a URL of which only the
    // start was kept, too long for any frame.
    bool Send(const QByteArray &Url, bool Cut = false)
    {
        // Nobody would learn how a URL sent now ended.
        if (m_outputError == 0)
            m_outputError = StandardOutputGone();
        if (m_outputError != 0)
            return false;
        QString Reply;
        QString Failure;
        bool Failed = true;
        try {
            if (Cut)
                throw ERangeError(QStringLiteral("Range check error"));
            const std::optional<QString> Text = DecodeExactly(Url);
            if (!Text)
                throw Exception(QStringLiteral("Not UTF-8 text, so it cannot be sent as it is"));
            Reply = m_client.Post(*Text);
            Failed = false;
        } catch (const Exception &Error) {
            Failure = Error.Message();
        } catch (const std::exception &Error) {
            Failure = QString::fromLocal8Bit(Error.what());
        }

        if (Failed) {
            WriteLine(stderr, Escape(Url) + (Cut ? "..." : "") + ": " + Escape(FailureText(Failure).toUtf8()));
            WriteLine(stdout, QByteArray());
        } else {
            WriteLine(stdout, Escape(Reply.toUtf8()));
        }
        return !Failed;
    }

    // Why standard output could not take every line, 0 while it could; no URL
    // is sent once it cannot.
    int OutputError() const { return m_outputError; }

private:
    // Line by line, so that whoever reads the output sees each URL's outcome
    // as soon as it is known.
    void WriteLine(FILE *Stream, const QByteArray &Line)
    {
        const int Error = WriteText(Stream, Line + '\n');
        if (Error != 0 && Stream == stdout && m_outputError == 0)
            m_outputError = Error;
    }

    TMsgClient m_client;
    int m_outputError = 0;
};

} // namespace

namespace {

// The character whose UTF-8 starts at Bytes[At], and how many bytes it takes;
// Size is 0 where no valid sequence starts: a stray or missing continuation
// byte, an overlong form, a surrogate, or a code beyond U+10FFFF.
struct TUtf8Character
{
    char32_t Code = 0;
    qsizetype Size = 0;
};

TUtf8Character Utf8CharacterAt(QByteArrayView Bytes, qsizetype At)
{
    auto ByteAt = [&](qsizetype Index) { return Index < Bytes.size() ? static_cast<unsigned char>(Bytes[Index]) : 0u; };
    const unsigned First = ByteAt(At);
    if (First < 0x80)
        return {First, 1};
    TUtf8Character Result;
    char32_t Least = 0;
    if ((First & 0xE0) == 0xC0) {
        Result = {First & 0x1Fu, 2};
        Least = 0x80;
    } else if ((First & 0xF0) == 0xE0) {
        Result = {First & 0x0Fu, 3};
        Least = 0x800;
    } else if ((First & 0xF8) == 0xF0) {
        Result = {First & 0x07u, 4};
        Least = 0x10000;
    } else {
        return {};
    }
    for (qsizetype Each = 1; Each < Result.Size; ++Each) {
        const unsigned Next = ByteAt(At + Each);
        if ((Next & 0xC0) != 0x80)
            return {};
        Result.Code = (Result.Code << 6) | (Next & 0x3F);
    }
    if (Result.Code < Least || Result.Code > 0x10FFFF || (Result.Code >= 0xD800 && Result.Code <= 0xDFFF))
        return {};
    return Result;
}

} // namespace

QByteArray Escape(QByteArrayView Bytes)
{
    static const char Hex[] = "0123456789abcdef";
    auto AppendHex = [](QByteArray &Result, unsigned char Byte) {
        const char Escaped[] = {'\\', 'x', Hex[Byte >> 4], Hex[Byte & 0xF]};
        Result.append(Escaped, sizeof Escaped);
    };
    QByteArray Result;
    Result.reserve(Bytes.size());
    for (qsizetype At = 0; At < Bytes.size(); ++At) {
        const char Character = Bytes[At];
        const auto Byte = static_cast<unsigned char>(Character);
        switch (Byte) {
        case '\n':
            Result.append("\\n");
            break;
        case '\r':
            Result.append("\\r");
            break;
        case '\t':
            Result.append("\\t");
            break;
        case '\\':
            Result.append("\\\\");
            break;
        default:
            if (Byte < 0x20 || Byte == 0x7F) {
                AppendHex(Result, Byte);
            } else if (Byte < 0x80) {
                Result.append(Character);
            } else if (const TUtf8Character Decoded = Utf8CharacterAt(Bytes, At); Decoded.Size == 0) {
                // A stray byte reaches an 8-bit terminal as a C1 control: 0x9B
                // alone starts an escape sequence there.
                AppendHex(Result, Byte);
            } else {
                const bool Hidden = TextSafety::IsHiddenControl(Decoded.Code);
                for (qsizetype Each = 0; Each < Decoded.Size; ++Each) {
                    if (Hidden)
                        AppendHex(Result, static_cast<unsigned char>(Bytes[At + Each]));
                    else
                        Result.append(Bytes[At + Each]);
                }
                At += Decoded.Size - 1;
            }
        }
    }
    return Result;
}

int HoldStandardDescriptors()
{
    int OutputError = 0;
    for (const int Fd : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO}) {
        if (::fcntl(Fd, F_GETFD) >= 0)
            continue;
        if (Fd == STDOUT_FILENO)
            OutputError = errno;
        // Opened the other way round, so that reading or writing it fails as
        // it would on the closed one.
        const int Placeholder = ::open("/dev/null", (Fd == STDIN_FILENO ? O_WRONLY : O_RDONLY) | O_CLOEXEC);
        if (Placeholder >= 0 && Placeholder != Fd) {
            ::dup3(Placeholder, Fd, O_CLOEXEC);
            ::close(Placeholder);
        }
    }
    return OutputError;
}

int Run(const QList<QByteArray> &Arguments, int OutputError)
{
    try {
        const TArguments Args = ParseArguments(Arguments);
        if (Args.Help || Args.Version) {
            const QByteArray Text =
                Args.Help ? QByteArray(UsageText) + HelpText : QByteArray("varnello-send " VARNELLO_VERSION "\n");
            if (OutputError == 0)
                OutputError = WriteText(stdout, Text);
            if (OutputError != 0) {
                ReportOutputError(OutputError);
                return ExitSomeFailed;
            }
            return ExitAllSent;
        }
        CheckCombination(Args);
        const TTarget Target = ResolveTarget(Args);
        if (OutputError != 0) {
            ReportOutputError(OutputError);
            return ExitSomeFailed;
        }
        TSender Sender(Target);

        bool AllSent = true;
        for (const QByteArray &Url : Args.Urls) {
            if (Sender.OutputError() != 0)
                break;
            if (Url != "-") {
                AllSent = Sender.Send(Url) && AllSent;
                continue;
            }
            TLineReader Input(STDIN_FILENO);
            QByteArray Line;
            bool Cut = false;
            while (Sender.OutputError() == 0 && Input.Next(Line, Cut)) {
                if (!Cut && Line.endsWith('\r'))
                    Line.chop(1);
                // Blanks alone are no URL; a cut line is reported, as its
                // rest went unread.
                if (Cut || !OnlyBlanks(Line))
                    AllSent = Sender.Send(Line, Cut) && AllSent;
            }
            if (!Input.Error().isEmpty()) {
                WriteText(stderr, "varnello-send: cannot read standard input: " + Input.Error().toUtf8() + '\n');
                AllSent = false;
            }
        }
        if (Sender.OutputError() != 0) {
            ReportOutputError(Sender.OutputError());
            return ExitSomeFailed;
        }
        return AllSent ? ExitAllSent : ExitSomeFailed;
    } catch (const EUsageError &Error) {
        ReportUsageError(Error.Message());
        return ExitUsage;
    } catch (const Exception &Error) {
        WriteText(stderr, "varnello-send: " + Escape(Error.Message().toUtf8()) + '\n');
        return ExitSomeFailed;
    } catch (const std::exception &Error) {
        WriteText(stderr, QByteArray("varnello-send: ") + Error.what() + '\n');
        return ExitSomeFailed;
    }
}

} // namespace SendCommand
