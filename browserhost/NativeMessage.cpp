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

#include <algorithm>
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
    const qsizetype Size = Text.size();
    for (qsizetype At = 0; At < Size; ++At) {
        char32_t Code = Text[At].unicode();
        if (QChar::isHighSurrogate(Code) && At + 1 < Size && Text[At + 1].isLowSurrogate())
            Code = QChar::surrogateToUcs4(char16_t(Code), Text[++At].unicode());
        // Printable ASCII, most of any link, needs no table.
        if (Code > 0x20 && Code < 0x7f)
            continue;
        if (Code <= 0x20 || TextSafety::IsHiddenControl(Code) || TextSafety::IsLineBreak(Code) || QChar::isSpace(Code))
            return true;
    }
    return false;
}

// Text as a JSON string, quotes included, written straight into Out: a
// JSON document built for one string costs more than the rest of an answer.
// Quotes, backslashes and controls below U+0020 are escaped, as is half a
// surrogate pair, which has no UTF-8 form; everything else is UTF-8 as it is.
char *AppendJsonString(char *Out, QStringView Text)
{
    static const char Hex[] = "0123456789abcdef";
    auto Escaped = [&Out](char16_t Unit) {
        *Out++ = '\\';
        *Out++ = 'u';
        *Out++ = Hex[(Unit >> 12) & 0xf];
        *Out++ = Hex[(Unit >> 8) & 0xf];
        *Out++ = Hex[(Unit >> 4) & 0xf];
        *Out++ = Hex[Unit & 0xf];
    };
    auto Pair = [&Out](char First, char Second) {
        *Out++ = First;
        *Out++ = Second;
    };
    *Out++ = '"';
    const qsizetype Size = Text.size();
    for (qsizetype At = 0; At < Size; ++At) {
        const char16_t Unit = Text[At].unicode();
        if (Unit >= 0x20 && Unit < 0x80) {
            if (Unit == u'"' || Unit == u'\\')
                *Out++ = '\\';
            *Out++ = char(Unit);
        } else if (Unit < 0x20) {
            switch (Unit) {
            case u'\b':
                Pair('\\', 'b');
                break;
            case u'\f':
                Pair('\\', 'f');
                break;
            case u'\n':
                Pair('\\', 'n');
                break;
            case u'\r':
                Pair('\\', 'r');
                break;
            case u'\t':
                Pair('\\', 't');
                break;
            default:
                Escaped(Unit);
            }
        } else if (Unit < 0x800) {
            Pair(char(0xc0 | (Unit >> 6)), char(0x80 | (Unit & 0x3f)));
        } else if (QChar::isHighSurrogate(Unit) && At + 1 < Size && Text[At + 1].isLowSurrogate()) {
            const char32_t Code = QChar::surrogateToUcs4(Unit, Text[++At].unicode());
            Pair(char(0xf0 | (Code >> 18)), char(0x80 | ((Code >> 12) & 0x3f)));
            Pair(char(0x80 | ((Code >> 6) & 0x3f)), char(0x80 | (Code & 0x3f)));
        } else if (QChar::isSurrogate(Unit)) {
            Escaped(Unit);
        } else {
            *Out++ = char(0xe0 | (Unit >> 12));
            Pair(char(0x80 | ((Unit >> 6) & 0x3f)), char(0x80 | (Unit & 0x3f)));
        }
    }
    *Out++ = '"';
    return Out;
}

