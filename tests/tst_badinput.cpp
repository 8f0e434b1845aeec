// Whatever the user types or the service sends, the window answers with the
// documented message or reply: never a crash, a hang or a lost field.
#include "FakeResolver.h"
#include "FakeService.h"
#include "FormControls.h"
#include "ModalWatcher.h"
#include "MsgClient.h"
#include "ServiceScripts.h"
#include "TestHome.h"
#include "UMain_Form.h"
#include "Wire.h"

#include <QAccessible>
#include <QCheckBox>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <memory>

// Each test drives a real TMain_Form through its controls and watches the modal boxes it raises,
// so every check sees what a user would see.
class TestBadInput : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Creates a fresh home, form and control handles for each test, so no field text, port or
    // reply carries over between rows. Host and password are preset so that only the field under
    // test is bad.
    void init();
    void cleanup();
    void portTexts_data();
    void portTexts();
    void portOutOfRangeSendsNothingAndKeepsTheUrl();
    void nulInAFieldIsRefused_data();
    void nulInAFieldIsRefused();
    void urlLengths_data();
    void urlLengths();
    void badHosts_data();
    void badHosts();
    void replyBytes_data();
    void replyBytes();

private:
    // Created first and released last, so it spans the form's whole life.
    std::unique_ptr<TTestHome> m_home;
    std::unique_ptr<TMain_Form> m_form;
    // Holds the form's controls by name; it must not outlive m_form.
    std::unique_ptr<TFormControls> m_ui;
};

void TestBadInput::init()
{
    m_home = std::make_unique<TTestHome>();
    m_form = std::make_unique<TMain_Form>();
    m_ui = std::make_unique<TFormControls>(*m_form);
    m_form->show();
    m_ui->Host_Edit->setText(QStringLiteral("127.0.0.1"));
    m_ui->Pass_Edit->setText(QStringLiteral("pw"));
}

// Tears down in reverse order of creation: the control handles were built from the form, so they
// go first, and the home outlives the form.
void TestBadInput::cleanup()
{
    m_ui.reset();
    m_form.reset();
    m_home.reset();
}

void TestBadInput::portTexts_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("error"); // empty: the port is taken over
    QTest::addColumn<int>("port");

    // The conversion's own rules are its tests' business; here, that the window
    // hands the port text to it and lets through only a port a connection can
    // use, never a number cut to 16 bits.
    const auto Invalid = [](const char *Number) {
        // The number in the message is the converted value, not the typed text. "0x10000" is
        // reported as 65536, and "$FFFFFFFF" as -1, the 32-bit reading of all ones.
        return QStringLiteral("Invalid port %1: a port is a number from 1 to 65535.").arg(QLatin1String(Number));
    };
    QTest::newRow("leading blank") << " 55443" << QString() << 55443;
    QTest::newRow("1") << "1" << QString() << 1;
    QTest::newRow("65535") << "65535" << QString() << 65535;
    QTest::newRow("hex $FFFF") << "$FFFF" << QString() << 65535;
    // Refused rows expect Port() to still be 55443, the same as the accepted leading-blank row, so
    // a refusal leaves the client's port as it was.
    QTest::newRow("0") << "0" << Invalid("0") << 55443;
    QTest::newRow("65536") << "65536" << Invalid("65536") << 55443;
    // 70000 - 65536 = 4464, the value a cast to 16 bits would keep.
    QTest::newRow("70000, 4464 in 16 bits") << "70000" << Invalid("70000") << 55443;
    QTest::newRow("-1") << "-1" << Invalid("-1") << 55443;
    QTest::newRow("hex 0x10000") << "0x10000" << Invalid("65536") << 55443;
    QTest::newRow("largest integer") << "2147483647" << Invalid("2147483647") << 55443;
    QTest::newRow("hex all ones") << "$FFFFFFFF" << Invalid("-1") << 55443;
    // A trailing blank fails the integer conversion itself, so the conversion's own message
    // appears instead of the range message.
    QTest::newRow("trailing blank") << "1 "
                                    << "'1 ' is not a valid integer value." << 55443;
    QTest::newRow("empty") << ""
                           << "'' is not a valid integer value." << 55443;
}

