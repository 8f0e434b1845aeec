/*
 * Tests the main window TMain_Form by driving it as a user would, with clicks, keys, drops, pastes
 * and handovers, against TFakeService on the loopback address. The checks cover the reply line,
 * the URL field, the "Connected" box and the message boxes that TModalWatcher records. init builds
 * a fresh test home, form and control handles for each test, and cleanup drops them in reverse
 * order. THeldReply and WhileTheReplyWaits hold the service's first reply back, so a test can act
 * while a send waits on it. TForeignDropData hands drag formats over as raw bytes, the way another
 * program's drag would.
 */
#include "ByteText.h"
#include "ErrorDisplay.h"
#include "Errors.h"
#include "FakeService.h"
#include "FormControls.h"
#include "ModalWatcher.h"
#include "MsgClient.h"
#include "ProfileFile.h"
#include "ServiceScripts.h"
#include "SockErrors.h"
#include "SystemErrors.h"
#include "Settings.h"
#include "Startup.h"
#include "TestHome.h"
#include "UMain_Form.h"
#include "Waiting.h"
#include "Wire.h"

#include <QAccessible>
#include <QCheckBox>
#include <QClipboard>
#include <QMimeData>
#include <QUrl>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTest>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <functional>
#include <future>
#include <memory>
#include <utility>

namespace {

// The reply bytes read as Latin-1 text, which is what the reply line must show after a successful
// exchange.
const QString Reply16 = QString::fromLatin1(Wire::Reply);

// A service whose first reply waits (bounded) until Release, so that what a
// test does while a send waits is done before the reply comes, however slowly
// either side runs. Later exchanges are answered at once.
class THeldReply
{
public:
    // The shared future is taken once, here, so every copy of the script waits on the same
    // promise.
    THeldReply()
        : m_released(m_release.get_future().share())
    {
    }
    // Releasing on destruction ends any wait that is still pending, so a script thread never sits
    // out its full ten seconds after the test has finished.
    ~THeldReply() { Release(); }
    THeldReply(const THeldReply &) = delete;
    THeldReply &operator=(const THeldReply &) = delete;

    // Each connection reads the request, then waits up to 10 s for Release, then replies and waits
    // for the client to close. Once Release has run, the future is ready and wait_for returns at
    // once, so every exchange after the first is answered without delay.
    TFakeService::TScript Script() const
    {
        return [Released = m_released](TServiceConnection &Connection) {
            Connection.ReadFrames();
            Released.wait_for(std::chrono::seconds(10));
            Connection.Send(Wire::Reply);
            Connection.WaitForClientClose();
        };
    }
    // std::exchange makes a second call do nothing; calling set_value twice on the same promise
    // would throw std::future_error.
    void Release()
    {
        if (!std::exchange(m_done, true))
            m_release.set_value();
    }

private:
    std::promise<void> m_release;
    std::shared_future<void> m_released;
    bool m_done = false;
};

// Drop data as another program hands it over: each format's bytes exactly as
// sent. (A QMimeData filled in this process parses text/uri-list when it is set.)
class TForeignDropData : public QMimeData
{
public:
    // Stores both formats exactly as given. Nothing is parsed on construction, unlike setData on a
    // plain QMimeData.
    TForeignDropData(const QByteArray &UriList, const QByteArray &Text)
        : m_uriList(UriList)
        , m_text(Text)
    {
    }

    // Always offers the same two formats, in this order, whatever bytes were given.
    QStringList formats() const override { return {QStringLiteral("text/uri-list"), QStringLiteral("text/plain")}; }
    bool hasFormat(const QString &Format) const override { return formats().contains(Format); }

protected:
    // Returns the stored bytes unchanged as a QVariant holding a QByteArray, and ignores the
    // requested type. Any other format gets an invalid QVariant.
    QVariant retrieveData(const QString &Format, QMetaType) const override
    {
        if (Format == QLatin1String("text/uri-list"))
            return m_uriList;
        if (Format == QLatin1String("text/plain"))
            return m_text;
        return QVariant();
    }

private:
    QByteArray m_uriList;
    QByteArray m_text;
};

} // namespace

// Qt Test runs each private slot in declaration order, and init and cleanup around each one. Each
// _data slot feeds rows to the slot of the same name.
class TestMainForm : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void urlBytesThatAreNotUtf8AreRefused_data();
    void urlBytesThatAreNotUtf8AreRefused();

    void controlsAtStart();
    void tabOrderAndStartFocus();
    void sendShowsReplyAndClearsUrl();
    void urlChangedDuringSendIsKept_data();
    void urlChangedDuringSendIsKept();
    void keysOnFocusedButtonSend_data();
    void keysOnFocusedButtonSend();
    void emptyUrlSendsNothing();
    void failuresKeepUrlAndNoReply_data();
    void failuresKeepUrlAndNoReply();
    void connectThatNeverCompletesTimesOutAfterThreeSeconds();
    void connectedBoxFollowsTheConnection();
    void outsideTextIsShownAsPlainText();
    void secondPressDuringSendIsIgnored();
    void closingDuringSendEndsPromptly();
    void errorDisplayText_data();
    void errorDisplayText();
    void errorBoxLooksRight();
    void startupFailureShowsApplicationError();
    void closingTheWindowEndsTheProgramWithZero();
    void layoutFitsItsTexts();
    void screenReaderNames();
    void droppedUrlLandsInUrlField_data();
    void droppedUrlLandsInUrlField();
    void pastedOrDroppedTextKeepsOneLine_data();
    void pastedOrDroppedTextKeepsOneLine();
    void handoverLeavesTheKeyboardWithTheUser_data();
    void handoverLeavesTheKeyboardWithTheUser();
    void connectFailureShowsTheSystemsReason();

private:
    void FillFields(quint16 Port, const QString &Url, const QString &Password = QStringLiteral("pw"));
    // Drags Data over Target's centre and drops it there, as Qt's drag handling
    // would; true when the drop was taken.
    bool DropOn(QWidget *Target, const QMimeData &Data);
    // Action runs once, from the event loop of the next send, after that
    // send's request is out; then Held's reply goes.
    void WhileTheReplyWaits(THeldReply &Held, const std::function<void()> &Action);

    // Declared in the order that init fills them; m_ui points into m_form, so it must go first
    // when they are torn down.
    std::unique_ptr<TTestHome> m_home;
    std::unique_ptr<TMain_Form> m_form;
    std::unique_ptr<TFormControls> m_ui;
};

void TestMainForm::init()
{
    // A test home is set up before the form exists, so whatever the form reads at construction
    // comes from it.
    m_home = std::make_unique<TTestHome>();
    m_form = std::make_unique<TMain_Form>();
    m_ui = std::make_unique<TFormControls>(*m_form);
    m_form->show();
    m_form->activateWindow();
    // Waiting until the window is active gives every test the same starting focus, which is on
    // Send This URL according to tabOrderAndStartFocus.
    QVERIFY(QTest::qWaitForWindowActive(m_form.get()));
}

