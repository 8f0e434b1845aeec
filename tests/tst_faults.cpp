// What the user sees when the service misbehaves, one row per fault, and that
// the next send after each works as if nothing had happened.
#include "FakeService.h"
#include "ModalWatcher.h"
#include "MsgClient.h"
#include "TestHome.h"
#include "UMain_Form.h"

#include <QCheckBox>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <memory>

namespace {

const QByteArray Reply16 = "QUEUED #00000042";
const QString Url = QStringLiteral("http://example.org/file.iso");
const QByteArray Request = "0002pw" + QByteArray::number(Url.size()).rightJustified(4, '0') + Url.toUtf8();

enum class TFault {
    Refused,
    CloseAtOnce,
    CloseAfterFirstFrame,
    ShortReplyThenClose,
    ResetBeforeReply,
    ResetDuringReply,
    ResetAfterReply,
    TrickleInTime,
    TrickleTooSlow,
    HugeReply,
    NeverReplies,
    StopsReading,
    SlowClose,
    ReplyUnderNestedLoop,
};

TFakeService::TScript Script(TFault Fault)
{
    return [Fault](TServiceConnection &Connection) {
        switch (Fault) {
        case TFault::Refused:
            break;
        case TFault::CloseAtOnce:
            Connection.Close();
            break;
        case TFault::CloseAfterFirstFrame:
            Connection.ReadExactly(6);
            Connection.Close();
            break;
        case TFault::ShortReplyThenClose:
            Connection.ReadExactly(Request.size());
            Connection.Send("SHORT");
            Connection.Close();
            break;
        case TFault::ResetBeforeReply:
            Connection.ReadExactly(Request.size());
            Connection.Reset();
            break;
        case TFault::ResetDuringReply:
            Connection.ReadExactly(Request.size());
            Connection.Send("HALF");
            Connection.Pause(50);
            Connection.Reset();
            break;
        case TFault::ResetAfterReply:
            Connection.ReadExactly(Request.size());
            Connection.Send(Reply16);
            Connection.Pause(200);
            Connection.Reset();
            break;
        case TFault::TrickleInTime:
            Connection.ReadExactly(Request.size());
            Connection.Trickle(Reply16, 100);
            Connection.WaitForClientClose();
            break;
        case TFault::TrickleTooSlow:
            Connection.ReadExactly(Request.size());
            Connection.Trickle(Reply16, 300);
            break;
        case TFault::HugeReply:
            Connection.ReadExactly(Request.size());
            Connection.Send(Reply16 + QByteArray(1024 * 1024 - 16, 'z'));
            Connection.WaitForClientClose();
            break;
        case TFault::NeverReplies:
            Connection.ReadExactly(Request.size());
            Connection.WaitForClientClose();
            break;
        case TFault::StopsReading:
            Connection.Pause(6000);
            break;
        case TFault::SlowClose:
            Connection.ReadExactly(Request.size());
            Connection.Send(Reply16);
            Connection.Pause(2000);
            break;
        case TFault::ReplyUnderNestedLoop:
            Connection.ReadExactly(Request.size());
            Connection.Pause(2400);
            Connection.Send(Reply16);
            Connection.WaitForClientClose();
            break;
        }
    };
}

// What a send may end in: an error shown in the error box, or a reply shown.
struct TOutcome
{
    QString Error; // as the box shows it; empty for a send that succeeded
    QString Reply;
};

} // namespace

Q_DECLARE_METATYPE(TFault)
Q_DECLARE_METATYPE(QList<TOutcome>)

class TestFaults : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void faultMatrix_data();
    void faultMatrix();

private:
    std::unique_ptr<TTestHome> m_home;
};

void TestFaults::init()
{
    m_home = std::make_unique<TTestHome>();
}

void TestFaults::cleanup()
{
    m_home.reset();
}

