// The handover's bytes without a socket: what the window takes from another
// launch, what it waits on and what it drops, and what a launch writes. The
// window and the launch around it are tst_instance's.
#include "HandoverMessage.h"

#include <QTest>

using TRead = THandoverMessage::TRead;
using TVersion = THandoverMessage::TVersion;

// Lets a handover and a read result be QTest data columns, which are carried as QVariant.
Q_DECLARE_METATYPE(THandoverMessage)
Q_DECLARE_METATYPE(THandoverMessage::TRead)

char *toString(const THandoverMessage &Message)
{
    // QCOMPARE on two handovers prints through this on failure. The token is percent-encoded so
    // that control bytes in it show as text, and a URL over 80 characters is shown only as its
    // length, so long rows do not flood the log.
    return QTest::toString(
        QStringLiteral("version %1, token \"%2\", URL \"%3\"")
            .arg(int(Message.Version))
            .arg(QString::fromLatin1(Message.Token.toPercentEncoding()),
                Message.Url.size() > 80 ? QStringLiteral("%1 characters").arg(Message.Url.size()) : Message.Url));
}

namespace {

// A handover as written by hand, apart from the code that writes it.
QByteArray Handover(int Version, const QByteArray &Token, const QByteArray &Url)
{
    return "remote-varnello-client handover " + QByteArray::number(Version) + '\n' + Token + '\n'
        + QByteArray::number(Url.size()) + '\n' + Url;
}

// The braces take the fields in the order version, token, URL.
THandoverMessage Message(TVersion Version, const QByteArray &Token, const QString &Url)
{
    return THandoverMessage{Version, Token, Url};
}

} // namespace

// Three tables: reading a handover, writing one and reading it back, and reading the one-line
// answers.
class TestHandoverMessage : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void parse_data();
    void parse();
    void encode_data();
    void encode();
    void answers_data();
    void answers();
};

