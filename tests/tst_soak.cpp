// Ten thousand sends through the window's send command, against a service that
// mixes good replies with faults: every outcome as expected, and no descriptor
// or memory left behind.
#include "FakeService.h"
#include "ProcessStats.h"
#include "ModalWatcher.h"
#include "TestHome.h"
#include "UMain_Form.h"

#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <atomic>


namespace {

const QByteArray Reply16 = "QUEUED #00000042";

// What the service does with its n-th connection, in a cycle.
enum class TTurn { Reply, CloseSilently, ShortThenClose, Reset };
constexpr TTurn Turns[] = {TTurn::Reply, TTurn::Reply, TTurn::CloseSilently, TTurn::Reply, TTurn::ShortThenClose,
                           TTurn::Reply, TTurn::Reset, TTurn::Reply};
constexpr int TurnCount = sizeof Turns / sizeof Turns[0];
#if defined(__SANITIZE_ADDRESS__)
// AddressSanitizer holds freed memory back on purpose; it finds leaks itself.
constexpr bool ResidentMemoryTellsLeaks = false;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool ResidentMemoryTellsLeaks = false;
#else
constexpr bool ResidentMemoryTellsLeaks = true;
#endif
#else
constexpr bool ResidentMemoryTellsLeaks = true;
#endif

// Every so many sends the port is a closed one: refused.
constexpr int RefusedEvery = 13;

} // namespace

class TestSoak : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void tenThousandSends();
};

void TestSoak::tenThousandSends()
{
    TTestHome Home;

    const QString Url = QStringLiteral("http://example.org/soak");
    const int RequestSize = 6 + 4 + Url.size();
    std::atomic<int> Connection{0};
    TFakeService Service([&](TServiceConnection &Peer) {
        const TTurn Turn = Turns[Connection++ % TurnCount];
        Peer.ReadExactly(RequestSize);
        switch (Turn) {
        case TTurn::Reply:
            Peer.Send(Reply16);
            Peer.WaitForClientClose();
            break;
        case TTurn::CloseSilently:
            Peer.Close();
            break;
        case TTurn::ShortThenClose:
            Peer.Send("SHORT");
            Peer.Close();
            break;
        case TTurn::Reset:
            Peer.Reset();
            break;
        }
    });
    Service.Forget();
    const QString GoodPort = QString::number(Service.Port());
    const QString ClosedPort = QString::number(UnusedLoopbackPort());

    TMain_Form Form;
    Form.show();
    Form.Host_Edit->setText(QStringLiteral("127.0.0.1"));
    Form.Pass_Edit->setText(QStringLiteral("pw"));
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
    for (; Done < Sends && Clock.elapsed() < 60000; ++Done) {
        if (Done == WarmUp) {
            Service.WaitForIdle();
            DescriptorsAfterWarmUp = ProcessStats::OpenDescriptors();
            ResidentAfterWarmUp = ProcessStats::ResidentKiB();
        }
        const bool Refused = Done % RefusedEvery == RefusedEvery - 1;
        Form.Port_Edit->setText(Refused ? ClosedPort : GoodPort);
        Form.URL_Edit->setText(Url);
        const int BoxesBefore = Watcher.Boxes.size();
        Form.SendURL_But->click();

        QString Error;
        QString Reply;
        if (Refused) {
            Error = QStringLiteral("Connection Failed.");
        } else {
            switch (Turns[Connections++ % TurnCount]) {
            case TTurn::Reply: Reply = QString::fromLatin1(Reply16); break;
            case TTurn::CloseSilently: Error = QStringLiteral("Incomplete Reply: 0 of 16 bytes."); break;
            case TTurn::ShortThenClose: Error = QStringLiteral("Incomplete Reply: 5 of 16 bytes."); break;
            case TTurn::Reset: Error = QStringLiteral("10054:Connection reset by peer."); break;
            }
        }
        const QString SeenError = Watcher.Boxes.size() > BoxesBefore ? Watcher.Boxes.last().Text : QString();
        const bool AsExpected = Watcher.Boxes.size() - BoxesBefore == (Error.isEmpty() ? 0 : 1) && SeenError == Error
            && Form.ServRep_Label->text() == (Error.isEmpty() ? Reply : QStringLiteral("No Reply!"))
            && Form.URL_Edit->text() == (Error.isEmpty() ? QString() : Url);
        if (!AsExpected && Unexpected++ == 0)
            FirstUnexpected = QStringLiteral("send %1: error '%2' reply '%3'").arg(Done).arg(SeenError, Form.ServRep_Label->text());
    }
    const qint64 Elapsed = Clock.elapsed();
    Service.WaitForIdle();
    const int DescriptorGrowth = ProcessStats::OpenDescriptors() - DescriptorsAfterWarmUp;
    const long ResidentGrowth = ProcessStats::ResidentKiB() - ResidentAfterWarmUp;
    qInfo("%d sends in %lld ms (%d error boxes); descriptors %+d, resident memory %+ld KiB", Done, Elapsed,
          int(Watcher.Boxes.size()), DescriptorGrowth, ResidentGrowth);

    QVERIFY2(Unexpected == 0, qPrintable(QString::number(Unexpected) + QLatin1String(" unexpected, first: ") + FirstUnexpected));
    QVERIFY2(Done > WarmUp * 4, "the minute ran out far too early");
    QCOMPARE(DescriptorGrowth, 0);
    if (ResidentMemoryTellsLeaks)
        QVERIFY2(ResidentGrowth < 2048, qPrintable(QString::number(ResidentGrowth)));
}

QTEST_MAIN(TestSoak)
#include "tst_soak.moc"
