// The characters outside text must not bring along, judged one at a time:
// which count as line breaks and hidden controls, how a one-line label shows
// them, and how a line of terminal output escapes them.
#include "TextSafety.h"

#include <QStringDecoder>
#include <QTest>

namespace {

// The bytes EscapeBytes was given, read back from its output.
QByteArray Unescape(const QByteArray &Escaped)
{
    // Reverses EscapeBytes one escape at a time. A backslash that ends the text is kept as it is.
    // After a backslash, n, r and t give their control byte, and x with two hex digits gives that
    // byte. Any other character stands for itself, so a doubled backslash gives one. For example
    // "a\x1bb": 'a', then x at index 2, hex "1b" gives 0x1B, index moves to 4, then 'b'.
    QByteArray Bytes;
    for (qsizetype At = 0; At < Escaped.size(); ++At) {
        if (Escaped[At] != '\\' || At + 1 == Escaped.size()) {
            Bytes.append(Escaped[At]);
            continue;
        }
        // Moves past the backslash onto the character that says which escape this is.
        const char Kind = Escaped[++At];
        if (Kind == 'n')
            Bytes.append('\n');
        else if (Kind == 'r')
            Bytes.append('\r');
        else if (Kind == 't')
            Bytes.append('\t');
        else if (Kind == 'x' && At + 2 < Escaped.size()) {
            Bytes.append(char(Escaped.mid(At + 1, 2).toUInt(nullptr, 16)));
            // Skips the two hex digits. The loop's ++At then moves past the second one.
            At += 2;
        } else
            Bytes.append(Kind);
    }
    return Bytes;
}

// What every escaped line must be, whatever it was made from: valid UTF-8
// with no character that breaks the line or acts on the terminal, from which
// the original bytes can be read back.
QString EscapedLineFault(const QByteArray &Bytes, const QByteArray &Escaped)
{
    // Stateless, so a sequence cut off at the end of Escaped counts as an error within this one
    // call instead of being held back.
    QStringDecoder Decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString Text = Decoder.decode(Escaped);
    if (Decoder.hasError())
        return QStringLiteral("not UTF-8");
    // toUcs4 joins surrogate pairs, so a character beyond the BMP is checked as one code point.
    for (const char32_t Code : Text.toUcs4()) {
        if (TextSafety::IsHiddenControl(Code) || TextSafety::IsLineBreak(Code))
            return QStringLiteral("holds U+%1").arg(uint(Code), 4, 16, QLatin1Char('0'));
    }
    // Checked last: it only matters once the line is already valid and free of controls.
    if (Unescape(Escaped) != Bytes)
        return QStringLiteral("does not read back");
    // An empty string means no fault. Callers test it with isEmpty.
    return QString();
}

} // namespace

// Each case with a _data slot runs once per row of its table, and the row names show in failure
// reports.
class TestTextSafety : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void characterClasses_data();
    void characterClasses();
    void oneVisibleLine_data();
    void oneVisibleLine();
    void escapeBytes_data();
    void escapeBytes();
    void everyShortSequenceEscapesSafely();
};

void TestTextSafety::characterClasses_data()
{
    // Kept as uint, the type characterClasses fetches back. Each char32_t from the table is
    // converted to it.
    QTest::addColumn<uint>("Code");
    QTest::addColumn<bool>("LineBreak");
    QTest::addColumn<bool>("Hidden");

    // Neighbouring rows pin the edges of each range: 0x1F and space, tilde and DEL, 0x9F and 0xA0,
    // 0x202E and 0x202F, 0x2069 and 0x206A. Every line break here is also hidden; tab is hidden
    // without breaking the line.
    const struct
    {
        const char *Name;
        char32_t Code;
        bool LineBreak;
        bool Hidden;
    } Rows[] = {
        {"NUL", 0x00, false, true},
        {"tab", U'\t', false, true},
        {"LF", U'\n', true, true},
        {"VT", U'\v', true, true},
        {"FF", U'\f', true, true},
        {"CR", U'\r', true, true},
        {"ESC", 0x1B, false, true},
        {"unit separator, the last C0", 0x1F, false, true},
        {"space", U' ', false, false},
        {"tilde", U'~', false, false},
        {"DEL", 0x7F, false, true},
        {"first C1", 0x80, false, true},
        {"NEL", 0x85, true, true},
        {"8-bit CSI", 0x9B, false, true},
        {"last C1", 0x9F, false, true},
        {"no-break space", 0xA0, false, false},
        {"left-to-right mark, which reorders nothing", 0x200E, false, false},
        {"line separator", 0x2028, true, true},
        {"paragraph separator", 0x2029, true, true},
        {"left-to-right embedding", 0x202A, false, true},
        {"right-to-left override", 0x202E, false, true},
        {"narrow no-break space, after the overrides", 0x202F, false, false},
        {"left-to-right isolate", 0x2066, false, true},
        {"pop directional isolate", 0x2069, false, true},
        {"after the isolates", 0x206A, false, false},
        {"byte-order mark", 0xFEFF, false, false},
        {"replacement character", 0xFFFD, false, false},
        {"beyond the BMP", 0x1F600, false, false},
    };
    // The row name becomes the test-row name. Code, LineBreak and Hidden fill the three columns in
    // that order.
    for (const auto &Row : Rows)
        QTest::newRow(Row.Name) << uint(Row.Code) << Row.LineBreak << Row.Hidden;
}