void TestHandoverMessage::parse_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<TRead>("read");
    // Only compared when the read is Complete; the other rows leave the target as it was.
    QTest::addColumn<THandoverMessage>("message"); // when Complete

    const THandoverMessage None;
    const QByteArray Url("http://a/");
    // Exactly MaxUrlSize bytes is still read; the row "URL beyond the limit" adds one byte and is
    // dropped.
    const QByteArray AtLimit(THandoverMessage::MaxUrlSize, 'u');

    // Version 2 is read as AwaitsTaken and version 1 as ActedOnAtOnce.
    QTest::newRow("version 2") << Handover(2, "token-1", Url) << TRead::Complete
                               << Message(TVersion::AwaitsTaken, "token-1", "http://a/");
    QTest::newRow("version 1") << Handover(1, "token-1", Url) << TRead::Complete
                               << Message(TVersion::ActedOnAtOnce, "token-1", "http://a/");
    QTest::newRow("no token") << Handover(2, "", Url) << TRead::Complete
                              << Message(TVersion::AwaitsTaken, "", "http://a/");
    QTest::newRow("no URL") << Handover(2, "t", "") << TRead::Complete << Message(TVersion::AwaitsTaken, "t", "");
    // The length, not a line end, says where the URL ends.
    QTest::newRow("line breaks in the URL") << Handover(2, "t", "http://a/\nhttp://b/\r\n") << TRead::Complete
                                            << Message(TVersion::AwaitsTaken, "t", "http://a/\nhttp://b/\r\n");
    QTest::newRow("length in bytes, not characters")
        << Handover(2, "t", "http://\xc3\xbc\xe2\x82\xac/") << TRead::Complete
        << Message(TVersion::AwaitsTaken, "t", QStringLiteral("http://\u00fc\u20ac/"));
    // "009" is read as 9, the same as "9".
    QTest::newRow("leading zeros in the length") << QByteArray("remote-varnello-client handover 2\nt\n009\nhttp://a/")
                                                 << TRead::Complete << Message(TVersion::AwaitsTaken, "t", "http://a/");
    QTest::newRow("URL at the limit") << Handover(2, "t", AtLimit) << TRead::Complete
                                      << Message(TVersion::AwaitsTaken, "t", QString::fromLatin1(AtLimit));

    // The window waits for the rest of these.
    QTest::newRow("nothing yet") << QByteArray() << TRead::Incomplete << None;
    QTest::newRow("part of the first line") << QByteArray("remote-varn") << TRead::Incomplete << None;
    QTest::newRow("the first line") << QByteArray("remote-varnello-client handover 2\n") << TRead::Incomplete << None;
    QTest::newRow("the token, not the length")
        << QByteArray("remote-varnello-client handover 2\nt\n12") << TRead::Incomplete << None;
    QTest::newRow("cut in the URL") << Handover(2, "t", Url).chopped(1) << TRead::Incomplete << None;
    // The first line is 34 bytes, so this is MaxHeaderSize - 1 bytes with no line end yet. The row
    // "a header that never ends" has one 't' more, reaches MaxHeaderSize and is dropped.
    QTest::newRow("a header just short enough, so far")
        << QByteArray("remote-varnello-client handover 2\n") + QByteArray(THandoverMessage::MaxHeaderSize - 35, 't')
        << TRead::Incomplete << None;

    // The window drops these at once, whatever may follow.
    QTest::newRow("another program's greeting") << QByteArray("GET / HTTP/1.0\r\n\r\n") << TRead::Malformed << None;
    QTest::newRow("a version not known") << Handover(3, "t", Url) << TRead::Malformed << None;
    // Any byte past the announced length makes the whole handover Malformed, even a word the
    // protocol uses itself.
    QTest::newRow("more than announced") << Handover(2, "t", Url) + "taken\n" << TRead::Malformed << None;
    QTest::newRow("more than announced, version 1") << Handover(1, "", Url) + "junk" << TRead::Malformed << None;
    // The length alone is enough to drop it: the window does not wait for 99999999 bytes to
    // arrive.
    QTest::newRow("length beyond the limit")
        << QByteArray("remote-varnello-client handover 1\n\n99999999\nx") << TRead::Malformed << None;
    QTest::newRow("URL beyond the limit") << Handover(2, "t", AtLimit + 'u') << TRead::Malformed << None;
    QTest::newRow("length not a number") << QByteArray("remote-varnello-client handover 1\n\n1x\nx") << TRead::Malformed
                                         << None;
    QTest::newRow("length with a sign") << QByteArray("remote-varnello-client handover 2\n\n+1\nx") << TRead::Malformed
                                        << None;
    QTest::newRow("negative length") << QByteArray("remote-varnello-client handover 2\n\n-1\n") << TRead::Malformed
                                     << None;
    // An empty length line is not read as zero.
    QTest::newRow("no length") << QByteArray("remote-varnello-client handover 2\n\n\n") << TRead::Malformed << None;
    // Kept byte for byte, for the window to refuse by name.
    QTest::newRow("invalid UTF-8") << Handover(2, "", "http://\xff\xfe/") << TRead::Complete
                                   << Message(TVersion::AwaitsTaken, "",
                                          QStringLiteral("http://") + QChar(0xDCFF) + QChar(0xDCFE) + u'/');
    QTest::newRow("a header that never ends")
        << QByteArray("remote-varnello-client handover 2\n") + QByteArray(THandoverMessage::MaxHeaderSize - 34, 't')
        << TRead::Malformed << None;
    // However the socket cuts the bytes: a header this long is never read.
    QTest::newRow("a header too long, whole")
        << Handover(2, QByteArray(THandoverMessage::MaxHeaderSize, 't'), Url) << TRead::Malformed << None;

    // An activation token is printable ASCII, and short: anything else is
    // not passed on, as a launch does not send it.
    QTest::newRow("token with a control character")
        << Handover(2, "t\x1b]0;x\x07", Url) << TRead::Complete << Message(TVersion::AwaitsTaken, "", "http://a/");
    // A bad token does not spoil the handover: the message is still Complete, with the token
    // emptied.
    QTest::newRow("token with a blank") << Handover(2, "t t", Url) << TRead::Complete
                                        << Message(TVersion::AwaitsTaken, "", "http://a/");
    QTest::newRow("token beyond ASCII") << Handover(2, "t\xc3\xbc", Url) << TRead::Complete
                                        << Message(TVersion::AwaitsTaken, "", "http://a/");
    // MaxTokenSize bytes are kept; one more and the token is emptied.
    QTest::newRow("token at its limit") << Handover(2, QByteArray(THandoverMessage::MaxTokenSize, 't'), Url)
                                        << TRead::Complete
                                        << Message(TVersion::AwaitsTaken,
                                               QByteArray(THandoverMessage::MaxTokenSize, 't'), "http://a/");
    QTest::newRow("token beyond its limit") << Handover(2, QByteArray(THandoverMessage::MaxTokenSize + 1, 't'), Url)
                                            << TRead::Complete << Message(TVersion::AwaitsTaken, "", "http://a/");
}

void TestHandoverMessage::parse()
{
    QFETCH(QByteArray, bytes);
    QFETCH(TRead, read);
    QFETCH(THandoverMessage, message);

    // Got starts filled in, so the compare below shows that a read which is not Complete leaves
    // its target untouched.
    const THandoverMessage Untouched{TVersion::ActedOnAtOnce, "untouched", QStringLiteral("untouched")};
    THandoverMessage Got = Untouched;
    QCOMPARE(THandoverMessage::Parse(bytes, Got), read);
    QCOMPARE(Got, read == TRead::Complete ? message : Untouched);
    if (read != TRead::Complete)
        return;
    // The window reads the bytes as they come: before the last one, it waits.
    // Every cut of a short handover, some hundreds of a long one.
    QList<qsizetype> Cuts;
    // The step is a 512th of the size, but at least 1. A handover under 1024 bytes is therefore
    // cut at every byte. A 4000-byte one has a step of 7 and is cut at 0, 7, …, 3997.
    for (qsizetype Cut = 0; Cut < bytes.size(); Cut += qMax<qsizetype>(1, bytes.size() / 512))
        Cuts << Cut;
    // The step can pass over the last cut before the whole, which is the one most likely to be
    // taken for complete, so it is always tried.
    Cuts << bytes.size() - 1;
    for (qsizetype Cut : std::as_const(Cuts)) {
        THandoverMessage Part;
        // Each prefix is read into a fresh message; only Incomplete passes.
        if (THandoverMessage::Parse(QByteArrayView(bytes).first(Cut), Part) != TRead::Incomplete)
            QFAIL(qPrintable(QStringLiteral("the first %1 bytes are not taken for a handover so far").arg(Cut)));
    }
}