void TestBadInput::portTexts()
{
    QFETCH(QString, text);
    QFETCH(QString, error);
    QFETCH(int, port);

    // An empty URL: the port is taken over, or refused, and nothing is sent.
    m_ui->Port_Edit->setText(text);
    // With no URL, nothing can be sent, so only the port's handling is under test.
    m_ui->URL_Edit->clear();
    TModalWatcher Watcher;
    m_ui->SendURL_But->click();
    // The watcher collects every modal box the click raises: none when the port is taken over,
    // exactly one when it is refused.
    QCOMPARE(Watcher.Texts(), error.isEmpty() ? QStringList() : QStringList({error}));
    QCOMPARE(m_ui->Main_MsgClient->Port(), port);
    // The field keeps the text as typed, leading blank included, even when it is refused.
    QCOMPARE(m_ui->Port_Edit->text(), text);
    QCOMPARE(m_ui->ServRep_Label->text(), QStringLiteral("No Reply!"));
}

void TestBadInput::portOutOfRangeSendsNothingAndKeepsTheUrl()
{
    // 70000 cut to 16 bits is 4464: a service listening there must hear nothing.
    TFakeService Trap4464(ReplyScript(Wire::Reply), 0, 4464);
    // If the fake service could not bind 4464, it got another port and the trap would prove
    // nothing.
    if (Trap4464.Port() != 4464)
        QSKIP("port 4464 is taken on this machine");
    m_ui->Port_Edit->setText(QStringLiteral("70000"));
    m_ui->URL_Edit->setText(QStringLiteral("http://kept/"));
    TModalWatcher Watcher;
    m_ui->SendURL_But->click();
    QCOMPARE(Watcher.Texts(), QStringList({QStringLiteral("Invalid port 70000: a port is a number from 1 to 65535.")}));
    QCOMPARE(m_ui->URL_Edit->text(), QStringLiteral("http://kept/"));
    // Zero accepted connections shows the client never connected to the truncated port.
    QCOMPARE(Trap4464.Accepted(), 0);
    // The connection box stays unchecked because no connection was attempted.
    QVERIFY(!m_ui->Conn_CBox->isChecked());
}

void TestBadInput::nulInAFieldIsRefused_data()
{
    QTest::addColumn<QString>("password");
    QTest::addColumn<QString>("url");
    QTest::addColumn<QString>("error");

    // A NUL shows as nothing in a field; a handover or a paste can bring one.
    const QString Nul(QChar::Null);
    QTest::newRow("URL") << "pw"
                         << "http://a/" + Nul + "b"
                         << "URL cannot hold a NUL character; nothing was sent.";
    QTest::newRow("password") << "p" + Nul << "http://a/"
                              << "Password cannot hold a NUL character; nothing was sent.";
}

void TestBadInput::nulInAFieldIsRefused()
{
    QFETCH(QString, password);
    QFETCH(QString, url);
    QFETCH(QString, error);

    // A real listener on a known port, so any connection that slips past the NUL check would be
    // counted.
    TFakeService Service(ReplyScript());
    m_ui->Port_Edit->setText(QString::number(Service.Port()));
    m_ui->Pass_Edit->setText(password);
    m_ui->URL_Edit->setText(url);
    TModalWatcher Watcher;
    m_ui->SendURL_But->click();
    QCOMPARE(Watcher.Texts(), QStringList({error}));
    // The field keeps the NUL, so the user's text is not altered by the refusal.
    QCOMPARE(m_ui->URL_Edit->text(), url);
    QCOMPARE(Service.Accepted(), 0);
}

void TestBadInput::urlLengths_data()
{
    QTest::addColumn<int>("length");
    QTest::addColumn<QString>("error");
    // An empty error with length 0 means the test expects no send and no box.
    QTest::newRow("0: nothing is sent") << 0 << "";
    QTest::newRow("9999") << 9999 << "";
    QTest::newRow("10000") << 10000 << "";
    QTest::newRow("65530, the largest") << Wire::LargestMessage << "";
    // One byte past Wire::LargestMessage is refused rather than cut.
    QTest::newRow("65531") << Wire::LargestMessage + 1 << "Range check error.";
    QTest::newRow("1 MB") << 1000000 << "Range check error.";
}

