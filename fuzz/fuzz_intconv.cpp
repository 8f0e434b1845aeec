// The integer conversion against a reference model written apart from it.
#include "IntConv.h"

#include <QString>

#include <cstdint>
#include <cstdlib>

namespace {

bool IsAsciiDigit(QChar C)
{
    return C.unicode() >= u'0' && C.unicode() <= u'9';
}
bool IsAsciiHexDigit(QChar C)
{
    const char16_t U = C.unicode();
    return IsAsciiDigit(C) || (U >= u'a' && U <= u'f') || (U >= u'A' && U <= u'F');
}

// Each form of the rules, one at a time, on the text after the blanks.
bool Model(const QString &Text, int &Value)
{
    // Only spaces and tabs are skipped before the sign or prefix; nothing after the digits is, so
    // "12 " fails.
    qsizetype Start = 0;
    while (Start < Text.size() && (Text[Start] == u' ' || Text[Start] == u'\t'))
        ++Start;
    const QString Rest = Text.mid(Start);

    QString HexDigits;
    bool Hex = true;
    // No sign goes with a hex prefix: "-0x1" falls to the decimal branch and fails on its "x".
    if (Rest.startsWith(QLatin1String("0x")) || Rest.startsWith(QLatin1String("0X")))
        HexDigits = Rest.mid(2);
    else if (Rest.startsWith(u'$') || Rest.startsWith(u'x') || Rest.startsWith(u'X'))
        HexDigits = Rest.mid(1);
    else
        Hex = false;

    if (Hex) {
        if (HexDigits.isEmpty())
            return false;
        for (QChar C : HexDigits) {
            if (!IsAsciiHexDigit(C))
                return false;
        }
        // Leading zeros are dropped but one digit is kept, so "00000000ff" counts two digits and
        // "000" one; more than eight cannot fit 32 bits.
        qsizetype FirstSignificant = 0;
        while (FirstSignificant < HexDigits.size() - 1 && HexDigits[FirstSignificant] == u'0')
            ++FirstSignificant;
        if (HexDigits.size() - FirstSignificant > 8)
            return false;
        // Eight digits wrap into a negative int: "$FFFFFFFF" gives -1, "0x80000000" gives
        // -2147483648.
        Value = static_cast<std::int32_t>(
            static_cast<std::uint32_t>(HexDigits.mid(FirstSignificant).toULongLong(nullptr, 16)));
        return true;
    }

    QString Digits = Rest;
    bool Negative = false;
    if (Digits.startsWith(u'+') || Digits.startsWith(u'-')) {
        Negative = Digits.startsWith(u'-');
        Digits = Digits.mid(1);
    }
    if (Digits.isEmpty())
        return false;
    for (QChar C : Digits) {
        if (!IsAsciiDigit(C))
            return false;
    }
    // Ten digits can still overflow, so the range is checked on a 64-bit value: "-2147483648"
    // passes, "2147483648" fails.
    while (Digits.size() > 1 && Digits.startsWith(u'0'))
        Digits = Digits.mid(1);
    if (Digits.size() > 10)
        return false;
    const long long Magnitude = Digits.toLongLong();
    const long long Signed = Negative ? -Magnitude : Magnitude;
    if (Signed < -2147483648LL || Signed > 2147483647LL)
        return false;
    Value = static_cast<int>(Signed);
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *Data, std::size_t Size)
{
    const QString Text = QString::fromUtf8(reinterpret_cast<const char *>(Data), static_cast<qsizetype>(Size));
    int Got = 0;
    int Expected = 0;
    const bool Converted = TryStrToInt(Text, Got);
    const bool ModelConverted = Model(Text, Expected);
    // Both must agree on whether the text converts and, when it does, on the value; any
    // disagreement aborts so the fuzzer keeps the input.
    if (Converted != ModelConverted || (Converted && Got != Expected))
        std::abort();
    return 0;
}
