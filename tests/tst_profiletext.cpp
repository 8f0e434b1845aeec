/*
 * Exercises TProfileText through its static entry points Parse, EncodeValue, DecodeValue and
 * LooksLikeUtf16, and through Find, FindEach, Set and Serialize on a parsed text. Each data-driven
 * check pairs a _data slot that adds rows with a slot that fetches the columns by the same names
 * and types, so a column renamed or retyped in one must change in the other. The Set checks
 * compare the serialized bytes, then parse them again and look the key up in other case, so a
 * write is proven by its layout and by reading it back. No slot shares state with another: each
 * builds its own text.
 */
#include "ProfileText.h"

#include <QTest>

// The settings file's text without a file: what is read from which line, where
// a write goes and with which line end, how values are quoted, and which bytes
// are taken for UTF-16. The disk, and the window around it, are tst_settings'.
class TestProfileText : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void serializeGivesBackEveryByte_data();
    void serializeGivesBackEveryByte();
    void find_data();
    void find();
    void findEachKeepsEachKeysOwnLastValue();
    void set_data();
    void set();
    void valuesComeBackWhole_data();
    void valuesComeBackWhole();
    void handWrittenValues_data();
    void handWrittenValues();
    void valuesAreWrittenAsUtf8_data();
    void valuesAreWrittenAsUtf8();
    void utf16IsToldFromUtf8_data();
    void utf16IsToldFromUtf8();
};

void TestProfileText::serializeGivesBackEveryByte_data()
{
    QTest::addColumn<QByteArray>("text");
    // Binary holds each byte value from 0 to 255 once, in order, NUL and non-UTF-8 bytes included:
    // 256 bytes that no line-based rewrite may alter.
    QByteArray Binary;
    for (int Byte = 0; Byte < 256; ++Byte)
        Binary.append(char(Byte));

    QTest::newRow("empty") << QByteArray("");
    QTest::newRow("byte-order mark alone") << QByteArray("\xef\xbb\xbf");
    QTest::newRow("byte-order mark and text") << QByteArray("\xef\xbb\xbf[Client]\nHost=h\n");
    // Both marks must survive the round trip, whatever the parser takes the second one for.
    QTest::newRow("two byte-order marks") << QByteArray("\xef\xbb\xbf\xef\xbb\xbf[Client]\n");
    // CRLF, lone CR and LF all appear, and the text ends on a lone CR, so line ends must be kept
    // line by line, never made uniform.
    QTest::newRow("mixed line ends") << QByteArray("[Client]\r\nHost=h\rPort=1\n\r\n\r");
    QTest::newRow("no final line end") << QByteArray("[Client]\nHost=h");
    QTest::newRow("every byte") << Binary;
}

void TestProfileText::serializeGivesBackEveryByte()
{
    QFETCH(QByteArray, text);
    // Compared as bytes: a changed line end or a lost mark fails here.
    QCOMPARE(TProfileText::Parse(text).Serialize(), text);
}

