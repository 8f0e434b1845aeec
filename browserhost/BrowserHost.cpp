#include "BrowserHost.h"

#include "ByteText.h"
#include "Errors.h"
#include "IntConv.h"
#include "Language.h"
#include "MsgClient.h"
#include "NativeMessage.h"
#include "ProfileFile.h"
#include "SendCheck.h"
#include "ServiceSettings.h"
#include "Settings.h"
#include "StandardStreams.h"

#include <QCoreApplication>
#include <QString>

#include <cerrno>
#include <cstdio>

#include <unistd.h>

namespace BrowserHost {
namespace {

//: The host's --help, also written after a usage error. Keep each line within
//: 80 columns; varnello-browser-host and varnello-send are typed as they are.
const char UsageText[] = QT_TRANSLATE_NOOP("varnello-browser-host",
    "Usage: varnello-browser-host\n"
    "\n"
    "The native messaging host of Remote Varnello Client's browser extension.\n"
    "A web browser starts it and sends it links on standard input; it hands\n"
    "each to the download service with the host, port and password the window\n"
    "keeps. It takes no URL from its command line: use varnello-send for that.\n");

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

// Outside text (a reply, a host name in a message) made plain the way
// varnello-send shows it: no controls, nothing that reads backwards.
QString Plain(const QString &Text)
{
    return QString::fromUtf8(StandardStreams::Escape(Text));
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

// Sends each link a request asks for with the service as the settings have it
// now. One message client serves every request: each exchange is a
// connection of its own, and the client keeps its frame buffers between them.
class TSender
{
public:
    TSender()
        : m_settings(Settings::FileName())
    {
        m_client.SetTimeOut(ServiceSettings::TimeOutMs);
        m_client.OnMessageSent = [this](QObject *) { m_linkWentOut = true; };
    }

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
        m_linkWentOut = false;
        try {
            // Read once for each request, only ever read, and never from the
            // environment: a browser's environment is not the user's shell,
            // and a password set there for varnello-send was not meant for
            // every page's links.
            const ServiceSettings::TService Service = ServiceSettings::Read(
                m_settings, ServiceSettings::TMissingHost::Refuse);
            if (!Service.Problem.isEmpty())
                throw Exception(Service.Problem);
            const int Port = StrToInt(Service.Port);
            const QString Unsendable = SendCheck::Refusal(Service.Password, Request.Url);
            if (!Unsendable.isEmpty())
                throw Exception(Unsendable);
            m_client.SetHost(Service.Host);
            m_client.SetPort(Port);
            m_client.SetFromName(Service.Password);
            return NativeMessage::EncodeReply(
                QString::fromUtf8(StandardStreams::Escape(m_client.PostForBytes(Request.Url))));
        } catch (const Exception &Error) {
            Failure = Error.Message();
        } catch (const std::exception &Error) {
            Failure = QString::fromLocal8Bit(Error.what());
        }
        const QString Shown = Plain(
            Failure.isEmpty() ? QCoreApplication::translate("varnello-send", "Failed") : Failure);
        return m_linkWentOut ? NativeMessage::EncodeMaybeReceived(Shown) : NativeMessage::EncodeError(Shown);
    }

private:
    // Where the file is depends only on the environment the host started
    // with; what it holds is read anew for each request.
    const TProfileFile m_settings;
    TMsgClient m_client;
    // Once both frames are out, a failure may come after the service took the link.
    bool m_linkWentOut = false;
};

// The standard input as messages come; the browser writes each whole, but a
// pipe may hand it over in any number of pieces.
class TInput
{
public:
    explicit TInput(int Fd)
        : m_input(Fd)
    {
    }

    // False at the end of the input, or when it cannot be read any more.
    bool Fill()
    {
        if (!m_input.Read(m_piece))
            return false;
        m_bytes.append(m_piece);
        return true;
    }

    QByteArrayView Bytes() const { return m_bytes; }
    void Take(qsizetype Count) { m_bytes.remove(0, Count); }

private:
    StandardStreams::TDescriptorInput m_input;
    QByteArray m_piece;
    QByteArray m_bytes;
};

// False once the output is gone: the browser closed its end, and no one is
// left to answer.
bool WriteAll(int Fd, QByteArrayView Bytes)
{
    return StandardStreams::WriteAll(Fd, Bytes) == 0;
}

} // namespace

int Run(const QList<QByteArray> &Arguments, int InFd, int OutFd)
{
    if (Arguments == QList<QByteArray>{"--help"}) {
        StandardStreams::WriteText(stdout, L10n::Translate("varnello-browser-host", UsageText).toUtf8());
        return 0;
    }
    if (Arguments == QList<QByteArray>{"--version"}) {
        StandardStreams::WriteText(stdout, "varnello-browser-host " VARNELLO_VERSION "\n");
        return 0;
    }
    if (!IsBrowserArguments(Arguments)) {
        // Only the usage: an argument may be a password typed where none is taken.
        StandardStreams::WriteText(stderr,
            "varnello-browser-host: "
                + QCoreApplication::translate(
                    "varnello-browser-host", "takes no URL or option; a web browser starts it")
                      .toUtf8()
                + '\n' + L10n::Translate("varnello-browser-host", UsageText).toUtf8());
        return 2;
    }

    TInput Input(InFd);
    TSender Sender;
    for (;;) {
        const NativeMessage::TFrame Frame = NativeMessage::ReadFrame(Input.Bytes());
        switch (Frame.State) {
        case NativeMessage::TFrame::Complete: {
            // Nobody would learn how a link sent now ended.
            if (StandardStreams::OutputGone(OutFd) != 0)
                return 0;
            const QByteArray Reply = Sender.Answer(Frame.Payload);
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
