// Runs every benchmark, then sets each figure against its baseline of the same
// run and prints the ratios with their targets.
#include "BenchSupport.h"

#include <QApplication>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>
#include <map>
#include <string>

// Entered through --rss-probe=<which>, with the text after the equals sign. Its return value
// becomes the exit status.
int RunMemoryProbe(const QString &Which);
// In BenchProcesses.cpp: the service of the process benchmarks, in a process of its own.
int RunServiceProcess();

namespace {

// Looks a figure up by its key. A key the run never recorded gives -1.
double Value(const std::map<std::string, double> &Map, const std::string &Key)
{
    const auto Found = Map.find(Key);
    return Found == Map.end() ? -1.0 : Found->second;
}

// Prints one row of the table: the figure left-aligned in 44 columns, the measured value with
// three decimals in 10, the target in 12, and then met or MISSED according to the flag the caller
// computed.
void Line(const char *Figure, double Measured, const char *Target, bool Met)
{
    std::printf("%-44s %10.3f   %-12s %s\n", Figure, Measured, Target, Met ? "met" : "MISSED");
}

// A ratio against its baseline and the most it may be, when the run measured it.
void RatioLine(const std::map<std::string, double> &Figures, const std::string &Key, const char *Figure, double Most)
{
    // The row is left out entirely when the benchmark that records Key did not run, for example
    // when a filter picked other benchmarks.
    if (!Figures.count(Key))
        return;
    const double Ratio = Value(Figures, Key);
    // Sixteen bytes hold "<= " followed by %g of the target, as in "<= 1.15". snprintf truncates
    // anything longer instead of overflowing.
    char Target[16];
    std::snprintf(Target, sizeof Target, "<= %g", Most);
    Line(Figure, Ratio, Target, Ratio <= Most);
}

} // namespace

