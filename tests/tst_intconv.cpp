/*
 * Tests TryStrToInt and StrToInt against one table where each row gives a text, whether it
 * converts and the expected value. The rows cover decimal with leading blanks, a sign and leading
 * zeros, and hex with a $, x, X, 0x or 0X prefix read as a 32-bit pattern. They also cover
 * rejected forms such as trailing text, overflow and non-ASCII digits. conversion checks that both
 * functions agree on every row, and the last test checks the failure message.
 */
#include "Errors.h"
#include "IntConv.h"

#include <QTest>

class TestIntConv : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void conversion_data();
    void conversion();
    void failureMessageQuotesTheText();
};

void TestIntConv::conversion_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("converts");
    QTest::addColumn<int>("value");

    QTest::newRow("plain") << "55443" << true << 55443;
    QTest::newRow("leading blanks") << "  \t 55443" << true << 55443;
    QTest::newRow("plus") << "+1" << true << 1;
    QTest::newRow("minus zero") << "-0" << true << 0;
    QTest::newRow("leading zeros") << "000123" << true << 123;
    QTest::newRow("largest") << "2147483647" << true << 2147483647;
    // Writing -2147483647 - 1 keeps the smallest int in int arithmetic, because the literal
    // 2147483648 does not fit in int.
    QTest::newRow("smallest") << "-2147483648" << true << int(-2147483647 - 1);
    QTest::newRow("dollar hex") << "$FFFF" << true << 65535;
    QTest::newRow("x hex") << "x1" << true << 1;
    QTest::newRow("X hex") << "Xff" << true << 255;
    QTest::newRow("0x hex") << "0x1F" << true << 31;
    QTest::newRow("0X hex") << "0Xa" << true << 10;
    // Hex fills all 32 bits, so $FFFFFFFF gives -1 and $80000000 gives the smallest int; only a
    // ninth significant digit fails, as in "hex over 32 bits".
    QTest::newRow("hex taken as signed") << "$FFFFFFFF" << true << -1;
    QTest::newRow("hex sign bit") << "$80000000" << true << int(-2147483647 - 1);
    QTest::newRow("hex with leading zeros") << "$000000001" << true << 1;
    QTest::newRow("zero") << "0" << true << 0;

    QTest::newRow("empty") << "" << false << 0;
    QTest::newRow("blanks only") << "   " << false << 0;
    QTest::newRow("letters") << "abc" << false << 0;
    // Blanks are skipped only before the number, never after it.
    QTest::newRow("trailing blank") << "1 " << false << 0;
    QTest::newRow("trailing letter") << "12a" << false << 0;
    QTest::newRow("too large") << "2147483648" << false << 0;
    QTest::newRow("too small") << "-2147483649" << false << 0;
    QTest::newRow("huge") << "99999999999999999999999" << false << 0;
    QTest::newRow("sign alone") << "-" << false << 0;
    QTest::newRow("double sign") << "+-1" << false << 0;
    QTest::newRow("0x without digits") << "0x" << false << 0;
    QTest::newRow("dollar without digits") << "$" << false << 0;
    QTest::newRow("hex over 32 bits") << "$100000000" << false << 0;
    QTest::newRow("signed hex") << "-$1" << false << 0;
    QTest::newRow("bad hex digit") << "$1G" << false << 0;
    // Only ASCII 0 to 9 count as digits.
    QTest::newRow("Arabic-Indic digit") << QStringLiteral("\u0663") << false << 0;
    QTest::newRow("fullwidth digit") << QStringLiteral("\uFF11") << false << 0;
    QTest::newRow("blank inside") << "1 2" << false << 0;
}

void TestIntConv::conversion()
{
    QFETCH(QString, text);
    QFETCH(bool, converts);
    QFETCH(int, value);

    // 12345 marks the output, so a failed conversion must leave Result holding exactly this value.
    int Result = 12345;
    QCOMPARE(TryStrToInt(text, Result), converts);
    if (converts) {
        QCOMPARE(Result, value);
        QCOMPARE(StrToInt(text), value);
    } else {
        QCOMPARE(Result, 12345); // untouched
        QVERIFY_THROWS_EXCEPTION(EConvertError, StrToInt(text));
    }
}

void TestIntConv::failureMessageQuotesTheText()
{
    try {
        StrToInt(QStringLiteral(" 1x"));
        QFAIL("converted");
    } catch (const EConvertError &Error) {
        // The message quotes the text as given, leading blank included.
        QCOMPARE(Error.Message(), QStringLiteral("' 1x' is not a valid integer value"));
    }
}

QTEST_GUILESS_MAIN(TestIntConv)
#include "tst_intconv.moc"
