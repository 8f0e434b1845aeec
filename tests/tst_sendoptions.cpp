// varnello-send's rules, each from a table and without starting the program:
// its arguments, the values options and sources give, the lines it reads and
// the lines it writes. tst_send runs the program itself.
#include "InputLines.h"
#include "OutputLines.h"
#include "PasswordInput.h"
#include "SendOptions.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <optional>

using namespace SendCommand;

namespace SendCommand {

// Field-by-field equality for QCOMPARE on parsed arguments: two values match only when all eight
// fields compared here agree, so a row fails if parsing sets any of them differently, even a
// single switch such as Help.
bool operator==(const TArguments &One, const TArguments &Other)
{
    return One.Host == Other.Host && One.Port == Other.Port && One.TimeOut == Other.TimeOut
        && One.PasswordFile == Other.PasswordFile && One.PasswordStdin == Other.PasswordStdin && One.Help == Other.Help
        && One.Version == Other.Version && One.Urls == Other.Urls;
}

// For QCOMPARE's message on a mismatch.
char *toString(const TArguments &Args)
{
    // An absent value prints as - and a given one in quotes, so a value set to empty ('') is told
    // apart from one never given in the failure message.
    auto Value = [](const std::optional<QByteArray> &Given) {
        return Given ? QByteArray("'" + *Given + "'") : QByteArray("-");
    };
    QByteArray Text = "host " + Value(Args.Host) + " port " + Value(Args.Port) + " timeout " + Value(Args.TimeOut)
        + " file " + Value(Args.PasswordFile) + (Args.PasswordStdin ? " stdin" : "") + (Args.Help ? " help" : "")
        + (Args.Version ? " version" : "") + " urls";
    for (const QByteArray &Url : Args.Urls)
        Text += " '" + Url + "'";
    // QTest releases the returned string with delete[], so it must be a heap copy; a pointer into
    // Text would dangle once Text goes out of scope.
    return qstrdup(Text.constData());
}

} // namespace SendCommand

namespace {

// Runs Step and gives the message of the EUsageError it raised, or empty.
template <typename TStep>
QString UsageError(TStep Step)
{
    // Only EUsageError is caught: any other exception leaves this helper and fails the test, and a
    // Step that returns normally gives the empty string the tables use for success.
    try {
        Step();
    } catch (const EUsageError &Error) {
        return Error.Message();
    }
    return QString();
}

// The lines a splitter gives for input fed in Pieces, in order, with what
// was fed before each: "2:abc" came once two pieces were in, "end:abc" only
// at the end. A cut line ends in "...".
QStringList SplitLines(const QList<QByteArray> &Pieces, qsizetype MaxBytes)
{
    QStringList Lines;
    // One splitter serves the whole input, so a line begun in one piece and ended in a later one
    // comes out once, tagged with the piece that completed it.
    TLineSplitter Splitter(MaxBytes);
    auto Drain = [&](const QString &When) {
        // Each call takes a line or gives up; no input yields more lines than bytes.
        for (int Guard = 0; Guard < 1000; ++Guard) {
            const std::optional<TLine> Line = Splitter.Next();
            if (!Line)
                return;
            Lines.append(When + QLatin1Char(':') + QString::fromLatin1(Line->Text) + (Line->Cut ? "..." : ""));
        }
        // Reached only if Next still gave lines after 1000 calls; the marker makes the comparison
        // fail instead of the test looping.
        Lines.append(QStringLiteral("too many lines"));
    };
    // Draining after every Feed records how soon each line is released: a line must come out once
    // its LF is in, not be held until more input arrives.
    for (qsizetype Index = 0; Index < Pieces.size(); ++Index) {
        Splitter.Feed(Pieces[Index]);
        Drain(QString::number(Index + 1));
    }
    // End releases a last line that has no LF, as "c" in "end:c"; input ending with LF gives
    // nothing more here.
    Splitter.End();
    Drain(QStringLiteral("end"));
    return Lines;
}

} // namespace

