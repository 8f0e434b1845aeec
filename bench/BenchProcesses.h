#pragma once

#include <QByteArray>
#include <QProcess>
#include <QTemporaryDir>

#include <string>
#include <vector>

// The programs as whole processes, as scripts and browsers run them, and the
// service they reach in a process of its own.
namespace Bench {

// What every process benchmark sends and the service answers.
extern const QByteArray Password;
extern const QByteArray Url;
extern const QByteArray &Reply;

// Runs a program to its end with standard input from InputPath and both
// outputs discarded; returns its exit status, -1 when it did not exit.
class TChild
{
public:
    explicit TChild(std::vector<std::string> Arguments, std::string InputPath = "/dev/null");

    int Run() const;
    // The program's XDG_CONFIG_HOME, empty until a benchmark puts settings there.
    QString ConfigFolder() const { return m_config.path(); }

private:
    QTemporaryDir m_config;
    std::vector<std::string> m_arguments;
    std::string m_inputPath;
    std::vector<char *> m_argv;
    std::vector<std::string> m_environment;
    std::vector<char *> m_envp;
};

// The service in a process of its own, for as long as this object lives: the
// programs reach it from another process, and so must the loop they are set
// against, or the loop would gain what a thread of the same process saves.
class TServiceProcess
{
public:
    TServiceProcess();
    ~TServiceProcess();
    quint16 Port() const { return m_port; }

private:
    QProcess m_process;
    quint16 m_port = 0;
};

} // namespace Bench

// The child side of TServiceProcess, run by the benchmark program's --serve.
int RunServiceProcess();
