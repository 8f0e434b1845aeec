// The browser host's messages on their own: how a stream of bytes is cut into
// requests, which requests and links are refused, and what an answer holds.
#include "NativeMessage.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

#include <cstring>

namespace {

// A length as the browser writes it: 32 bits in the machine's own byte order.
QByteArray Header(quint32 Length)
{
    // The memcpy overwrites all four bytes, so the uninitialized buffer is fully set; copying the
    // integer's memory keeps the host's byte order, so on a little-endian machine 19 becomes the
    // bytes 13 00 00 00.
    QByteArray Bytes(4, Qt::Uninitialized);
    std::memcpy(Bytes.data(), &Length, 4);
    return Bytes;
}

QByteArray Message(const QByteArray &Json)
{
    return Header(quint32(Json.size())) + Json;
}

// These texts are compared exactly with QCOMPARE, so any change of wording on the NativeMessage
// side must be made here too.
const QString NotUtf8 = QStringLiteral("The request is not UTF-8 text; nothing was sent");
const QString NotObject = QStringLiteral("The request is not a JSON object; nothing was sent");
const QString MoreThanObject = QStringLiteral("The request holds more than its JSON object; nothing was sent");
const QString NoUrl = QStringLiteral("The request holds no \"url\" text; nothing was sent");
const QString NotAUrl = QStringLiteral("Only http, https, ftp and magnet links can be sent, and this is not a URL");

// Every caller passes the scheme in lower case, even the row for "JavaScript:", so the expected
// refusal names the scheme lowercased.
QString NotScheme(const char *Scheme)
{
    return QStringLiteral("Only http, https, ftp and magnet links can be sent, not %1: links")
        .arg(QLatin1String(Scheme));
}

} // namespace

// QtTest runs each private slot as a test in declaration order; a slot ending in _data fills the
// rows for the slot of the same name without it.
class TestNativeMessage : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void readFrame_data();
    void readFrame();
    void everyShortReadWaitsForTheWholeMessage();
    void parseRequest_data();
    void parseRequest();
    void linkRefusal_data();
    void linkRefusal();
    void requestLanguage_data();
    void requestLanguage();
    void answerLanguage_data();
    void answerLanguage();
    void answers_data();
    void answers();
    void answersAreTheJsonOfTheirText();
    void endsOfAStreamThatCannotGoOn();
};

// State is carried as an int and compared as an int; Length is checked only once four header bytes
// are present, and Payload only for complete frames.
void TestNativeMessage::readFrame_data()
{
    QTest::addColumn<QByteArray>("Buffer");
    QTest::addColumn<int>("State");
    QTest::addColumn<quint32>("Length"); // once the header is whole
    QTest::addColumn<QByteArray>("Payload");

    using F = NativeMessage::TFrame;
    const QByteArray Json = R"({"url":"http://a/"})";
    QTest::newRow("nothing yet") << QByteArray() << int(F::Incomplete) << 0u << QByteArray();
    QTest::newRow("three bytes of the header") << Header(19).left(3) << int(F::Incomplete) << 0u << QByteArray();
    // Dropping the last byte leaves a 22-byte buffer: the header already gives 19, but only 18
    // payload bytes follow, so the frame is incomplete while its length is known.
    QTest::newRow("header, payload short by one")
        << Message(Json).chopped(1) << int(F::Incomplete) << 19u << QByteArray();
    QTest::newRow("whole message") << Message(Json) << int(F::Complete) << 19u << Json;
    // Two bytes of a following header must not change the result; Consumed stays at 23, leaving
    // those bytes for the next call.
    QTest::newRow("whole message, the next one begun")
        << Message(Json) + Header(7).left(2) << int(F::Complete) << 19u << Json;
    // A zero length is a complete frame with an empty payload that consumes only the four header
    // bytes.
    QTest::newRow("empty message") << Header(0) << int(F::Complete) << 0u << QByteArray();
    // 1048576 bytes is the largest length accepted. One byte more is refused from the header
    // alone, without waiting for the payload, and the refused length is still reported.
    QTest::newRow("largest length allowed, still to come")
        << Header(1024 * 1024) << int(F::Incomplete) << 1048576u << QByteArray();
    QTest::newRow("one byte over the limit") << Header(1024 * 1024 + 1) << int(F::TooLong) << 1048577u << QByteArray();
    // The largest 32-bit length is refused the same way and comes back unchanged, so the length
    // must be handled as an unsigned value throughout.
    QTest::newRow("all bits set") << Header(0xFFFFFFFFu) << int(F::TooLong) << 0xFFFFFFFFu << QByteArray();
#if Q_BYTE_ORDER == Q_LITTLE_ENDIAN
    // Native order on this machine: 256, not 65536.
    QTest::newRow("byte order") << QByteArray("\x00\x01\x00\x00", 4) + QByteArray(256, ' ') << int(F::Complete) << 256u
                                << QByteArray(256, ' ');
#endif
}

