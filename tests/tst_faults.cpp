// What the user sees when the service misbehaves, one row per fault, and that
// the next send after each works as if nothing had happened.
#include "ErrorDisplay.h"
#include "FakeService.h"
#include "FormControls.h"
#include "ModalWatcher.h"
#include "ServiceScripts.h"
#include "TestHome.h"
#include "UMain_Form.h"
#include "Wire.h"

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

// The window's own time-out.
constexpr int TimeOutMs = 3000;

// The latest a send may end against a service that acts as the case says.
int MostMs(TEnds Ends)
{
    switch (Ends) {
    case TEnds::Promptly:
        return TimeOutMs / 3;
    case TEnds::WithinTimeOut:
        return TimeOutMs - 100;
    case TEnds::AtTimeOut:
        break;
    }
    return TimeOutMs * 3 / 2;
}

} // namespace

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
    QTest::addColumn<TServiceAct>("act");
    QTest::addColumn<bool>("underAnotherBox");

    for (const TServiceCase &Case : ServiceCases())
        QTest::newRow(Case.Name) << Case.Act << false;
    // Another handler's message box is open from before the reply until after
    // the time-out: the reply came in time and is what the user sees.
    QTest::newRow("reply in time under another handler's box") << TServiceAct::ReplyLate << true;
}

void TestFaults::faultMatrix()
{
    QFETCH(TServiceAct, act);
    QFETCH(bool, underAnotherBox);
    const TServiceCase &Case = ServiceCase(act);

    const TExchange Plain;
    const TExchange Exchange = Case.For(Plain.Name, Plain.Message, TimeOutMs);
    TScriptedService Faulty(act, Exchange);
    const QString SentUrl = QString::fromUtf8(Exchange.Message);

    TMain_Form Form;
    const TFormControls Ui(Form);
    QCOMPARE(Ui.Main_MsgClient->TimeOut(), TimeOutMs);
    Form.show();
    Ui.Host_Edit->setText(QStringLiteral("127.0.0.1"));
    Ui.Port_Edit->setText(QString::number(Faulty.Port()));
    Ui.Pass_Edit->setText(QString::fromUtf8(Exchange.Name));
    Ui.URL_Edit->setText(SentUrl);

    TModalWatcher Watcher;
    if (underAnotherBox) {
        QTimer::singleShot(500, &Form, [] {
            QEventLoop Box;
            QTimer::singleShot(2700, &Box, &QEventLoop::quit);
            Box.exec();
        });
    }
    QElapsedTimer Clock;
    Clock.start();
    Ui.SendURL_But->click();
    const qint64 Elapsed = Clock.elapsed();

    // What the user sees: the error box, or the reply.
    const QString Error = Watcher.Boxes.isEmpty() ? QString() : Watcher.Boxes.first().Text;
    const QString Reply = Watcher.Boxes.isEmpty() ? Ui.ServRep_Label->text() : QString();
    QStringList Expected;
    for (const QString &Message : Case.Errors)
        Expected << ErrorDisplayText(Message);
    if (Expected.isEmpty())
        QVERIFY2(Error.isEmpty() && Reply == QString::fromLatin1(Wire::Reply),
            qPrintable(QStringLiteral("error '%1', reply '%2'").arg(Error, Reply)));
    else
        QVERIFY2(Expected.contains(Error) && Reply.isEmpty(), qPrintable(QStringLiteral("error '%1'").arg(Error)));
    QVERIFY(Watcher.Boxes.size() <= 1);
    if (!Error.isEmpty()) {
        QCOMPARE(Ui.ServRep_Label->text(), QStringLiteral("No Reply!"));
        QCOMPARE(Ui.URL_Edit->text(), SentUrl);
    } else {
        QCOMPARE(Ui.URL_Edit->text(), QString());
    }
    QVERIFY(!Ui.Conn_CBox->isChecked());
    QVERIFY(Form.isVisible());
    const int Most = MostMs(underAnotherBox ? TEnds::AtTimeOut : Case.Ends);
    QVERIFY2(Elapsed < Most, qPrintable(QString::number(Elapsed)));

    // The next send works as if nothing had happened.
    TFakeService Good(ReplyScript(Wire::Reply, 0, int(Plain.Request().size())));
    Ui.Port_Edit->setText(QString::number(Good.Port()));
    Ui.URL_Edit->setText(QString::fromUtf8(Plain.Message));
    Ui.SendURL_But->click();
    QCOMPARE(Watcher.Boxes.size(), Error.isEmpty() ? 0 : 1);
    QCOMPARE(Ui.ServRep_Label->text(), QString::fromLatin1(Wire::Reply));
    QCOMPARE(Ui.URL_Edit->text(), QString());
    QVERIFY(Good.WaitForFinished(1));
    QCOMPARE(Good.Requests().at(0), Plain.Request());
}

QTEST_MAIN(TestFaults)
#include "tst_faults.moc"