void TestBadInput::urlLengths()
{
    QFETCH(int, length);
    QFETCH(QString, error);

    const QString Url = QStringLiteral("http://x/") + QString(qMax(0, length - 9), QLatin1Char('u'));
    const QString Typed = length == 0 ? QString() : Url;
    // The exact bytes the service must receive for a URL that is accepted.
    const QByteArray Request = Wire::Request("pw", Typed.toUtf8());
    TFakeService Service(ReplyScript(Wire::Reply, 0, int(Request.size())));
    m_ui->Port_Edit->setText(QString::number(Service.Port()));
    m_ui->URL_Edit->setText(Typed);
    QCOMPARE(m_ui->URL_Edit->text().size(), Typed.size()); // the field takes it whole

    TModalWatcher Watcher;
    m_ui->SendURL_But->click();
    if (!error.isEmpty()) {
        QCOMPARE(Watcher.Texts(), QStringList({error}));
        QCOMPARE(m_ui->URL_Edit->text(), Typed);
        QCOMPARE(m_ui->ServRep_Label->text(), QStringLiteral("No Reply!"));
        // For a refused length, the service still sees one request, which must be the password's
        // frame alone.
        QVERIFY(Service.WaitForFinished(1));
        QCOMPARE(Service.Requests().at(0), Wire::Frame("pw")); // the message frame never left
    } else if (length == 0) {
        QCOMPARE(Watcher.Texts(), QStringList());
        // Gives a stray connection time to arrive before zero connections is asserted.
        QTest::qWait(50);
        QCOMPARE(Service.Accepted(), 0);
    } else {
        QCOMPARE(Watcher.Texts(), QStringList());
        QCOMPARE(m_ui->ServRep_Label->text(), QString::fromLatin1(Wire::Reply));
        // A successful send empties the URL field; a refused one keeps it.
        QCOMPARE(m_ui->URL_Edit->text(), QString());
        QVERIFY(Service.WaitForFinished(1));
        QCOMPARE(Service.Requests().at(0), Request);
    }
}

void TestBadInput::badHosts_data()
{
    QTest::addColumn<QString>("host");
    QTest::newRow("name nobody has") << "no-such-host.test";
    QTest::newRow("empty") << "";
    QTest::newRow("blanks") << "   ";
    QTest::newRow("empty label") << "a..b";
    // A name longer than any DNS name allows.
    QTest::newRow("300 characters") << QString(300, QLatin1Char('h'));
    QTest::newRow("markup") << "<b>host</b>";
}

void TestBadInput::badHosts()
{
    QFETCH(QString, host);
    // No lookup may leave this machine: the resolver answers as a failing one.
    auto Resolver = std::make_shared<TFakeResolver>(TFakeResolver::Fail);
    m_ui->Main_MsgClient->SetResolver(Resolver);
    m_ui->Host_Edit->setText(host);
    // A free loopback port, so a lookup that wrongly succeeded would still reach no listener.
    m_ui->Port_Edit->setText(QString::number(UnusedLoopbackPort()));
    m_ui->URL_Edit->setText(QStringLiteral("http://example.org/"));

    TModalWatcher Watcher;
    m_ui->SendURL_But->click();
    // The window's own information first; then the client, asked to look the
    // name up once more, fails for good.
    QCOMPARE(Watcher.Texts(),
        QStringList({QStringLiteral("Invalid host or DNS error. Connection not established."),
            QStringLiteral("Null Remote Address.")}));
    // The first box is plain information with the window's title; the second is the client's
    // critical error.
    QCOMPARE(Watcher.Boxes.at(0).Icon, QMessageBox::NoIcon);
    QCOMPARE(Watcher.Boxes.at(0).Title, QStringLiteral("Remote Varnello Client"));
    QCOMPARE(Watcher.Boxes.at(1).Icon, QMessageBox::Critical);
    // Names records each lookup in order. Two equal entries show there were exactly two lookups,
    // each with the text as typed, blanks and markup included.
    QCOMPARE(Resolver->Names, QStringList({host, host}));
    QCOMPARE(m_ui->Host_Edit->text(), host);
    QCOMPARE(m_ui->URL_Edit->text(), QStringLiteral("http://example.org/"));
    QCOMPARE(m_ui->ServRep_Label->text(), QStringLiteral("No Reply!"));
}