void TestMainForm::WhileTheReplyWaits(THeldReply &Held, const std::function<void()> &Action)
{
    // The flag sits on the heap and is shared by every copy of the hook, so std::exchange turns
    // true exactly once across all later sends.
    auto Once = std::make_shared<bool>(false);
    // The hook stays installed after the first send but does nothing more. Held is captured by
    // reference, so it must outlive every send made in the test.
    m_ui->Main_MsgClient->OnMessageSent = [this, &Held, Action, Once](QObject *) {
        if (std::exchange(*Once, true))
            return;
        // A zero-delay timer with the form as context runs Action from the event loop that the
        // send is waiting in, not inside the callback. Only after Action has run is the reply
        // released.
        QTimer::singleShot(0, m_form.get(), [&Held, Action] {
            Action();
            Held.Release();
        });
    };
}

void TestMainForm::cleanup()
{
    // Reset in reverse order of creation: the control handles first, then the form they point
    // into, then the home.
    m_ui.reset();
    m_form.reset();
    m_home.reset();
}

void TestMainForm::FillFields(quint16 Port, const QString &Url, const QString &Password)
{
    m_ui->Host_Edit->setText(QStringLiteral("127.0.0.1"));
    m_ui->Port_Edit->setText(QString::number(Port));
    m_ui->Pass_Edit->setText(Password);
    m_ui->URL_Edit->setText(Url);
}

bool TestMainForm::DropOn(QWidget *Target, const QMimeData &Data)
{
    // Like Qt's own drag handling, the events go to the first widget up from the
    // target that takes drops.
    QWidget *Receiver = Target;
    // Walks up the parents until it reaches a widget that accepts drops, or the top level if none
    // does.
    while (!Receiver->acceptDrops() && Receiver->parentWidget())
        Receiver = Receiver->parentWidget();
    // Converts the target's centre into the receiver's coordinates. For example, a 100x30 target
    // at (10,20) in the window has rect().center() at (49,14), which is (59,34) in the window;
    // with the receiver at the window's origin, At is (59,34).
    const QPoint At = Target->mapTo(Receiver->window(), Target->rect().center())
        - Receiver->mapTo(Receiver->window(), QPoint());
    QDragEnterEvent Enter(At, Qt::CopyAction | Qt::LinkAction, &Data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(Receiver, &Enter);
    // A rejected enter means the move and drop events are never sent, as in a real drag.
    if (!Enter.isAccepted())
        return false;
    QDragMoveEvent Move(At, Qt::CopyAction | Qt::LinkAction, &Data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(Receiver, &Move);
    QDropEvent Drop(QPointF(At), Qt::CopyAction | Qt::LinkAction, &Data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(Receiver, &Drop);
    // The drop's own acceptance is the result, independent of whether the move was accepted.
    return Drop.isAccepted();
}

void TestMainForm::controlsAtStart()
{
    TMain_Form &Form = *m_form;
    const TFormControls &Ui = *m_ui;
    QCOMPARE(Form.windowTitle(), QStringLiteral("Remote Varnello Client"));
    QCOMPARE(Form.objectName(), QStringLiteral("Main_Form"));

    // ServRep_Label is expected to be empty at start; every other label carries its text as shown.
    const QList<QPair<QString, QString>> Labels = {
        {QStringLiteral("Label1"), QStringLiteral("Server Adress:")},
        {QStringLiteral("Label2"), QStringLiteral("Port:")},
        {QStringLiteral("Label3"), QStringLiteral("URL To Send:")},
        {QStringLiteral("Label4"), QStringLiteral("Password:")},
        {QStringLiteral("Label5"), QStringLiteral("Server Reply:")},
        {QStringLiteral("ServRep_Label"), QString()},
    };
    for (const auto &Expected : Labels) {
        auto *Label = Form.findChild<QLabel *>(Expected.first);
        QVERIFY2(Label, qPrintable(Expected.first));
        QCOMPARE(Label->text(), Expected.second);
    }
    QCOMPARE(Ui.SendURL_But->text(), QStringLiteral("Send This URL"));
    QCOMPARE(Ui.Close_But->text(), QStringLiteral("Close"));
    QCOMPARE(Ui.Host_Edit->text(), QStringLiteral("127.0.0.1"));
    QCOMPARE(Ui.Port_Edit->text(), QStringLiteral("55443"));
    QCOMPARE(Ui.URL_Edit->text(), QString());
    QCOMPARE(Ui.Pass_Edit->echoMode(), QLineEdit::Normal);
    QCOMPARE(Ui.Conn_CBox->text(), QStringLiteral("Connected"));
    QVERIFY(!Ui.Conn_CBox->isEnabled());
    QVERIFY(!Ui.Conn_CBox->isChecked());
    QCOMPARE(Ui.SavePass_CBox->text(), QStringLiteral("Save Password"));

    // These are the message client's start values: port 55443, timeout 3000 (three seconds, as the
    // timeout test shows) and report level 0.
    QCOMPARE(Ui.Main_MsgClient->objectName(), QStringLiteral("Main_MsgClient"));
    QCOMPARE(Ui.Main_MsgClient->Port(), 55443);
    QCOMPARE(Ui.Main_MsgClient->TimeOut(), 3000);
    QCOMPARE(Ui.Main_MsgClient->ReportLevel(), 0);

    // No button is the window's default: Return in a field presses nothing.
    TFakeService Service(ReplyScript("0123456789abcdef"));
    Ui.Port_Edit->setText(QString::number(Service.Port()));
    Ui.URL_Edit->setText(QStringLiteral("http://example.org/"));
    Ui.URL_Edit->setFocus();
    QVERIFY(!Ui.SendURL_But->isDefault() && !Ui.Close_But->isDefault());
    // Return in the URL field must reach no connection. The check comes below: the service accepts
    // only one connection, and it carries the pressed URL.
    QTest::keyClick(Ui.URL_Edit, Qt::Key_Return);
    // Ended on a press that does send: the service sees that URL alone.
    Ui.URL_Edit->setText(QStringLiteral("http://example.org/pressed"));
    QTest::mouseClick(Ui.SendURL_But, Qt::LeftButton);
    // Accepted() being 1 after this wait proves that the Return key opened nothing.
    QVERIFY(Service.WaitForFinished(1));
    QCOMPARE(Service.Accepted(), 1);
    QVERIFY(Service.Requests().at(0).endsWith("http://example.org/pressed"));
    QVERIFY(Form.isVisible());

    // The user cannot tick "Connected".
    QTest::mouseClick(Ui.Conn_CBox, Qt::LeftButton);
    // The box is disabled, so a click on it leaves it unchecked.
    QVERIFY(!Ui.Conn_CBox->isChecked());
}

void TestMainForm::tabOrderAndStartFocus()
{
    // Focus starts on the Send button. Seven Tabs then visit the listed controls in order and come
    // back to Send, which also proves Conn_CBox is not in the chain.
    QCOMPARE(QApplication::focusWidget(), m_ui->SendURL_But);
    const QList<QWidget *> Expected = {m_ui->Port_Edit, m_ui->Host_Edit, m_ui->URL_Edit, m_ui->Close_But,
        m_ui->SavePass_CBox, m_ui->Pass_Edit, m_ui->SendURL_But};
    for (QWidget *Next : Expected) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), Next);
    }
}

