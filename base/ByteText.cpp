#include "ByteText.h"

#include <QStringDecoder>

namespace ByteText {
namespace {

constexpr char16_t FirstStandIn = 0xDC80;
constexpr char16_t LastStandIn = 0xDCFF;

// A low surrogate after a high one is half of a character, not a byte.
bool IsStandInAt(QStringView Text, qsizetype At)
{
    const char16_t Code = Text[At].unicode();
    return Code >= FirstStandIn && Code <= LastStandIn && (At == 0 || !Text[At - 1].isHighSurrogate());
}

bool IsContinuation(unsigned char Byte)
{
    return (Byte & 0xC0) == 0x80;
}

// The size of the valid UTF-8 character at At, or 0 when the byte there starts
// none: no overlong forms, no surrogates, nothing past U+10FFFF.
qsizetype CharacterSize(QByteArrayView Bytes, qsizetype At)
{
    const auto Byte = [&](qsizetype Offset) { return static_cast<unsigned char>(Bytes[At + Offset]); };
    const unsigned char First = Byte(0);
    const qsizetype Left = Bytes.size() - At;
    if (First < 0x80)
        return 1;
    if (First >= 0xC2 && First <= 0xDF)
        return Left >= 2 && IsContinuation(Byte(1)) ? 2 : 0;
    if (First >= 0xE0 && First <= 0xEF) {
        if (Left < 3 || !IsContinuation(Byte(1)) || !IsContinuation(Byte(2)))
            return 0;
        if ((First == 0xE0 && Byte(1) < 0xA0) || (First == 0xED && Byte(1) >= 0xA0))
            return 0;
        return 3;
    }
    if (First >= 0xF0 && First <= 0xF4) {
        if (Left < 4 || !IsContinuation(Byte(1)) || !IsContinuation(Byte(2)) || !IsContinuation(Byte(3)))
            return 0;
        if ((First == 0xF0 && Byte(1) < 0x90) || (First == 0xF4 && Byte(1) >= 0x90))
            return 0;
        return 4;
    }
    return 0;
}

} // namespace

QString FromBytes(QByteArrayView Bytes)
{
    // A leading byte-order mark is part of what was given, not a marker to drop.
    QStringDecoder Decoder(
        QStringDecoder::Utf8, QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom);
    QString Text = Decoder.decode(Bytes);
    if (!Decoder.hasError())
        return Text;
    Text.clear();
    Text.reserve(Bytes.size());
    qsizetype Run = 0; // where the valid bytes not yet decoded begin
    qsizetype At = 0;
    while (At < Bytes.size()) {
        const qsizetype Size = CharacterSize(Bytes, At);
        if (Size > 0) {
            At += Size;
            continue;
        }
        Text += QString::fromUtf8(Bytes.sliced(Run, At - Run));
        Text += QChar(char16_t(0xDC00 + static_cast<unsigned char>(Bytes[At])));
        Run = ++At;
    }
    Text += QString::fromUtf8(Bytes.sliced(Run));
    return Text;
}

QByteArray ToBytes(QStringView Text)
{
    if (!HoldsStandIns(Text))
        return Text.toUtf8();
    QByteArray Bytes;
    Bytes.reserve(Text.size());
    qsizetype Run = 0;
    for (qsizetype At = 0; At < Text.size(); ++At) {
        if (!IsStandInAt(Text, At))
            continue;
        Bytes += Text.sliced(Run, At - Run).toUtf8();
        Bytes += char(Text[At].unicode() - 0xDC00);
        Run = At + 1;
    }
    Bytes += Text.sliced(Run).toUtf8();
    return Bytes;
}

bool HoldsStandIns(QStringView Text)
{
    for (qsizetype At = 0; At < Text.size(); ++At) {
        if (IsStandInAt(Text, At))
            return true;
    }
    return false;
}

} // namespace ByteText
