// One exchange against a service on loopback, by the message client and by a
// plain blocking socket client; and what the client costs while it waits.
#include "BenchSupport.h"
#include "FakeService.h"
#include "MsgClient.h"
#include "ProcessStats.h"
#include "ServiceScripts.h"
#include "Wire.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <vector>

namespace {

const QByteArray Name = "password";
const QByteArray SmallUrl = "http://example.org/downloads/file-1.2.3.tar.gz";
// Digits and text together fill the largest frame there is.
const QByteArray LargestUrl = QByteArray(Wire::LargestMessage, 'u');
const QByteArray &Reply = Wire::Reply;

// A service that answers at once, in a thread of its own.
TFakeService &Service(const QByteArray &Message, int ReplyDelayMs = 0)
{
    static std::map<std::pair<qsizetype, int>, std::unique_ptr<TFakeService>> Services;
    auto &Slot = Services[{Message.size(), ReplyDelayMs}];
    if (!Slot) {
        Slot = std::make_unique<TFakeService>(
            ReplyScript(Reply, ReplyDelayMs, int(Wire::Request(Name, Message).size())));
        Slot->Forget();
    }
    return *Slot;
}

std::unique_ptr<TMsgClient> Client(quint16 Port, int TimeOut = 3000)
{
    auto Result = std::make_unique<TMsgClient>();
    Result->SetHost(QStringLiteral("127.0.0.1"));
    Result->SetPort(Port);
    Result->SetTimeOut(TimeOut);
    Result->SetFromName(QString::fromLatin1(Name));
    return Result;
}

// 10,000 exchanges in a row: no slowdown, no leak. Every exchange is timed on
// its own and each thousand is summed up by its median, which a passing hiccup
// of the machine does not move. After every ten Posts one plain exchange runs
// too: connections in TIME_WAIT pile up in the kernel and slow every connect,
// and the plain client's medians show how much of a change is the machine's.
void BM_ManyPosts(benchmark::State &State)
{
    constexpr int Total = 10000;
    constexpr int Block = 1000;
    TFakeService &Answering = Service(SmallUrl);
    auto Sender = Client(Answering.Port());
    const QString Text = QString::fromLatin1(SmallUrl);
    Sender->Post(Text); // the first exchange sets up what every later one reuses
    for (auto _ : State) {
        Answering.WaitForIdle();
        const int DescriptorsBefore = ProcessStats::OpenDescriptors();
        const long ResidentBefore = ProcessStats::ResidentKiB();
        std::vector<double> Posts, Plains, FirstPosts, FirstPlains;
        QElapsedTimer Clock;
        for (int Index = 0; Index < Total; ++Index) {
            Clock.start();
            Sender->Post(Text);
            Posts.push_back(double(Clock.nsecsElapsed()) / 1e3);
            if (Index % 10 == 9) {
                Clock.start();
                Bench::PlainExchange(Answering.Port(), Name, SmallUrl);
                Plains.push_back(double(Clock.nsecsElapsed()) / 1e3);
            }
            if (Index % Block == Block - 1) {
                if (FirstPosts.empty()) {
                    FirstPosts = Posts;
                    FirstPlains = Plains;
                }
                if (Index != Total - 1) {
                    Posts.clear();
                    Plains.clear();
                }
            }
        }
        Answering.WaitForIdle();
        const int DescriptorGrowth = ProcessStats::OpenDescriptors() - DescriptorsBefore;
        const long ResidentGrowth = ProcessStats::ResidentKiB() - ResidentBefore;
        const double FirstPost = Bench::Median(FirstPosts), LastPost = Bench::Median(Posts);
        const double FirstPlain = Bench::Median(FirstPlains), LastPlain = Bench::Median(Plains);
        State.counters["first_1000_us"] = FirstPost;
        State.counters["last_1000_us"] = LastPost;
        State.counters["plain_first_us"] = FirstPlain;
        State.counters["plain_last_us"] = LastPlain;
        State.counters["fd_growth"] = DescriptorGrowth;
        State.counters["rss_growth_kib"] = double(ResidentGrowth);
        Bench::Record("many.last_over_first", LastPost / FirstPost);
        Bench::Record("many.drift", (LastPost / FirstPost) / (LastPlain / FirstPlain));
        Bench::Record("many.fd_growth", DescriptorGrowth);
        Bench::Record("many.rss_growth_kib", double(ResidentGrowth));
    }
}

// First of all, while the kernel holds no connections of earlier benchmarks.
BENCHMARK(BM_ManyPosts)->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);