void TestTextSafety::characterClasses()
{
    QFETCH(uint, Code);
    QFETCH(bool, LineBreak);
    QFETCH(bool, Hidden);

    // Both classes are checked on every row, so a change to one range shows in the rows of the
    // other.
    QCOMPARE(TextSafety::IsLineBreak(Code), LineBreak);
    QCOMPARE(TextSafety::IsHiddenControl(Code), Hidden);
}

void TestTextSafety::oneVisibleLine_data()
{
    QTest::addColumn<QString>("Text");
    QTest::addColumn<QString>("Shown");

    // Non-ASCII letters and signs pass through unchanged.
    QTest::newRow("plain text as it is") << QStringLiteral("OK 123 \u00e9\u20ac")
                                         << QStringLiteral("OK 123 \u00e9\u20ac");
    // Every byte a terminal would act on stays visible, as its picture.
    QTest::newRow("C0 controls as their pictures")
        << QStringLiteral("\x01\x1b[0m\x1f") << QStringLiteral("\u2401\u241b[0m\u241f");
    // Built from QChar(0) so the NUL is inside the text. The shown form must carry on past it to
    // the x.
    QTest::newRow("NUL, not the end of the text")
        << QString(QChar(0)) + QStringLiteral("x") << QStringLiteral("\u2400x");
    // CR and LF each get their own picture: two characters in, two out.
    QTest::newRow("line ends and tab as pictures")
        << QStringLiteral("a\r\nb\tc") << QStringLiteral("a\u240d\u240ab\u2409c");
    // DEL's picture is U+2421, while each C0 code maps to U+2400 plus its code, for example ESC
    // 0x1B to U+241B.
    QTest::newRow("DEL as its picture") << QStringLiteral("a\x7f") << QStringLiteral("a\u2421");
    // The rest would break the line or reorder the text around it.
    QTest::newRow("C1 controls replaced") << QStringLiteral("\u0085\u009b2J") << QStringLiteral("\ufffd\ufffd2J");
    QTest::newRow("line and paragraph separators replaced")
        << QStringLiteral("a\u2028b\u2029") << QStringLiteral("a\ufffdb\ufffd");
    QTest::newRow("bidirectional controls replaced")
        << QStringLiteral("\u202eexe.txt\u2066x\u2069") << QStringLiteral("\ufffdexe.txt\ufffdx\ufffd");
    QTest::newRow("characters beyond the BMP kept") << QStringLiteral("\U0001F600!") << QStringLiteral("\U0001F600!");
    // A null input must give an empty result.
    QTest::newRow("empty") << QString() << QString();
}

void TestTextSafety::oneVisibleLine()
{
    QFETCH(QString, Text);
    QFETCH(QString, Shown);

    QCOMPARE(TextSafety::OneVisibleLine(Text), Shown);
}