void TestProfileText::find_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QString>("section");
    QTest::addColumn<QString>("key");
    QTest::addColumn<bool>("found");
    QTest::addColumn<QByteArray>("raw");

    const QString Client = QStringLiteral("Client");
    const QString Password = QStringLiteral("Password");
    // Raw is everything after the first '=', untrimmed, as the rows with blanks and with extra
    // equals signs show.
    QTest::newRow("plain") << QByteArray("[Client]\nPassword=abc\n") << Client << Password << true << QByteArray("abc");
    QTest::newRow("blanks around the name, raw value")
        << QByteArray("[Client]\n  Password  =  abc  \n") << Client << Password << true << QByteArray("  abc  ");
    // Only the first '=' splits the line: "Password==a=b" gives the name "Password" and the raw
    // value "=a=b".
    QTest::newRow("equals in value") << QByteArray("[Client]\nPassword==a=b\n") << Client << Password << true
                                     << QByteArray("=a=b");
    QTest::newRow("empty value") << QByteArray("[Client]\nPassword=\n") << Client << Password << true << QByteArray("");
    QTest::newRow("names in any case") << QByteArray("[CLIENT]\npassWORD=abc\n") << Client << Password << true
                                       << QByteArray("abc");
    QTest::newRow("non-ASCII names in any case")
        << QByteArray("[Kli\xc3\xabnt]\nP\xc3\xa4ss=abc\n") << QStringLiteral("KLI\u00cbNT")
        << QStringLiteral("p\u00c4SS") << true << QByteArray("abc");
    // Names are folded as Unicode folds them, even where the file spells an
    // ASCII name with a letter from beyond ASCII (U+017F, long s).
    QTest::newRow("a letter that folds into ASCII")
        << QByteArray("[Client]\nPa\xc5\xbfsword=abc\n") << Client << Password << true << QByteArray("abc");
    // '@' (0x40) and '`' (0x60) differ by 0x20, as an upper- and lower-case letter do, so folding
    // case by flipping that bit would wrongly match them; '[' (0x5B) and '{' (0x7B) in the next
    // row are the same trap.
    QTest::newRow("ASCII signs next to letters are no case of them")
        << QByteArray("[Client]\nP@ssword=no\n") << Client << QStringLiteral("P`ssword") << false << QByteArray();
    QTest::newRow("brackets and braces are no case of each other")
        << QByteArray("[Client]\nPass{word=no\n") << Client << QStringLiteral("Pass[word") << false << QByteArray();
    // A name must match whole: "Passwords" and "Passwor" both miss "Password".
    QTest::newRow("a longer or shorter name is another")
        << QByteArray("[Client]\nPasswords=no\nPasswor=no\n") << Client << Password << false << QByteArray();
    QTest::newRow("blanks inside the brackets")
        << QByteArray(" [ Client ] \nPassword=abc\n") << Client << Password << true << QByteArray("abc");
    QTest::newRow("text after the closing bracket")
        << QByteArray("[Client] ; note\nPassword=abc\n") << Client << Password << true << QByteArray("abc");
    QTest::newRow("CRLF lines") << QByteArray("[Client]\r\nPassword=abc\r\nHost=h\r\n") << Client << Password << true
                                << QByteArray("abc");
    QTest::newRow("lone CR lines") << QByteArray("[Client]\rHost=h\rPassword=abc\r") << Client << Password << true
                                   << QByteArray("abc");
    QTest::newRow("UTF-8 byte-order mark")
        << QByteArray("\xef\xbb\xbf[Client]\nPassword=abc\n") << Client << Password << true << QByteArray("abc");
    QTest::newRow("no end of line") << QByteArray("[Client]\nPassword=last") << Client << Password << true
                                    << QByteArray("last");
    // A file that an older version appended to holds the newer value last.
    QTest::newRow("last of two") << QByteArray("[Client]\nPassword=one\nPassword=two\n") << Client << Password << true
                                 << QByteArray("two");
    // Sections of the same name in any case count as one: the [client] after [Other] still belongs
    // to it, and its value, being last, wins.
    QTest::newRow("last of two sections")
        << QByteArray("[Client]\nPassword=one\n[Other]\nPassword=x\n[client]\nPassword=two\n") << Client << Password
        << true << QByteArray("two");
    // A key under another section is never taken, even when it comes first.
    QTest::newRow("other section's key") << QByteArray("[Other]\nPassword=no\n[Client]\nPassword=yes\n") << Client
                                         << Password << true << QByteArray("yes");

    QTest::newRow("comment is no key") << QByteArray("[Client]\n;Password=no\n#Password=no\n") << Client << Password
                                       << false << QByteArray();
    QTest::newRow("key outside any section")
        << QByteArray("Password=no\n[Client]\n") << Client << Password << false << QByteArray();
    // A header without its closing bracket opens no section, so the key below it belongs to none.
    QTest::newRow("unclosed section") << QByteArray("[Client\nPassword=no\n") << Client << Password << false
                                      << QByteArray();
    // "[]" closes [Client] without opening a section that could match.
    QTest::newRow("an empty section name ends the section")
        << QByteArray("[Client]\n[]\nPassword=no\n") << Client << Password << false << QByteArray();
    QTest::newRow("line without equals") << QByteArray("[Client]\nPassword\n") << Client << Password << false
                                         << QByteArray();
    // The size 16 keeps the leading and embedded NULs, where the one-argument constructor would
    // stop at the first.
    QTest::newRow("binary") << QByteArray("\x00\xff\xfe[Client\x00]\n=\n\xff=\xff\n", 16) << Client << Password << false
                            << QByteArray();
}

void TestProfileText::find()
{
    QFETCH(QByteArray, text);
    QFETCH(QString, section);
    QFETCH(QString, key);
    QFETCH(bool, found);
    QFETCH(QByteArray, raw);

    // Raw starts as "untouched" to show that a miss leaves the output argument as it was rather
    // than clearing it.
    QByteArray Raw = "untouched";
    QCOMPARE(TProfileText::Parse(text).Find(section, key, Raw), found);
    QCOMPARE(Raw, found ? raw : QByteArray("untouched"));
}