// Post against the plain client, same service, same bytes, in alternating rounds.
void ComparePost(benchmark::State &State, const QByteArray &Message, const std::string &Figure, int CallsPerRound)
{
    const quint16 Port = Service(Message).Port();
    auto Sender = Client(Port);
    const QString Text = QString::fromLatin1(Message);
    bool Right = true;
    for (auto _ : State) {
        const Bench::TPairedResult Result = Bench::Paired(
            [&] { Right = Bench::PlainExchange(Port, Name, Message) == Reply && Right; },
            [&] { Right = Sender->Post(Text) == QString::fromLatin1(Reply) && Right; }, 31, CallsPerRound);
        if (!Right)
            State.SkipWithError("wrong reply");
        State.counters["plain_us"] = Result.BaselineUs;
        State.counters["post_us"] = Result.SubjectUs;
        State.counters["ratio"] = Result.Ratio;
        Bench::Record(Figure, Result.Ratio);
    }
}

void BM_Exchange(benchmark::State &State)
{
    ComparePost(State, SmallUrl, "exchange.ratio", 200);
}
void BM_LargestExchange(benchmark::State &State)
{
    ComparePost(State, LargestUrl, "largest.ratio", 100);
}

BENCHMARK(BM_Exchange)->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LargestExchange)->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);

// Watches a 10 ms timer during a wait: how many ticks came and the longest gap.
class TTicker
{
public:
    TTicker()
    {
        m_timer.setTimerType(Qt::PreciseTimer);
        QObject::connect(&m_timer, &QTimer::timeout, [this] {
            const qint64 Now = m_clock.nsecsElapsed();
            m_maxGapMs = std::max(m_maxGapMs, double(Now - m_last) / 1e6);
            m_last = Now;
            ++m_ticks;
        });
        m_clock.start();
        m_timer.start(10);
    }
    int Ticks() const { return m_ticks; }
    double MaxGapMs() const { return m_maxGapMs; }

private:
    QTimer m_timer;
    QElapsedTimer m_clock;
    qint64 m_last = 0;
    int m_ticks = 0;
    double m_maxGapMs = 0;
};

// The client's CPU per second waited, measured alone; then the same wait again
// with a 10 ms timer of ours running, to see that it keeps firing on time.
template <typename TWait>
void MeasureWait(benchmark::State &State, const std::string &Figure, TWait Wait)
{
    for (auto _ : State) {
        // The ticker's pass comes first and so also warms up what a first
        // exchange sets up once.
        QElapsedTimer Clock;
        double TicksPerSecond = 0;
        double MaxGapMs = 0;
        {
            TTicker Ticker;
            Clock.start();
            Wait();
            TicksPerSecond = Ticker.Ticks() / (double(Clock.nsecsElapsed()) / 1e9);
            MaxGapMs = Ticker.MaxGapMs();
        }

        // Three waits, and the median: one second of a shared machine can
        // carry a stray millisecond of someone else's work.
        std::vector<double> Rates;
        for (int Pass = 0; Pass < 3; ++Pass) {
            Clock.start();
            const double CpuBefore = Bench::ThreadCpuMs();
            Wait();
            Rates.push_back((Bench::ThreadCpuMs() - CpuBefore) / (double(Clock.nsecsElapsed()) / 1e9));
        }
        std::sort(Rates.begin(), Rates.end());
        const double CpuMsPerSecond = Rates[1];

        State.counters["cpu_ms_per_s"] = CpuMsPerSecond;
        State.counters["ticks_per_s"] = TicksPerSecond;
        State.counters["max_tick_gap_ms"] = MaxGapMs;
        Bench::Record(Figure + ".cpu_ms_per_s", CpuMsPerSecond);
        Bench::Record(Figure + ".ticks_per_s", TicksPerSecond);
        Bench::Record(Figure + ".max_tick_gap_ms", MaxGapMs);
    }
}

void BM_Wait_IdleLoop(benchmark::State &State)
{
    MeasureWait(State, "wait.idle", [] {
        QEventLoop Loop;
        QTimer::singleShot(1000, &Loop, &QEventLoop::quit);
        Loop.exec();
    });
}

void BM_Wait_LateReply(benchmark::State &State)
{
    auto Sender = Client(Service(SmallUrl, 1000).Port());
    MeasureWait(State, "wait.reply", [&] {
        if (Sender->Post(QString::fromLatin1(SmallUrl)) != QString::fromLatin1(Reply))
            State.SkipWithError("wrong reply");
    });
}

void BM_Wait_ConnectTimeOut(benchmark::State &State)
{
    TBlackholeListener Blackhole;
    if (!Blackhole.Ready()) {
        State.SkipWithError("could not fill a loopback accept queue");
        return;
    }
    auto Sender = Client(Blackhole.Port(), 1000);
    MeasureWait(State, "wait.connect", [&] {
        try {
            Sender->Post(QString::fromLatin1(SmallUrl));
            State.SkipWithError("connected");
        } catch (const ESockError &) {
        }
    });
}

BENCHMARK(BM_Wait_IdleLoop)->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Wait_LateReply)->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Wait_ConnectTimeOut)->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);

} // namespace
