#include "SendOptions.h"

#include "IntConv.h"
#include "OutputLines.h"
#include "SockErrors.h"

#include <QCoreApplication>
#include <QStringDecoder>

namespace SendCommand {

//: How varnello-send is called, printed by --help and after a usage error.
//: The program's name, the options and the words in capitals (HOST, PORT,
//: MS, FILE, URL) are typed as they are; keep the second line's options under
//: the first's.
const char UsageText[] = QT_TRANSLATE_NOOP("varnello-send",
    "Usage: varnello-send [--host HOST] [--port PORT] [--timeout MS]\n"
    "                     [--password-file FILE | --password-stdin] URL...\n"
    "       varnello-send [options] -\n");

//: The rest of --help. Keep each line within 80 columns and the
//: descriptions in one column; the options, HOST, PORT, MS, FILE and
//: $VARNELLO_PASSWORD are typed as they are.
const char HelpText[] = QT_TRANSLATE_NOOP("varnello-send",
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
    "output could not be written (no URL is sent after that), 2 for a usage error.\n");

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
            //: %1 is the option as given, such as --hots.
            throw EUsageError(
                QCoreApplication::translate("varnello-send", "unknown option %1").arg(Printable(Argument.left(2))));
        }

        // "--name=value" or "--name value". Only the name is ever echoed, for
        // the same reason.
        const qsizetype Equals = Argument.indexOf('=');
        const QByteArray Name = Equals < 0 ? Argument : Argument.left(Equals);
        auto Value = [&] {
            if (Equals >= 0)
                return Argument.mid(Equals + 1);
            if (Index + 1 == Arguments.size())
                throw EUsageError(
                    QCoreApplication::translate("varnello-send", "option %1 needs a value").arg(Printable(Name)));
            return Arguments[++Index];
        };
        auto Switch = [&](bool &Flag) {
            if (Equals >= 0)
                throw EUsageError(
                    QCoreApplication::translate("varnello-send", "option %1 takes no value").arg(Printable(Name)));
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
            throw EUsageError(QCoreApplication::translate("varnello-send", "unknown option %1").arg(Printable(Name)));
    }
    return Result;
}

void CheckCombination(const TArguments &Args)
{
    if (Args.PasswordFile && Args.PasswordStdin)
        throw EUsageError(QCoreApplication::translate(
            "varnello-send", "--password-file and --password-stdin cannot be used together"));
    const qsizetype FromInput = Args.Urls.count("-");
    if (FromInput > 1)
        throw EUsageError(
            QCoreApplication::translate("varnello-send", "- can be given only once: standard input is read once"));
    if (FromInput > 0 && Args.PasswordStdin)
        throw EUsageError(QCoreApplication::translate(
            "varnello-send", "--password-stdin cannot be used with -: standard input holds the URLs"));
    if (Args.Urls.isEmpty())
        throw EUsageError(QCoreApplication::translate("varnello-send", "no URL given"));
    // Most often a variable that was not set: what the run was meant to send
    // cannot be known, so none of it goes out. Standard input skips empty
    // lines instead, and the window sends nothing from an empty field.
    if (Args.Urls.contains(QByteArray()))
        throw EUsageError(
            QCoreApplication::translate("varnello-send", "an empty argument is not a URL; nothing was sent"));
}

std::optional<QString> DecodeExactly(QByteArrayView Bytes)
{
    // A leading byte-order mark is part of what was given, not a marker to drop.
    QStringDecoder Decoder(
        QStringDecoder::Utf8, QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom);
    QString Text = Decoder.decode(Bytes);
    if (Decoder.hasError())
        return std::nullopt;
    return Text;
}

QString OptionText(const QByteArray &Bytes, const char *Option)
{
    const std::optional<QString> Text = DecodeExactly(Bytes);
    if (!Text)
        //: %1 is an option such as --host, %2 its value with unprintable bytes escaped.
        throw EUsageError(QCoreApplication::translate("varnello-send", "%1: '%2' is not UTF-8 text")
                              .arg(QLatin1String(Option), Printable(Bytes)));
    return *Text;
}

int PortFrom(const QString &Text, const QString &Source)
{
    int Port = 0;
    if (!TryStrToInt(Text, Port))
        //: %1 is --port or where the stored port came from, %2 the text.
        throw EUsageError(
            QCoreApplication::translate("varnello-send", "%1: '%2' is not a valid integer value").arg(Source, Text));
    // The transport would refuse it only at the first exchange, and the run
    // would pass for one whose URLs failed.
    try {
        TSockTransport::CheckPort(Port);
    } catch (const ESockError &Error) {
        throw EUsageError(QStringLiteral("%1: %2").arg(Source, Error.Message()));
    }
    return Port;
}

int TimeOutFrom(const QByteArray &Bytes)
{
    const QString Text = OptionText(Bytes, "--timeout");
    int TimeOut = 0;
    if (!TryStrToInt(Text, TimeOut) || TimeOut < 0)
        throw EUsageError(
            QCoreApplication::translate("varnello-send", "--timeout: '%1' is not a number of milliseconds").arg(Text));
    return TimeOut;
}

TPasswordSource PasswordSourceOf(const TArguments &Args, bool EnvironmentSet)
{
    if (Args.PasswordFile)
        return TPasswordSource::File;
    if (Args.PasswordStdin)
        return TPasswordSource::StandardInput;
    if (EnvironmentSet)
        return TPasswordSource::Environment;
    return TPasswordSource::Settings;
}

QString PasswordFromContent(QByteArray Content, const QString &Where)
{
    if (Content.endsWith("\r\n"))
        Content.chop(2);
    else if (Content.endsWith('\n'))
        Content.chop(1);
    if (Content.size() > MaxPasswordBytes)
        throw EUsageError(QCoreApplication::translate(
            "varnello-send", "the password from %1 is longer than the %2 bytes a frame can carry")
                              .arg(Where, QString::number(MaxPasswordBytes)));
    const std::optional<QString> Text = DecodeExactly(Content);
    if (!Text)
        throw EUsageError(QCoreApplication::translate(
            "varnello-send", "the password from %1 is not UTF-8 text, so it cannot be sent as it is")
                              .arg(Where));
    return *Text;
}

QString PasswordFromEnvironment(const QByteArray &Value)
{
    const std::optional<QString> Text = DecodeExactly(Value);
    if (!Text)
        //: %1 is the name of an environment variable.
        throw EUsageError(
            QCoreApplication::translate("varnello-send", "%1 is not UTF-8 text, so it cannot be sent as it is")
                .arg(QLatin1String(PasswordVariable)));
    return *Text;
}

} // namespace SendCommand
