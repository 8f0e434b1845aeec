#include "BrowserHost.h"

#include "Errors.h"
#include "IntConv.h"
#include "Language.h"
#include "MsgClient.h"
#include "NativeMessage.h"
#include "ProfileFile.h"
#include "SendCommand.h"
#include "Settings.h"

#include <QCoreApplication>
#include <QString>

#include <cerrno>
#include <cstdio>
#include <optional>

#include <unistd.h>

namespace BrowserHost {
namespace {

// The window's limit for the lookup, the connect and the reply.
constexpr int TimeOut = 3000;

//: The host's --help, also written after a usage error. Keep each line within
//: 80 columns; varnello-browser-host and varnello-send are typed as they are.
const char UsageText[] = QT_TRANSLATE_NOOP("varnello-browser-host",
    "Usage: varnello-browser-host\n"
    "\n"
    "The native messaging host of Remote Varnello Client's browser extension.\n"
    "A web browser starts it and sends it links on standard input; it hands\n"
    "each to the download service with the host, port and password the window\n"
    "keeps. It takes no URL from its command line: use varnello-send for that.\n");

QString NotSetUpText()
{
    return QCoreApplication::translate(
        "varnello-browser-host", "No service is set up: open Remote Varnello Client and enter its address");
}

// What browsers start a host with, and nothing else: Chromium and its kin pass
// the caller's origin (and on Windows the window it came from), Firefox the
// manifest's path and the extension's id. Nothing in them changes what is
// done; a URL, or anything else, means someone ran the host by hand.
bool IsBrowserArguments(const QList<QByteArray> &Arguments)
{
    QList<QByteArray> Rest = Arguments;
    Rest.removeIf([](const QByteArray &Argument) { return Argument.startsWith("--parent-window="); });
    if (Rest.isEmpty())
        return true;
    if (Rest.size() == 1)
        return Rest[0].startsWith("chrome-extension://");
    if (Rest.size() == 2)
        return Rest[0].startsWith('/') && Rest[0].endsWith(".json") && !Rest[1].isEmpty();
    return false;
}

void WriteText(FILE *Stream, const QByteArray &Bytes)
{
    std::fwrite(Bytes.constData(), 1, size_t(Bytes.size()), Stream);
    std::fflush(Stream);
}

// Outside text (a reply, a host name in a message) made plain the way
// varnello-send shows it: no controls, nothing that reads backwards.
QString Plain(const QString &Text)
{
    return QString::fromUtf8(SendCommand::Escape(Text.toUtf8()));
}

struct TService
{
    QString Host;
    int Port = 0;
    QString Password;
};

// Read anew for every request, only ever read, and never from the
// environment: a browser's environment is not the user's shell, and a
// password set there for varnello-send was not meant for every page's links.
TService ReadService()
{
    const TProfileFile Profile(Settings::FileName());
    const QString Unusable = Profile.Unusable();
    if (!Unusable.isEmpty())
        throw Exception(Unusable);
    TService Service;
    // The window's default address would pass for a choice the user made;
    // without a stored one there is nothing to send to.
    Service.Host = Profile.ReadString(Settings::Section, Settings::HostKey, QString());
    if (Service.Host.isEmpty())
        throw Exception(NotSetUpText());
    Service.Port = StrToInt(
        Profile.ReadString(Settings::Section, Settings::PortKey, QString::number(Settings::DefaultPort)));
    // As in the window with an empty field when none is stored.
    if (Profile.ReadBool(Settings::Section, Settings::SavePassKey, Settings::DefaultSavePass))
        Service.Password = Profile.ReadString(Settings::Section, Settings::PasswordKey, QString());
    return Service;
}

// The language of one answer: the browser's, where the host speaks it, so
// that a notification's title from the browser and its text from the host
// agree; otherwise the one the user's environment gave the host. Spoken while
// this lives, then the host's own again.
class TAnswerLanguage
{
public:
    explicit TAnswerLanguage(QByteArrayView Payload)
        : m_own(L10n::CurrentLanguage())
    {
        const QString Wanted = NativeMessage::AnswerLanguage(
            NativeMessage::RequestLanguage(Payload), L10n::AvailableLanguages());
        if (!Wanted.isEmpty() && Wanted != m_own) {
            L10n::UseLanguage(Wanted);
            m_switched = true;
        }
    }
    ~TAnswerLanguage()
    {
        if (m_switched)
            L10n::UseLanguage(m_own);
    }
    TAnswerLanguage(const TAnswerLanguage &) = delete;
    TAnswerLanguage &operator=(const TAnswerLanguage &) = delete;

private:
    QString m_own;
    bool m_switched = false;
};

// The answer to one request, header included.
QByteArray Answer(QByteArrayView Payload)
{
    const TAnswerLanguage Speaking(Payload);
    const NativeMessage::TRequest Request = NativeMessage::ParseRequest(Payload);
    if (!Request.Error.isEmpty())
        return NativeMessage::EncodeError(Request.Error);
    const QString Refusal = NativeMessage::LinkRefusal(Request.Url);
    if (!Refusal.isEmpty())
        return NativeMessage::EncodeError(Refusal);

    QString Failure;
    // Once both frames are out, a failure may come after the service took the link.
    bool LinkWentOut = false;
    try {
        const TService Service = ReadService();
        TMsgClient Client;
        Client.SetHost(Service.Host);
        Client.SetPort(Service.Port);
        Client.SetTimeOut(TimeOut);
        Client.SetFromName(Service.Password);
        Client.OnMessageSent = [&LinkWentOut](QObject *) { LinkWentOut = true; };
        return NativeMessage::EncodeReply(QString::fromUtf8(SendCommand::Escape(Client.PostForBytes(Request.Url))));
    } catch (const Exception &Error) {
        Failure = Error.Message();
    } catch (const std::exception &Error) {
        Failure = QString::fromLocal8Bit(Error.what());
    }
    const QString Shown = Plain(Failure.isEmpty() ? QCoreApplication::translate("varnello-send", "Failed") : Failure);
    return LinkWentOut ? NativeMessage::EncodeMaybeReceived(Shown) : NativeMessage::EncodeError(Shown);
}

// The standard input as messages come; the browser writes each whole, but a
// pipe may hand it over in any number of pieces.
class TInput
{
public:
    explicit TInput(int Fd)
        : m_fd(Fd)
    {
    }