void TestMainForm::sendShowsReplyAndClearsUrl()
{
    TFakeService Service(ReplyScript());
    const QString Url = QStringLiteral("http://example.org/a.zip");
    // A non-ASCII password checks the encoding of the request: ä must arrive as the UTF-8 bytes C3
    // A4.
    FillFields(Service.Port(), Url, QStringLiteral("pässword"));
    TModalWatcher Watcher;

    QTest::mouseClick(m_ui->SendURL_But, Qt::LeftButton);

    // These checks run straight after the click with no wait, so the whole exchange has finished
    // by the time mouseClick returns.
    QCOMPARE(Watcher.Texts(), QStringList());
    QCOMPARE(m_ui->ServRep_Label->text(), Reply16);
    QCOMPARE(m_ui->URL_Edit->text(), QString());
    // After a completed exchange, the box is unchecked again.
    QVERIFY(!m_ui->Conn_CBox->isChecked());
    QVERIFY(Service.WaitForFinished(1));
    QCOMPARE(Service.Requests().at(0), Wire::Request("p\xc3\xa4ssword", Url.toUtf8()));
}

void TestMainForm::urlChangedDuringSendIsKept_data()
{
    QTest::addColumn<bool>("drop");
    QTest::addColumn<QString>("kept");
    QTest::newRow("typed, and Send pressed") << false << "http://example.org/second";
    QTest::newRow("link dropped") << true << "http://example.org/dropped";
}

// The reply comes late; what the user put into the URL field meanwhile was never
// sent and must outlive the reply.
void TestMainForm::urlChangedDuringSendIsKept()
{
    QFETCH(bool, drop);
    QFETCH(QString, kept);
    THeldReply Held;
    TFakeService Service(Held.Script());
    FillFields(Service.Port(), QStringLiteral("http://example.org/first"));
    TModalWatcher Watcher;
    // QVERIFY inside the action returns only from the lambda, so this flag carries its result out
    // to the test.
    bool Changed = false;
    WhileTheReplyWaits(Held, [&] {
        QVERIFY(m_form->Sending());
        if (drop) {
            QMimeData Data;
            // This uri-list is built in this process, unlike TForeignDropData, and ends in CRLF as
            // the format's lines do.
            Data.setData(QStringLiteral("text/uri-list"), kept.toLatin1() + "\r\n");
            // The drop goes on the URL field's label, not on the field itself.
            QVERIFY(DropOn(m_ui->Label3, Data));
        } else {
            m_ui->URL_Edit->setFocus();
            m_ui->URL_Edit->selectAll();
            QTest::keyClicks(m_ui->URL_Edit, kept);
            QTest::mouseClick(m_ui->SendURL_But, Qt::LeftButton); // ignored while the first waits
        }
        Changed = m_ui->URL_Edit->text() == kept;
    });

    // Sends "first"; the action runs while the service holds back its reply.
    QTest::mouseClick(m_ui->SendURL_But, Qt::LeftButton);
    QVERIFY(Changed);
    QCOMPARE(Watcher.Texts(), QStringList());
    QCOMPARE(m_ui->ServRep_Label->text(), Reply16);
    QCOMPARE(m_ui->URL_Edit->text(), kept);
    QVERIFY(Service.WaitForFinished(1));
    // The first request still carries the URL from before the change: the form sent what the field
    // held at the press.
    QCOMPARE(Service.Requests().at(0), Wire::Request("pw", "http://example.org/first"));
    // The press during the wait sent nothing, then or later: the next send is
    // the service's second exchange, and carries the next URL.
    m_ui->URL_Edit->setText(QStringLiteral("http://example.org/next"));
    QTest::mouseClick(m_ui->SendURL_But, Qt::LeftButton);
    // A second exchange must occur; with only one, the press made during the wait would have sent
    // nothing either.
    QVERIFY(Service.WaitForFinished(2));
    QCOMPARE(Service.Accepted(), 2);
    QCOMPARE(Service.Requests().at(1), Wire::Request("pw", "http://example.org/next"));
}

void TestMainForm::keysOnFocusedButtonSend_data()
{
    QTest::addColumn<int>("key");
    QTest::newRow("Return") << int(Qt::Key_Return);
    QTest::newRow("Enter") << int(Qt::Key_Enter);
    QTest::newRow("Space") << int(Qt::Key_Space);
}

void TestMainForm::keysOnFocusedButtonSend()
{
    QFETCH(int, key);
    TFakeService Service(ReplyScript());
    FillFields(Service.Port(), QStringLiteral("http://example.org/"));
    // Focus sits on the button from init, so the key reaches it as a real keyboard's key would.
    QCOMPARE(QApplication::focusWidget(), m_ui->SendURL_But);

    QTest::keyClick(m_ui->SendURL_But, Qt::Key(key));
    // Waits up to 3 s, because a key's activation need not finish the send before keyClick
    // returns.
    QTRY_COMPARE_WITH_TIMEOUT(m_ui->ServRep_Label->text(), Reply16, 3000);
    QCOMPARE(Service.Accepted(), 1);
}

void TestMainForm::emptyUrlSendsNothing()
{
    TFakeService Service(ReplyScript());
    FillFields(Service.Port(), QString());
    TModalWatcher Watcher;

    QTest::mouseClick(m_ui->SendURL_But, Qt::LeftButton);
    // Even with nothing sent, the reply line is set to "No Reply!" and no box appears.
    QCOMPARE(m_ui->ServRep_Label->text(), QStringLiteral("No Reply!"));
    QVERIFY(!m_ui->Conn_CBox->isChecked());
    QCOMPARE(Watcher.Boxes.size(), 0);

    // A port that does not convert is reported even when nothing would be sent.
    m_ui->Port_Edit->setText(QStringLiteral("abc"));
    QTest::mouseClick(m_ui->SendURL_But, Qt::LeftButton);
    // The port is checked before the empty URL is, so the bad port still yields a box, with the
    // full stop added for display.
    QCOMPARE(Watcher.Texts(), QStringList({QStringLiteral("'abc' is not a valid integer value.")}));
    // Neither press sent anything: the first exchange the service sees is the
    // one of a URL that is there.
    FillFields(Service.Port(), QStringLiteral("http://example.org/filled"));
    QTest::mouseClick(m_ui->SendURL_But, Qt::LeftButton);
    QVERIFY(Service.WaitForFinished(1));
    QCOMPARE(Service.Accepted(), 1);
    // The first request the service ever saw is this one, so neither of the earlier presses
    // connected.
    QCOMPARE(Service.Requests().at(0), Wire::Request("pw", "http://example.org/filled"));
}

void TestMainForm::failuresKeepUrlAndNoReply_data()
{
    QTest::addColumn<QString>("port");
    QTest::addColumn<QString>("message");
    QTest::newRow("port abc") << "abc"
                              << "'abc' is not a valid integer value.";
    // A trailing blank makes the port fail conversion; the blank appears inside the quotes of the
    // message.
    QTest::newRow("port with trailing blank") << "55443 "
                                              << "'55443 ' is not a valid integer value.";
}