// Per QTest, each slot named X_data fills the table that X then runs once per row;
// passwordFromEnvironment has no table and runs once.
class TestSendOptions : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void parseArguments_data();
    void parseArguments();
    void combinations_data();
    void combinations();
    void portAndTimeOut_data();
    void portAndTimeOut();
    void passwordSource_data();
    void passwordSource();
    void passwordFromContent_data();
    void passwordFromContent();
    void passwordFromEnvironment();
    void splitsInputIntoLines_data();
    void splitsInputIntoLines();
    void urlOfLine_data();
    void urlOfLine();
    void outputLines_data();
    void outputLines();
    void placeholdersInAPathStayText_data();
    void placeholdersInAPathStayText();
};

void TestSendOptions::parseArguments_data()
{
    QTest::addColumn<QByteArrayList>("Arguments");
    QTest::addColumn<TArguments>("Expected");
    QTest::addColumn<QString>("Error"); // empty: parsed as Expected

    // Builds arguments with only URLs set and the rest left at TArguments' defaults, so each row
    // states just what it expects to change.
    auto Urls = [](const QByteArrayList &List) {
        TArguments Args;
        Args.Urls = List;
        return Args;
    };
    // Expected for the row giving values both ways: the host from the next argument, the port
    // after =, and a password file whose value keeps its own = because only the first = splits
    // name from value.
    TArguments Options = Urls({"u"});
    Options.Host = "h";
    Options.Port = "55";
    // "--timeout=" gives an empty value, which must still count as given rather than left out.
    Options.TimeOut = "";
    Options.PasswordFile = "a=b";
    // No URLs here: "-h" and "--help" both set Help, and each switch sets its own flag.
    TArguments Switches;
    Switches.PasswordStdin = Switches.Help = Switches.Version = true;
    // "--host" takes the next argument as its value even when it starts with -, rather than
    // reading it as an option.
    TArguments DashValue = Urls({"u"});
    DashValue.Host = "-x";
    // "--port 1" then "--port=2": the later value replaces the earlier, even with a URL between
    // them.
    TArguments LastCounts = Urls({"u"});
    LastCounts.Port = "2";

    // URLs reach Urls unchanged, byte 0xff, a blank and ESC included; parsing neither decodes nor
    // escapes them.
    QTest::newRow("URLs byte for byte") << QByteArrayList{"http://a/\xff", "x y", "\x1b"}
                                        << Urls({"http://a/\xff", "x y", "\x1b"}) << QString();
    // - stays a URL entry in its place between the others; what it stands for is decided later.
    QTest::newRow("- stands for standard input, in its place")
        << QByteArrayList{"a", "-", "b"} << Urls({"a", "-", "b"}) << QString();
    QTest::newRow("values after the name or after =")
        << QByteArrayList{"--host", "h", "--port=55", "u", "--timeout=", "--password-file=a=b"} << Options << QString();
    QTest::newRow("a value may start with -") << QByteArrayList{"--host", "-x", "u"} << DashValue << QString();
    QTest::newRow("switches") << QByteArrayList{"--password-stdin", "-h", "--help", "--version"} << Switches
                              << QString();
    QTest::newRow("the last of an option counts")
        << QByteArrayList{"--port", "1", "u", "--port=2"} << LastCounts << QString();
    // After the first --, every argument is a URL, even -h, --host and a second --.
    QTest::newRow("-- ends the options") << QByteArrayList{"--", "--host", "-h", "--"} << Urls({"--host", "-h", "--"})
                                         << QString();
    // An empty argument list parses without error; refusing it as "no URL given" is
    // CheckCombination's rule, as combinations shows.
    QTest::newRow("nothing") << QByteArrayList() << TArguments() << QString();

    // Only an option's name is echoed: what follows may be a password typed
    // where none is taken.
    QTest::newRow("unknown option") << QByteArrayList{"--verbose", "u"} << TArguments() << "unknown option --verbose";
    // The value after = is dropped from the message, leaving only "--password".
    QTest::newRow("value of an unknown option")
        << QByteArrayList{"--password=hunter2", "u"} << TArguments() << "unknown option --password";
    QTest::newRow("short option with text attached")
        << QByteArrayList{"-phunter2"} << TArguments() << "unknown option -p";
    // "-hx" is refused as "-h": attached text makes even a known short switch unknown.
    QTest::newRow("-h with text attached") << QByteArrayList{"-hx"} << TArguments() << "unknown option -h";
    // A switch given a value by = is refused, naming the switch but not the value.
    QTest::newRow("switch given a value")
        << QByteArrayList{"--password-stdin=hunter2"} << TArguments() << "option --password-stdin takes no value";
    // The unknown name is echoed with ESC [2J as it came and byte 0xff as the character 0xDCFF,
    // the form ByteText gives a byte that is not UTF-8.
    QTest::newRow("option's name escaped") << QByteArrayList{"--\x1b[2J\xff"} << TArguments()
                                           << QStringLiteral("unknown option --\x1b[2J") + QChar(0xDCFF);
    // A missing value at the end is refused even though a URL was given before it.
    QTest::newRow("option without its value")
        << QByteArrayList{"u", "--port"} << TArguments() << "option --port needs a value";
}

