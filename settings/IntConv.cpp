/*
 * Parses text as a signed 32-bit integer: TryStrToInt reports failure, and StrToInt raises
 * EConvertError instead. Leading blanks and tabs are skipped. A hexadecimal prefix selects the hex
 * loop; otherwise an optional sign selects the decimal loop. Each loop fails at the first
 * non-digit and checks the range after every digit, so Value is set only on success.
 */
#include "IntConv.h"

#include "Errors.h"

#include <QCoreApplication>

#include <cstdint>

namespace {

// Returns -1 for anything but 0-9, a-f or A-F, which makes the hex loop fail.
int HexDigit(QChar Character)
{
    const char16_t Code = Character.unicode();
    if (Code >= u'0' && Code <= u'9')
        return Code - u'0';
    if (Code >= u'a' && Code <= u'f')
        return Code - u'a' + 10;
    if (Code >= u'A' && Code <= u'F')
        return Code - u'A' + 10;
    return -1;
}

} // namespace

bool TryStrToInt(const QString &Text, int &Value)
{
    qsizetype Pos = 0;
    const qsizetype End = Text.size();
    while (Pos < End && (Text[Pos] == u' ' || Text[Pos] == u'\t'))
        ++Pos;
    // Empty text, or text of blanks only, does not convert.
    if (Pos == End)
        return false;

    bool Hex = false;
    if (Text[Pos] == u'$' || Text[Pos] == u'x' || Text[Pos] == u'X') {
        Hex = true;
        ++Pos;
    } else if (Text[Pos] == u'0' && Pos + 1 < End && (Text[Pos + 1] == u'x' || Text[Pos + 1] == u'X')) {
        Hex = true;
        Pos += 2;
    }

    if (Hex) {
        // A prefix with no digits after it, such as "0x", fails.
        if (Pos == End)
            return false;
        std::uint64_t Magnitude = 0;
        for (; Pos < End; ++Pos) {
            const int Digit = HexDigit(Text[Pos]);
            if (Digit < 0)
                return false;
            Magnitude = Magnitude * 16 + static_cast<std::uint64_t>(Digit);
            // Checking after each digit keeps the magnitude far below 64 bits. Leading zeros cost
            // nothing, so "$000000001" is 1.
            if (Magnitude > 0xFFFFFFFFu)
                return false;
        }
        // All 32 bits are taken as two's complement: "$FFFFFFFF" is 4294967295 here, which becomes
        // -1.
        Value = static_cast<std::int32_t>(static_cast<std::uint32_t>(Magnitude));
        return true;
    }

    bool Negative = false;
    if (Text[Pos] == u'+' || Text[Pos] == u'-') {
        Negative = Text[Pos] == u'-';
        ++Pos;
    }
    if (Pos == End)
        return false;
    std::int64_t Magnitude = 0;
    // A minus sign allows one more, so "-2147483648" converts while "2147483648" fails.
    const std::int64_t Limit = Negative ? 2147483648LL : 2147483647LL;
    for (; Pos < End; ++Pos) {
        const char16_t Code = Text[Pos].unicode();
        if (Code < u'0' || Code > u'9')
            return false;
        Magnitude = Magnitude * 10 + (Code - u'0');
        if (Magnitude > Limit)
            return false;
    }
    Value = static_cast<int>(Negative ? -Magnitude : Magnitude);
    return true;
}

int StrToInt(const QString &Text)
{
    int Value = 0;
    if (!TryStrToInt(Text, Value))
        //: %1 is the text that was to be a number, such as the port field's.
        throw EConvertError(QCoreApplication::translate("IntConv", "'%1' is not a valid integer value").arg(Text));
    return Value;
}