void TestMainForm::failuresKeepUrlAndNoReply()
{
    QFETCH(QString, port);
    QFETCH(QString, message);
    const QString Url = QStringLiteral("http://example.org/keep-me");
    // The port is replaced on the next line, so 0 is never used.
    FillFields(0, Url);
    m_ui->Port_Edit->setText(port);
    // A stale reply must be replaced by "No Reply!" when the send fails.
    m_ui->ServRep_Label->setText(QStringLiteral("old reply"));
    TModalWatcher Watcher;

    QTest::mouseClick(m_ui->SendURL_But, Qt::LeftButton);
    QCOMPARE(Watcher.Texts(), QStringList({message}));
    QCOMPARE(m_ui->ServRep_Label->text(), QStringLiteral("No Reply!"));
    QCOMPARE(m_ui->URL_Edit->text(), Url);
    QVERIFY(!m_ui->Conn_CBox->isChecked());
    // The program carries on: the window still answers.
    QVERIFY(m_form->isVisible());
}

void TestMainForm::connectThatNeverCompletesTimesOutAfterThreeSeconds()
{
    TBlackholeListener Blackhole;
    // The test depends on the listener's accept queue being full, so that a connect never
    // completes.
    VARNELLO_REQUIRE_FULL_ACCEPT_QUEUE(Blackhole.Ready());
    const QString Url = QStringLiteral("http://example.org/slow");
    FillFields(Blackhole.Port(), Url);
    TModalWatcher Watcher;
    QElapsedTimer Clock;
    Clock.start();

    QTest::mouseClick(m_ui->SendURL_But, Qt::LeftButton);
    QCOMPARE(Watcher.Texts(), QStringList({QStringLiteral("Connection Timed out.")}));
    // The box must appear after the 3000 ms timeout less 100 ms of slack, and before 5000 ms.
    QVERIFY2(Watcher.Boxes.at(0).AtMs >= 2900 && Watcher.Boxes.at(0).AtMs < 5000,
        qPrintable(QString::number(Watcher.Boxes.at(0).AtMs)));
    QCOMPARE(m_ui->ServRep_Label->text(), QStringLiteral("No Reply!"));
    QCOMPARE(m_ui->URL_Edit->text(), Url);
}

void TestMainForm::connectedBoxFollowsTheConnection()
{
    TFakeService Service(ReplyScript());
    FillFields(Service.Port(), QStringLiteral("http://example.org/"));
    m_ui->Conn_CBox->setChecked(true); // as a connect that failed would leave it
    QList<bool> States;
    // The expected sequence is false (cleared as the send begins), true (while connected), then
    // false (after the exchange).
    QObject::connect(m_ui->Conn_CBox, &QCheckBox::toggled, [&](bool Checked) { States << Checked; });
    bool CheckedWhileSending = false;
    // Samples the box at the moment the message has been sent, when the connection is open.
    m_ui->Main_MsgClient->OnMessageSent = [&](QObject *) { CheckedWhileSending = m_ui->Conn_CBox->isChecked(); };

    QTest::mouseClick(m_ui->SendURL_But, Qt::LeftButton);
    QCOMPARE(States, QList<bool>({false, true, false}));
    QVERIFY(CheckedWhileSending);
}

void TestMainForm::outsideTextIsShownAsPlainText()
{
    const QByteArray Markup = "<b>x</b><img src";
    // The markup fills the whole reply exactly, so all of it reaches the label.
    QCOMPARE(Markup.size(), TMsgClient::ReplySize);
    TFakeService Service(ReplyScript(Markup));
    FillFields(Service.Port(), QStringLiteral("http://example.org/"));
    QTest::mouseClick(m_ui->SendURL_But, Qt::LeftButton);
    QCOMPARE(m_ui->ServRep_Label->text(), QString::fromLatin1(Markup));
    // Plain text format means the markup is shown as characters, not rendered.
    QCOMPARE(m_ui->ServRep_Label->textFormat(), Qt::PlainText);

    TModalWatcher Watcher;
    m_ui->Port_Edit->setText(QStringLiteral("<b>x</b>"));
    QTest::mouseClick(m_ui->SendURL_But, Qt::LeftButton);
    QCOMPARE(Watcher.Texts(), QStringList({QStringLiteral("'<b>x</b>' is not a valid integer value.")}));
    // The error box also shows the markup in the port text as plain text.
    QCOMPARE(Watcher.Boxes.at(0).Format, Qt::PlainText);
}

void TestMainForm::secondPressDuringSendIsIgnored()
{
    THeldReply Held;
    TFakeService Service(Held.Script());
    FillFields(Service.Port(), QStringLiteral("http://example.org/"));
    bool BusyCursorShown = false;
    WhileTheReplyWaits(Held, [&] {
        QVERIFY(m_form->Sending());
        BusyCursorShown = QApplication::overrideCursor() && QApplication::overrideCursor()->shape() == Qt::BusyCursor;
        m_ui->URL_Edit->setText(QStringLiteral("http://example.org/second"));
        // A click and a Return made during the wait; the check at the end shows that neither of
        // them sent.
        QTest::mouseClick(m_ui->SendURL_But, Qt::LeftButton);
        QTest::keyClick(m_ui->SendURL_But, Qt::Key_Return);
    });

    QTest::mouseClick(m_ui->SendURL_But, Qt::LeftButton);
    QCOMPARE(m_ui->ServRep_Label->text(), Reply16);
    QVERIFY(BusyCursorShown);
    QVERIFY(!QApplication::overrideCursor());
    // Focus is back on Send after the send, as it was before it.
    QCOMPARE(QApplication::focusWidget(), m_ui->SendURL_But);
    // Neither the click nor the key during the wait sent anything, then or
    // later: the next send is the service's second exchange.
    m_ui->URL_Edit->setText(QStringLiteral("http://example.org/third"));
    QTest::mouseClick(m_ui->SendURL_But, Qt::LeftButton);
    // Two exchanges in all: the first send and "third". Anything the presses during the wait had
    // sent would have made "third" a later exchange.
    QVERIFY(Service.WaitForFinished(2));
    QCOMPARE(Service.Accepted(), 2);
    QCOMPARE(Service.Requests().at(1), Wire::Request("pw", "http://example.org/third"));
}

