// Ten thousand sends through the window's send command, against a service that
// mixes good replies with faults: every outcome as expected, and no descriptor
// or memory left behind.
#include "ErrorDisplay.h"
#include "FakeService.h"
#include "FormControls.h"
#include "ModalWatcher.h"
#include "ProcessStats.h"
#include "ServiceScripts.h"
#include "TestHome.h"
#include "UMain_Form.h"
#include "Wire.h"

#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <atomic>
#include <vector>

namespace {

// What the service does with its n-th connection, in a cycle. Each of these
// ends one way only, so each send has one expected outcome.
constexpr TServiceAct Turns[] = {TServiceAct::Reply, TServiceAct::Reply, TServiceAct::CloseBeforeReply,
    TServiceAct::Reply, TServiceAct::ShortReply, TServiceAct::Reply, TServiceAct::ResetBeforeReply, TServiceAct::Reply};
// Eight turns; both the service's connection counter and the test's own count index Turns modulo
// this.
constexpr int TurnCount = sizeof Turns / sizeof Turns[0];
using ProcessStats::ResidentMemoryTellsLeaks;

// Every so many sends the port is a closed one: refused.
constexpr int RefusedEvery = 13;

} // namespace

// A Qt Test case that QTEST_MAIN runs; its one slot is the soak.
class TestSoak : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void tenThousandSends();
};

void TestSoak::tenThousandSends()
{
    TTestHome Home;

    const TExchange Exchange{"pw", "http://example.org/soak"};
    const QString Url = QString::fromUtf8(Exchange.Message);
    std::vector<TFakeService::TScript> Scripts;
    for (TServiceAct Turn : Turns)
        Scripts.push_back(ServiceScript(Turn, Exchange));
    // The service's handler increments this on each connection it takes. The n-th connection,
    // counting from zero, runs Scripts[n % 8]; connection 10, for example, runs Turns[2],
    // CloseBeforeReply.
    std::atomic<int> Connection{0};
    TFakeService Service([&](TServiceConnection &Peer) { Scripts[Connection++ % TurnCount](Peer); });
    Service.Forget();
    const QString GoodPort = QString::number(Service.Port());
    // Sends aimed here meet a closed loopback port, so the case expected for them is Refused.
    const QString ClosedPort = QString::number(UnusedLoopbackPort());

    TMain_Form Form;
    const TFormControls Ui(Form);
    Form.show();
    Ui.Host_Edit->setText(QStringLiteral("127.0.0.1"));
    Ui.Pass_Edit->setText(QString::fromUtf8(Exchange.Name));
    TModalWatcher Watcher;

    constexpr int Sends = 10000;
    constexpr int WarmUp = 500;
    int Connections = 0;
    int Done = 0;
    int Unexpected = 0;
    QString FirstUnexpected;
    int DescriptorsAfterWarmUp = 0;
    long ResidentAfterWarmUp = 0;
    QElapsedTimer Clock;
    Clock.start();
    // Stops after 10000 sends or 60000 ms, whichever comes first; Done counts the sends made.
    for (; Done < Sends && Clock.elapsed() < 60000; ++Done) {
        // The baseline is taken at send 500, not at the start, so later growth is measured against
        // a process that has already warmed up.
        if (Done == WarmUp) {
            Service.WaitForIdle();
            DescriptorsAfterWarmUp = ProcessStats::OpenDescriptors();
            ResidentAfterWarmUp = ProcessStats::ResidentKiB();
        }
        // True for sends 12, 25, 38 and so on, where Done % 13 == 12.
        const bool Refused = Done % RefusedEvery == RefusedEvery - 1;
        Ui.Port_Edit->setText(Refused ? ClosedPort : GoodPort);
        Ui.URL_Edit->setText(Url);
        const int BoxesBefore = Watcher.Boxes.size();
        Ui.SendURL_But->click();

        // Connections counts only the sends that reach the service, which keeps it in step with
        // Connection there. Sends 0 to 11 use connections 0 to 11, send 12 is refused, and send 13
        // uses connection 12, which is Turns[4], ShortReply.
        const TServiceCase &Case = ServiceCase(Refused ? TServiceAct::Refused : Turns[Connections++ % TurnCount]);
        const QString Error = Case.Errors.isEmpty() ? QString() : ErrorDisplayText(Case.Errors.constFirst());
        const QString Reply = Case.Errors.isEmpty() ? QString::fromLatin1(Wire::Reply) : QString();
        const QString SeenError = Watcher.Boxes.size() > BoxesBefore ? Watcher.Boxes.last().Text : QString();
        // With an error, exactly one new box with that text, the label reads "No Reply!" and the
        // URL stays in its field. Without one, there is no new box, the label shows Wire::Reply
        // and the URL field is empty.
        const bool AsExpected = Watcher.Boxes.size() - BoxesBefore == (Error.isEmpty() ? 0 : 1) && SeenError == Error
            && Ui.ServRep_Label->text() == (Error.isEmpty() ? Reply : QStringLiteral("No Reply!"))
            && Ui.URL_Edit->text() == (Error.isEmpty() ? QString() : Url);
        // Every mismatch is counted, but only the first is described for the failure message.
        if (!AsExpected && Unexpected++ == 0)
            FirstUnexpected =
                QStringLiteral("send %1: error '%2' reply '%3'").arg(Done).arg(SeenError, Ui.ServRep_Label->text());
    }
    const qint64 Elapsed = Clock.elapsed();
    Service.WaitForIdle();
    const int DescriptorGrowth = ProcessStats::OpenDescriptors() - DescriptorsAfterWarmUp;
    const long ResidentGrowth = ProcessStats::ResidentKiB() - ResidentAfterWarmUp;
    qInfo("%d sends in %lld ms (%d error boxes); descriptors %+d, resident memory %+ld KiB", Done, Elapsed,
        int(Watcher.Boxes.size()), DescriptorGrowth, ResidentGrowth);

    QVERIFY2(Unexpected == 0,
        qPrintable(QString::number(Unexpected) + QLatin1String(" unexpected, first: ") + FirstUnexpected));
    // Needs more than 2000 sends to finish within the minute.
    QVERIFY2(Done > WarmUp * 4, "the minute ran out far too early");
    QCOMPARE(DescriptorGrowth, 0);
    // Resident growth is checked only where ProcessStats reports that resident memory can reveal
    // leaks, and must stay under 2048 KiB.
    if (ResidentMemoryTellsLeaks)
        QVERIFY2(ResidentGrowth < 2048, qPrintable(QString::number(ResidentGrowth)));
}

QTEST_MAIN(TestSoak)
#include "tst_soak.moc"
