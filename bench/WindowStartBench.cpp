// The window's start as a user meets it: a whole process, from exec until the
// X server reports the first Expose of its window, and the memory it holds by
// then; against a bare program showing the same controls. Both run on an X
// server of the benchmark's own, watched from outside, so that nothing in
// either program is timed by the program itself.
#include "BenchSupport.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <xcb/xcb.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

extern char **environ;

namespace {

using TClock = std::chrono::steady_clock;

double MsSince(TClock::time_point Start)
{
    return std::chrono::duration<double, std::milli>(TClock::now() - Start).count();
}

std::vector<char *> Pointers(std::vector<std::string> &Texts)
{
    std::vector<char *> Result;
    for (std::string &Text : Texts)
        Result.push_back(Text.data());
    Result.push_back(nullptr);
    return Result;
}

pid_t Spawn(std::vector<std::string> Arguments, std::vector<std::string> Environment)
{
    std::vector<char *> Argv = Pointers(Arguments);
    std::vector<char *> Envp = Pointers(Environment);
    posix_spawn_file_actions_t Actions;
    posix_spawn_file_actions_init(&Actions);
    posix_spawn_file_actions_addopen(&Actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&Actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&Actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t Child = 0;
    const int Failed = posix_spawn(&Child, Argv[0], &Actions, nullptr, Argv.data(), Envp.data());
    posix_spawn_file_actions_destroy(&Actions);
    return Failed ? -1 : Child;
}

// Waits for a child to end, at most TimeOutMs, woken by the child's end
// itself; kills it when it does not end in time.
void Reap(pid_t Child, int TimeOutMs)
{
    const int Handle = int(::syscall(SYS_pidfd_open, Child, 0));
    if (Handle >= 0) {
        pollfd Ended{Handle, POLLIN, 0};
        if (::poll(&Ended, 1, TimeOutMs) != 1)
            ::kill(Child, SIGKILL);
        ::close(Handle);
    } else {
        ::kill(Child, SIGKILL);
    }
    int Status = 0;
    ::waitpid(Child, &Status, 0);
}

// An X server of our own for as long as this object lives, and a connection
// to it that sees every top-level window created.
class TPrivateDisplay
{
public:
    TPrivateDisplay()
    {
        int Pipe[2];
        if (::pipe(Pipe) != 0)
            return;
        // The write end must stay open in the server, which writes its display
        // number there once it accepts connections.
        ::fcntl(Pipe[0], F_SETFD, FD_CLOEXEC);
        std::vector<std::string> Environment;
        for (char **Variable = environ; *Variable; ++Variable)
            Environment.push_back(*Variable);
        m_server = Spawn(
            {"/usr/bin/Xvfb", "-displayfd", std::to_string(Pipe[1]), "-nolisten", "tcp", "-screen", "0", "1024x768x24"},
            Environment);
        ::close(Pipe[1]);
        std::string Number;
        pollfd Readable{Pipe[0], POLLIN, 0};
        const auto Start = TClock::now();
        while (m_server > 0 && MsSince(Start) < 10000) {
            if (::poll(&Readable, 1, 10000 - int(MsSince(Start))) != 1)
                break;
            char Byte = 0;
            if (::read(Pipe[0], &Byte, 1) != 1 || Byte == '\n')
                break;
            Number += Byte;
        }
        ::close(Pipe[0]);
        if (Number.empty())
            return;
        m_name = ":" + Number;
        m_connection = xcb_connect(m_name.c_str(), nullptr);
        if (xcb_connection_has_error(m_connection))
            return;
        m_root = xcb_setup_roots_iterator(xcb_get_setup(m_connection)).data->root;
        const uint32_t Mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
        xcb_change_window_attributes(m_connection, m_root, XCB_CW_EVENT_MASK, &Mask);
        xcb_flush(m_connection);
        m_ready = true;
    }

    ~TPrivateDisplay()
    {
        if (m_connection)
            xcb_disconnect(m_connection);
        if (m_server > 0) {
            ::kill(m_server, SIGTERM);
            Reap(m_server, 5000);
        }
    }

    bool Ready() const { return m_ready; }
    const std::string &Name() const { return m_name; }

    struct TStart
    {
        double Ms = -1;
        long PeakKiB = -1;
        bool ExposeMissed = false;
    };

    // Starts the program and times it to its window's first Expose; reads its
    // peak memory then and closes the window as a user would.
    TStart Time(const std::vector<std::string> &Arguments, const std::vector<std::string> &Environment)
    {
        TStart Result;
        const auto Start = TClock::now();
        const pid_t Child = Spawn(Arguments, Environment);
        if (Child <= 0)
            return Result;
        std::set<xcb_window_t> Watched;
        xcb_window_t Shown = XCB_NONE;
        const int Fd = xcb_get_file_descriptor(m_connection);
        while (Shown == XCB_NONE && MsSince(Start) < 20000 && !xcb_connection_has_error(m_connection)) {
            xcb_generic_event_t *Event = xcb_poll_for_event(m_connection);
            if (!Event) {
                pollfd Readable{Fd, POLLIN, 0};
                ::poll(&Readable, 1, 20000 - int(MsSince(Start)));
                continue;
            }
            const std::unique_ptr<xcb_generic_event_t, decltype(&std::free)> Owned(Event, &std::free);
            switch (Event->response_type & 0x7f) {
            case XCB_CREATE_NOTIFY: {
                const auto *Created = reinterpret_cast<xcb_create_notify_event_t *>(Event);
                const uint32_t Mask = XCB_EVENT_MASK_EXPOSURE;
                xcb_change_window_attributes(m_connection, Created->window, XCB_CW_EVENT_MASK, &Mask);
                // Should the window have been mapped before the server took
                // our selection, its Expose went by unseen: the map stands in.
                const auto Cookie = xcb_get_window_attributes(m_connection, Created->window);
                std::unique_ptr<xcb_get_window_attributes_reply_t, decltype(&std::free)> Attributes(
                    xcb_get_window_attributes_reply(m_connection, Cookie, nullptr), &std::free);
                if (Attributes && Attributes->map_state != XCB_MAP_STATE_UNMAPPED) {
                    Result.ExposeMissed = true;
                    Shown = Created->window;
                }
                Watched.insert(Created->window);
                break;
            }
            case XCB_EXPOSE: {
                const auto *Exposed = reinterpret_cast<xcb_expose_event_t *>(Event);
                if (Watched.count(Exposed->window))
                    Shown = Exposed->window;
                break;
            }
            default:
                break;
            }
        }
        if (Shown != XCB_NONE) {
            Result.Ms = MsSince(Start);
            Result.PeakKiB = PeakKiBOf(Child);
            Close(Shown);
        }
        Reap(Child, 10000);
        // Whatever else the child created is gone with it.
        while (xcb_generic_event_t *Left = xcb_poll_for_event(m_connection))
            std::free(Left);
        return Result;
    }

private:
    // Not getrusage of the child: its peak survives exec, and a child made
    // from this process starts with this process's peak.
    static long PeakKiBOf(pid_t Child)
    {
        QFile Status(QStringLiteral("/proc/%1/status").arg(Child));
        if (!Status.open(QIODevice::ReadOnly))
            return -1;
        for (const QByteArray &Line : Status.readAll().split('\n')) {
            if (Line.startsWith("VmHWM:"))
                return Line.mid(6).trimmed().split(' ').value(0).toLong();
        }
        return -1;
    }

    xcb_atom_t Atom(const char *Name)
    {
        const auto Cookie = xcb_intern_atom(m_connection, 0, uint16_t(std::strlen(Name)), Name);
        std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> Reply(
            xcb_intern_atom_reply(m_connection, Cookie, nullptr), &std::free);
        return Reply ? Reply->atom : XCB_NONE;
    }

    // As the window manager would on the close button.
    void Close(xcb_window_t Window)
    {
        xcb_client_message_event_t Message{};
        Message.response_type = XCB_CLIENT_MESSAGE;
        Message.format = 32;
        Message.window = Window;
        Message.type = Atom("WM_PROTOCOLS");
        Message.data.data32[0] = Atom("WM_DELETE_WINDOW");
        Message.data.data32[1] = XCB_CURRENT_TIME;
        xcb_send_event(m_connection, 0, Window, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char *>(&Message));
        xcb_flush(m_connection);
    }

    pid_t m_server = -1;
    std::string m_name;
    xcb_connection_t *m_connection = nullptr;
    xcb_window_t m_root = XCB_NONE;
    bool m_ready = false;
};

// The environment of a program started on Display with its own settings folder.
std::vector<std::string> WindowEnvironment(const std::string &Display, const QTemporaryDir &Home)
{
    std::vector<std::string> Result;
    for (char **Variable = environ; *Variable; ++Variable) {
        const std::string Text = *Variable;
        bool Ours = false;
        for (const char *Name :
            {"DISPLAY=", "WAYLAND_DISPLAY=", "QT_QPA_PLATFORM=", "HOME=", "XDG_", "DESKTOP_STARTUP_ID="})
            Ours = Ours || Text.rfind(Name, 0) == 0;
        if (!Ours)
            Result.push_back(Text);
    }
    const std::string Folder = Home.path().toStdString();
    Result.push_back("DISPLAY=" + Display);
    Result.push_back("QT_QPA_PLATFORM=xcb");
    Result.push_back("HOME=" + Folder);
    Result.push_back("XDG_CONFIG_HOME=" + Folder + "/config");
    Result.push_back("XDG_RUNTIME_DIR=" + Folder + "/runtime");
    return Result;
}

void BM_WindowStartProcess(benchmark::State &State)
{
    TPrivateDisplay Display;
    if (!Display.Ready()) {
        State.SkipWithError("no X server of our own (Xvfb)");
        return;
    }
    QTemporaryDir Home;
    QDir(Home.path()).mkpath(QStringLiteral("config"));
    QDir(Home.path()).mkpath(QStringLiteral("runtime"));
    QFile::setPermissions(
        Home.filePath(QStringLiteral("runtime")), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    {
        // As a user who saves the password has them: nothing to write at start.
        QFile Settings(Home.filePath(QStringLiteral("config/Varnello.ini")));
        if (Settings.open(QIODevice::WriteOnly))
            Settings.write("[Client]\nHost=127.0.0.1\nPort=55443\nSavePass=1\nPassword=pw\n");
    }
    const std::vector<std::string> Environment = WindowEnvironment(Display.Name(), Home);
    const std::vector<std::string> Program{VARNELLO_WINDOW_PROGRAM};
    const std::vector<std::string> Bare{VARNELLO_BARE_WINDOW};
    for (auto _ : State) {
        // Both once, unmeasured: the first start of each reads its files from disk.
        Display.Time(Bare, Environment);
        Display.Time(Program, Environment);
        std::vector<double> BareMs, ProgramMs, Ratios, BareKiB, ProgramKiB;
        int Missed = 0;
        bool Right = true;
        for (int Round = 0; Round < 15 && Right; ++Round) {
            const TPrivateDisplay::TStart Baseline = Display.Time(Bare, Environment);
            const TPrivateDisplay::TStart Subject = Display.Time(Program, Environment);
            Right = Baseline.Ms > 0 && Subject.Ms > 0 && Baseline.PeakKiB > 0 && Subject.PeakKiB > 0;
            Missed += int(Baseline.ExposeMissed) + int(Subject.ExposeMissed);
            BareMs.push_back(Baseline.Ms);
            ProgramMs.push_back(Subject.Ms);
            Ratios.push_back(Subject.Ms / Baseline.Ms);
            BareKiB.push_back(double(Baseline.PeakKiB));
            ProgramKiB.push_back(double(Subject.PeakKiB));
        }
        if (!Right) {
            State.SkipWithError("a window did not appear");
            return;
        }
        const double Memory = Bench::Median(ProgramKiB) / Bench::Median(BareKiB);
        State.counters["bare_ms"] = Bench::Median(BareMs);
        State.counters["program_ms"] = Bench::Median(ProgramMs);
        State.counters["ratio"] = Bench::Median(Ratios);
        State.counters["bare_kib"] = Bench::Median(BareKiB);
        State.counters["program_kib"] = Bench::Median(ProgramKiB);
        State.counters["memory_ratio"] = Memory;
        State.counters["expose_missed"] = Missed;
        Bench::Record("start.ratio", Bench::Median(Ratios));
        Bench::Record("start.memory_ratio", Memory);
    }
}

BENCHMARK(BM_WindowStartProcess)->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);

} // namespace
