#include "TextSafety.h"

#include <QStringDecoder>

namespace TextSafety {

bool IsLineBreak(char32_t Code)
{
    switch (Code) {
    case U'\n':
    case U'\v':
    case U'\f':
    case U'\r':
    case 0x0085:
    case 0x2028:
    case 0x2029:
        return true;
    default:
        return false;
    }
}

bool IsHiddenControl(char32_t Code)
{
    return Code < 0x20 || (Code >= 0x7F && Code <= 0x9F) || Code == 0x2028 || Code == 0x2029
        || (Code >= 0x202A && Code <= 0x202E) || (Code >= 0x2066 && Code <= 0x2069);
}

QString OneVisibleLine(const QString &Text)
{
    QString Shown = Text;
    for (QChar &Char : Shown) {
        const char16_t Code = Char.unicode();
        if (Code < 0x20)
            Char = QChar(char16_t(0x2400 + Code));
        else if (Code == 0x7f)
            Char = QChar(char16_t(0x2421));
        else if (IsHiddenControl(Code))
            Char = QChar(QChar::ReplacementCharacter);
    }
    return Shown;
}

namespace {

// The character whose UTF-8 starts at Bytes[At], and how many bytes it takes;
// Size is 0 where no valid sequence starts: a stray or missing continuation
// byte, an overlong form, a surrogate, or a code beyond U+10FFFF. Qt's decoder
// is the judge, so that what shows as it is here is exactly what the sender
// takes for text and sends.
struct TCharacter
{
    char32_t Code = 0;
    qsizetype Size = 0;
};

TCharacter CharacterAt(QByteArrayView Bytes, qsizetype At)
{
    const auto First = static_cast<unsigned char>(Bytes[At]);
    if (First < 0x80)
        return {First, 1};
    // The first byte tells the length; that many bytes decode without an error
    // only when they are that one character.
    const qsizetype Size = First >= 0xF0 ? 4 : First >= 0xE0 ? 3 : First >= 0xC0 ? 2 : 0;
    if (Size == 0 || Bytes.size() - At < Size)
        return {};
    // A byte-order mark is a character here like any other, not a marker to drop.
    QStringDecoder Decoder(
        QStringDecoder::Utf8, QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom);
    const QString Text = Decoder.decode(Bytes.sliced(At, Size));
    if (Decoder.hasError() || Text.isEmpty())
        return {};
    const char32_t Code = Text.size() == 2 ? QChar::surrogateToUcs4(Text[0], Text[1]) : char32_t(Text[0].unicode());
    return {Code, Size};
}

} // namespace

QByteArray EscapeBytes(QByteArrayView Bytes)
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
            } else if (const TCharacter Decoded = CharacterAt(Bytes, At); Decoded.Size == 0) {
                // A stray byte reaches an 8-bit terminal as a C1 control: 0x9B
                // alone starts an escape sequence there.
                AppendHex(Result, Byte);
            } else {
                const bool Hidden = IsHiddenControl(Decoded.Code);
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

} // namespace TextSafety