void TestMainForm::closingDuringSendEndsPromptly()
{
    // The service never answers and gives up only long after: the client's
    // close comes first only when the window's close ended the send.
    std::atomic<bool> ClientClosed{false};
    // The script waits up to 30 s for the client to close and records whether it did.
    TFakeService Service([&ClientClosed](TServiceConnection &Connection) {
        Connection.ReadFrames();
        ClientClosed = Connection.WaitForClientClose(30000);
    });
    FillFields(Service.Port(), QStringLiteral("http://example.org/"));
    m_ui->Main_MsgClient->SetTimeOut(0); // the reply wait alone would never end
    TModalWatcher Watcher;
    // Closed while the send waits for its reply.
    QElapsedTimer Clock;
    // On the first send, a zero-delay timer starts the clock and clicks Close from within the
    // send's wait.
    m_ui->Main_MsgClient->OnMessageSent = [&](QObject *) {
        QTimer::singleShot(0, m_form.get(), [&] {
            Clock.start();
            m_ui->Close_But->click();
        });
    };

    // Returns only once the close has ended the send.
    QTest::mouseClick(m_ui->SendURL_But, Qt::LeftButton);
    // A valid clock proves the hook ran and the close was clicked.
    QVERIFY(Clock.isValid());
    // Far below the service's 30 s: ended by the close, not by the service.
    QVERIFY2(Clock.elapsed() < 5000, qPrintable(QString::number(Clock.elapsed())));
    QVERIFY(!m_form->isVisible());
    // The form no longer reports a send in progress after the close.
    QVERIFY(!m_form->Sending());
    // The service saw the connection close; then everything this process had
    // queued by then has run, and none of it showed a box.
    QVERIFY(Service.WaitForFinished(1, 10000));
    // The service really saw the client close, well within its 30 s.
    QVERIFY(ClientClosed);
    bool Drained = false;
    // A queued call runs after the events already posted, so once Drained is true, anything the
    // ended send had queued has been handled.
    QMetaObject::invokeMethod(
        qApp, [&Drained] { Drained = true; }, Qt::QueuedConnection);
    QTRY_VERIFY_WITH_TIMEOUT(Drained, 5000);
    // Ending a send by closing the window shows no error box.
    QCOMPARE(Watcher.Boxes.size(), 0);
}

void TestMainForm::errorDisplayText_data()
{
    // Every row fits a comparison of the last character's code with '.': endings at or below it
    // (".", ")", ",", a blank) get no stop, and endings above it ("/", digits, letters, é) get
    // one.
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("shown");
    QTest::newRow("empty") << ""
                           << "";
    QTest::newRow("ends in a letter") << "Connection Failed"
                                      << "Connection Failed.";
    QTest::newRow("ends in a dot") << "Done."
                                   << "Done.";
    QTest::newRow("ends in a parenthesis") << "failed (x)"
                                           << "failed (x)";
    QTest::newRow("ends in a digit") << "Unknown Error No. 5"
                                     << "Unknown Error No. 5.";
    QTest::newRow("ends in a slash") << "a/"
                                     << "a/.";
    QTest::newRow("ends in a comma") << "a,"
                                     << "a,";
    QTest::newRow("ends in a blank") << "a "
                                     << "a ";
    QTest::newRow("ends in a quote") << "'x' is not a valid integer value"
                                     << "'x' is not a valid integer value.";
    QTest::newRow("ends non-ASCII") << QStringLiteral("\u00e9") << QStringLiteral("\u00e9.");
}

void TestMainForm::errorDisplayText()
{
    QFETCH(QString, message);
    QFETCH(QString, shown);
    QCOMPARE(ErrorDisplayText(message), shown);
}

void TestMainForm::errorBoxLooksRight()
{
    TModalWatcher Watcher;
    // RunHandler catches the ESockError thrown by the lambda and shows it as one box.
    RunHandler([] { throw ESockError(QStringLiteral("Connection Failed")); });
    QCOMPARE(Watcher.Boxes.size(), 1);
    const TModalWatcher::TBox &Box = Watcher.Boxes.at(0);
    QCOMPARE(Box.Title, QStringLiteral("Remote Varnello Client"));
    QCOMPARE(Box.Text, QStringLiteral("Connection Failed."));
    QCOMPARE(Box.Icon, QMessageBox::Critical);
    QCOMPARE(Box.Buttons, QStringList({QStringLiteral("OK")}));
    // The message is shown as plain text with a single OK button and the critical icon.
    QCOMPARE(Box.Format, Qt::PlainText);
}

void TestMainForm::startupFailureShowsApplicationError()
{
    // The test's own form is destroyed, so it cannot show up among the top-level windows.
    m_form.reset();
    TModalWatcher Watcher;
    // The factory throws before any window exists, so RunApplication returns 1 after an
    // "Application Error" box. The box text is the exception class name, the message and a full
    // stop.
    const int ExitCode = RunApplication(*qApp, []() -> std::unique_ptr<TMain_Form> {
        throw ESockError(QStringLiteral("Initializaton of windows sockets failed"));
    });
    QCOMPARE(ExitCode, 1);
    QCOMPARE(Watcher.Boxes.size(), 1);
    QCOMPARE(Watcher.Boxes.at(0).Title, QStringLiteral("Application Error"));
    QCOMPARE(Watcher.Boxes.at(0).Text, QStringLiteral("ESockError: Initializaton of windows sockets failed."));
}

void TestMainForm::closingTheWindowEndsTheProgramWithZero()
{
    m_form.reset();
    TMain_Form *Shown = nullptr;
    // Runs once the program's event loop has begun, its window shown by then.
    QTimer::singleShot(0, [&] {
        // Picks the visible TMain_Form among the top-level windows; this can only be the one that
        // RunApplication made.
        for (QWidget *Widget : QApplication::topLevelWidgets()) {
            if (auto *Form = qobject_cast<TMain_Form *>(Widget); Form && Form->isVisible())
                Shown = Form;
        }
        // Clicks Close only once that window is active; otherwise Shown stays set, but the program
        // is left to the fallback timer.
        if (Shown && QTest::qWaitForWindowActive(Shown))
            QTest::mouseClick(TFormControls(*Shown).Close_But, Qt::LeftButton);
    });
    // Should the click not land, end the loop anyway so that the test fails cleanly.
    QTimer::singleShot(5000, [] { QCoreApplication::exit(99); });
    // Zero comes from a close through the window; the fallback timer would give 99 instead.
    QCOMPARE(RunApplication(*qApp), 0);
    QVERIFY(Shown);
}