int main(int argc, char *argv[])
{
    // Benchmarks draw nowhere and must not touch the user's settings.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // The folder exists until main returns, so HOME names an empty folder for every benchmark and
    // for either child mode.
    QTemporaryDir Home;
    qputenv("HOME", Home.path().toLocal8Bit());
    QStandardPaths::setTestModeEnabled(true);

    // These flags are scanned before benchmark::Initialize, which would report them as
    // unrecognized. Either one turns this run into a child that does a single job and exits.
    for (int Index = 1; Index < argc; ++Index) {
        // The service child makes no application object: it only prints a port and reads standard
        // input.
        if (std::strcmp(argv[Index], "--serve") == 0)
            return RunServiceProcess();
        if (std::strncmp(argv[Index], "--rss-probe=", 12) == 0) {
            QApplication Application(argc, argv);
            return RunMemoryProbe(QString::fromLatin1(argv[Index] + 12));
        }
    }

    QApplication Application(argc, argv);
    benchmark::Initialize(&argc, argv);
    // Anything left over after the library has taken its own flags is a mistake on the command
    // line, so the run exits with status 1.
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();

    // The figures are read only after every benchmark has run, because each benchmark records its
    // figures as it finishes.
    const auto &Figures = Bench::Recorded();
    std::printf("\n%-44s %10s   %-12s %s\n", "Figure (against its baseline)", "measured", "target", "");
    RatioLine(Figures, "exchange.ratio", "one exchange: Post / plain socket", 1.3);
    RatioLine(Figures, "largest.ratio", "largest exchange: Post / plain socket", 1.2);
    // The idle loop's rows always read met, because they serve only as the baseline for the two
    // waits below.
    if (Figures.count("wait.idle.cpu_ms_per_s")) {
        Line("idle event loop: CPU ms per s (baseline)", Value(Figures, "wait.idle.cpu_ms_per_s"), "-", true);
        Line("idle event loop: 10 ms ticks per s (baseline)", Value(Figures, "wait.idle.ticks_per_s"), "-", true);
    }
    // This is -1 when the idle benchmark did not run.
    const double IdleTicks = Value(Figures, "wait.idle.ticks_per_s");
    // Each wait must use under 5 ms of CPU per second waited. Its 10 ms timer must also keep at
    // least 95% of the idle loop's tick rate: 97 ticks/s against an idle 100 gives 0.97, which is
    // met.
    for (const char *Wait : {"wait.reply", "wait.connect"}) {
        const std::string Key = Wait;
        if (!Figures.count(Key + ".cpu_ms_per_s"))
            continue;
        const bool Reply = Key == "wait.reply";
        const double Cpu = Value(Figures, Key + ".cpu_ms_per_s");
        Line(Reply ? "reply 1 s late: CPU ms per s waited" : "connect time-out: CPU ms per s waited", Cpu, "< 5",
            Cpu < 5);
        const double Ticks = Value(Figures, Key + ".ticks_per_s") / IdleTicks;
        Line(Reply ? "reply 1 s late: 10 ms ticks / idle baseline" : "connect time-out: 10 ms ticks / idle baseline",
            Ticks, ">= 0.95", Ticks >= 0.95);
    }
    // The raw last/first ratio carries no target. The target applies to drift, which divides out
    // the plain client's own ratio: Post at 1.25 over plain at 1.2 gives about 1.04, which is met.
    if (Figures.count("many.last_over_first")) {
        std::printf("%-44s %10.3f   (raw, with the kernel's own slowdown)\n", "10,000 Posts: last 1000 / first 1000",
            Value(Figures, "many.last_over_first"));
        const double Drift = Value(Figures, "many.drift");
        Line("10,000 Posts: last / first, against plain", Drift, "<= 1.1", Drift <= 1.1);
        // Any change at all in the count of open descriptors over the 10,000 Posts is a miss.
        Line("10,000 Posts: descriptor growth", Value(Figures, "many.fd_growth"), "0",
            Value(Figures, "many.fd_growth") == 0);
        // The "~0" target counts any growth under 512 KiB as met.
        Line("10,000 Posts: resident memory growth, KiB", Value(Figures, "many.rss_growth_kib"), "~0",
            Value(Figures, "many.rss_growth_kib") < 512);
    }
    RatioLine(Figures, "open.ratio", "open window: main window / plain window", 1.5);
    RatioLine(Figures, "open_storing.ratio", "open window, Save Password off / plain", 1.5);
    // Qt Core's start alone is printed beneath the whole-process ratio, as the part of that ratio
    // which Qt's own start accounts for.
    if (Figures.count("send.process_ratio")) {
        RatioLine(Figures, "send.process_ratio", "one URL, whole process: varnello-send / C", 3.1);
        Line("  Qt Core start and exit alone / C", Value(Figures, "send.qt_start_ratio"), "-", true);
    }
    RatioLine(Figures, "send.over_qt_ratio", "one URL: varnello-send / bare Qt Core start", 1.1);
    RatioLine(Figures, "host.ratio", "browser host, per message: host / C loop", 1.15);
    if (Figures.count("host.ratio")) {
        std::printf("%-44s %10.3f   (us)\n", "  C loop per message", Value(Figures, "host.c_us"));
        std::printf("%-44s %10.3f   (us)\n", "  host per message", Value(Figures, "host.host_us"));
    }
    if (Figures.count("send.stdin_throughput")) {
        const double Ratio = Value(Figures, "send.stdin_throughput");
        Line("1,000 URLs on stdin: throughput / Post loop", Ratio, ">= 0.9", Ratio >= 0.9);
        std::printf("%-44s %10.3f   (the sender's start and exit, ms)\n", "  start with nothing to send",
            Value(Figures, "send.stdin_start_ms"));
        std::printf("%-44s %10.3f   (the start taken out)\n", "  throughput of the URLs alone / Post loop",
            Value(Figures, "send.stdin_sending_throughput"));
        std::printf("%-44s %10.3f   (both whole processes)\n", "  throughput / Post loop as a program",
            Value(Figures, "send.stdin_process_throughput"));
    }
    RatioLine(Figures, "start.ratio", "window start, exec to Expose: program / bare", 1.5);
    RatioLine(Figures, "start.memory_ratio", "  its peak memory then: program / bare", 1.2);
    if (Figures.count("memory.form_kib")) {
        // The ratio is computed here from two recorded peaks: 60,000 KiB over 52,000 KiB gives
        // about 1.15, which is met.
        const double Ratio = Value(Figures, "memory.form_kib") / Value(Figures, "memory.plain_kib");
        Line("peak memory: program / plain window", Ratio, "<= 1.2", Ratio <= 1.2);
    }
    // The exit status is 0 whether or not the targets were met; the MISSED rows carry the verdict.
    return 0;
}