void TestSendOptions::parseArguments()
{
    QFETCH(QByteArrayList, Arguments);
    QFETCH(TArguments, Expected);
    QFETCH(QString, Error);

    // A throwing parse leaves Parsed at its default, so it is compared only in rows without an
    // error; in the others the Expected column is not read.
    TArguments Parsed;
    QCOMPARE(UsageError([&] { Parsed = ParseArguments(Arguments); }), Error);
    if (Error.isEmpty())
        QCOMPARE(Parsed, Expected);
}

// Every row here parses without error, so each message comes from CheckCombination judging the
// parsed arguments together.
void TestSendOptions::combinations_data()
{
    QTest::addColumn<QByteArrayList>("Arguments");
    QTest::addColumn<QString>("Error"); // empty: accepted

    QTest::newRow("URLs as arguments") << QByteArrayList{"a", "b"} << QString();
    // A password file combines with -, since standard input then carries only the URLs.
    QTest::newRow("password file with URLs from standard input")
        << QByteArrayList{"--password-file", "f", "-"} << QString();
    QTest::newRow("password from standard input, URLs as arguments")
        << QByteArrayList{"--password-stdin", "a"} << QString();
    QTest::newRow("no URL") << QByteArrayList{"--port", "1"} << "no URL given";
    // One empty URL refuses the whole call, even beside a valid one, so nothing is sent.
    QTest::newRow("empty URL") << QByteArrayList{"a", ""} << "an empty argument is not a URL; nothing was sent";
    // -- does not let an empty argument through as a URL.
    QTest::newRow("empty URL after --") << QByteArrayList{"--", ""}
                                        << "an empty argument is not a URL; nothing was sent";
    QTest::newRow("both password options") << QByteArrayList{"--password-file", "f", "--password-stdin", "a"}
                                           << "--password-file and --password-stdin cannot be used together";
    QTest::newRow("standard input twice")
        << QByteArrayList{"-", "a", "-"} << "- can be given only once: standard input is read once";
    QTest::newRow("password and URLs both from standard input") << QByteArrayList{
        "--password-stdin", "-"} << "--password-stdin cannot be used with -: standard input holds the URLs";
}

void TestSendOptions::combinations()
{
    QFETCH(QByteArrayList, Arguments);
    QFETCH(QString, Error);

    // Parse and check run in one step, so an error from either shows as the row's message.
    QCOMPARE(UsageError([&] { CheckCombination(ParseArguments(Arguments)); }), Error);
}

