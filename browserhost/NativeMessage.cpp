#include "NativeMessage.h"

#include "Language.h"
#include "TextSafety.h"

#include <QCoreApplication>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <QJsonValue>
#include <QRegularExpression>
#include <QStringView>
#include <QUrl>

#include <cstring>

namespace NativeMessage {
namespace {

// Long enough for any scheme in use; a longer "scheme" is taken for text that
// merely holds a colon, and is not echoed back.
constexpr qsizetype MaxSchemeSize = 32;

QString NotAUrlText()
{
    return QCoreApplication::translate(
        "varnello-browser-host", "Only http, https, ftp and magnet links can be sent, and this is not a URL");
}

bool IsSchemeStart(QChar Character)
{
    return (Character >= u'a' && Character <= u'z') || (Character >= u'A' && Character <= u'Z');
}

bool IsSchemeCharacter(QChar Character)
{
    return IsSchemeStart(Character) || (Character >= u'0' && Character <= u'9') || Character == u'+'
        || Character == u'-' || Character == u'.';
}

// A browser hands over links as it serialises them: no blanks, no controls.
// One that holds them was typed or built by something else, and what the
// service would make of it cannot be told.
bool HoldsBlankOrControl(const QString &Text)
{
    for (const char32_t Code : Text.toUcs4()) {
        if (Code <= 0x20 || TextSafety::IsHiddenControl(Code) || TextSafety::IsLineBreak(Code) || QChar::isSpace(Code))
            return true;
    }
    return false;
}

QByteArray Encode(const QString &Key, QString Text, bool MaybeReceived = false)
{
    if (Text.size() > MaxAnswerText) {
        qsizetype Keep = MaxAnswerText;
        // Never half a surrogate pair: the answer must stay valid UTF-8.
        if (Text.at(Keep - 1).isHighSurrogate())
            --Keep;
        Text = Text.left(Keep) + QChar(0x2026);
    }
    QJsonObject Object{{Key, Text}};
    if (MaybeReceived)
        Object.insert(QStringLiteral("maybeReceived"), true);
    const QByteArray Json = QJsonDocument(Object).toJson(QJsonDocument::Compact);
    const auto Length = static_cast<std::uint32_t>(Json.size());
    QByteArray Bytes(HeaderSize, Qt::Uninitialized);
    std::memcpy(Bytes.data(), &Length, HeaderSize);
    return Bytes + Json;
}

// A language tag as browsers give theirs: a language of two or three letters,
// then subtags of up to eight letters or digits, joined by "-" (or "_", as
// locale names have it). Anything else, however close, is not taken.
bool IsLanguageTag(const QString &Tag)
{
    constexpr qsizetype MaxTagSize = 35;
    if (Tag.isEmpty() || Tag.size() > MaxTagSize)
        return false;
    const QStringList Parts = Tag.split(QRegularExpression(QStringLiteral("[-_]")));
    static const QRegularExpression First(QStringLiteral("\\A[A-Za-z]{2,3}\\z"));
    static const QRegularExpression Other(QStringLiteral("\\A[A-Za-z0-9]{1,8}\\z"));
    if (!First.match(Parts.first()).hasMatch())
        return false;
    for (qsizetype Index = 1; Index < Parts.size(); ++Index) {
        if (!Other.match(Parts.at(Index)).hasMatch())
            return false;
    }
    return true;
}

} // namespace

TFrame ReadFrame(QByteArrayView Buffer)
{
    TFrame Frame;
    if (Buffer.size() < HeaderSize)
        return Frame;
    static_assert(sizeof Frame.Length == HeaderSize);
    std::memcpy(&Frame.Length, Buffer.data(), HeaderSize);
    if (Frame.Length > MaxRequestSize) {
        Frame.State = TFrame::TooLong;
        return Frame;
    }
    if (Buffer.size() - HeaderSize < qsizetype(Frame.Length))
        return Frame;
    Frame.State = TFrame::Complete;
    Frame.Payload = Buffer.sliced(HeaderSize, Frame.Length);
    Frame.Consumed = HeaderSize + Frame.Length;
    return Frame;
}

TRequest ParseRequest(QByteArrayView Payload)
{
    auto Refused = [](const QString &Why) { return TRequest{QString(), Why}; };
    // Checked first: Qt's parser would take some broken bytes as replacement
    // characters, and the link sent would not be the one the browser had.
    if (!Payload.isValidUtf8())
        return Refused(
            QCoreApplication::translate("varnello-browser-host", "The request is not UTF-8 text; nothing was sent"));

    QJsonParseError Error;
    const QJsonDocument Document = QJsonDocument::fromJson(Payload.toByteArray(), &Error);
    if (Error.error == QJsonParseError::GarbageAtEnd) {
        // One object and then more: two requests run together, perhaps, of
        // which neither can be told to be the one meant.
        const QJsonDocument First = QJsonDocument::fromJson(Payload.first(Error.offset).toByteArray());
        if (First.isObject())
            return Refused(QCoreApplication::translate(
                "varnello-browser-host", "The request holds more than its JSON object; nothing was sent"));
    }
    if (Error.error != QJsonParseError::NoError || !Document.isObject())
        return Refused(
            QCoreApplication::translate("varnello-browser-host", "The request is not a JSON object; nothing was sent"));

    const QJsonValue Url = Document.object().value(QLatin1String("url"));
    if (!Url.isString())
        //: "url" is the name the request gives the link, typed as it is.
        return Refused(QCoreApplication::translate(
            "varnello-browser-host", "The request holds no \"url\" text; nothing was sent"));
    return TRequest{Url.toString(), QString()};
}

QString LinkRefusal(const QString &Url)
{
    if (Url.isEmpty() || !Url.isValidUtf16() || HoldsBlankOrControl(Url))
        return NotAUrlText();

    const qsizetype Colon = Url.indexOf(u':');
    if (Colon <= 0 || Colon > MaxSchemeSize || !IsSchemeStart(Url.front()))
        return NotAUrlText();
    for (qsizetype At = 1; At < Colon; ++At) {
        if (!IsSchemeCharacter(Url.at(At)))
            return NotAUrlText();
    }
    const QString Scheme = Url.left(Colon).toLower();
    const QStringView Rest = QStringView(Url).sliced(Colon + 1);

    if (Scheme == u"magnet") {
        // Everything a magnet link says is in its query.
        if (Rest.size() < 2 || Rest.front() != u'?')
            return NotAUrlText();
        return QString();
    }
    if (Scheme != u"http" && Scheme != u"https" && Scheme != u"ftp")
        //: %1 is the link's scheme as given, such as file or javascript; "%1:"
        //: is how it starts.
        return QCoreApplication::translate(
            "varnello-browser-host", "Only http, https, ftp and magnet links can be sent, not %1: links")
            .arg(Scheme);
    // Tolerant, as browsers are: a "|" or "^" that they leave in a path is no
    // reason to refuse the link.
    if (!Rest.startsWith(u"//") || QUrl(Url, QUrl::TolerantMode).host().isEmpty())
        return NotAUrlText();
    return QString();
}

QString RequestLanguage(QByteArrayView Payload)
{
    if (!Payload.isValidUtf8())
        return QString();
    const QJsonValue Tag = QJsonDocument::fromJson(Payload.toByteArray()).object().value(QLatin1String("lang"));
    return Tag.isString() && IsLanguageTag(Tag.toString()) ? Tag.toString() : QString();
}

QString AnswerLanguage(const QString &Tag, const QStringList &Available)
{
    if (!IsLanguageTag(Tag))
        return QString();
    return L10n::MatchLanguage(Tag, Available);
}

QByteArray EncodeReply(const QString &Text)
{
    return Encode(QStringLiteral("reply"), Text);
}

QByteArray EncodeError(const QString &Text)
{
    return Encode(QStringLiteral("error"), Text);
}

QByteArray EncodeMaybeReceived(const QString &Text)
{
    return Encode(QStringLiteral("error"), Text, true);
}

QString TooLongText(std::uint32_t Length)
{
    //: A request is a message the browser extension sent; %1 is its length in
    //: bytes, %2 the most a request may have.
    return QCoreApplication::translate("varnello-browser-host",
        "The request of %1 bytes is longer than the %2 bytes a request may hold; nothing was sent")
        .arg(Length)
        .arg(MaxRequestSize);
}

QString CutShortText(QByteArrayView Unfinished)
{
    const TFrame Frame = ReadFrame(Unfinished);
    if (Unfinished.size() < HeaderSize)
        //: Each request begins with its length in %2 bytes, of which only %1
        //: came before the input ended.
        return QCoreApplication::translate(
            "varnello-browser-host", "The request ended inside its length, after %1 of %2 bytes; nothing was sent")
            .arg(Unfinished.size())
            .arg(HeaderSize);
    //: %1 bytes of the request came before the input ended, of the %2 its
    //: length announced.
    return QCoreApplication::translate(
        "varnello-browser-host", "The request ended after %1 of its %2 bytes; nothing was sent")
        .arg(Unfinished.size() - HeaderSize)
        .arg(Frame.Length);
}

} // namespace NativeMessage