void TestBadInput::replyBytes_data()
{
    QTest::addColumn<QByteArray>("reply");
    QTest::addColumn<QString>("shown");
    // The expected text for rows whose bytes pass through untouched, so these rows follow the
    // local 8-bit codec.
    auto AsDecoded = [](const QByteArray &Reply) { return QString::fromLocal8Bit(Reply); };
    const QByteArray Invalid("\xff\xfe\xc3(\xe2\x82OKOKOKOKOKOK", 16);
    const QByteArray Cut("ACCEPTED 00000\xe6\x97", 16);

    // Every byte stays visible: C0 controls and DEL as their control pictures.
    QTest::newRow("NUL bytes") << QByteArray("AB\0CD\0\0EFGHIJKLM", 16)
                               << QStringLiteral("AB\u2400CD\u2400\u2400EFGHIJKLM");
    QTest::newRow("control characters") << QByteArray("\r\n\t\x1b[31mRED\x07\x08\x7f\x01",
        16) << QStringLiteral("\u240d\u240a\u2409\u241b[31mRED\u2407\u2408\u2421\u2401\u2400");
    QTest::newRow("line feeds") << QByteArray("OK\nQUEUED\n#00042") << QStringLiteral("OK\u240aQUEUED\u240a#00042");
    // What would break the line or turn the text around shows as one mark.
    QTest::newRow("C1 control") << QByteArray("NEXT\xc2\x85LINE\xc2\x9b"
                                              "31mX")
                                << QStringLiteral("NEXT\ufffdLINE\ufffd31mX");
    // U+2028 and U+2029 would break the one-line label, so each becomes U+FFFD.
    QTest::newRow("line and paragraph separators") << QByteArray("A\xe2\x80\xa8"
                                                                 "B\xe2\x80\xa9"
                                                                 "C1234567")
                                                   << QStringLiteral("A\ufffdB\ufffdC1234567");
    // A right-to-left override could make "gpj.exe" read reversed, so it is replaced.
    QTest::newRow("right-to-left override")
        << QByteArray("x\xe2\x80\xaegpj.exe12345") << QStringLiteral("x\ufffdgpj.exe12345");
    QTest::newRow("embeddings and isolates") << QByteArray("\xe2\x80\xaa\xe2\x80\xac\xe2\x81\xa6\xe2\x81\xa9"
                                                           "abcd")
                                             << QStringLiteral("\ufffd\ufffd\ufffd\ufffdabcd");
    // Nothing else is touched.
    QTest::newRow("invalid UTF-8") << Invalid << AsDecoded(Invalid);
    // A multi-byte character cut off at the reply's end is decoded as-is, like any other byte.
    QTest::newRow("cut multi-byte character") << Cut << AsDecoded(Cut);
    // Tags stay literal text; the label's PlainText format keeps them from being rendered.
    QTest::newRow("markup") << QByteArray("<img src=x.png/>", 16) << QStringLiteral("<img src=x.png/>");
    // Control pictures and U+FFFD that the service itself sent pass through unchanged, so they
    // look the same as ones the client substituted.
    QTest::newRow("control pictures as sent") << QByteArray("\xe2\x90\x8a\xef\xbf\xbd"
                                                            "0123456789")
                                              << QStringLiteral("\u240a\ufffd0123456789");
}

// The reply line shows any reply on one line of fixed height, and the window
// keeps its size.
void TestBadInput::replyBytes()
{
    QFETCH(QByteArray, reply);
    QFETCH(QString, shown);
    // Each row is built to 16 bytes; this fails the row if ReplySize differs, since a reply of
    // another length would test framing instead of display.
    QCOMPARE(reply.size(), TMsgClient::ReplySize);
    TFakeService Service(ReplyScript(reply));
    m_ui->Port_Edit->setText(QString::number(Service.Port()));
    m_ui->URL_Edit->setText(QStringLiteral("http://example.org/"));
    // Sizes are only final once the window is shown, so the baseline below is taken after
    // exposure.
    QVERIFY(QTest::qWaitForWindowExposed(m_form.get()));
    const QSize WindowSize = m_form->size();
    const int LineHeight = m_ui->ServRep_Label->height();
    TModalWatcher Watcher;

    m_ui->SendURL_But->click();
    QCOMPARE(Watcher.Texts(), QStringList());
    QCOMPARE(m_ui->URL_Edit->text(), QString());
    QCOMPARE(m_ui->ServRep_Label->text(), shown);
    // Plain text keeps the markup row from being rendered as HTML.
    QCOMPARE(m_ui->ServRep_Label->textFormat(), Qt::PlainText);
    QAccessibleInterface *Line = QAccessible::queryAccessibleInterface(m_ui->ServRep_Label);
    QVERIFY(Line);
    // A screen reader gets the same text, as the line's text and value.
    QCOMPARE(Line->text(QAccessible::Value), shown);
    QAccessibleTextInterface *Text = Line->textInterface();
    QVERIFY(Text);
    // Reads the whole range through the text interface, so hidden characters would show up as a
    // mismatch.
    QCOMPARE(Text->text(0, Text->characterCount()), shown);

    // Let the layout catch up with the new text before measuring.
    QTest::qWait(50);
    // Forces a layout pass, so a label that grew to two lines would already have changed the
    // window's size.
    m_form->layout()->activate();
    QCOMPARE(m_form->size(), WindowSize);
    QCOMPARE(m_ui->ServRep_Label->height(), LineHeight);
    m_ui->ServRep_Label->grab(); // it paints
}

// Runs under a full application object, as the form's widgets require.
QTEST_MAIN(TestBadInput)
#include "tst_badinput.moc"