// Whether what follows "//" starts with a host name in plain ASCII, labels of
// letters, digits and inner hyphens, and at most a port of five digits below
// 65536: most links, whose host a URL parser would take as it is. Anything
// else, a user, an IPv6 literal, a percent sign or a name beyond ASCII, is
// left to the parser, which costs more than the rest of a message.
bool IsPlainAuthority(QStringView Rest)
{
    qsizetype End = 0;
    while (End < Rest.size() && Rest[End] != u'/' && Rest[End] != u'?' && Rest[End] != u'#')
        ++End;
    const QStringView Authority = Rest.first(End);
    const qsizetype Colon = Authority.indexOf(u':');
    const QStringView Host = Colon < 0 ? Authority : Authority.first(Colon);
    if (Colon >= 0) {
        const QStringView Port = Authority.sliced(Colon + 1);
        if (Port.isEmpty() || Port.size() > 5)
            return false;
        int Value = 0;
        for (const QChar Digit : Port) {
            if (Digit < u'0' || Digit > u'9')
                return false;
            Value = Value * 10 + (Digit.unicode() - u'0');
        }
        if (Value > 65535)
            return false;
    }
    qsizetype Label = 0; // the size of the label so far
    for (qsizetype At = 0; At < Host.size(); ++At) {
        const char16_t Each = Host[At].unicode();
        if (Each == u'.') {
            if (Label == 0 || Host[At - 1] == u'-')
                return false;
            Label = 0;
        } else if ((Each >= u'a' && Each <= u'z') || (Each >= u'A' && Each <= u'Z') || (Each >= u'0' && Each <= u'9')) {
            ++Label;
        } else if (Each == u'-' && Label > 0) {
            ++Label;
        } else {
            return false;
        }
        if (Label > 63)
            return false;
    }
    // A label with two hyphens may be an encoded international name, which
    // the parser decodes to check.
    return Label > 0 && Host.back() != u'-' && Host.size() <= 253 && !Host.contains(u"--");
}

QByteArray Encode(QLatin1StringView Key, QStringView Text, bool MaybeReceived = false)
{
    bool Cut = false;
    if (Text.size() > MaxAnswerText) {
        qsizetype Keep = MaxAnswerText;
        // Never half a surrogate pair: the answer must stay valid UTF-8.
        if (Text.at(Keep - 1).isHighSurrogate())
            --Keep;
        Text = Text.first(Keep);
        Cut = true;
    }
    static constexpr char Ellipsis[] = "\xe2\x80\xa6"; // U+2026: the text went on
    // Room for the longest form of each unit, a \\u escape of six bytes.
    QByteArray Bytes(HeaderSize + Key.size() + 6 * Text.size() + 40, Qt::Uninitialized);
    char *Out = Bytes.data() + HeaderSize;
    *Out++ = '{';
    *Out++ = '"';
    Out = std::copy(Key.begin(), Key.end(), Out);
    *Out++ = '"';
    *Out++ = ':';
    Out = AppendJsonString(Out, Text);
    if (Cut) {
        --Out;
        Out = std::copy(Ellipsis, Ellipsis + 3, Out);
        *Out++ = '"';
    }
    if (MaybeReceived) {
        static constexpr char Flag[] = ",\"maybeReceived\":true";
        Out = std::copy(Flag, Flag + sizeof Flag - 1, Out);
    }
    *Out++ = '}';
    Bytes.truncate(Out - Bytes.data());
    const auto Length = static_cast<std::uint32_t>(Bytes.size() - HeaderSize);
    std::memcpy(Bytes.data(), &Length, HeaderSize);
    return Bytes;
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
    const QStringView Scheme = QStringView(Url).first(Colon);
    const QStringView Rest = QStringView(Url).sliced(Colon + 1);
    const auto Is = [Scheme](QLatin1StringView Name) { return Scheme.compare(Name, Qt::CaseInsensitive) == 0; };

    if (Is(QLatin1StringView("magnet"))) {
        // Everything a magnet link says is in its query.
        if (Rest.size() < 2 || Rest.front() != u'?')
            return NotAUrlText();
        return QString();
    }
    if (!Is(QLatin1StringView("http")) && !Is(QLatin1StringView("https")) && !Is(QLatin1StringView("ftp")))
        //: %1 is the link's scheme as given, such as file or javascript; "%1:"
        //: is how it starts.
        return QCoreApplication::translate(
            "varnello-browser-host", "Only http, https, ftp and magnet links can be sent, not %1: links")
            .arg(Scheme.toString().toLower());
    // Tolerant, as browsers are: a "|" or "^" that they leave in a path is no
    // reason to refuse the link.
    if (!Rest.startsWith(u"//"))
        return NotAUrlText();
    if (IsPlainAuthority(Rest.sliced(2)))
        return QString();
    if (QUrl(Url, QUrl::TolerantMode).host().isEmpty())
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
    return Encode(QLatin1StringView("reply"), Text);
}

QByteArray EncodeError(const QString &Text)
{
    return Encode(QLatin1StringView("error"), Text);
}

QByteArray EncodeMaybeReceived(const QString &Text)
{
    return Encode(QLatin1StringView("error"), Text, true);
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