void TestMainForm::layoutFitsItsTexts()
{
    TMain_Form &Form = *m_form;
    const TFormControls &Ui = *m_ui;
    const QList<QWidget *> Controls = {Ui.Label1, Ui.Label2, Ui.Label3, Ui.Label4, Ui.Label5, Ui.ServRep_Label,
        Ui.SendURL_But, Ui.Close_But, Ui.Conn_CBox, Ui.SavePass_CBox, Ui.Host_Edit, Ui.Port_Edit, Ui.URL_Edit,
        Ui.Pass_Edit};
    auto CheckFits = [&] {
        for (QWidget *Control : Controls) {
            // For the reply line, the minimum size set on it is used rather than its size hint.
            // Every other control must reach its minimum size hint.
            const QSize Need = Control == Ui.ServRep_Label ? Control->minimumSize() : Control->minimumSizeHint();
            QVERIFY2(Control->width() >= Need.width() && Control->height() >= Need.height(),
                qPrintable(Control->objectName()));
            // Checks every pair of controls for overlap; with 14 controls, that is 182 ordered
            // pairs.
            for (QWidget *Other : Controls) {
                if (Other != Control)
                    QVERIFY2(!Control->geometry().intersects(Other->geometry()),
                        qPrintable(Control->objectName() + QLatin1String(" overlaps ") + Other->objectName()));
            }
        }
        // Every text is shown whole.
        for (QLabel *Label : {Ui.Label1, Ui.Label2, Ui.Label3, Ui.Label4, Ui.Label5})
            QVERIFY(Label->width() >= Label->fontMetrics().horizontalAdvance(Label->text()));
    };

    // The scale is only logged, to explain the window size on a scaled screen.
    const qreal Scale = Form.logicalDpiX() / 96.0 * Form.devicePixelRatioF();
    qInfo("window %dx%d at scale %.2f", Form.width(), Form.height(), Scale);
    // The window's size must fall within these ranges at whatever scale the test runs.
    QVERIFY(Form.width() >= 317 && Form.width() <= 420);
    QVERIFY(Form.height() >= 186 && Form.height() <= 260);
    CheckFits();

    // A 16-character reply shows in full.
    Ui.ServRep_Label->setText(QStringLiteral("WWWWWWWWWWWWWWWW"));
    // Sixteen W's make a wide 16-character reply, which must still fit the label at the window's
    // start width.
    QVERIFY(Ui.ServRep_Label->width() >= Ui.ServRep_Label->fontMetrics().horizontalAdvance(Ui.ServRep_Label->text()));

    // The URL field grows with the window; nothing shrinks below its text.
    const int UrlWidth = Ui.URL_Edit->width();
    Form.resize(Form.width() + 200, Form.height() + 50);
    // The window grows by 200 px; the URL field must take at least 190 px of that, leaving 10 px
    // for the layout.
    QTRY_VERIFY(Ui.URL_Edit->width() >= UrlWidth + 190);
    CheckFits();
    Form.resize(Form.minimumSizeHint());
    // Back at the minimum size hint, every control must still fit with no overlap.
    QTRY_COMPARE(Form.size(), Form.minimumSizeHint());
    CheckFits();
}

void TestMainForm::screenReaderNames()
{
    auto Name = [](QWidget *Widget) {
        QAccessibleInterface *Interface = QAccessible::queryAccessibleInterface(Widget);
        return Interface ? Interface->text(QAccessible::Name) : QStringLiteral("<none>");
    };
    QCOMPARE(Name(m_ui->Host_Edit), QStringLiteral("Server Adress:"));
    QCOMPARE(Name(m_ui->Port_Edit), QStringLiteral("Port:"));
    QCOMPARE(Name(m_ui->Pass_Edit), QStringLiteral("Password:"));
    QCOMPARE(Name(m_ui->URL_Edit), QStringLiteral("URL To Send:"));
    QCOMPARE(Name(m_ui->ServRep_Label), QStringLiteral("Server Reply:"));
    QCOMPARE(Name(m_ui->Conn_CBox), QStringLiteral("Connected"));

    // The reply is the line's text, under its name, and "Connected" tells its state.
    TFakeService Service(ReplyScript());
    FillFields(Service.Port(), QStringLiteral("http://example.org/"));
    bool CheckedWhileSending = false;
    m_ui->Main_MsgClient->OnMessageSent = [&](QObject *) {
        // The checked state is read through the accessibility interface while the connection is
        // open.
        CheckedWhileSending = QAccessible::queryAccessibleInterface(m_ui->Conn_CBox)->state().checked;
    };
    QTest::mouseClick(m_ui->SendURL_But, Qt::LeftButton);
    QAccessibleInterface *Reply = QAccessible::queryAccessibleInterface(m_ui->ServRep_Label);
    // The reply is exposed as the label's Value, while its Name stays the text of its label.
    QCOMPARE(Reply->text(QAccessible::Value), Reply16);
    QCOMPARE(Reply->text(QAccessible::Name), QStringLiteral("Server Reply:"));
    QVERIFY(CheckedWhileSending);
    QAccessibleInterface *Connected = QAccessible::queryAccessibleInterface(m_ui->Conn_CBox);
    QVERIFY(!Connected->state().checked);
    // After the send the box reads unchecked, and it is disabled throughout.
    QVERIFY(Connected->state().disabled);
}

void TestMainForm::droppedUrlLandsInUrlField_data()
{
    QTest::addColumn<QString>("target");
    QTest::addColumn<QByteArray>("uriList");
    QTest::addColumn<QString>("expected");
    // As a browser drags a link: text/uri-list with the encoded link, and the
    // same as plain text.
    const QByteArray Escaped = "http://x/a%20b?r=%41\r\n";
    // %20 and %41 stay encoded: the field gets the link exactly as it was dragged.
    const QString EscapedUrl = QStringLiteral("http://x/a%20b?r=%41");
    // The rows cover the window itself, the reply label and every field; all must put the link
    // into the URL field.
    for (const char *Target : {"Main_Form", "Label5", "Host_Edit", "Port_Edit", "Pass_Edit", "URL_Edit"})
        QTest::addRow("on %s", Target) << Target << Escaped << EscapedUrl;
    // The comment line is skipped and only the first link is taken.
    QTest::newRow("comment and two links")
        << "URL_Edit" << QByteArray("# from a list\r\nhttp://one/%41\r\nhttp://two/\r\n") << "http://one/%41";
    // The blank and the UTF-8 bytes of ü are percent-encoded, as %20 and %C3%BC.
    QTest::newRow("blanks and non-ASCII get encoded")
        << "Main_Form" << QByteArray("http://x/a b/\xc3\xbc\r\n") << "http://x/a%20b/%C3%BC";
}

// One behaviour wherever the link lands: it replaces the URL field's text, and
// the service gets the link exactly as it was dragged.
void TestMainForm::droppedUrlLandsInUrlField()
{
    QFETCH(QString, target);
    QFETCH(QByteArray, uriList);
    QFETCH(QString, expected);
    // The window is found by its own name; every other target is a child found by object name.
    QWidget *Target = target == m_form->objectName() ? m_form.get() : m_form->findChild<QWidget *>(target);
    QVERIFY(Target);
    m_ui->URL_Edit->setText(QStringLiteral("http://old.example/"));
    const QString HostBefore = m_ui->Host_Edit->text();
    const QString PortBefore = m_ui->Port_Edit->text();
    const QString PassBefore = m_ui->Pass_Edit->text();

    const TForeignDropData Data(uriList, uriList.split('\r').constFirst());
    QVERIFY(DropOn(Target, Data));
    QCOMPARE(m_ui->URL_Edit->text(), expected);
    // A drop onto the host, port or password field still leaves that field's text unchanged.
    QCOMPARE(m_ui->Host_Edit->text(), HostBefore);
    QCOMPARE(m_ui->Port_Edit->text(), PortBefore);
    QCOMPARE(m_ui->Pass_Edit->text(), PassBefore);

    // The URL field's own paste keeps working.
    m_ui->URL_Edit->clear();
    QApplication::clipboard()->setText(QStringLiteral("http://pasted.example/"));
    m_ui->URL_Edit->setFocus();
    // After the drops, an ordinary paste from the clipboard still fills the URL field.
    m_ui->URL_Edit->paste();
    QCOMPARE(m_ui->URL_Edit->text(), QStringLiteral("http://pasted.example/"));
}