// One pass for several keys: each key's value is its own last one, wherever
// the other keys stand, and a missing key says so without taking another's.
void TestProfileText::findEachKeepsEachKeysOwnLastValue()
{
    // Host is "one" in [Client] and "two" in [client]; Port is only in the first; Password is "no"
    // in [Other] and empty in [client]; SavePass is nowhere.
    const TProfileText Text = TProfileText::Parse("[Client]\nHost=one\nPort=1\n[Other]\nPassword=no\nPort=no\n"
                                                  "[client]\nhost=two\nPassword=\n");
    const QString Host = QStringLiteral("Host"), Port = QStringLiteral("Port"), Password = QStringLiteral("Password"),
                  Missing = QStringLiteral("SavePass");
    // Keys, Raw and Found are parallel arrays of 4, the count handed to FindEach; Found starts all
    // false.
    const QString *const Keys[] = {&Host, &Port, &Password, &Missing};
    QByteArray Raw[4];
    bool Found[4] = {};
    Text.FindEach(QStringLiteral("Client"), Keys, 4, Raw, Found);
    QCOMPARE(QList<bool>(Found, Found + 4), QList<bool>({true, true, true, false}));
    // Password comes back empty from [client], not "no" from [Other]; the missing fourth key is
    // checked apart.
    QCOMPARE(QList<QByteArray>(Raw, Raw + 3), QList<QByteArray>({"two", "1", ""}));
    // A missing key leaves its Raw null, which tells it from the empty value Password has.
    QVERIFY(Raw[3].isNull());
}

void TestProfileText::set_data()
{
    QTest::addColumn<QByteArray>("text");
    // textAfter is the exact text Serialize must give after the one Set call.
    QTest::addColumn<QByteArray>("textAfter");

    // Each row stores Host=new in [Client].
    QTest::newRow("replaces the key where it stands, in its spelling")
        << QByteArray("[Other]\nHost=x\n[Client]\n  host = old \nPort=1\n")
        << QByteArray("[Other]\nHost=x\n[Client]\nhost=new\nPort=1\n");
    // The second [client] holds the last Host, so only that one is rewritten, as Find would read
    // it.
    QTest::newRow("replaces the last of two") << QByteArray("[Client]\nHost=old\n[client]\nHost=older\nPort=1\n")
                                              << QByteArray("[Client]\nHost=old\n[client]\nHost=new\nPort=1\n");
    QTest::newRow("adds after the section's last line, before blank lines")
        << QByteArray("[Client]\nPort=1\n; last word\n\n[Other]\nx=1\n")
        << QByteArray("[Client]\nPort=1\n; last word\nHost=new\n\n[Other]\nx=1\n");
    QTest::newRow("adds to the section's last occurrence")
        << QByteArray("[Client]\nA=1\n[Other]\n[client]\nB=2\n\n")
        << QByteArray("[Client]\nA=1\n[Other]\n[client]\nB=2\nHost=new\n\n");
    // A section line without an end gets one before the new key, and LF is used since the text has
    // no other.
    QTest::newRow("adds to a section without keys") << QByteArray("[Client]") << QByteArray("[Client]\nHost=new\n");
    // From nothing, the section is created whole with LF ends.
    QTest::newRow("empty text") << QByteArray("") << QByteArray("[Client]\nHost=new\n");
    QTest::newRow("byte-order mark alone")
        << QByteArray("\xef\xbb\xbf") << QByteArray("\xef\xbb\xbf[Client]\nHost=new\n");
    // A new section follows one blank line; where a blank line already ends the text, as in the
    // next row, none is added.
    QTest::newRow("new section after a blank line")
        << QByteArray("[Other]\nx=1\n") << QByteArray("[Other]\nx=1\n\n[Client]\nHost=new\n");
    QTest::newRow("new section after the blank line there is")
        << QByteArray("[Other]\nx=1\n\n") << QByteArray("[Other]\nx=1\n\n[Client]\nHost=new\n");
    QTest::newRow("CRLF text") << QByteArray("[Other]\r\nx=1\r\n")
                               << QByteArray("[Other]\r\nx=1\r\n\r\n[Client]\r\nHost=new\r\n");
    // New lines take the end of the line they follow: a lone CR never meets a
    // LF and reads as one CRLF.
    QTest::newRow("lone CR at the very end")
        << QByteArray("[Other]\nx=1\r") << QByteArray("[Other]\nx=1\r\r[Client]\rHost=new\r");
    // "Host=new" takes CRLF from "A=1\r\n" although the rest of the text uses LF.
    QTest::newRow("after a CRLF line in a LF file")
        << QByteArray("[Client]\nA=1\r\n\n[Other]\n") << QByteArray("[Client]\nA=1\r\nHost=new\r\n\n[Other]\n");
    // After a last line without an end: the text's first line end.
    QTest::newRow("section's last line without an end")
        << QByteArray("[Client]\r\nPort=1") << QByteArray("[Client]\r\nPort=1\r\nHost=new\r\n");
    // With no line end anywhere, LF closes "x=1" first and is used for the blank line and the new
    // lines.
    QTest::newRow("text without any line end") << QByteArray("x=1") << QByteArray("x=1\n\n[Client]\nHost=new\n");
}

