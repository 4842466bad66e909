#pragma once
// Runs hoofline-cli (HOOFLINE_CLI_PATH) as a user would: its own process, the arguments as
// given (no shell between), HOME the sandbox and HOOFLINE_HOME its "home" folder, stdout and
// stderr captured. Options: more environment, stderr on a pseudo terminal (what a user at a
// terminal sees), or the run as an unprivileged user when the suite runs as root (root reads
// and writes anything, so permission tests need it).
#include <fcntl.h>
#include <grp.h>
#include <pty.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "support/temp_folder.h"

extern char** environ;

namespace hoofline::testing {

struct CliRun {
    int status = -1; // exit code; -1 when ended by a signal
    int signal = 0;  // the signal that ended it
    std::string out;
    std::string err;
};

struct CliOptions {
    std::vector<std::string> env; // NAME=value added to the environment
    bool unprivileged = false;    // as user nobody when the tests run as root
    bool terminal = false;        // stderr on a pseudo terminal
    // When set: stdout goes to a pipe that nobody reads until this returns (a program that
    // writes more than a pipe holds waits there), then the pipe is read to its end.
    std::function<void(pid_t pid)> whileOutputHeld = {};
};

inline constexpr uid_t kUnprivilegedId = 65534;

// Hands a folder and everything in it to the unprivileged user (only as root).
inline void handToUnprivileged(const std::filesystem::path& folder)
{
    if (::geteuid() != 0)
        return;
    ::chown(folder.c_str(), kUnprivilegedId, kUnprivilegedId);
    for (const auto& e : std::filesystem::recursive_directory_iterator(folder))
        ::lchown(e.path().c_str(), kUnprivilegedId, kUnprivilegedId);
}

inline CliRun runCli(const std::filesystem::path& sandbox, const std::vector<std::string>& args,
                     const CliOptions& options = {})
{
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e) {
        const std::string entry = *e;
        if (entry.rfind("HOME=", 0) != 0 && entry.rfind("HOOFLINE_HOME=", 0) != 0)
            env.push_back(entry);
    }
    env.push_back("HOME=" + sandbox.string());
    env.push_back("HOOFLINE_HOME=" + (sandbox / "home").string());
    env.insert(env.end(), options.env.begin(), options.env.end());
    std::vector<std::string> argv{HOOFLINE_CLI_PATH};
    argv.insert(argv.end(), args.begin(), args.end());
    auto pointers = [](std::vector<std::string>& texts) {
        std::vector<char*> out;
        for (auto& t : texts)
            out.push_back(t.data());
        out.push_back(nullptr);
        return out;
    };
    std::vector<char*> argvp = pointers(argv), envp = pointers(env);
    const std::string outFile = (sandbox / "cli.out").string(), errFile = (sandbox / "cli.err").string();
    const bool dropRoot = options.unprivileged && ::geteuid() == 0;

    CliRun run;
    int master = -1, slave = -1;
    if (options.terminal && ::openpty(&master, &slave, nullptr, nullptr, nullptr) != 0)
        return run;
    int held[2] = {-1, -1};
    if (options.whileOutputHeld && ::pipe2(held, O_CLOEXEC) != 0)
        return run;
    const pid_t pid = ::fork();
    if (pid == 0) {
        const int out = held[1] >= 0 ? held[1] : ::open(outFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        const int err = options.terminal ? slave : ::open(errFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        ::dup2(out, 1);
        ::dup2(err, 2);
        if (dropRoot &&
            (::setgroups(0, nullptr) != 0 || ::setresgid(kUnprivilegedId, kUnprivilegedId, kUnprivilegedId) != 0 ||
             ::setresuid(kUnprivilegedId, kUnprivilegedId, kUnprivilegedId) != 0))
            ::_exit(126);
        ::execve(argvp[0], argvp.data(), envp.data());
        ::_exit(127);
    }
    if (held[1] >= 0) {
        ::close(held[1]);
        if (pid > 0)
            options.whileOutputHeld(pid);
        char chunk[65536];
        for (ssize_t n; (n = ::read(held[0], chunk, sizeof chunk)) > 0;)
            run.out.append(chunk, static_cast<std::size_t>(n));
        ::close(held[0]);
    }
    if (options.terminal) {
        ::close(slave);
        char chunk[4096];
        for (;;) {
            const ssize_t n = ::read(master, chunk, sizeof chunk);
            if (n <= 0)
                break; // EIO once the program has ended and closed its side
            run.err.append(chunk, static_cast<std::size_t>(n));
        }
        ::close(master);
    }
    if (pid > 0) {
        int st = 0;
        ::waitpid(pid, &st, 0);
        run.status = WIFEXITED(st) ? WEXITSTATUS(st) : -1;
        run.signal = WIFSIGNALED(st) ? WTERMSIG(st) : 0;
    }
    if (held[0] < 0)
        run.out = readBytes(outFile);
    if (!options.terminal)
        run.err = readBytes(errFile);
    return run;
}

inline CliRun runCli(const TempFolder& sandbox, const std::vector<std::string>& args, const CliOptions& options = {})
{
    return runCli(sandbox.path(), args, options);
}

} // namespace hoofline::testing