void TestMainForm::pastedOrDroppedTextKeepsOneLine_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("way");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");
    // "typed" is what the field held, all selected, before the paste or drop.
    QTest::newRow("host, Ctrl+V, copied from a terminal") << "Host_Edit"
                                                          << "Ctrl+V"
                                                          << "files.lan\n"
                                                          << "files.lan";
    QTest::newRow("host, drop, CRLF lines") << "Host_Edit"
                                            << "drop"
                                            << "\r\nfiles.lan\r\nother\r\n"
                                            << "files.lan";
    // A lone CR splits lines, so only "55444" is kept.
    QTest::newRow("port, menu, CR only") << "Port_Edit"
                                         << "menu"
                                         << "55444\r55445"
                                         << "55444";
    // Lines holding only blanks and tabs count as empty and are skipped, so the third line, 55444,
    // is taken.
    QTest::newRow("port, Shift+Insert, blank lines first") << "Port_Edit"
                                                           << "Shift+Insert"
                                                           << " \n\t\r\n55444"
                                                           << "55444";
    QTest::newRow("password, Ctrl+V, paragraph separator") << "Pass_Edit"
                                                           << "Ctrl+V" << QStringLiteral("s3cret\u2029x") << "s3cret";
    QTest::newRow("password, drop, line separator first") << "Pass_Edit"
                                                          << "drop" << QStringLiteral("\u2028s3cret") << "s3cret";
    QTest::newRow("URL, menu, trailing LF") << "URL_Edit"
                                            << "menu"
                                            << "http://example.org/a.zip\n"
                                            << "http://example.org/a.zip";
    QTest::newRow("URL, drop, vertical tab and next line")
        << "URL_Edit"
        << "drop" << QStringLiteral("\u000bhttp://a/\u0085http://b/") << "http://a/";
    // A single line is kept exactly, with its leading and trailing blanks and inner tab.
    QTest::newRow("URL, Ctrl+V, one line untouched") << "URL_Edit"
                                                     << "Ctrl+V"
                                                     << " http://a/\tb "
                                                     << " http://a/\tb ";
    // With nothing but breaks, nothing is pasted, and the selected "typed" stays.
    QTest::newRow("host, Ctrl+V, nothing but breaks keeps the field") << "Host_Edit"
                                                                      << "Ctrl+V"
                                                                      << "\r\n\n"
                                                                      << "typed";
}

// Text copied from a terminal or a document carries line breaks; a one-line field
// takes its first line that holds anything, and never a line break.
void TestMainForm::pastedOrDroppedTextKeepsOneLine()
{
    QFETCH(QString, field);
    QFETCH(QString, way);
    QFETCH(QString, text);
    QFETCH(QString, expected);
    auto *Field = m_form->findChild<QLineEdit *>(field);
    QVERIFY(Field);
    Field->setText(QStringLiteral("typed"));
    Field->setFocus();
    Field->selectAll();
    TModalWatcher Watcher;

    if (way == QLatin1String("drop")) {
        Field->clear();
        QMimeData Data;
        // setText fills text/plain, the format that a one-line field takes from a drop.
        Data.setText(text);
        QVERIFY(DropOn(Field, Data));
    } else {
        QApplication::clipboard()->setText(text);
        if (way == QLatin1String("Ctrl+V")) {
            QTest::keyClick(Field, Qt::Key_V, Qt::ControlModifier);
        } else if (way == QLatin1String("Shift+Insert")) {
            QTest::keyClick(Field, Qt::Key_Insert, Qt::ShiftModifier);
        } else {
            // A mouse context-menu event opens the field's own menu, so Qt's standard Paste action
            // is used.
            QContextMenuEvent Event(
                QContextMenuEvent::Mouse, Field->rect().center(), Field->mapToGlobal(Field->rect().center()));
            QApplication::sendEvent(Field, &Event);
            QTRY_VERIFY_WITH_TIMEOUT(qobject_cast<QMenu *>(QApplication::activePopupWidget()), 2000);
            auto *Menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
            QAction *Paste = nullptr;
            for (QAction *Action : Menu->actions()) {
                // Matches Qt's English label, which carries its mnemonic marker.
                if (Action->text().startsWith(QLatin1String("&Paste")))
                    Paste = Action;
            }
            QVERIFY(Paste);
            Paste->trigger();
            // The menu is closed after Paste, so no popup is left over for the next row.
            Menu->close();
        }
    }
    QCOMPARE(Field->text(), expected);

    // Leaving the field stores it (host, port) without complaint.
    QTest::keyClick(Field, Qt::Key_Tab);
    QVERIFY(QApplication::focusWidget() != Field);
    // No box came up when the field was left, so a host or port taken from a paste is stored
    // without error.
    QCOMPARE(Watcher.Texts(), QStringList());
}

void TestMainForm::handoverLeavesTheKeyboardWithTheUser_data()
{
    QTest::addColumn<QString>("window");  // "active", "in the background" or "minimised"
    QTest::addColumn<QString>("focused"); // the control the user was at; an edit gets "abc" typed
    QTest::addColumn<QString>("focusAfter");
    QTest::addColumn<QString>("fieldAfter"); // the text of focusAfter, once " def" is typed there

    QTest::newRow("active, typing the password") << "active"
                                                 << "Pass_Edit"
                                                 << "Pass_Edit"
                                                 << "abc def";
    QTest::newRow("active, typing the host") << "active"
                                             << "Host_Edit"
                                             << "Host_Edit"
                                             << "127.0.0.1abc def";
    // The handed URL replaces what was typed; typing goes on at its end.
    QTest::newRow("active, typing in the URL field") << "active"
                                                     << "URL_Edit"
                                                     << "URL_Edit"
                                                     << "http://handed-over/ def";
    // No key may send by itself in a window brought forward.
    QTest::newRow("in the background, at Send This URL") << "in the background"
                                                         << "SendURL_But"
                                                         << "URL_Edit"
                                                         << "http://handed-over/ def";
    QTest::newRow("in the background, password typed") << "in the background"
                                                       << "Pass_Edit"
                                                       << "URL_Edit"
                                                       << "http://handed-over/ def";
    QTest::newRow("minimised, at Send This URL") << "minimised"
                                                 << "SendURL_But"
                                                 << "URL_Edit"
                                                 << "http://handed-over/ def";
}