void TestNativeMessage::readFrame()
{
    QFETCH(QByteArray, Buffer);
    QFETCH(int, State);
    QFETCH(quint32, Length);
    QFETCH(QByteArray, Payload);

    const NativeMessage::TFrame Frame = NativeMessage::ReadFrame(Buffer);
    QCOMPARE(int(Frame.State), State);
    // Below four bytes no length has been read yet, so the Length column is not checked for those
    // rows.
    if (Buffer.size() >= 4)
        QCOMPARE(Frame.Length, Length);
    if (State == NativeMessage::TFrame::Complete) {
        QCOMPARE(Frame.Payload.toByteArray(), Payload);
        // Consumed is the header plus the payload, for example 4 + 19 = 23, even when more bytes
        // follow in the buffer.
        QCOMPARE(Frame.Consumed, 4 + Payload.size());
    }
}

// First is 4 + 21 = 25 bytes and the stream is 50. Every prefix from 0 to 50 bytes is read, the
// empty one included.
void TestNativeMessage::everyShortReadWaitsForTheWholeMessage()
{
    // Two messages as a pipe may hand them over: cut after any byte.
    const QByteArray First = Message(R"({"url":"http://one/"})");
    const QByteArray Second = Message(R"({"url":"http://two/"})");
    const QByteArray Stream = First + Second;
    for (qsizetype Cut = 0; Cut <= Stream.size(); ++Cut) {
        // Each pass sees only the first Cut bytes, the way a short read from a pipe would deliver
        // them.
        const QByteArrayView Read = QByteArrayView(Stream).first(Cut);
        const NativeMessage::TFrame Frame = NativeMessage::ReadFrame(Read);
        // Until all 25 bytes of the first message are present, the result must be Incomplete; the
        // cut is printed so a failure names the offending prefix.
        if (Cut < First.size()) {
            QVERIFY2(Frame.State == NativeMessage::TFrame::Incomplete, qPrintable(QString::number(Cut)));
            continue;
        }
        QVERIFY(Frame.State == NativeMessage::TFrame::Complete);
        QCOMPARE(Frame.Consumed, First.size());
        // The remainder after the first frame is read as the next one. It may only be complete
        // when the cut reaches the stream's last byte, so a partial second message never counts.
        const NativeMessage::TFrame Next = NativeMessage::ReadFrame(Read.sliced(Frame.Consumed));
        QCOMPARE(Next.State == NativeMessage::TFrame::Complete, Cut == Stream.size());
    }
}

// Each row expects either a Url with an empty Error or an Error with an empty Url; the rows are
// grouped by which error they expect.
void TestNativeMessage::parseRequest_data()
{
    QTest::addColumn<QByteArray>("Payload");
    QTest::addColumn<QString>("Url");
    QTest::addColumn<QString>("Error");

    QTest::newRow("link") << QByteArray(R"({"url":"http://a/b"})") << "http://a/b" << QString();
    QTest::newRow("blanks and other keys")
        << QByteArray(" \n{ \"tab\": 3, \"url\" : \"http://a/\" }\r\n ") << "http://a/" << QString();
    QTest::newRow("escapes") << QByteArray(R"({"url":"http:\/\/a\/\u00e9\ud83d\ude00"})")
                             << QStringLiteral("http://a/\u00e9\U0001F600") << QString();
    QTest::newRow("UTF-8 as it is") << QByteArray("{\"url\":\"http://a/\xc3\xa9\"}")
                                    << QStringLiteral("http://a/\u00e9") << QString();
    // An empty or odd link is the link policy's to refuse, not the parser's.
    QTest::newRow("empty url") << QByteArray(R"({"url":""})") << "" << QString();

    // Anything whose first JSON value is not a whole object gets NotObject, even when an object
    // follows, as in "array, then an object".
    QTest::newRow("empty message") << QByteArray() << QString() << NotObject;
    QTest::newRow("array") << QByteArray(R"(["http://a/"])") << QString() << NotObject;
    QTest::newRow("bare string") << QByteArray(R"("http://a/")") << QString() << NotObject;
    QTest::newRow("null") << QByteArray("null") << QString() << NotObject;
    QTest::newRow("cut off") << QByteArray(R"({"url":"http://a/")") << QString() << NotObject;
    QTest::newRow("not JSON") << QByteArray("url=http://a/") << QString() << NotObject;
    QTest::newRow("array, then an object") << QByteArray(R"([] {"url":"http://a/"})") << QString() << NotObject;

    // One whole object followed by anything but whitespace gets MoreThanObject, even when each
    // object sits on its own line; trailing whitespace alone is accepted, as the "blanks and other
    // keys" row shows.
    QTest::newRow("two objects") << QByteArray(R"({"url":"http://a/"}{"url":"http://b/"})") << QString()
                                 << MoreThanObject;
    QTest::newRow("two objects, one a line")
        << QByteArray("{\"url\":\"http://a/\"}\n{\"url\":\"http://b/\"}\n") << QString() << MoreThanObject;
    QTest::newRow("object, then text") << QByteArray(R"({"url":"http://a/"} x)") << QString() << MoreThanObject;

    // The key must be exactly "url" in lower case and its value must be a JSON string; any other
    // type is refused.
    QTest::newRow("no url") << QByteArray("{}") << QString() << NoUrl;
    QTest::newRow("url in capitals") << QByteArray(R"({"URL":"http://a/"})") << QString() << NoUrl;
    QTest::newRow("url a number") << QByteArray(R"({"url":5})") << QString() << NoUrl;
    QTest::newRow("url null") << QByteArray(R"({"url":null})") << QString() << NoUrl;
    QTest::newRow("url a list") << QByteArray(R"({"url":["http://a/"]})") << QString() << NoUrl;
    QTest::newRow("url an object") << QByteArray(R"({"url":{"href":"http://a/"}})") << QString() << NoUrl;

    // The UTF-8 check covers the whole payload, not only string contents, and also rejects
    // overlong and surrogate encodings.
    QTest::newRow("stray byte in the link") << QByteArray("{\"url\":\"http://a/\xff\"}") << QString() << NotUtf8;
    QTest::newRow("overlong slash") << QByteArray("{\"url\":\"http:\xc0\xaf\xc0\xaf"
                                                  "a/\"}")
                                    << QString() << NotUtf8;
    QTest::newRow("encoded surrogate") << QByteArray("{\"url\":\"http://a/\xed\xa0\x80\"}") << QString() << NotUtf8;
    // Here a complete object is followed by a broken character, yet the expected error is NotUtf8
    // rather than MoreThanObject, so the UTF-8 check must come before the structural ones.
    QTest::newRow("character cut short at the end")
        << QByteArray("{\"url\":\"http://a/\"}\xe2\x82") << QString() << NotUtf8;
    QTest::newRow("Latin-1 outside the strings") << QByteArray("{\"url\":\"http://a/\"\xa0}") << QString() << NotUtf8;
}

void TestNativeMessage::parseRequest()
{
    QFETCH(QByteArray, Payload);
    QFETCH(QString, Url);
    QFETCH(QString, Error);

    // Both fields are compared on every row, so a refusal must leave Url empty and a success must
    // leave Error empty.
    const NativeMessage::TRequest Request = NativeMessage::ParseRequest(Payload);
    QCOMPARE(Request.Error, Error);
    QCOMPARE(Request.Url, Url);
}

// An empty Refusal means the link is accepted. Scheme and host are matched without regard to case,
// as the HTTPS row shows.
void TestNativeMessage::linkRefusal_data()
{
    QTest::addColumn<QString>("Url");
    QTest::addColumn<QString>("Refusal"); // empty: sent

    QTest::newRow("http") << "http://example.org/file.iso" << QString();
    QTest::newRow("https, scheme and host in capitals") << "HTTPS://Example.ORG/a?b=c#d" << QString();
    QTest::newRow("ftp") << "ftp://ftp.example.org/pub/f.tar.gz" << QString();
    QTest::newRow("magnet") << "magnet:?xt=urn:btih:c12fe1c06bba254a9dc9f519b335aa7c1367a88a&dn=f" << QString();
    QTest::newRow("IPv6 literal and port") << "http://[::1]:8080/x" << QString();
    QTest::newRow("user in the authority") << "ftp://anonymous@ftp.example.org/" << QString();
    // Browsers leave these unescaped in a path; refusing them would refuse real links.
    QTest::newRow("characters browsers do not escape") << "http://example.org/a|b^c[d]" << QString();
    QTest::newRow("not ASCII") << QStringLiteral("https://\u4f8b\u3048.jp/\u30d1\u30b9") << QString();

    // Hosts at the edges of what is taken without a URL parser.
    QTest::newRow("port at its highest") << "http://example.org:65535/" << QString();
    // The row expects no refusal for a port of 65536, so LinkRefusal does not check the port's
    // range.
    QTest::newRow("port past its highest, left to the parser") << "http://example.org:65536/" << QString();
    QTest::newRow("name of one letter, port and query") << "http://a:8080?x" << QString();
    QTest::newRow("encoded international name") << "http://xn--bcher-kva.example/" << QString();
    // A malformed host (an empty label, a leading hyphen, or a port with no name) gets NotAUrl,
    // not a scheme refusal.
    QTest::newRow("empty label") << "http://example..org/" << NotAUrl;
    QTest::newRow("label starting with a hyphen") << "http://-example.org/" << NotAUrl;
    QTest::newRow("host of a port alone") << "http://:8080/" << NotAUrl;
    // Each well-formed scheme outside the four allowed ones is refused by name, lowercased,
    // whether or not it has slashes.
    QTest::newRow("file") << "file:///etc/passwd" << NotScheme("file");
    QTest::newRow("javascript") << "javascript:alert(document.cookie)" << NotScheme("javascript");
    QTest::newRow("javascript, mixed case") << "JavaScript:void(0)" << NotScheme("javascript");
    QTest::newRow("data") << "data:text/html,<script>alert(1)</script>" << NotScheme("data");
    QTest::newRow("blob") << "blob:https://example.org/6f1b4a4c-1f5e-4e8a-9f0a-0e1d2c3b4a59" << NotScheme("blob");
    QTest::newRow("about") << "about:blank" << NotScheme("about");
    QTest::newRow("chrome") << "chrome://settings/passwords" << NotScheme("chrome");
    QTest::newRow("extension page") << "chrome-extension://abcdefghijklmnopabcdefghijklmnop/options.html"
                                    << NotScheme("chrome-extension");
    QTest::newRow("Firefox extension page")
        << "moz-extension://4b1c6a1e-2f3d-4e5f-8a9b-0c1d2e3f4a5b/popup.html" << NotScheme("moz-extension");
    QTest::newRow("view-source") << "view-source:http://example.org/" << NotScheme("view-source");
    QTest::newRow("mailto") << "mailto:someone@example.org" << NotScheme("mailto");
    QTest::newRow("ws") << "ws://example.org/socket" << NotScheme("ws");

    // Any blank, control, format or invisible character, or any lone surrogate, gets NotAUrl even
    // at the very end of the link. A magnet link must have "?" straight after its colon.
    QTest::newRow("empty") << "" << NotAUrl;
    QTest::newRow("no scheme") << "example.org/file.iso" << NotAUrl;
    QTest::newRow("no slashes") << "http:example.org" << NotAUrl;
    QTest::newRow("no host") << "http:///etc/passwd" << NotAUrl;
    QTest::newRow("scheme alone") << "https://" << NotAUrl;
    QTest::newRow("colon first") << "://example.org/" << NotAUrl;
    QTest::newRow("digit first") << "1http://example.org/" << NotAUrl;
    QTest::newRow("blank first") << " http://example.org/" << NotAUrl;
    QTest::newRow("blank inside") << "http://example.org/a b" << NotAUrl;
    QTest::newRow("line break at the end") << "http://example.org/\n" << NotAUrl;
    QTest::newRow("tab") << "http://example.org/\t" << NotAUrl;
    QTest::newRow("NUL") << QStringLiteral("http://example.org/") + QChar(0) << NotAUrl;
    QTest::newRow("no-break space") << QStringLiteral("http://example.org/\u00a0") << NotAUrl;
    QTest::newRow("right-to-left override") << QStringLiteral("http://example.org/\u202eosi.exe") << NotAUrl;
    QTest::newRow("C1 control") << QStringLiteral("http://example.org/\u009b") << NotAUrl;
    QTest::newRow("lone surrogate") << QStringLiteral("http://example.org/") + QChar(0xD800) << NotAUrl;
    QTest::newRow("magnet without a query") << "magnet:" << NotAUrl;
    QTest::newRow("magnet, query missing its mark") << "magnet:xt=urn:btih:c12f" << NotAUrl;
    // A run of 40 letters before the colon is not taken as a scheme at all, so the expected text
    // is NotAUrl rather than NotScheme.
    QTest::newRow("scheme too long to be one") << QString(40, u'a') + ":x" << NotAUrl;
}

void TestNativeMessage::linkRefusal()
{
    QFETCH(QString, Url);
    QFETCH(QString, Refusal);
    QCOMPARE(NativeMessage::LinkRefusal(Url), Refusal);
}

// An empty Tag means no usable "lang" was found. The tag is read even when the request would
// otherwise be refused, and both dash and underscore forms are accepted.
void TestNativeMessage::requestLanguage_data()
{
    QTest::addColumn<QByteArray>("Payload");
    QTest::addColumn<QString>("Tag"); // empty: the request names none that can be read

    QTest::newRow("Chromium's") << QByteArray(R"({"url":"http://a/","lang":"pt-BR"})") << "pt-BR";
    QTest::newRow("Firefox's") << QByteArray(R"({"url":"http://a/","lang":"en-US"})") << "en-US";
    QTest::newRow("language alone") << QByteArray(R"({"lang":"ja","url":"http://a/"})") << "ja";
    QTest::newRow("script and territory") << QByteArray(R"({"lang":"zh-Hans-CN"})") << "zh-Hans-CN";
    QTest::newRow("region by number") << QByteArray(R"({"lang":"es-419"})") << "es-419";
    QTest::newRow("locale name") << QByteArray(R"({"lang":"de_DE"})") << "de_DE";
    QTest::newRow("request refused otherwise: no url") << QByteArray(R"({"lang":"fr"})") << "fr";

    QTest::newRow("none") << QByteArray(R"({"url":"http://a/"})") << QString();
    QTest::newRow("empty") << QByteArray(R"({"lang":""})") << QString();
    QTest::newRow("number") << QByteArray(R"({"lang":7})") << QString();
    QTest::newRow("list") << QByteArray(R"({"lang":["de"]})") << QString();
    QTest::newRow("null") << QByteArray(R"({"lang":null})") << QString();
    // Tags that are too short, too long, or contain stray characters, dots, slashes, blanks, empty
    // subtags or non-ASCII letters must all yield an empty tag.
    QTest::newRow("one letter") << QByteArray(R"({"lang":"C"})") << QString();
    QTest::newRow("C locale name") << QByteArray(R"({"lang":"POSIX"})") << QString();
    QTest::newRow("codeset") << QByteArray(R"({"lang":"de_DE.UTF-8"})") << QString();
    QTest::newRow("path") << QByteArray(R"({"lang":"../../../etc/passwd"})") << QString();
    QTest::newRow("catalogue name") << QByteArray(R"({"lang":"varnello_de"})") << QString();
    QTest::newRow("blank") << QByteArray(R"({"lang":"de "})") << QString();
    QTest::newRow("empty subtag") << QByteArray(R"({"lang":"de--DE"})") << QString();
    QTest::newRow("ends in a dash") << QByteArray(R"({"lang":"de-"})") << QString();
    QTest::newRow("subtag too long") << QByteArray(R"({"lang":"de-abcdefghi"})") << QString();
    QTest::newRow("not ASCII") << QByteArray("{\"lang\":\"d\xc3\xa9\"}") << QString();
    QTest::newRow("NUL") << QByteArray(R"({"lang":"de\u0000"})") << QString();
    // Each subtag within its eight characters, the whole beyond any tag's length.
    QTest::newRow("longer than a tag") << QByteArray(R"({"lang":"de-aaaaaaaa-bbbbbbbb-cccccccc-dddddddd"})")
                                       << QString();
    // The whole-payload checks still apply: a non-object, bad UTF-8 anywhere (here only in "url"),
    // or a second object all yield no tag.
    QTest::newRow("not an object") << QByteArray(R"(["lang","de"])") << QString();
    QTest::newRow("not UTF-8") << QByteArray("{\"lang\":\"de\",\"url\":\"\xff\"}") << QString();
    QTest::newRow("two objects") << QByteArray(R"({"lang":"de"}{"lang":"fr"})") << QString();
}

void TestNativeMessage::requestLanguage()
{
    QFETCH(QByteArray, Payload);
    QFETCH(QString, Tag);
    QCOMPARE(NativeMessage::RequestLanguage(Payload), Tag);
    // Whatever it says, the language is never why a link is refused.
    const NativeMessage::TRequest Request = NativeMessage::ParseRequest(Payload);
    // This checks only rows that carry this exact url and valid UTF-8. For each of them,
    // ParseRequest must report no error, whatever "lang" holds.
    if (Payload.contains("\"url\":\"http://a/\"") && Payload.isValidUtf8())
        QCOMPARE(Request.Error, QString());
}

// An empty Language means the host keeps its own. A tag with a territory the host lacks falls back
// to the bare language, as de-AT gives de, and letter case is ignored.
void TestNativeMessage::answerLanguage_data()
{
    QTest::addColumn<QString>("Tag");
    QTest::addColumn<QString>("Language"); // empty: the host keeps its own

    QTest::newRow("language and territory") << "pt-BR"
                                            << "pt_BR";
    QTest::newRow("language alone") << "de"
                                    << "de";
    QTest::newRow("territory the host lacks") << "de-AT"
                                              << "de";
    QTest::newRow("in capitals") << "JA-JP"
                                 << "ja";
    // An English browser reads English, whatever the desktop speaks.
    QTest::newRow("English") << "en-US"
                             << "en";
    QTest::newRow("English alone") << "en"
                                   << "en";
    // Simplified Chinese is recognized either by its script or by the CN territory and maps to
    // zh_CN.
    QTest::newRow("simplified Chinese by script") << "zh-Hans-SG"
                                                  << "zh_CN";
    QTest::newRow("simplified Chinese by territory") << "zh-CN"
                                                     << "zh_CN";
    // When the only entry for a language carries a different territory, the result is empty: zh-TW
    // does not fall back to zh_CN, and pt-PT does not fall back to pt_BR.
    QTest::newRow("traditional Chinese") << "zh-TW" << QString();
    QTest::newRow("Portuguese of Portugal") << "pt-PT" << QString();
    QTest::newRow("a language the host lacks") << "sw" << QString();
    QTest::newRow("empty") << QString() << QString();
    QTest::newRow("not a tag") << "C.UTF-8" << QString();
}

void TestNativeMessage::answerLanguage()
{
    QFETCH(QString, Tag);
    QFETCH(QString, Language);
    // Every row uses the same list, and it has no "en", yet the English rows still expect "en".
    const QStringList Available{"de", "es", "fr", "it", "ja", "pt_BR", "ru", "zh_CN"};
    QCOMPARE(NativeMessage::AnswerLanguage(Tag, Available), Language);
}

// Shown is what comes out after the encoded bytes are framed, read back and parsed as JSON. It
// matches the input except where the text is cut.
void TestNativeMessage::answers_data()
{
    QTest::addColumn<bool>("IsReply");
    QTest::addColumn<QString>("Text");
    QTest::addColumn<QString>("Shown"); // what the browser reads back

    QTest::newRow("reply") << true << "QUEUED #00000042"
                           << "QUEUED #00000042";
    QTest::newRow("error") << false << "Connection Failed"
                           << "Connection Failed";
    QTest::newRow("quotes, backslash, controls")
        << true << QStringLiteral("a\"b\\c\x01\n") << QStringLiteral("a\"b\\c\x01\n");
    QTest::newRow("beyond the basic plane")
        << false << QStringLiteral("\U0001F600 \u00e9") << QStringLiteral("\U0001F600 \u00e9");
    QTest::newRow("empty") << true << ""
                           << "";
    // A text 100 characters over MaxAnswerText comes back as its first MaxAnswerText characters
    // followed by U+2026.
    const QString Long(NativeMessage::MaxAnswerText + 100, u'x');
    QTest::newRow("long text cut") << false << Long << Long.left(NativeMessage::MaxAnswerText) + QChar(0x2026);
    // The cut falls inside a surrogate pair: the pair goes whole.
    const QString Pairs = QString(NativeMessage::MaxAnswerText - 1, u'x') + QStringLiteral("\U0001F600\U0001F600");
    // With MaxAnswerText at 10, for example, nine x's are followed by a pair occupying units 9 and
    // 10. Taking left(10) would split that pair, so only the nine x's are kept, followed by the
    // ellipsis.
    QTest::newRow("cut before a surrogate pair")
        << true << Pairs << Pairs.left(NativeMessage::MaxAnswerText - 1) + QChar(0x2026);
}

void TestNativeMessage::answers()
{
    QFETCH(bool, IsReply);
    QFETCH(QString, Text);
    QFETCH(QString, Shown);

    // Any frame that is incomplete, has bytes left over, or is not UTF-8 is turned into an
    // "unreadable" object holding the hex of the bytes, so a failing comparison shows exactly what
    // was written.
    auto Read = [](const QByteArray &Bytes) {
        const NativeMessage::TFrame Frame = NativeMessage::ReadFrame(Bytes);
        if (Frame.State != NativeMessage::TFrame::Complete || Frame.Consumed != Bytes.size()
            || !Frame.Payload.isValidUtf8())
            return QJsonObject{{"unreadable", QString::fromLatin1(Bytes.toHex())}};
        return QJsonDocument::fromJson(Frame.Payload.toByteArray()).object();
    };
    const QString Key = IsReply ? "reply" : "error";
    QCOMPARE(Read(IsReply ? NativeMessage::EncodeReply(Text) : NativeMessage::EncodeError(Text)),
        (QJsonObject{{Key, Shown}}));
    // The same text when the link went out before the exchange failed.
    QCOMPARE(Read(NativeMessage::EncodeMaybeReceived(Text)), (QJsonObject{{"error", Shown}, {"maybeReceived", true}}));
}

// The answers are written by hand, not through a JSON document: each must be,
// byte for byte, what Qt's own JSON writer makes of the same text, for every
// kind of character, half surrogate pairs included.
void TestNativeMessage::answersAreTheJsonOfTheirText()
{
    QString Controls;
    // Builds all 32 control units from U+0000 to U+001F, each of which JSON has to escape.
    for (char16_t Unit = 0; Unit < 0x20; ++Unit)
        Controls += QChar(Unit);
    // The texts cover quotes, backslash, slash and DEL; the boundaries between UTF-8 lengths up to
    // U+10FFFF; lone high and low surrogates; and a low surrogate placed before a high one.
    const QString Texts[] = {
        Controls,
        QStringLiteral("\"\\/\x7f ~"),
        QStringLiteral("\u00e9\u07ff\u0800\uffff\U0001F600\U0010FFFF"),
        QStringLiteral("a") + QChar(0xD800) + QStringLiteral("b") + QChar(0xDC00) + QChar(0xDBFF),
        QString(QChar(0xDFFF)) + QChar(0xD800),
    };
    for (const QString &Text : Texts) {
        const QByteArray Bytes = NativeMessage::EncodeError(Text);
        const QByteArray Json =
            QJsonDocument(QJsonObject{{QStringLiteral("error"), Text}}).toJson(QJsonDocument::Compact);
        // After the HeaderSize bytes, the answer must equal Qt's compact JSON byte for byte, and
        // the header's length must cover exactly the rest of the bytes.
        QCOMPARE(Bytes.sliced(NativeMessage::HeaderSize), Json);
        QCOMPARE(NativeMessage::ReadFrame(Bytes).Consumed, Bytes.size());
    }
}

void TestNativeMessage::endsOfAStreamThatCannotGoOn()
{
    // The refusal names the actual length and the 1048576-byte limit.
    QCOMPARE(NativeMessage::TooLongText(1048577),
        "The request of 1048577 bytes is longer than the 1048576 bytes a request may hold; nothing was sent");
    // Three header bytes give "3 of 4 bytes". A full header of 20 followed by the six bytes {"url"
    // gives "6 of its 20 bytes".
    QCOMPARE(NativeMessage::CutShortText(Header(20).left(3)),
        "The request ended inside its length, after 3 of 4 bytes; nothing was sent");
    QCOMPARE(NativeMessage::CutShortText(Header(20) + "{\"url\""),
        "The request ended after 6 of its 20 bytes; nothing was sent");
}

// Builds a main without an application object that runs every slot. The moc include is needed
// because the Q_OBJECT class is declared in this .cpp file.
QTEST_APPLESS_MAIN(TestNativeMessage)
#include "tst_nativemessage.moc"
