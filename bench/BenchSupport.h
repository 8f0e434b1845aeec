#pragma once

#include <QByteArray>
#include <QString>

#include <functional>
#include <map>
#include <vector>
#include <string>

// What the benchmarks share: the figures they leave for the closing ratio table,
// and measurements of this process.
namespace Bench {

// A figure a benchmark reports beyond its time: the closing table reads them.
void Record(const std::string &Name, double Value);
const std::map<std::string, double> &Recorded();

// CPU time used so far by the calling thread, in milliseconds.
double ThreadCpuMs();
// Peak resident memory of this process, in KiB.
long PeakResidentKiB();

// The middle value, which a passing hiccup of the machine does not move.
double Median(std::vector<double> Values);

// Times a baseline and a subject in alternating rounds, so that whatever the
// machine does meanwhile weighs on both alike; each round gives a ratio and
// the median round speaks for the run. Times are per call, in microseconds.
struct TPairedResult
{
    double BaselineUs = 0;
    double SubjectUs = 0;
    double Ratio = 0;
};
TPairedResult Paired(
    const std::function<void()> &Baseline, const std::function<void()> &Subject, int Rounds, int CallsPerRound);

// The same exchange as TMsgClient::Post, by a plain blocking socket client.
QByteArray PlainExchange(quint16 Port, const QByteArray &Name, const QByteArray &Message);

} // namespace Bench