void TestSendOptions::portAndTimeOut_data()
{
    // IsPort chooses PortFrom for the row, otherwise TimeOutFrom.
    QTest::addColumn<bool>("IsPort"); // else --timeout
    QTest::addColumn<QByteArray>("Text");
    QTest::addColumn<int>("Value");
    QTest::addColumn<QString>("Error"); // empty: converts to Value

    // %1 takes the value as converted, not as typed: "0x10000" reports 65536 and "$FFFFFFFF"
    // reports -1.
    const QString Range = QStringLiteral("Port in F: Invalid port %1: a port is a number from 1 to 65535");
    QTest::newRow("port") << true << QByteArray("55443") << 55443 << QString();
    // Leading blanks and the $ hex prefix are accepted, giving 65535, while a trailing blank ("80
    // ") is refused.
    QTest::newRow("port as the window converts it") << true << QByteArray("  $FFFF") << 65535 << QString();
    QTest::newRow("port 1") << true << QByteArray("1") << 1 << QString();
    // Port 0 is refused; the ports accepted run from 1 to 65535, both ends tested here.
    QTest::newRow("port 0") << true << QByteArray("0") << 0 << Range.arg(0);
    QTest::newRow("port above 65535") << true << QByteArray("0x10000") << 0 << Range.arg(65536);
    QTest::newRow("negative port") << true << QByteArray("$FFFFFFFF") << 0 << Range.arg(-1);
    QTest::newRow("port that does not convert")
        << true << QByteArray("80 ") << 0 << "Port in F: '80 ' is not a valid integer value";
    QTest::newRow("time-out") << false << QByteArray("300") << 300 << QString();
    // A time-out of 0 is accepted; the row's name calls it no time limit.
    QTest::newRow("no time limit") << false << QByteArray("0") << 0 << QString();
    // "x10" converts as hex, giving 16.
    QTest::newRow("time-out in hex") << false << QByteArray("x10") << 16 << QString();
    QTest::newRow("negative time-out") << false << QByteArray("-5") << 0
                                       << "--timeout: '-5' is not a number of milliseconds";
    QTest::newRow("time-out that does not convert")
        << false << QByteArray("1s") << 0 << "--timeout: '1s' is not a number of milliseconds";
    // The time-out stays bytes until converted: byte 0xff shows as 0xDCFF in a message saying it
    // is not UTF-8.
    QTest::newRow("time-out that is not UTF-8")
        << false << QByteArray("1\xff") << 0 << QStringLiteral("--timeout: '1") + QChar(0xDCFF) + "' is not UTF-8 text";
}

void TestSendOptions::portAndTimeOut()
{
    QFETCH(bool, IsPort);
    QFETCH(QByteArray, Text);
    QFETCH(int, Value);
    QFETCH(QString, Error);

    // Starts at -1 so a row expecting 0 fails if the conversion never assigned.
    int Converted = -1;
    QCOMPARE(UsageError([&] {
        // The port is decoded from UTF-8 first and its messages begin with the label passed in,
        // "Port in F"; the time-out takes raw bytes and its messages begin with "--timeout".
        Converted = IsPort ? PortFrom(QString::fromUtf8(Text), QStringLiteral("Port in F")) : TimeOutFrom(Text);
    }),
        Error);
    if (Error.isEmpty())
        QCOMPARE(Converted, Value);
}

void TestSendOptions::passwordSource_data()
{
    QTest::addColumn<QByteArrayList>("Arguments");
    QTest::addColumn<bool>("EnvironmentSet");
    QTest::addColumn<TPasswordSource>("Source");

    // With no password option and no environment value, the source is the stored settings.
    QTest::newRow("nothing given: what the window stores") << QByteArrayList{"u"} << false << TPasswordSource::Settings;
    QTest::newRow("environment over what is stored") << QByteArrayList{"u"} << true << TPasswordSource::Environment;
    // Precedence as these rows show it: a file or standard input wins over the environment, which
    // wins over the stored settings.
    QTest::newRow("file over environment")
        << QByteArrayList{"--password-file", "f", "u"} << true << TPasswordSource::File;
    QTest::newRow("standard input over environment")
        << QByteArrayList{"--password-stdin", "u"} << true << TPasswordSource::StandardInput;
}

void TestSendOptions::passwordSource()
{
    QFETCH(QByteArrayList, Arguments);
    QFETCH(bool, EnvironmentSet);
    QFETCH(TPasswordSource, Source);

    QCOMPARE(PasswordSourceOf(ParseArguments(Arguments), EnvironmentSet), Source);
}

