/*
 * Runs programs as separate processes with posix_spawn, and keeps the fake service in a child
 * process of this same benchmark binary. TChild builds its argv and environment once, in its
 * constructor, so each Run only spawns and waits. TServiceProcess starts the binary again with
 * --serve, which main hands to RunServiceProcess, and reads the port that the child prints as its
 * first line. Closing the child's standard input is what ends the service.
 */
#include "BenchProcesses.h"

#include "FakeService.h"
#include "ServiceScripts.h"
#include "Wire.h"

#include <QCoreApplication>

#include <cstdio>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char **environ;

namespace Bench {

const QByteArray Password = "password";
const QByteArray Url = "http://example.org/downloads/file-1.2.3.tar.gz";
const QByteArray &Reply = Wire::Reply;

TChild::TChild(std::vector<std::string> Arguments, std::string InputPath)
    : m_arguments(std::move(Arguments))
    , m_inputPath(std::move(InputPath))
{
    // These pointers point into m_arguments, which is never resized after this, so they stay valid
    // for the object's life.
    for (std::string &Argument : m_arguments)
        m_argv.push_back(Argument.data());
    m_argv.push_back(nullptr);
    // The child's settings come from a folder of the benchmark's own, and
    // the password from the environment, so no settings file is read.
    for (char **Variable = environ; *Variable; ++Variable) {
        const std::string Text = *Variable;
        // Inherited values of these two variables are dropped, so the child gets exactly one of
        // each: the ones added below.
        if (Text.rfind("XDG_CONFIG_HOME=", 0) != 0 && Text.rfind("VARNELLO_PASSWORD=", 0) != 0)
            m_environment.push_back(Text);
    }
    m_environment.push_back("XDG_CONFIG_HOME=" + m_config.path().toStdString());
    m_environment.push_back("VARNELLO_PASSWORD=" + Password.toStdString());
    for (std::string &Variable : m_environment)
        m_envp.push_back(Variable.data());
    m_envp.push_back(nullptr);
}

int TChild::Run() const
{
    posix_spawn_file_actions_t Actions;
    posix_spawn_file_actions_init(&Actions);
    posix_spawn_file_actions_addopen(&Actions, STDIN_FILENO, m_inputPath.c_str(), O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&Actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&Actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t Child = 0;
    // m_argv[0] is taken as a path as it stands, because posix_spawn, unlike posix_spawnp, does
    // not search PATH.
    const int Failed = posix_spawn(&Child, m_argv[0], &Actions, nullptr, m_argv.data(), m_envp.data());
    posix_spawn_file_actions_destroy(&Actions);
    if (Failed)
        return -1;
    int Status = 0;
    // A child killed by a signal, or a wait that returns some other pid, reports -1, the same as a
    // failed spawn.
    if (waitpid(Child, &Status, 0) != Child || !WIFEXITED(Status))
        return -1;
    return WEXITSTATUS(Status);
}

TServiceProcess::TServiceProcess()
{
    m_process.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--serve")});
    // The port is the child's first line. If none arrives within 10 s, Port stays 0, and callers
    // treat 0 as a failed start.
    if (m_process.waitForReadyRead(10000))
        m_port = m_process.readLine().trimmed().toUShort();
}

TServiceProcess::~TServiceProcess()
{
    // Closing the write channel gives the child end of file on stdin, which ends its read loop.
    // The child is killed only if it has not exited within 5 s.
    m_process.closeWriteChannel();
    if (!m_process.waitForFinished(5000))
        m_process.kill();
}

} // namespace Bench

// Answers every request until standard input closes, having printed its port.
int RunServiceProcess()
{
    TFakeService Answering(ReplyScript(Bench::Reply, 0, int(Wire::Request(Bench::Password, Bench::Url).size())));
    Answering.Forget();
    // The parent reads this single line as the port, so it is flushed at once rather than left in
    // the pipe's buffer.
    std::printf("%u\n", unsigned(Answering.Port()));
    std::fflush(stdout);
    char Byte = 0;
    // Blocks until the parent closes stdin (read returns 0) or the read fails, while the service
    // goes on answering.
    while (::read(STDIN_FILENO, &Byte, 1) > 0) {}
    return 0;
}