void TestFaults::faultMatrix_data()
{
    QTest::addColumn<TFault>("fault");
    QTest::addColumn<QList<TOutcome>>("outcomes");
    QTest::addColumn<int>("mostMs");

    const TOutcome Success{QString(), QString::fromLatin1(Reply16)};
    const TOutcome Reset{QStringLiteral("10054:Connection reset by peer."), QString()};
    // A service that closes without reading turns the request into a reset; the
    // client sees the close or the reset first, as the packets fall.
    const QList<TOutcome> CloseOrReset = {{QStringLiteral("Incomplete Reply: 0 of 16 bytes."), QString()}, Reset};

    QTest::newRow("refused") << TFault::Refused << QList<TOutcome>{{QStringLiteral("Connection Failed."), {}}} << 1500;
    QTest::newRow("accepted and closed at once") << TFault::CloseAtOnce << CloseOrReset << 1500;
    QTest::newRow("closed after the first frame") << TFault::CloseAfterFirstFrame << CloseOrReset << 1500;
    QTest::newRow("short reply, then closed")
        << TFault::ShortReplyThenClose << QList<TOutcome>{{QStringLiteral("Incomplete Reply: 5 of 16 bytes."), {}}}
        << 1500;
    QTest::newRow("reset before the reply") << TFault::ResetBeforeReply << QList<TOutcome>{Reset} << 1500;
    QTest::newRow("reset during the reply") << TFault::ResetDuringReply << QList<TOutcome>{Reset} << 1500;
    QTest::newRow("reset after the reply") << TFault::ResetAfterReply << QList<TOutcome>{Success} << 1500;
    QTest::newRow("reply trickled within the time-out") << TFault::TrickleInTime << QList<TOutcome>{Success} << 2900;
    QTest::newRow("reply trickled past the time-out")
        << TFault::TrickleTooSlow << QList<TOutcome>{{QStringLiteral("Reply Timed out."), {}}} << 4500;
    QTest::newRow("1 MiB of reply") << TFault::HugeReply << QList<TOutcome>{Success} << 1500;
    QTest::newRow("never replies") << TFault::NeverReplies << QList<TOutcome>{{QStringLiteral("Reply Timed out."), {}}}
                                   << 4500;
    // The service's small buffers and segments leave the frame's write waiting;
    // the time-out ends it as a time-out, not as a cancel.
    QTest::newRow("stops reading during a large frame")
        << TFault::StopsReading << QList<TOutcome>{{QStringLiteral("Send Timed out."), {}}} << 4500;
    QTest::newRow("slow close after the reply") << TFault::SlowClose << QList<TOutcome>{Success} << 1000;
    // Another handler's message box is open from before the reply until after
    // the time-out: the reply came in time and is what the user sees.
    QTest::newRow("reply in time under another handler's box")
        << TFault::ReplyUnderNestedLoop << QList<TOutcome>{Success} << 4500;
}

void TestFaults::faultMatrix()
{
    QFETCH(TFault, fault);
    QFETCH(QList<TOutcome>, outcomes);
    QFETCH(int, mostMs);

    // The service stops reading: a frame larger than its buffers has to wait.
    const bool LargeFrame = fault == TFault::StopsReading;
    std::unique_ptr<TFakeService> Faulty;
    if (fault != TFault::Refused)
        Faulty = std::make_unique<TFakeService>(Script(fault), LargeFrame ? 2048 : 0);
    const quint16 FaultyPort = Faulty ? Faulty->Port() : UnusedLoopbackPort();
    const QString SentUrl = LargeFrame ? Url + QString(65000, QLatin1Char('x')) : Url;

    TMain_Form Form;
    Form.show();
    Form.Host_Edit->setText(QStringLiteral("127.0.0.1"));
    Form.Port_Edit->setText(QString::number(FaultyPort));
    Form.Pass_Edit->setText(QStringLiteral("pw"));
    Form.URL_Edit->setText(SentUrl);

    TModalWatcher Watcher;
    if (fault == TFault::ReplyUnderNestedLoop) {
        QTimer::singleShot(500, &Form, [] {
            QEventLoop Box;
            QTimer::singleShot(2700, &Box, &QEventLoop::quit);
            Box.exec();
        });
    }
    QElapsedTimer Clock;
    Clock.start();
    Form.SendURL_But->click();
    const qint64 Elapsed = Clock.elapsed();

    const TOutcome Seen{Watcher.Boxes.isEmpty() ? QString() : Watcher.Boxes.first().Text,
                        Watcher.Boxes.isEmpty() ? Form.ServRep_Label->text() : QString()};
    bool Expected = false;
    for (const TOutcome &Outcome : outcomes)
        Expected = Expected || (Outcome.Error == Seen.Error && Outcome.Reply == Seen.Reply);
    QVERIFY2(Expected, qPrintable(QStringLiteral("error '%1', reply '%2'").arg(Seen.Error, Seen.Reply)));
    QVERIFY(Watcher.Boxes.size() <= 1);
    if (!Seen.Error.isEmpty()) {
        QCOMPARE(Form.ServRep_Label->text(), QStringLiteral("No Reply!"));
        QCOMPARE(Form.URL_Edit->text(), SentUrl);
    } else {
        QCOMPARE(Form.URL_Edit->text(), QString());
    }
    QVERIFY(!Form.Conn_CBox->isChecked());
    QVERIFY2(Elapsed < mostMs, qPrintable(QString::number(Elapsed)));

    // The next send works as if nothing had happened.
    TFakeService Good([](TServiceConnection &Connection) {
        Connection.ReadExactly(Request.size());
        Connection.Send(Reply16);
        Connection.WaitForClientClose();
    });
    Form.Port_Edit->setText(QString::number(Good.Port()));
    Form.URL_Edit->setText(Url);
    Form.SendURL_But->click();
    QCOMPARE(Watcher.Boxes.size(), Seen.Error.isEmpty() ? 0 : 1);
    QCOMPARE(Form.ServRep_Label->text(), QString::fromLatin1(Reply16));
    QCOMPARE(Form.URL_Edit->text(), QString());
    QVERIFY(Good.WaitForFinished(1));
    QCOMPARE(Good.Requests().at(0), Request);
}

QTEST_MAIN(TestFaults)
#include "tst_faults.moc"