void TestSendOptions::passwordFromContent_data()
{
    QTest::addColumn<QByteArray>("Content");
    QTest::addColumn<QString>("Password");
    QTest::addColumn<QString>("Error"); // empty: Password

    // Only one trailing line end is removed: "pw\n\n" keeps one LF.
    QTest::newRow("one LF removed, not two") << QByteArray("pw\n\n") << QStringLiteral("pw\n") << QString();
    // A final CR LF goes as a pair; a CR LF inside the content stays.
    QTest::newRow("last CR LF removed, inner kept")
        << QByteArray("a\r\nb \r\n") << QStringLiteral("a\r\nb ") << QString();
    // A CR with no LF after it is part of the password.
    QTest::newRow("a lone CR kept") << QByteArray("pw\r") << QStringLiteral("pw\r") << QString();
    QTest::newRow("blanks kept") << QByteArray(" pw\t") << QStringLiteral(" pw\t") << QString();
    // Content that is only a line end gives an empty password without error.
    QTest::newRow("a line end alone: empty") << QByteArray("\n") << QString() << QString();
    QTest::newRow("byte-order mark kept") << QByteArray("\xef\xbb\xbfpw") << QStringLiteral("\ufeffpw") << QString();
    // 65530 bytes then CR LF is accepted: the line end is removed before the length is checked, so
    // the limit counts the password alone.
    QTest::newRow("longest a frame carries") << QByteArray(65530, 'p') + "\r\n"
                                             << QString(65530, QLatin1Char('p')) << QString();
    // 65531 bytes then LF leaves 65531 after removal, one over the limit; the message names the
    // source by the label passed, "F".
    QTest::newRow("one byte more") << QByteArray(65531, 'p')
            + "\n" << QString() << "the password from F is longer than the 65530 bytes a frame can carry";
    QTest::newRow("not UTF-8") << QByteArray("p\xff\n") << QString()
                               << "the password from F is not UTF-8 text, so it cannot be sent as it is";
}

void TestSendOptions::passwordFromContent()
{
    QFETCH(QByteArray, Content);
    QFETCH(QString, Password);
    QFETCH(QString, Error);

    QString Read;
    QCOMPARE(UsageError([&] { Read = PasswordFromContent(Content, QStringLiteral("F")); }), Error);
    if (Error.isEmpty())
        QCOMPARE(Read, Password);
}

// No table: three fixed cases, each checked directly.
void TestSendOptions::passwordFromEnvironment()
{
    // Taken as it is: no line end removed.
    QCOMPARE(PasswordFromEnvironment("pw\n"), QStringLiteral("pw\n"));
    // An empty variable gives an empty password, not an error.
    QCOMPARE(PasswordFromEnvironment(""), QString());
    // The message names VARNELLO_PASSWORD, and neither the value nor its bytes appear in it.
    QCOMPARE(UsageError([] { PasswordFromEnvironment("\xff"); }),
        QStringLiteral("VARNELLO_PASSWORD is not UTF-8 text, so it cannot be sent as it is"));
}

void TestSendOptions::splitsInputIntoLines_data()
{
    QTest::addColumn<QByteArrayList>("Pieces");
    QTest::addColumn<int>("MaxBytes");
    QTest::addColumn<QStringList>("Lines"); // "N:": came once N pieces were fed

    QTest::newRow("each line as soon as its LF has come")
        << QByteArrayList{"htt", "p://a\nhttp:", "//b\nc"} << 100 << QStringList{"2:http://a", "3:http://b", "end:c"};
    // Lines are not filtered: an empty line and a lone CR come out as they are, e.g. "1:\r".
    QTest::newRow("empty lines and CRs are the reader's to judge")
        << QByteArrayList{"\n\r\n\n"} << 100 << QStringList{"1:", "1:\r", "1:"};
    QTest::newRow("no input") << QByteArrayList() << 100 << QStringList();
    QTest::newRow("input ending with its LF has no empty line after it")
        << QByteArrayList{"a\n"} << 100 << QStringList{"1:a"};
    // With MaxBytes 4 a four-byte line is whole, not cut, whether it ends in LF or at the end of
    // input.
    QTest::newRow("exactly the limit is kept whole")
        << QByteArrayList{"abcd\nabcd"} << 4 << QStringList{"1:abcd", "end:abcd"};
    // "abcdefg" comes out as its first four bytes marked cut, "efg" is dropped up to its LF, and
    // "xy" after it is whole; the unterminated "abcde" is cut and reported only at the end.
    QTest::newRow("longer lines cut, their rest skipped")
        << QByteArrayList{"abcdefg\nxy\nabcde"} << 4 << QStringList{"1:abcd...", "1:xy", "end:abcd..."};
    // The cut line is reported after the third piece, where its LF comes, not in the second, where
    // it passes four bytes.
    QTest::newRow("cut across pieces") << QByteArrayList{"ab", "cdef", "gh\nz\n"} << 4
                                       << QStringList{"3:abcd...", "3:z"};
}

