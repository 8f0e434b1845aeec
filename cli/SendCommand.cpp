#include "SendCommand.h"

#include "Errors.h"
#include "IntConv.h"
#include "MsgClient.h"
#include "ProfileFile.h"
#include "Settings.h"
#include "SockErrors.h"
#include "TextSafety.h"

#include <QString>
#include <QStringDecoder>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <optional>

#include <fcntl.h>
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
    "input, one a line.\n"
    "\n"
    "  --host HOST           the service's host; default: the one the window keeps\n"
    "  --port PORT           the service's port; default: the one the window keeps\n"
    "  --timeout MS          milliseconds allowed for the lookup, the connect and\n"
    "                        the reply, each on its own; 0 waits without limit\n"
    "                        (default 3000)\n"
    "  --password-file FILE  the password is the content of FILE (a pipe will do)\n"
    "  --password-stdin      the password is the content of standard input\n"
    "  -h, --help            show this help and exit\n"
    "  --version             show the version and exit\n"
    "\n"
    "Without a password option the password is $VARNELLO_PASSWORD when it is set,\n"
    "else the one the window stores, else empty.\n"
    "\n"
    "Exit status: 0 when every URL was answered, 1 when any failed, 2 for a usage\n"
    "error.\n";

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

void WriteText(FILE *Stream, const QByteArray &Bytes)
{
    std::fwrite(Bytes.constData(), 1, size_t(Bytes.size()), Stream);
    std::fflush(Stream);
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

// The content of Fd to its end, one trailing LF or CRLF removed. Read bounded:
// a password that no frame can carry is refused before it fills memory.
QString ReadPassword(int Fd, const QString &Where)
{
    QByteArray Bytes;
    char Buffer[8192];
    for (;;) {
        const ssize_t Got = ::read(Fd, Buffer, sizeof Buffer);
        if (Got == 0)
            break;
        if (Got < 0) {
            if (errno == EINTR)
                continue;
            throw EUsageError(QStringLiteral("cannot read the password from %1: %2")
                                  .arg(Where, QString::fromLocal8Bit(std::strerror(errno))));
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

QString ReadPasswordFile(const QByteArray &Path)
{
    const QString Where = Printable(Path);
    const int Fd = ::open(Path.constData(), O_RDONLY | O_CLOEXEC);
    if (Fd < 0)
        throw EUsageError(QStringLiteral("cannot read the password from %1: %2")
                              .arg(Where, QString::fromLocal8Bit(std::strerror(errno))));
    try {
        const QString Password = ReadPassword(Fd, Where);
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

    if (Args.TimeOut) {
        const QString Text = OptionText(*Args.TimeOut, "--timeout");
        if (!TryStrToInt(Text, Target.TimeOut) || Target.TimeOut < 0)
            throw EUsageError(QStringLiteral("--timeout: '%1' is not a number of milliseconds").arg(Text));
    }

    if (Args.PasswordFile)
        Target.Password = ReadPasswordFile(*Args.PasswordFile);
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

    // Why standard output could not take every line; empty when it could.
    QString OutputError() const { return m_outputError; }

private:
    // Line by line, so that whoever reads the output sees each URL's outcome
    // as soon as it is known.
    void WriteLine(FILE *Stream, const QByteArray &Line)
    {
        errno = 0;
        const bool Written = std::fwrite(Line.constData(), 1, size_t(Line.size()), Stream) == size_t(Line.size())
            && std::fputc('\n', Stream) != EOF && std::fflush(Stream) == 0;
        if (!Written && Stream == stdout && m_outputError.isEmpty())
            m_outputError = QString::fromLocal8Bit(std::strerror(errno ? errno : EIO));
    }

    TMsgClient m_client;
    QString m_outputError;
};

} // namespace

// How many bytes at Bytes[At] are the UTF-8 of a character beyond ASCII that
// a terminal may act on or draw out of order (see TextSafety::IsHiddenControl);
// 0 for any other.
static qsizetype HiddenControlSize(QByteArrayView Bytes, qsizetype At)
{
    auto ByteAt = [&](qsizetype Index) { return Index < Bytes.size() ? static_cast<unsigned char>(Bytes[Index]) : 0u; };
    auto Continues = [&](qsizetype Index) { return (ByteAt(Index) & 0xC0) == 0x80; };
    const unsigned First = ByteAt(At);
    if ((First & 0xE0) == 0xC0 && Continues(At + 1)) {
        const char32_t Code = ((First & 0x1F) << 6) | (ByteAt(At + 1) & 0x3F);
        return Code >= 0x80 && TextSafety::IsHiddenControl(Code) ? 2 : 0;
    }
    if ((First & 0xF0) == 0xE0 && Continues(At + 1) && Continues(At + 2)) {
        const char32_t Code = ((First & 0x0F) << 12) | ((ByteAt(At + 1) & 0x3F) << 6) | (ByteAt(At + 2) & 0x3F);
        return Code >= 0x800 && TextSafety::IsHiddenControl(Code) ? 3 : 0;
    }
    return 0;
}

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
            } else if (const qsizetype Hidden = HiddenControlSize(Bytes, At)) {
                for (qsizetype Each = 0; Each < Hidden; ++Each)
                    AppendHex(Result, static_cast<unsigned char>(Bytes[At + Each]));
                At += Hidden - 1;
            } else {
                Result.append(Character);
            }
        }
    }
    return Result;
}

int Run(const QList<QByteArray> &Arguments)
{
    try {
        const TArguments Args = ParseArguments(Arguments);
        if (Args.Help) {
            WriteText(stdout, QByteArray(UsageText) + HelpText);
            return ExitAllSent;
        }
        if (Args.Version) {
            WriteText(stdout, "varnello-send " VARNELLO_VERSION "\n");
            return ExitAllSent;
        }
        CheckCombination(Args);
        TSender Sender(ResolveTarget(Args));

        bool AllSent = true;
        for (const QByteArray &Url : Args.Urls) {
            if (Url != "-") {
                AllSent = Sender.Send(Url) && AllSent;
                continue;
            }
            TLineReader Input(STDIN_FILENO);
            QByteArray Line;
            bool Cut = false;
            while (Input.Next(Line, Cut)) {
                if (!Cut && Line.endsWith('\r'))
                    Line.chop(1);
                if (!Line.isEmpty())
                    AllSent = Sender.Send(Line, Cut) && AllSent;
            }
            if (!Input.Error().isEmpty()) {
                WriteText(stderr, "varnello-send: cannot read standard input: " + Input.Error().toUtf8() + '\n');
                AllSent = false;
            }
        }
        if (!Sender.OutputError().isEmpty()) {
            WriteText(stderr, "varnello-send: cannot write standard output: " + Sender.OutputError().toUtf8() + '\n');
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
