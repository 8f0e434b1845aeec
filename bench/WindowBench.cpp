// Opening the main window against a plain window with the same kinds and
// number of controls, both until their first paint.
#include "BenchSupport.h"
#include "PlainWindow.h"
#include "Settings.h"
#include "UMain_Form.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QEventLoop>
#include <QProcess>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

// Ends a wait at the widget's first paint.
class TFirstPaint : public QObject
{
public:
    explicit TFirstPaint(QWidget &Widget) { Widget.installEventFilter(this); }
    bool Painted = false;
    QEventLoop Loop;

protected:
    bool eventFilter(QObject *, QEvent *Event) override
    {
        if (Event->type() == QEvent::Paint && !Painted) {
            Painted = true;
            Loop.quit();
        }
        return false;
    }
};

// Shows the widget and returns once it has painted.
bool ShowAndPaint(QWidget &Widget)
{
    TFirstPaint Watch(Widget);
    Widget.show();
    if (!Watch.Painted) {
        QTimer::singleShot(5000, &Watch.Loop, &QEventLoop::quit);
        Watch.Loop.exec();
    }
    return Watch.Painted;
}

void StoreSettings(const QByteArray &Content)
{
    const QString Name = Settings::FileName();
    QDir().mkpath(QFileInfo(Name).absolutePath());
    QFile File(Name);
    if (File.open(QIODevice::WriteOnly))
        File.write(Content);
}

void OpenMainForm(benchmark::State &State)
{
    auto Form = std::make_unique<TMain_Form>();
    if (!ShowAndPaint(*Form))
        State.SkipWithError("no paint");
}

void OpenPlainWindow(benchmark::State &State)
{
    auto Window = Bench::PlainWindow();
    if (!ShowAndPaint(*Window))
        State.SkipWithError("no paint");
}

void CompareOpen(benchmark::State &State, const QByteArray &Settings, const std::string &Figure)
{
    StoreSettings(Settings);
    for (auto _ : State) {
        const Bench::TPairedResult Result = Bench::Paired(
            [&] { OpenPlainWindow(State); }, [&] { OpenMainForm(State); }, 31, 40);
        State.counters["plain_us"] = Result.BaselineUs;
        State.counters["form_us"] = Result.SubjectUs;
        State.counters["ratio"] = Result.Ratio;
        Bench::Record(Figure, Result.Ratio);
    }
}

// Settings as a user who saves the password has them: nothing to write at start.
void BM_OpenWindow(benchmark::State &State)
{
    CompareOpen(State, "[Client]\nHost=127.0.0.1\nPort=55443\nSavePass=1\nPassword=pw\n", "open.ratio");
}

// With "Save Password" off, every start turns the box, ticked as the window is
// built, off; the choice is already stored, so the file is read but not written.
void BM_OpenWindowStoring(benchmark::State &State)
{
    CompareOpen(State, "[Client]\nHost=127.0.0.1\nPort=55443\nSavePass=0\n", "open_storing.ratio");
}

BENCHMARK(BM_OpenWindow)->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenWindowStoring)->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);

// Peak memory of a whole program showing each window, each in a process of its own.
void BM_PeakMemory(benchmark::State &State)
{
    auto Probe = [](const QString &Which) {
        QProcess Child;
        Child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--rss-probe=") + Which});
        if (!Child.waitForFinished(30000))
            return -1.0;
        return Child.readAllStandardOutput().trimmed().toDouble();
    };
    for (auto _ : State) {
        const double Plain = Probe(QStringLiteral("plain"));
        const double Form = Probe(QStringLiteral("form"));
        State.counters["plain_kib"] = Plain;
        State.counters["form_kib"] = Form;
        Bench::Record("memory.plain_kib", Plain);
        Bench::Record("memory.form_kib", Form);
    }
}

BENCHMARK(BM_PeakMemory)->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);

} // namespace

// The child side of BM_PeakMemory: show one window, print the peak memory.
int RunMemoryProbe(const QString &Which)
{
    std::unique_ptr<QWidget> Window;
    if (Which == QLatin1String("form"))
        Window = std::make_unique<TMain_Form>();
    else
        Window = Bench::PlainWindow();
    if (!ShowAndPaint(*Window))
        return 1;
    QApplication::processEvents();
    std::printf("%ld\n", Bench::PeakResidentKiB());
    return 0;
}
