// Any bytes as what a browser writes to its native messaging host: the stream
// is cut into messages without reading outside it, a request is taken only
// when it is one JSON object of UTF-8 text with a "url" string, a link passes
// only with a scheme that may leave the browser, a language is taken only as a
// short ASCII tag that the request holds as its "lang" and only ever chooses
// one of the host's languages, and every answer is a whole message of valid
// UTF-8 JSON that reads back as the text put in.
#include "NativeMessage.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>
#include <QStringList>
#include <QUrl>

#include <cstdint>
#include <cstdlib>

namespace {

void Check(bool Condition)
{
    if (!Condition)
        std::abort();
}

void CheckAnswer(const QByteArray &Answer, const QString &Key, const QString &Text, bool MaybeReceived = false)
{
    const NativeMessage::TFrame Frame = NativeMessage::ReadFrame(Answer);
    Check(Frame.State == NativeMessage::TFrame::Complete && Frame.Consumed == Answer.size());
    Check(Frame.Payload.isValidUtf8());
    const QJsonDocument Document = QJsonDocument::fromJson(Frame.Payload.toByteArray());
    Check(Document.isObject() && Document.object().size() == (MaybeReceived ? 2 : 1));
    Check(Document.object().value("maybeReceived").toBool() == MaybeReceived);
    const QString Read = Document.object().value(Key).toString();
    if (Text.size() <= NativeMessage::MaxAnswerText && Text.isValidUtf16())
        Check(Read == Text);
    else
        Check(Read.size() <= NativeMessage::MaxAnswerText + 1);
}

bool HasAllowedScheme(const QString &Url)
{
    const QString Lower = Url.toLower();
    return Lower.startsWith(QLatin1String("http://")) || Lower.startsWith(QLatin1String("https://"))
        || Lower.startsWith(QLatin1String("ftp://")) || Lower.startsWith(QLatin1String("magnet:?"));
}

void CheckLanguage(QByteArrayView Payload)
{
    const QString Tag = NativeMessage::RequestLanguage(Payload);
    const QStringList Available{"de", "pt_BR", "zh_CN"};
    const QString Spoken = NativeMessage::AnswerLanguage(Tag, Available);
    Check(Spoken.isEmpty() || Spoken == QLatin1String("en") || Available.contains(Spoken));
    if (Tag.isEmpty()) {
        Check(Spoken.isEmpty());
        return;
    }
    Check(Payload.isValidUtf8() && Tag.size() <= 35);
    for (const QChar Character : Tag)
        Check(Character.unicode() < 0x80 && (Character.isLetterOrNumber() || Character == u'-' || Character == u'_'));
    Check(QJsonDocument::fromJson(Payload.toByteArray()).object().value("lang").toString() == Tag);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *Data, std::size_t Size)
{
    const QByteArray Stream = QByteArray::fromRawData(reinterpret_cast<const char *>(Data), qsizetype(Size));
    QByteArrayView Rest(Stream);
    for (;;) {
        const NativeMessage::TFrame Frame = NativeMessage::ReadFrame(Rest);
        if (Frame.State == NativeMessage::TFrame::TooLong) {
            Check(Frame.Length > NativeMessage::MaxRequestSize);
            CheckAnswer(NativeMessage::EncodeError(NativeMessage::TooLongText(Frame.Length)), "error",
                NativeMessage::TooLongText(Frame.Length));
            return 0;
        }
        if (Frame.State == NativeMessage::TFrame::Incomplete) {
            if (!Rest.isEmpty())
                CheckAnswer(NativeMessage::EncodeError(NativeMessage::CutShortText(Rest)), "error",
                    NativeMessage::CutShortText(Rest));
            return 0;
        }
        Check(Frame.Consumed == NativeMessage::HeaderSize + qsizetype(Frame.Length));
        Check(Frame.Consumed <= Rest.size());
        Check(Frame.Payload.data() == Rest.data() + NativeMessage::HeaderSize);

        CheckLanguage(Frame.Payload);
        const NativeMessage::TRequest Request = NativeMessage::ParseRequest(Frame.Payload);
        if (Request.Error.isEmpty()) {
            Check(Frame.Payload.isValidUtf8());
            const QJsonDocument Document = QJsonDocument::fromJson(Frame.Payload.toByteArray());
            Check(Document.isObject() && Document.object().value("url").toString() == Request.Url);
            const QString Refusal = NativeMessage::LinkRefusal(Request.Url);
            if (Refusal.isEmpty()) {
                Check(HasAllowedScheme(Request.Url));
                // Plain hosts are taken without a URL parser: never one the
                // parser would find no host in.
                Check(Request.Url.startsWith(QLatin1String("magnet:"), Qt::CaseInsensitive)
                    || !QUrl(Request.Url, QUrl::TolerantMode).host().isEmpty());
                CheckAnswer(NativeMessage::EncodeReply(Request.Url), "reply", Request.Url);
            } else {
                CheckAnswer(NativeMessage::EncodeError(Refusal), "error", Refusal);
            }
            CheckAnswer(NativeMessage::EncodeMaybeReceived(Request.Url), "error", Request.Url, true);
        } else {
            Check(Request.Url.isEmpty());
            CheckAnswer(NativeMessage::EncodeError(Request.Error), "error", Request.Error);
        }
        Rest = Rest.sliced(Frame.Consumed);
    }
}