void TestSendOptions::splitsInputIntoLines()
{
    QFETCH(QByteArrayList, Pieces);
    QFETCH(int, MaxBytes);
    QFETCH(QStringList, Lines);

    QCOMPARE(SplitLines(Pieces, MaxBytes), Lines);
}

void TestSendOptions::urlOfLine_data()
{
    QTest::addColumn<QByteArray>("Line");
    QTest::addColumn<bool>("Cut");
    QTest::addColumn<bool>("HoldsUrl");
    QTest::addColumn<QByteArray>("Url");

    QTest::newRow("a URL") << QByteArray("http://a") << false << true << QByteArray("http://a");
    // Exactly one trailing CR is removed; a second stays part of the URL.
    QTest::newRow("one CR goes") << QByteArray("http://a\r") << false << true << QByteArray("http://a");
    QTest::newRow("only one CR goes") << QByteArray("http://a\r\r") << false << true << QByteArray("http://a\r");
    // Blanks are not trimmed from a URL.
    QTest::newRow("blanks around a URL are part of it")
        << QByteArray(" http://a\t") << false << true << QByteArray(" http://a\t");
    // A line that is empty, or holds only blanks and one CR, gives no URL at all.
    QTest::newRow("empty") << QByteArray() << false << false << QByteArray();
    QTest::newRow("CR alone") << QByteArray("\r") << false << false << QByteArray();
    QTest::newRow("blanks alone") << QByteArray(" \t ") << false << false << QByteArray();
    QTest::newRow("blanks and CR") << QByteArray(" \t\r") << false << false << QByteArray();
    // Its rest went unread, so it is reported whatever its start holds.
    QTest::newRow("cut line of blanks") << QByteArray("    ") << true << true << QByteArray("    ");
    // A cut line is returned as it was, CR included, and keeps its Cut flag.
    QTest::newRow("cut line keeps its CR") << QByteArray("abc\r") << true << true << QByteArray("abc\r");
}

void TestSendOptions::urlOfLine()
{
    QFETCH(QByteArray, Line);
    QFETCH(bool, Cut);
    QFETCH(bool, HoldsUrl);
    QFETCH(QByteArray, Url);

    // The line is built from the row's bytes and cut flag; a URL found must carry the same flag.
    const std::optional<TLine> Found = UrlOfLine(TLine{Line, Cut});
    QCOMPARE(Found.has_value(), HoldsUrl);
    if (Found) {
        QCOMPARE(Found->Text, Url);
        QCOMPARE(Found->Cut, Cut);
    }
}

