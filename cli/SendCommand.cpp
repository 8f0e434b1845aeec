#include "SendCommand.h"

#include "ByteText.h"
#include "Errors.h"
#include "InputLines.h"
#include "Language.h"
#include "MsgClient.h"
#include "SendCheck.h"
#include "SendOptions.h"
#include "SendTarget.h"
#include "StandardStreams.h"

#include <QCoreApplication>
#include <QString>

#include <optional>

#include <unistd.h>

namespace SendCommand {
namespace {

void ReportOutputError(int Error)
{
    StandardStreams::WriteText(stderr,
        ErrorLine(QCoreApplication::translate("varnello-send", "cannot write standard output: %1")
                      .arg(StandardStreams::ErrorText(Error))));
}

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
            m_outputError = StandardStreams::OutputGone(STDOUT_FILENO);
        if (m_outputError != 0)
            return false;
        QByteArray Reply;
        QString Failure;
        bool Failed = true;
        try {
            // Only the start of a cut line was kept: it is too long whatever it holds.
            const QString Text = ByteText::FromBytes(Url);
            QString Refusal = SendCheck::Refusal(SendCheck::TPart::Password, m_client.FromName());
            if (Refusal.isEmpty())
                Refusal = Cut ? SendCheck::TooLong(SendCheck::TPart::Url)
                              : SendCheck::Refusal(SendCheck::TPart::Url, Text);
            if (!Refusal.isEmpty())
                throw Exception(Refusal);
            Reply = m_client.PostForBytes(Text);
            Failed = false;
        } catch (const Exception &Error) {
            Failure = Error.Message();
        } catch (const std::exception &Error) {
            Failure = QString::fromLocal8Bit(Error.what());
        }

        if (Failed) {
            Write(stderr, FailureLine(Url, Cut, Failure));
            Write(stdout, "\n");
        } else {
            Write(stdout, ReplyLine(Reply));
        }
        return !Failed;
    }

    // Why standard output could not take every line, 0 while it could; no URL
    // is sent once it cannot.
    int OutputError() const { return m_outputError; }

private:
    // Line by line, so that whoever reads the output sees each URL's outcome
    // as soon as it is known.
    void Write(FILE *Stream, const QByteArray &Line)
    {
        const int Error = StandardStreams::WriteText(Stream, Line);
        if (Error != 0 && Stream == stdout && m_outputError == 0)
            m_outputError = Error;
    }

    TMsgClient m_client;
    int m_outputError = 0;
};

// Sends every URL standard input brings, each as soon as its line has come.
// False when any failed or the input could not be read to its end.
bool SendStandardInput(TSender &Sender)
{
    StandardStreams::TDescriptorInput Input(STDIN_FILENO);
    TLineSplitter Lines;
    QByteArray Piece;
    bool InputEnded = false;
    bool AllSent = true;
    while (Sender.OutputError() == 0) {
        const std::optional<TLine> Line = Lines.Next();
        if (!Line) {
            if (InputEnded)
                break;
            if (Input.Read(Piece)) {
                Lines.Feed(Piece);
            } else {
                Lines.End();
                InputEnded = true;
            }
            continue;
        }
        if (const std::optional<TLine> Url = UrlOfLine(*Line))
            AllSent = Sender.Send(Url->Text, Url->Cut) && AllSent;
    }
    if (!Input.Error().isEmpty()) {
        StandardStreams::WriteText(stderr,
            ErrorLine(
                QCoreApplication::translate("varnello-send", "cannot read standard input: %1").arg(Input.Error())));
        AllSent = false;
    }
    return AllSent;
}

} // namespace

int Run(const QList<QByteArray> &Arguments, int OutputError)
{
    try {
        const TArguments Args = ParseArguments(Arguments);
        if (Args.Help || Args.Version) {
            const QByteArray Text = Args.Help
                ? (L10n::Translate("varnello-send", UsageText) + L10n::Translate("varnello-send", HelpText)).toUtf8()
                : QByteArray("varnello-send " VARNELLO_VERSION "\n");
            if (OutputError == 0)
                OutputError = StandardStreams::WriteText(stdout, Text);
            if (OutputError != 0) {
                ReportOutputError(OutputError);
                return ExitSomeFailed;
            }
            return ExitAllSent;
        }
        CheckCombination(Args);
        const TTarget Target = ResolveTarget(Args, EnvironmentPassword());
        if (OutputError != 0) {
            ReportOutputError(OutputError);
            return ExitSomeFailed;
        }
        TSender Sender(Target);

        bool AllSent = true;
        for (const QByteArray &Url : Args.Urls) {
            if (Sender.OutputError() != 0)
                break;
            if (Url == "-")
                AllSent = SendStandardInput(Sender) && AllSent;
            else
                AllSent = Sender.Send(Url) && AllSent;
        }
        if (Sender.OutputError() != 0) {
            ReportOutputError(Sender.OutputError());
            return ExitSomeFailed;
        }
        return AllSent ? ExitAllSent : ExitSomeFailed;
    } catch (const EUsageError &Error) {
        StandardStreams::WriteText(
            stderr, ErrorLine(Error.Message()) + L10n::Translate("varnello-send", UsageText).toUtf8());
        return ExitUsage;
    } catch (const Exception &Error) {
        StandardStreams::WriteText(stderr, ErrorLine(Error.Message()));
        return ExitSomeFailed;
    } catch (const std::exception &Error) {
        StandardStreams::WriteText(stderr, ErrorLine(QString::fromLocal8Bit(Error.what())));
        return ExitSomeFailed;
    }
}

} // namespace SendCommand