// A later launch hands a URL over while the user works: the keys they go on
// typing must land where they were going, and none may press "Send This URL".
void TestMainForm::handoverLeavesTheKeyboardWithTheUser()
{
    QFETCH(QString, window);
    QFETCH(QString, focused);
    QFETCH(QString, focusAfter);
    QFETCH(QString, fieldAfter);
    TFakeService Service(ReplyScript());
    // An empty password means the later read of the stored password starts from nothing.
    FillFields(Service.Port(), QStringLiteral("http://unsent/"), QString());
    // Saving is on, so the stored password tells whether the password field was left.
    m_ui->SavePass_CBox->setChecked(true);
    auto *Focused = m_form->findChild<QWidget *>(focused);
    QVERIFY(Focused);
    Focused->setFocus();
    QCOMPARE(QApplication::focusWidget(), Focused);
    // Only edits get "abc"; a focused button gets no keys at all.
    const bool Edit = qobject_cast<QLineEdit *>(Focused) != nullptr;
    if (Edit)
        QTest::keyClicks(nullptr, QStringLiteral("abc")); // to whatever has the focus, as a keyboard does
    const QString UrlBefore = m_ui->URL_Edit->text();
    // The user is in another program.
    QWidget Elsewhere;
    if (window != QLatin1String("active")) {
        if (window == QLatin1String("minimised"))
            m_form->showMinimized();
        // Another window takes activation, so the form is no longer active when the handover
        // comes.
        Elsewhere.show();
        Elsewhere.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&Elsewhere));
        QVERIFY(!m_form->isActiveWindow());
    }
    TModalWatcher Watcher;

    // The handover arrives while the user is in the form or in the other window.
    m_form->TakeHandover(QStringLiteral("http://handed-over/"));

    if (window != QLatin1String("active")) {
        QVERIFY(QTest::qWaitForWindowActive(m_form.get()));
        // A minimised window must come back to normal, and every background window must become
        // active.
        QVERIFY(!m_form->isMinimized());
    }
    // Compared by object name; with no focus widget at all, the empty string fails every row.
    QCOMPARE(QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString(), focusAfter);
    QCOMPARE(m_ui->URL_Edit->text(), QStringLiteral("http://handed-over/"));
    // The cursor sits at the end of the handed URL, so typed text goes after it.
    QCOMPARE(m_ui->URL_Edit->cursorPosition(), m_ui->URL_Edit->text().size());
    // One step on the URL field's undo stack.
    m_ui->URL_Edit->undo();
    QCOMPARE(m_ui->URL_Edit->text(), UrlBefore);
    // Redo brings the handed URL back, with the cursor again at its end.
    m_ui->URL_Edit->redo();
    QCOMPARE(m_ui->URL_Edit->text(), QStringLiteral("http://handed-over/"));
    QCOMPARE(m_ui->URL_Edit->cursorPosition(), m_ui->URL_Edit->text().size());

    // A null target sends the keys to whatever widget has focus, as a keyboard would.
    QTest::keyClicks(nullptr, QStringLiteral(" def"));
    auto *After = m_form->findChild<QLineEdit *>(focusAfter);
    QVERIFY(After);
    QCOMPARE(After->text(), fieldAfter);
    // Nothing was sent: not even a connection was tried.
    QCOMPARE(m_ui->ServRep_Label->text(), QString());
    // The service accepted no connection, so the handover sent nothing.
    QCOMPARE(Service.Accepted(), 0);
    QCOMPARE(Watcher.Texts(), QStringList());
    // A password typed is stored when its field is left, and only then: a
    // window brought forward left it; a window in use did not.
    const QString Stored =
        TProfileFile(Settings::FileName()).ReadString(Settings::Section, Settings::PasswordKey, QString());
    // "abc" is expected only when typing was in the password field and focus then moved elsewhere,
    // i.e. in the background row that starts there.
    QCOMPARE(
        Stored, focused == QLatin1String("Pass_Edit") && focusAfter != focused ? QStringLiteral("abc") : QString());
}

void TestMainForm::urlBytesThatAreNotUtf8AreRefused_data()
{
    QTest::addColumn<bool>("Handover"); // else the launch's own URL
    QTest::addColumn<QByteArray>("Bytes");
    QTest::addColumn<QString>("Shown");

    // The byte that does not decode is named in the message as a \xff escape.
    QTest::newRow("argument") << false << QByteArray("http://a/\xff") << "http://a/\\xff";
    QTest::newRow("handover") << true << QByteArray("http://a/\xff") << "http://a/\\xff";
    // Valid UTF-8 for é is shown as é, while each stray E9 byte is shown as \xe9.
    QTest::newRow("a character around a stray byte")
        << true << QByteArray("http://\xc3\xa9/\xe9t\xe9") << QStringLiteral("http://\u00e9/\\xe9t\\xe9");
}

// A URL that came as bytes (an argument, a handover) and is not UTF-8 is
// refused by name: never put in the field, and so never sent, altered.
void TestMainForm::urlBytesThatAreNotUtf8AreRefused()
{
    QFETCH(bool, Handover);
    QFETCH(QByteArray, Bytes);
    QFETCH(QString, Shown);

    m_ui->URL_Edit->setText(QStringLiteral("http://kept/"));
    // The URL text is built from the raw bytes, the way an argument or a handover delivers it.
    const QString Url = ByteText::FromBytes(Bytes);
    try {
        if (Handover)
            m_form->TakeHandover(Url);
        else
            m_form->TakeUrl(Url);
        // Reached only when neither call throws.
        QFAIL("a URL that is not UTF-8 was taken");
    } catch (const Exception &Error) {
        // The message names the URL with its escapes and says the field was left as it was.
        QCOMPARE(Error.Message(),
            Shown
                + QStringLiteral(
                    " is not UTF-8 text, so it cannot be sent as it is; the URL field is left as it was."));
    }
    // The URL field keeps its earlier text after the refusal.
    QCOMPARE(m_ui->URL_Edit->text(), QStringLiteral("http://kept/"));
}

// The box keeps its message, and the system's reason for a failed connect is
// beneath it, in the C library's words; shown as text, whatever it holds.
void TestMainForm::connectFailureShowsTheSystemsReason()
{
    TModalWatcher Watcher;
    // A loopback port with nothing listening makes the connect fail with ECONNREFUSED.
    FillFields(UnusedLoopbackPort(), QStringLiteral("http://a/"), QStringLiteral("pw"));
    m_ui->SendURL_But->click();
    QCOMPARE(Watcher.Boxes.size(), 1);
    QCOMPARE(Watcher.Boxes.at(0).Text, QStringLiteral("Connection Failed."));
    // The reason beneath the message is the C library's text for the error, in English here.
    QCOMPARE(Watcher.Boxes.at(0).Informative, L10n::SystemErrorText(ECONNREFUSED));
    QCOMPARE(Watcher.Boxes.at(0).Informative, QStringLiteral("Connection refused"));

    // The reason is given directly, with markup in it, together with code 5.
    RunHandler([] { throw ESockError(QStringLiteral("Connection Failed"), 5, QStringLiteral("<b>bold</b> & more")); });
    QCOMPARE(Watcher.Boxes.size(), 2);
    QCOMPARE(Watcher.Boxes.at(1).Text, QStringLiteral("Connection Failed."));
    QCOMPARE(Watcher.Boxes.at(1).Informative, QStringLiteral("<b>bold</b> & more"));
    // The informative text is plain too, so the markup and the & are shown as they are.
    QCOMPARE(Watcher.Boxes.at(1).InformativeFormat, Qt::PlainText);
    // A terminal's line holds both.
    QCOMPARE(ESockError(QStringLiteral("Connection Failed"), 111, QStringLiteral("Connection refused")).Message(),
        QStringLiteral("Connection Failed (111:Connection refused)"));
}

// QTEST_MAIN builds the application object and runs this class's test slots.
QTEST_MAIN(TestMainForm)
#include "tst_mainform.moc"
