/*
 * Holds the helpers the benchmarks share. Benchmarks fill a process-wide map of named figures
 * through Record, and main reads it back through Recorded. There are also readings of this
 * thread's CPU time and this process's peak memory, a median, a paired timing of two calls built
 * on that median, and a plain blocking socket client. PlainExchange frames its two messages with
 * Wire::Frame and reads until a whole reply has arrived or the peer stops.
 */
#include "BenchSupport.h"

#include "FakeService.h"
#include "MsgClient.h"
#include "Wire.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>

#include <algorithm>
#include <stdexcept>
#include <vector>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <time.h>
#include <unistd.h>

namespace Bench {
namespace {

std::map<std::string, double> &Figures()
{
    // The map is built on first use. Recording a name again replaces its earlier value.
    static std::map<std::string, double> Map;
    return Map;
}

void SendAll(int Fd, const QByteArray &Bytes)
{
    qsizetype Sent = 0;
    while (Sent < Bytes.size()) {
        // MSG_NOSIGNAL turns a closed peer into an error return instead of a SIGPIPE. A short send
        // only advances Sent, and the loop then sends the rest.
        const ssize_t Took = ::send(Fd, Bytes.constData() + Sent, Bytes.size() - Sent, MSG_NOSIGNAL);
        if (Took <= 0)
            throw std::runtime_error("send failed");
        Sent += Took;
    }
}

} // namespace

void Record(const std::string &Name, double Value)
{
    Figures()[Name] = Value;
}

const std::map<std::string, double> &Recorded()
{
    return Figures();
}

double ThreadCpuMs()
{
    timespec Now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &Now);
    // For example, 2 s and 500,000,000 ns give 2500 ms.
    return double(Now.tv_sec) * 1000.0 + double(Now.tv_nsec) / 1e6;
}

long PeakResidentKiB()
{
    // Not getrusage: its peak survives exec, so a child started by a large
    // parent would report the parent's.
    QFile Status(QStringLiteral("/proc/self/status"));
    if (!Status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &Line : Status.readAll().split('\n')) {
        // The line reads like "VmHWM:   12345 kB". After the label and the trimming, the first
        // word is the figure in KiB.
        if (Line.startsWith("VmHWM:"))
            return Line.mid(6).trimmed().split(' ').value(0).toLong();
    }
    return -1;
}

double Median(std::vector<double> Values)
{
    // nth_element only partitions the vector, in linear time. For an even count the upper middle
    // value is taken: with 4 values, index 2. Values must not be empty.
    std::nth_element(Values.begin(), Values.begin() + Values.size() / 2, Values.end());
    return Values[Values.size() / 2];
}

TPairedResult Paired(
    const std::function<void()> &Baseline, const std::function<void()> &Subject, int Rounds, int CallsPerRound)
{
    auto Time = [CallsPerRound](const std::function<void()> &Call) {
        QElapsedTimer Clock;
        Clock.start();
        for (int Index = 0; Index < CallsPerRound; ++Index)
            Call();
        // The time is per call, in microseconds: 2,000,000 ns over 200 calls gives 10 us.
        return double(Clock.nsecsElapsed()) / 1e3 / CallsPerRound;
    };
    Time(Baseline); // warm both up
    Time(Subject);
    std::vector<double> Baselines, Subjects, Ratios;
    for (int Round = 0; Round < Rounds; ++Round) {
        Baselines.push_back(Time(Baseline));
        Subjects.push_back(Time(Subject));
        // The ratio is taken within each round, so the median ratio can differ from the ratio of
        // the two medians.
        Ratios.push_back(Subjects.back() / Baselines.back());
    }
    // Rounds must be at least 1, since Median needs a non-empty vector.
    return {Median(Baselines), Median(Subjects), Median(Ratios)};
}

QByteArray PlainExchange(quint16 Port, const QByteArray &Name, const QByteArray &Message)
{
    const int Fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    // Like the client under test, so that both put the same segments on the wire.
    const int One = 1;
    ::setsockopt(Fd, IPPROTO_TCP, TCP_NODELAY, &One, sizeof One);
    sockaddr_in Address = LoopbackAddress(Port);
    QByteArray Reply;
    try {
        if (::connect(Fd, reinterpret_cast<sockaddr *>(&Address), sizeof Address) != 0)
            throw std::runtime_error("connect failed");
        // Frame by frame, as the client under test writes them.
        SendAll(Fd, Wire::Frame(Name));
        SendAll(Fd, Wire::Frame(Message));
        char Buffer[TMsgClient::ReplySize];
        // Each recv asks for no more than the bytes still missing, so bytes past the reply stay
        // unread. An early close or an error ends the loop, and the shorter reply is returned for
        // the caller to compare.
        while (Reply.size() < TMsgClient::ReplySize) {
            const ssize_t Got = ::recv(Fd, Buffer, TMsgClient::ReplySize - Reply.size(), 0);
            if (Got <= 0)
                break;
            Reply.append(Buffer, Got);
        }
    } catch (...) {
        ::close(Fd);
        // The descriptor is closed before the exception travels on, so a failed connect or send
        // leaks nothing.
        throw;
    }
    ::close(Fd);
    return Reply;
}

} // namespace Bench