    // False at the end of the input, or when it cannot be read any more.
    bool Fill()
    {
        char Buffer[65536];
        for (;;) {
            const ssize_t Got = ::read(m_fd, Buffer, sizeof Buffer);
            if (Got > 0) {
                m_bytes.append(Buffer, Got);
                return true;
            }
            if (Got == 0 || errno != EINTR)
                return false;
        }
    }

    QByteArrayView Bytes() const { return m_bytes; }
    void Take(qsizetype Count) { m_bytes.remove(0, Count); }

private:
    int m_fd;
    QByteArray m_bytes;
};

// False once the output is gone: the browser closed its end, and no one is
// left to answer.
bool WriteAll(int Fd, QByteArrayView Bytes)
{
    while (!Bytes.isEmpty()) {
        const ssize_t Written = ::write(Fd, Bytes.data(), size_t(Bytes.size()));
        if (Written < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        Bytes = Bytes.sliced(Written);
    }
    return true;
}

} // namespace

int Run(const QList<QByteArray> &Arguments, int InFd, int OutFd)
{
    if (Arguments == QList<QByteArray>{"--help"}) {
        WriteText(stdout, L10n::Translate("varnello-browser-host", UsageText).toUtf8());
        return 0;
    }
    if (Arguments == QList<QByteArray>{"--version"}) {
        WriteText(stdout, "varnello-browser-host " VARNELLO_VERSION "\n");
        return 0;
    }
    if (!IsBrowserArguments(Arguments)) {
        // Only the usage: an argument may be a password typed where none is taken.
        WriteText(stderr,
            "varnello-browser-host: "
                + QCoreApplication::translate(
                    "varnello-browser-host", "takes no URL or option; a web browser starts it")
                      .toUtf8()
                + '\n' + L10n::Translate("varnello-browser-host", UsageText).toUtf8());
        return 2;
    }

    TInput Input(InFd);
    for (;;) {
        const NativeMessage::TFrame Frame = NativeMessage::ReadFrame(Input.Bytes());
        switch (Frame.State) {
        case NativeMessage::TFrame::Complete: {
            const QByteArray Reply = Answer(Frame.Payload);
            Input.Take(Frame.Consumed);
            if (!WriteAll(OutFd, Reply))
                return 0;
            continue;
        }
        case NativeMessage::TFrame::TooLong:
            // Where the next message would begin cannot be known any more.
            WriteAll(OutFd, NativeMessage::EncodeError(NativeMessage::TooLongText(Frame.Length)));
            return 0;
        case NativeMessage::TFrame::Incomplete:
            break;
        }
        if (!Input.Fill()) {
            if (!Input.Bytes().isEmpty())
                WriteAll(OutFd, NativeMessage::EncodeError(NativeMessage::CutShortText(Input.Bytes())));
            return 0;
        }
    }
}

} // namespace BrowserHost
