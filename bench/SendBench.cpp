// varnello-send as scripts run it: one URL as a whole process, start to exit,
// against a minimal C program making the same exchange and against a Qt Core
// program that only starts; and 1,000 URLs from standard input against the
// message client's Post in a loop.
#include "BenchSupport.h"
#include "BenchProcesses.h"
#include "FakeService.h"
#include "MsgClient.h"
#include "ServiceScripts.h"
#include "Wire.h"

#include <QDir>
#include <QElapsedTimer>
#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include <unistd.h>

namespace {

using Bench::Password;
using Bench::Reply;
using Bench::TChild;
using Bench::TServiceProcess;
using Bench::Url;

TFakeService &Service()
{
    static std::unique_ptr<TFakeService> Answering;
    if (!Answering) {
        Answering = std::make_unique<TFakeService>(ReplyScript(Reply, 0, int(Wire::Request(Password, Url).size())));
        Answering->Forget();
    }
    return *Answering;
}

// Whole processes in alternating rounds: the C program against Subject.
Bench::TPairedResult CompareWithC(const TChild &Subject, bool &Right)
{
    const std::string Port = std::to_string(Service().Port());
    const TChild Plain({VARNELLO_PLAIN_SEND, Port, Password.toStdString(), Url.toStdString()});
    return Bench::Paired(
        [&] { Right = Plain.Run() == 0 && Right; }, [&] { Right = Subject.Run() == 0 && Right; }, 21, 10);
}

void BM_SendOneUrlProcess(benchmark::State &State)
{
    const std::string Port = std::to_string(Service().Port());
    const TChild Send({VARNELLO_SEND_PROGRAM, "--host", "127.0.0.1", "--port", Port, Url.toStdString()});
    const TChild QtStart({VARNELLO_QT_START});
    bool Right = true;
    for (auto _ : State) {
        const Bench::TPairedResult Sent = CompareWithC(Send, Right);
        const Bench::TPairedResult Started = CompareWithC(QtStart, Right);
        // And directly against a bare Qt Core start: what the sender adds to Qt.
        const Bench::TPairedResult OverQt = Bench::Paired(
            [&] { Right = QtStart.Run() == 0 && Right; }, [&] { Right = Send.Run() == 0 && Right; }, 21, 10);
        if (!Right)
            State.SkipWithError("a run failed");
        State.counters["c_us"] = Sent.BaselineUs;
        State.counters["send_us"] = Sent.SubjectUs;
        State.counters["qt_start_us"] = Started.SubjectUs;
        State.counters["ratio"] = Sent.Ratio;
        State.counters["over_qt_ratio"] = OverQt.Ratio;
        Bench::Record("send.process_ratio", Sent.Ratio);
        Bench::Record("send.qt_start_ratio", Started.Ratio);
        Bench::Record("send.over_qt_ratio", OverQt.Ratio);
        Bench::Record("send.c_us", Sent.BaselineUs);
        Bench::Record("send.send_us", Sent.SubjectUs);
        Bench::Record("send.qt_start_us", Started.SubjectUs);
    }
}

BENCHMARK(BM_SendOneUrlProcess)->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);

// 1,000 URLs through one process reading standard input, against as many
// Posts in a loop of this process, in alternating rounds.
void BM_SendThousandFromInput(benchmark::State &State)
{
    constexpr int Count = 1000;
    QTemporaryDir Folder;
    const QString InputPath = Folder.filePath(QStringLiteral("urls"));
    {
        QFile Input(InputPath);
        if (!Input.open(QIODevice::WriteOnly) || Input.write((Url + '\n').repeated(Count)) < 0) {
            State.SkipWithError("cannot write the input");
            return;
        }
    }
    const TServiceProcess Separate;
    const quint16 Port = Separate.Port();
    if (Port == 0) {
        State.SkipWithError("the service process did not start");
        return;
    }
    const std::vector<std::string> Arguments{
        VARNELLO_SEND_PROGRAM, "--host", "127.0.0.1", "--port", std::to_string(Port), "-"};
    const TChild Send(Arguments, InputPath.toStdString());
    // The same run with nothing to send: the sender's start and exit, which
    // the loop in this process does not pay.
    const TChild Idle(Arguments);
    const TChild Loop(
        {VARNELLO_POST_LOOP, std::to_string(Port), Password.toStdString(), Url.toStdString(), std::to_string(Count)});
    TMsgClient Client;
    Client.SetHost(QStringLiteral("127.0.0.1"));
    Client.SetPort(Port);
    Client.SetTimeOut(3000);
    Client.SetFromName(QString::fromLatin1(Password));
    const QString Text = QString::fromLatin1(Url);
    bool Right = true;
    for (auto _ : State) {
        const Bench::TPairedResult Result = Bench::Paired(
            [&] {
                for (int Index = 0; Index < Count; ++Index)
                    Right = Client.Post(Text) == QString::fromLatin1(Reply) && Right;
            },
            [&] { Right = Send.Run() == 0 && Right; }, 9, 1);
        const Bench::TPairedResult Started = Bench::Paired(
            [&] { Right = Send.Run() == 0 && Right; }, [&] { Right = Idle.Run() == 0 && Right; }, 9, 1);
        const Bench::TPairedResult AsProcesses = Bench::Paired(
            [&] { Right = Loop.Run() == 0 && Right; }, [&] { Right = Send.Run() == 0 && Right; }, 9, 1);
        if (!Right)
            State.SkipWithError("a send failed");
        // The URLs' own part of a run, with the start taken out.
        const double Sending = Result.SubjectUs - Started.SubjectUs;
        State.counters["post_loop_ms"] = Result.BaselineUs / 1e3;
        State.counters["send_ms"] = Result.SubjectUs / 1e3;
        State.counters["start_ms"] = Started.SubjectUs / 1e3;
        State.counters["throughput_ratio"] = 1.0 / Result.Ratio;
        State.counters["sending_ratio"] = Result.BaselineUs / Sending;
        Bench::Record("send.stdin_throughput", 1.0 / Result.Ratio);
        Bench::Record("send.stdin_sending_throughput", Result.BaselineUs / Sending);
        State.counters["process_ratio"] = 1.0 / AsProcesses.Ratio;
        Bench::Record("send.stdin_process_throughput", 1.0 / AsProcesses.Ratio);
        Bench::Record("send.stdin_send_ms", Result.SubjectUs / 1e3);
        Bench::Record("send.stdin_start_ms", Started.SubjectUs / 1e3);
        Bench::Record("send.stdin_post_ms", Result.BaselineUs / 1e3);
    }
}

BENCHMARK(BM_SendThousandFromInput)->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);

} // namespace
