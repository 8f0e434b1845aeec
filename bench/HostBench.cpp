// varnello-browser-host as a browser runs it: many messages through one
// process, against a minimal C program that reads the same frames and makes
// the same exchange for each, both reaching the service in a process of its
// own. The start of each is taken out: what is compared is the cost of one
// message.
#include "BenchProcesses.h"
#include "BenchSupport.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstring>
#include <string>

namespace {

// Each full input file holds this many frames, and every per-message figure divides by this count.
constexpr int Messages = 500;

// The length prefix is 4 bytes copied straight from the quint32, so it is in this machine's byte
// order, followed by the JSON.
QByteArray Frame(const QByteArray &Json)
{
    const quint32 Length = quint32(Json.size());
    QByteArray Bytes(4, Qt::Uninitialized);
    std::memcpy(Bytes.data(), &Length, 4);
    return Bytes + Json;
}

bool WriteFile(const QString &Path, const QByteArray &Bytes)
{
    QFile File(Path);
    // Succeeds only if every byte was written. An empty array writes nothing and succeeds as soon
    // as the file opens.
    return File.open(QIODevice::WriteOnly | QIODevice::Truncate) && File.write(Bytes) == Bytes.size();
}

void BM_HostPerMessage(benchmark::State &State)
{
    // The service lives for the whole benchmark, so both programs reach the same separate service
    // process.
    const Bench::TServiceProcess Service;
    if (Service.Port() == 0) {
        State.SkipWithError("the service process did not start");
        return;
    }
    QTemporaryDir Folder;
    const QString Many = Folder.filePath(QStringLiteral("messages"));
    const QString None = Folder.filePath(QStringLiteral("nothing"));
    const QByteArray Request = Frame(
        QJsonDocument(QJsonObject{{QStringLiteral("url"), QString::fromLatin1(Bench::Url)}})
            .toJson(QJsonDocument::Compact));
    // The full runs read the same frame 500 times. The empty file serves the runs that measure
    // only start and exit.
    if (!WriteFile(Many, Request.repeated(Messages)) || !WriteFile(None, QByteArray())) {
        State.SkipWithError("cannot write the input");
        return;
    }

    const std::string Port = std::to_string(Service.Port());
    // The C program gets the port and password on its command line, while the host gets only its
    // path.
    const std::vector<std::string> Plain{VARNELLO_PLAIN_HOST, Port, Bench::Password.toStdString()};
    const std::vector<std::string> Host{VARNELLO_BROWSER_HOST};
    const Bench::TChild PlainMany(Plain, Many.toStdString());
    const Bench::TChild PlainNone(Plain, None.toStdString());
    const Bench::TChild HostMany(Host, Many.toStdString());
    const Bench::TChild HostNone(Host, None.toStdString());
    // The host reads the service from the settings the window keeps.
    const QByteArray Settings = "[Client]\nHost=127.0.0.1\nPort=" + QByteArray::fromStdString(Port)
        + "\nSavePass=1\nPassword=" + Bench::Password + '\n';
    // Only the host's two children need the settings file, and each TChild has a config folder of
    // its own.
    for (const Bench::TChild *Each : {&HostMany, &HostNone}) {
        if (!WriteFile(QDir(Each->ConfigFolder()).filePath(QStringLiteral("Varnello.ini")), Settings)) {
            State.SkipWithError("cannot write the settings");
            return;
        }
    }

    bool Right = true;
    for (auto _ : State) {
        const Bench::TPairedResult Full = Bench::Paired(
            [&] { Right = PlainMany.Run() == 0 && Right; }, [&] { Right = HostMany.Run() == 0 && Right; }, 11, 1);
        const Bench::TPairedResult Start = Bench::Paired(
            [&] { Right = PlainNone.Run() == 0 && Right; }, [&] { Right = HostNone.Run() == 0 && Right; }, 11, 3);
        if (!Right)
            State.SkipWithError("a run failed");
        // Start and exit are taken out, and the rest is divided per message: a full run of 60,000
        // us with a start of 10,000 us gives 100 us per message.
        const double PlainUs = (Full.BaselineUs - Start.BaselineUs) / Messages;
        const double HostUs = (Full.SubjectUs - Start.SubjectUs) / Messages;
        State.counters["c_us_per_message"] = PlainUs;
        State.counters["host_us_per_message"] = HostUs;
        State.counters["ratio"] = HostUs / PlainUs;
        State.counters["host_start_ms"] = Start.SubjectUs / 1e3;
        // The closing table reads this as the host.ratio row, and prints the two per-message times
        // beneath it.
        Bench::Record("host.ratio", HostUs / PlainUs);
        Bench::Record("host.c_us", PlainUs);
        Bench::Record("host.host_us", HostUs);
        Bench::Record("host.whole_ratio", Full.Ratio);
    }
}

BENCHMARK(BM_HostPerMessage)->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);

} // namespace