void TestProfileText::set()
{
    QFETCH(QByteArray, text);
    QFETCH(QByteArray, textAfter);

    TProfileText Text = TProfileText::Parse(text);
    // Set takes the bytes to store, here "new" unencoded.
    Text.Set(QStringLiteral("Client"), QStringLiteral("Host"), "new");
    QCOMPARE(Text.Serialize(), textAfter);
    QByteArray Raw;
    // Asked for as "client" and "HOST", so the line Set wrote is found by Find's case-blind match
    // too.
    QVERIFY(TProfileText::Parse(textAfter).Find(QStringLiteral("client"), QStringLiteral("HOST"), Raw));
    QCOMPARE(Raw, QByteArray("new"));
}

void TestProfileText::valuesComeBackWhole_data()
{
    QTest::addColumn<QString>("value");
    QTest::addColumn<QByteArray>("encoded");

    // Each row is round-tripped: EncodeValue must give these bytes, and DecodeValue must give the
    // value back from them.
    QTest::newRow("commas and semicolons") << "a,b;c" << QByteArray("a,b;c");
    QTest::newRow("quotes inside") << "say \"hi\" now" << QByteArray("say \"hi\" now");
    // A value ending in a quote, or with blanks at either end as in rows below, is wrapped in one
    // more pair of quotes, which decoding strips again; "\"quoted\"" becomes "\"\"quoted\"\"".
    QTest::newRow("wrapped in quotes") << "\"quoted\"" << QByteArray("\"\"quoted\"\"");
    QTest::newRow("quote at one end") << "quoted\"" << QByteArray("\"quoted\"\"");
    QTest::newRow("a lone quote") << "\"" << QByteArray("\"\"\"");
    QTest::newRow("leading and trailing blanks") << "  pw  " << QByteArray("\"  pw  \"");
    QTest::newRow("trailing tab") << "pw\t" << QByteArray("\"pw\t\"");
    QTest::newRow("blanks only") << "   " << QByteArray("\"   \"");
    // Blanks inside, commas, semicolons and inner quotes are written as they are.
    QTest::newRow("blanks inside") << "p w" << QByteArray("p w");
    // Backslashes pass unchanged both ways: nothing is escaped.
    QTest::newRow("backslashes") << "C:\\x\\n\\" << QByteArray("C:\\x\\n\\");
    QTest::newRow("leading at") << "@secret" << QByteArray("@secret");
    QTest::newRow("non-ASCII") << QStringLiteral("p\u00e4ss \u65e5\u672c")
                               << QByteArray("p\xc3\xa4ss \xe6\x97\xa5\xe6\x9c\xac");
    QTest::newRow("outside the BMP") << QStringLiteral("\U0001F511") << QByteArray("\xf0\x9f\x94\x91");
    // Only the file's own mark, at its very start, is no part of what it holds.
    QTest::newRow("starting with U+FEFF")
        << QStringLiteral("\ufeff\ufeffpw") << QByteArray("\xef\xbb\xbf\xef\xbb\xbfpw");
    // The empty value is written as no bytes at all, not as a pair of quotes.
    QTest::newRow("empty") << "" << QByteArray("");
}

// Whatever the user typed reads back exactly as it was written.
void TestProfileText::valuesComeBackWhole()
{
    QFETCH(QString, value);
    QFETCH(QByteArray, encoded);
    QCOMPARE(TProfileText::EncodeValue(value), encoded);
    QCOMPARE(TProfileText::DecodeValue(encoded), value);
}