void TestHandoverMessage::encode_data()
{
    QTest::addColumn<THandoverMessage>("message");
    QTest::addColumn<QByteArray>("bytes");
    // The token that the read gives back. A token a launch would not send is written as an empty
    // line, so it arrives empty.
    QTest::addColumn<QByteArray>("token"); // as it arrives

    QTest::newRow("as a launch sends it") << Message(TVersion::AwaitsTaken, "token-1", "http://a/")
                                          << Handover(2, "token-1", "http://a/") << QByteArray("token-1");
    // A lone surrogate from the read of invalid UTF-8 goes back out as the byte it came from,
    // matching the parse row "invalid UTF-8".
    QTest::newRow("bytes that are not UTF-8 go as they came")
        << Message(TVersion::AwaitsTaken, "t", QStringLiteral("http://a/") + QChar(0xDCFF))
        << Handover(2, "t", "http://a/\xff") << QByteArray("t");
    QTest::newRow("version 1") << Message(TVersion::ActedOnAtOnce, "t", "http://a/") << Handover(1, "t", "http://a/")
                               << QByteArray("t");
    QTest::newRow("line breaks and more in the URL")
        << Message(TVersion::AwaitsTaken, "t", QStringLiteral("http://a/\n\u00fc\u20ac\U0001F600 x"))
        << Handover(2, "t", "http://a/\n\xc3\xbc\xe2\x82\xac\xf0\x9f\x98\x80 x") << QByteArray("t");
    QTest::newRow("nothing") << Message(TVersion::AwaitsTaken, "", "") << Handover(2, "", "") << QByteArray();
    // A line break in the token would end the token line early and shift the length line, so the
    // token is left out.
    QTest::newRow("token with a line break")
        << Message(TVersion::AwaitsTaken, "t\nu", "http://a/") << Handover(2, "", "http://a/") << QByteArray();
    QTest::newRow("token with a control character")
        << Message(TVersion::AwaitsTaken, "t\x7f", "http://a/") << Handover(2, "", "http://a/") << QByteArray();
    QTest::newRow("token too long") << Message(
        TVersion::AwaitsTaken, QByteArray(THandoverMessage::MaxTokenSize + 1, 't'), "http://a/")
                                    << Handover(2, "", "http://a/") << QByteArray();
}

// A launch writes what the window reads back as the same handover.
void TestHandoverMessage::encode()
{
    QFETCH(THandoverMessage, message);
    QFETCH(QByteArray, bytes);
    QFETCH(QByteArray, token);
    // The bytes must match the hand-written handover exactly, not just parse to the same thing.
    QCOMPARE(message.Encode(), bytes);
    THandoverMessage Got;
    QCOMPARE(THandoverMessage::Parse(bytes, Got), TRead::Complete);
    THandoverMessage Expected = message;
    // Everything must come back as it went except the token, which is replaced by the one expected
    // to arrive.
    Expected.Token = token;
    QCOMPARE(Got, Expected);
}

void TestHandoverMessage::answers_data()
{
    QTest::addColumn<QByteArray>("word");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<TRead>("read");
    // The word's trimmed form names the rows. Each word ends in a line end, which the row "without
    // its line end" replaces.
    for (const QByteArray &Word : {HandoverAcknowledgement, HandoverTaken}) {
        const QByteArray Name = Word.trimmed();
        QTest::addRow("%s: nothing yet", Name.constData()) << Word << QByteArray() << TRead::Incomplete;
        // A prefix of the word is still waited on.
        QTest::addRow("%s: in part", Name.constData()) << Word << Word.left(2) << TRead::Incomplete;
        QTest::addRow("%s: whole", Name.constData()) << Word << Word << TRead::Complete;
        // Unlike a handover, bytes after the word do not spoil it.
        QTest::addRow("%s: whole, then more", Name.constData()) << Word << Word + "x" << TRead::Complete;
        QTest::addRow("%s: without its line end", Name.constData())
            << Word << Word.chopped(1) + 'x' << TRead::Malformed;
        // Any other line is Malformed at once, not waited on.
        QTest::addRow("%s: another word", Name.constData()) << Word << QByteArray("no\n") << TRead::Malformed;
    }
}

void TestHandoverMessage::answers()
{
    QFETCH(QByteArray, word);
    QFETCH(QByteArray, bytes);
    QFETCH(TRead, read);
    // The same reader is used for both words; only the expected word differs.
    QCOMPARE(ReadHandoverWord(bytes, word), read);
}

// No application object is made; the reads and writes here need no event loop.
QTEST_APPLESS_MAIN(TestHandoverMessage)
#include "tst_handovermessage.moc"
