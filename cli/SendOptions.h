#pragma once

#include "Errors.h"
#include "MsgClient.h"
#include "ServiceSettings.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>

#include <optional>

// How varnello-send is called: its arguments, what may go together, and the
// values options and the environment give. Read by hand rather than with
// QCommandLineParser, which takes the arguments as decoded text, where a URL
// must reach the service byte for byte, and whose messages quote what it could
// not read, where nothing after an option's name may ever be echoed: it could
// be a password typed where none is taken.
namespace SendCommand {

// Anything wrong with how the command was called or configured: it stops
// before anything is sent.
class EUsageError : public Exception
{
public:
    using Exception::Exception;
    const char *ClassName() const noexcept override { return "EUsageError"; }
};

extern const char UsageText[];
// What --help adds after UsageText.
extern const char HelpText[];

constexpr char PasswordVariable[] = "VARNELLO_PASSWORD";

// Each wait's limit, unless --timeout says otherwise: the window's.
constexpr int DefaultTimeOut = ServiceSettings::TimeOutMs;
// A frame holds its length digits and its bytes; at this size the digits take five.
constexpr qsizetype MaxPasswordBytes = TMsgClient::MaxFrameSize - 5;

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

// The options and URLs as given, "--name value" or "--name=value"; "--" ends
// the options. Raises EUsageError for an unknown option, a missing value or a
// value given to a switch.
TArguments ParseArguments(const QList<QByteArray> &Arguments);

// Raises EUsageError for options that cannot go together, and when no URL is given.
void CheckCombination(const TArguments &Args);

// The text of Bytes when they are UTF-8, the encoding a frame carries; a text
// that would not come back as the same bytes is never sent.
std::optional<QString> DecodeExactly(QByteArrayView Bytes);

// An option's value as text; EUsageError when it is not UTF-8.
QString OptionText(const QByteArray &Bytes, const char *Option);

// The port Text gives, as the window converts it; Source ("--port", or the key
// and the file it was read from) begins the EUsageError for a text that does
// not convert or a port outside 1 to 65535.
int PortFrom(const QString &Text, const QString &Source);

// The value of --timeout: milliseconds, 0 for no limit.
int TimeOutFrom(const QByteArray &Bytes);

// Where the password comes from: an option first, then the environment, then
// what the window stores.
enum class TPasswordSource { File, StandardInput, Environment, Settings };
TPasswordSource PasswordSourceOf(const TArguments &Args, bool EnvironmentSet);

// The password in what a file or standard input held: all of it but one
// trailing LF or CRLF. Where names the source in the EUsageError for a
// password no frame can carry or one that is not UTF-8.
QString PasswordFromContent(QByteArray Content, const QString &Where);

// The password in $VARNELLO_PASSWORD, as it is.
QString PasswordFromEnvironment(const QByteArray &Value);

} // namespace SendCommand