void TestProfileText::handWrittenValues_data()
{
    QTest::addColumn<QByteArray>("raw");
    QTest::addColumn<QString>("value");

    // DecodeValue trims spaces and tabs around the raw bytes, then removes one enclosing pair of
    // quotes, keeping the blanks inside it.
    QTest::newRow("blanks trimmed") << QByteArray(" \t abc \t ") << "abc";
    QTest::newRow("one pair of quotes removed") << QByteArray("\"\"abc\"\"") << "\"abc\"";
    QTest::newRow("quotes inside blanks") << QByteArray("  \" abc \"  ") << " abc ";
    // A quote at one end only is no pair and is kept.
    QTest::newRow("quote at one end kept") << QByteArray("\"abc") << "\"abc";
    QTest::newRow("taken raw") << QByteArray("a,b;c \"d\"") << "a,b;c \"d\"";
    QTest::newRow("backslashes raw") << QByteArray("C:\\dir\\n") << "C:\\dir\\n";
    // Each byte that is not UTF-8 becomes one U+FFFD: 0xFF and 0xFE give two.
    QTest::newRow("not UTF-8") << QByteArray("p\xff\xfe") << QStringLiteral("p\ufffd\ufffd");
}

// Values as people write them by hand: nothing is unescaped.
void TestProfileText::handWrittenValues()
{
    QFETCH(QByteArray, raw);
    QFETCH(QString, value);
    QCOMPARE(TProfileText::DecodeValue(raw), value);
}

void TestProfileText::valuesAreWrittenAsUtf8_data()
{
    QTest::addColumn<QString>("value");
    QTest::addColumn<QByteArray>("encoded");

    // Half a surrogate pair has no UTF-8: it is written as U+FFFD, as it always
    // was, not as a question mark.
    QTest::newRow("lone high surrogate") << (QString(QChar(0xd800)) + QLatin1Char('a'))
                                         << QByteArray("\xef\xbf\xbd"
                                                       "a");
    // A low half at the very end, with nothing after it, also gives U+FFFD.
    QTest::newRow("lone low surrogate at the end")
        << (QStringLiteral("a") + QChar(0xdc00)) << QByteArray("a\xef\xbf\xbd");
}

void TestProfileText::valuesAreWrittenAsUtf8()
{
    QFETCH(QString, value);
    QFETCH(QByteArray, encoded);
    QCOMPARE(TProfileText::EncodeValue(value), encoded);
    // Stored through Set too, so the encoded bytes are shown to reach the text after "Password="
    // unchanged.
    TProfileText Text = TProfileText::Parse("[Client]\n");
    Text.Set(QStringLiteral("Client"), QStringLiteral("Password"), TProfileText::EncodeValue(value));
    // The new line's LF is copied from "[Client]\n", the line it follows.
    QCOMPARE(Text.Serialize(), "[Client]\nPassword=" + encoded + '\n');
}

void TestProfileText::utf16IsToldFromUtf8_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("utf16");

    // A UTF-16 mark in either byte order is enough, even with nothing after it.
    QTest::newRow("little-endian mark") << QByteArray("\xff\xfe[\0C\0", 6) << true;
    QTest::newRow("big-endian mark") << QByteArray("\xfe\xff\0[\0C", 6) << true;
    QTest::newRow("little-endian mark alone") << QByteArray("\xff\xfe") << true;
    // Without a mark, ASCII with a NUL beside each character, on either side, is still taken for
    // UTF-16.
    QTest::newRow("little-endian ASCII") << QByteArray("[\0C\0]\0\r\0\n\0", 10) << true;
    QTest::newRow("big-endian ASCII") << QByteArray("\0[\0C\0]\0\r\0\n", 10) << true;
    // Two bytes are too few to tell; nor do NULs alone, NULs only after the first line, or a
    // single NUL in the first line make UTF-16.
    QTest::newRow("one character") << QByteArray("[\0", 2) << false;
    QTest::newRow("NULs alone") << QByteArray(64, '\0') << false;
    QTest::newRow("UTF-8") << QByteArray("\xef\xbb\xbf[Client]\nHost=h\xc3\xa4\n") << false;
    QTest::newRow("empty") << QByteArray("") << false;
    QTest::newRow("NULs after the first line") << QByteArray("[Client]\nH\0o\0s\0t\0", 17) << false;
    QTest::newRow("one NUL in the first line") << QByteArray("[\0Client]\n", 10) << false;
}

void TestProfileText::utf16IsToldFromUtf8()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, utf16);
    QCOMPARE(TProfileText::LooksLikeUtf16(bytes), utf16);
}

QTEST_GUILESS_MAIN(TestProfileText)
#include "tst_profiletext.moc"