void TestTextSafety::escapeBytes_data()
{
    QTest::addColumn<QByteArray>("Bytes");
    QTest::addColumn<QByteArray>("Escaped");

    // URL punctuation, space and tilde must stay unescaped.
    QTest::newRow("printable ASCII as it is")
        << QByteArray("http://x/a?b=c&d#e ~") << QByteArray("http://x/a?b=c&d#e ~");
    // The backslash is doubled so that Unescape can tell it from an escape.
    QTest::newRow("line ends, tab and backslash by name")
        << QByteArray("a\r\nb\tc\\d") << QByteArray("a\\r\\nb\\tc\\\\d");
    // The length is given because the data starts with a NUL.
    QTest::newRow("other C0 and DEL in hex")
        << QByteArray("\0\x01\x1b[0m\x7f", 7) << QByteArray("\\x00\\x01\\x1b[0m\\x7f");
    QTest::newRow("valid characters as they are")
        << QByteArray("\xc3\xa9\xe2\x82\xac\xf0\x9f\x98\x80") << QByteArray("\xc3\xa9\xe2\x82\xac\xf0\x9f\x98\x80");
    QTest::newRow("the ends of the ranges") << QByteArray("\xed\x9f\xbf\xee\x80\x80\xf4\x8f\xbf\xbf")
                                            << QByteArray("\xed\x9f\xbf\xee\x80\x80\xf4\x8f\xbf\xbf");
    // Characters like any other, not markers to drop or take for errors.
    QTest::newRow("byte-order mark and replacement character")
        << QByteArray("\xef\xbb\xbfx\xef\xbf\xbd") << QByteArray("\xef\xbb\xbfx\xef\xbf\xbd");
    // Characters a terminal may act on, or draw in another order: byte by byte.
    QTest::newRow("C1 controls") << QByteArray("\xc2\x85\xc2\x9b"
                                               "2J")
                                 << QByteArray("\\xc2\\x85\\xc2\\x9b2J");
    QTest::newRow("line separator") << QByteArray("a\xe2\x80\xa8"
                                                  "b")
                                    << QByteArray("a\\xe2\\x80\\xa8b");
    QTest::newRow("bidirectional controls") << QByteArray("\xe2\x80\xae"
                                                          "ev\xe2\x81\xa6")
                                            << QByteArray("\\xe2\\x80\\xaeev\\xe2\\x81\\xa6");
    // Bytes that are not part of valid UTF-8, each on its own: a stray byte
    // reaches an 8-bit terminal as a C1 control.
    QTest::newRow("8-bit CSI") << QByteArray("http://x/\x9b"
                                             "2J")
                               << QByteArray("http://x/\\x9b2J");
    QTest::newRow("lone continuation bytes") << QByteArray("a\x80\x9f\xbf") << QByteArray("a\\x80\\x9f\\xbf");
    QTest::newRow("sequence cut short") << QByteArray("a\xe2\x80"
                                                      "b\xf0\x9f")
                                        << QByteArray("a\\xe2\\x80b\\xf0\\x9f");
    // Only the lone lead byte is escaped. Decoding starts again at the next byte, so the valid
    // character after it stays raw.
    QTest::newRow("lead byte before a character") << QByteArray("\xe2\xc3\xa9") << QByteArray("\\xe2\xc3\xa9");
    QTest::newRow("overlong forms") << QByteArray("\xc0\xaf\xe0\x80\xaf\xc1\x9b\xf0\x80\x80\xaf")
                                    << QByteArray("\\xc0\\xaf\\xe0\\x80\\xaf\\xc1\\x9b\\xf0\\x80\\x80\\xaf");
    QTest::newRow("surrogates") << QByteArray("\xed\xa0\x80\xed\xbf\xbf")
                                << QByteArray("\\xed\\xa0\\x80\\xed\\xbf\\xbf");
    QTest::newRow("beyond U+10FFFF") << QByteArray("\xf4\x90\x80\x80\xf5\x80\x80\x80")
                                     << QByteArray("\\xf4\\x90\\x80\\x80\\xf5\\x80\\x80\\x80");
    QTest::newRow("bytes never in UTF-8")
        << QByteArray("\xff\xfe\xf8\x88\x80\x80\x80") << QByteArray("\\xff\\xfe\\xf8\\x88\\x80\\x80\\x80");
    // One invalid byte between valid characters is escaped on its own, and its neighbours stay
    // raw.
    QTest::newRow("valid characters around them") << QByteArray("\xc3\xa9\x85\xf0\x9f\x98\x80\xe2\x82\xac")
                                                  << QByteArray("\xc3\xa9\\x85\xf0\x9f\x98\x80\xe2\x82\xac");
    // Empty input gives empty output.
    QTest::newRow("empty") << QByteArray() << QByteArray();
}

void TestTextSafety::escapeBytes()
{
    QFETCH(QByteArray, Bytes);
    QFETCH(QByteArray, Escaped);

    // First the exact expected form, then the general rules every escaped line must keep.
    const QByteArray Result = TextSafety::EscapeBytes(Bytes);
    QCOMPARE(Result, Escaped);
    const QString Fault = EscapedLineFault(Bytes, Result);
    QVERIFY2(Fault.isEmpty(), qPrintable(Fault));
}

void TestTextSafety::everyShortSequenceEscapesSafely()
{
    // Every two bytes, and every three that start as a three-byte character
    // does: valid, overlong, surrogates, cut short, and in front of ASCII.
    QList<QByteArray> Inputs;
    // All 65536 two-byte inputs.
    for (int First = 0; First < 256; ++First) {
        for (int Second = 0; Second < 256; ++Second) {
            const char Pair[] = {char(First), char(Second)};
            Inputs.append(QByteArray(Pair, sizeof Pair));
        }
    }
    for (int First = 0xE0; First <= 0xEF; ++First) {
        // Second bytes 0x40 to 0xBF cover ASCII below the continuation range and every
        // continuation byte. Third bytes mix ASCII, continuation bytes and a lead byte. That makes
        // 16 × 128 × 7 = 14336 inputs.
        for (int Second = 0x40; Second < 0xC0; ++Second) {
            for (const int Third : {0x41, 0x80, 0x85, 0xA8, 0xAE, 0xBF, 0xC3}) {
                const char Three[] = {char(First), char(Second), char(Third)};
                Inputs.append(QByteArray(Three, sizeof Three));
            }
        }
    }
    // Stops at the first fault and reports the input as spaced hex, for example "e2 80: not
    // UTF-8".
    for (const QByteArray &Bytes : Inputs) {
        const QString Fault = EscapedLineFault(Bytes, TextSafety::EscapeBytes(Bytes));
        if (!Fault.isEmpty())
            QFAIL(qPrintable(QStringLiteral("%1: %2").arg(QString::fromLatin1(Bytes.toHex(' ')), Fault)));
    }
}

// Runs the tests with a QCoreApplication; nothing here needs a GUI.
QTEST_GUILESS_MAIN(TestTextSafety)
#include "tst_textsafety.moc"