void TestSendOptions::outputLines_data()
{
    QTest::addColumn<QByteArray>("Line");
    QTest::addColumn<QByteArray>("Expected");

    // A reply is written with LF appended and nothing else changed.
    QTest::newRow("reply") << ReplyLine("OK-0123456789abc") << QByteArray("OK-0123456789abc\n");
    // Tab becomes \t, backslash doubles, ESC becomes \x1b, é stays as its UTF-8 bytes, and U+202E
    // is written as \x escapes of its three UTF-8 bytes.
    QTest::newRow("reply escaped") << ReplyLine(QStringLiteral("A\tB\\\x1b[0m\u00e9\u202e").toUtf8())
                                   << QByteArray("A\\tB\\\\\\x1b[0m\xc3\xa9\\xe2\\x80\\xae\n");
    // The reply's own bytes, not a text decoded from them: a byte that is not
    // UTF-8 must show as itself, not as U+FFFD.
    QTest::newRow("reply bytes that are not UTF-8") << ReplyLine("A\x9b"
                                                                 "B\xff\xfe"
                                                                 "C\xc0\xaf"
                                                                 "D\xed\xa0\x80"
                                                                 "EFGH")
                                                    << QByteArray("A\\x9bB\\xff\\xfeC\\xc0\\xafD\\xed\\xa0\\x80EFGH\n");
    // FailureLine writes the URL, ": " and the message, dropping the message's final ".".
    QTest::newRow("failure, its final . dropped") << FailureLine("http://a/", false,
        QStringLiteral("Connection Failed.")) << QByteArray("http://a/: Connection Failed\n");
    // An empty message is written as "Failed".
    QTest::newRow("failure without a message")
        << FailureLine("http://a/", false, QString()) << QByteArray("http://a/: Failed\n");
    // A cut URL gets "..." before the colon.
    QTest::newRow("failure of a cut URL") << FailureLine("http://aaa", true, QStringLiteral("Range check error"))
                                          << QByteArray("http://aaa...: Range check error\n");
    // Both parts are escaped: ESC, BEL and byte 0xff in the URL, and the newline inside the
    // message as \n, keeping this failure on one output line.
    QTest::newRow("failure: URL and message escaped") << FailureLine("http://x/\x1b]0;t\x07\xff", false,
        QStringLiteral("bad\nline")) << QByteArray("http://x/\\x1b]0;t\\x07\\xff: bad\\nline\n");
    // ErrorLine puts the program's name, "varnello-send: ", before the message.
    QTest::newRow("error") << ErrorLine(QStringLiteral("cannot write standard output: Broken pipe"))
                           << QByteArray("varnello-send: cannot write standard output: Broken pipe\n");
    // U+009B and U+202E in an error message are escaped as their UTF-8 bytes.
    QTest::newRow("error escaped") << ErrorLine(QStringLiteral("unknown option -\u009b\u202e"))
                                   << QByteArray("varnello-send: unknown option -\\xc2\\x9b\\xe2\\x80\\xae\n");
}

void TestSendOptions::outputLines()
{
    QFETCH(QByteArray, Line);
    QFETCH(QByteArray, Expected);

    // The lines were built while the table was filled, so this slot only compares bytes.
    QCOMPARE(Line, Expected);
}

void TestSendOptions::placeholdersInAPathStayText_data()
{
    QTest::addColumn<QByteArray>("content"); // of the password file; null: there is none
    QTest::addColumn<QString>("message");    // after the path
    // 65531 bytes with no line end is one over the 65530-byte limit.
    QTest::newRow("too long") << QByteArray(65531, 'p') << " is longer than the 65530 bytes a frame can carry";
    QTest::newRow("not UTF-8") << QByteArray("p\xff") << " is not UTF-8 text, so it cannot be sent as it is";
    // A null QByteArray means no file is written, so the read fails with the system's reason.
    QTest::newRow("missing") << QByteArray() << ": No such file or directory";
}

// A path is the user's text, not a pattern: "%1" in it is not filled in with
// what the message says after it.
void TestSendOptions::placeholdersInAPathStayText()
{
    QFETCH(QByteArray, content);
    QFETCH(QString, message);
    const QTemporaryDir Folder;
    // QTemporaryDir removes the folder, and the file in it, when the slot returns.
    const QString Path = Folder.filePath(QStringLiteral("%1 %2 pass"));
    if (!content.isNull()) {
        QFile File(Path);
        // The check also requires the whole content to have been written.
        QVERIFY(File.open(QIODevice::WriteOnly) && File.write(content) == content.size());
    }
    // Only the message matters here, so the result of the read is not kept.
    const QString Error = UsageError([&] { ReadPasswordFile(QFile::encodeName(Path), false, 0); });
    // A missing file has its own opening, followed by the path and the system's reason; the other
    // cases follow the path with their own words.
    const QString Prefix = content.isNull() ? QStringLiteral("cannot read the password from ")
                                            : QStringLiteral("the password from ");
    QCOMPARE(Error, Prefix + Path + message);
}

// Runs the tests with a QCoreApplication, no GUI.
QTEST_GUILESS_MAIN(TestSendOptions)
#include "tst_sendoptions.moc"
