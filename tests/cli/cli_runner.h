#pragma once
// Runs hoofline-cli as a user would: its own process, no shell between, HOME and
// HOOFLINE_HOME inside a sandbox folder, stdout and stderr captured. Tests of permissions run
// it as an unprivileged user when the suite runs as root (root reads and writes anything).
#include <fcntl.h>
#include <grp.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

extern char** environ;

namespace hoofline::testing {

struct CliRun {
    int status = -1;      // exit code; -1 when ended by a signal
    int signal = 0;       // the signal that ended it
    std::string out;
    std::string err;
};

struct CliOptions {
    std::vector<std::string> env;  // NAME=value added to the environment
    bool unprivileged = false;     // as user nobody when the tests run as root
};

inline constexpr uid_t kUnprivilegedId = 65534;

inline std::string fileBytes(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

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
    const pid_t pid = ::fork();
    if (pid == 0) {
        const int out = ::open(outFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        const int err = ::open(errFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        ::dup2(out, 1);
        ::dup2(err, 2);
        if (dropRoot && (::setgroups(0, nullptr) != 0 || ::setresgid(kUnprivilegedId, kUnprivilegedId, kUnprivilegedId) != 0 ||
                         ::setresuid(kUnprivilegedId, kUnprivilegedId, kUnprivilegedId) != 0))
            ::_exit(126);
        ::execve(argvp[0], argvp.data(), envp.data());
        ::_exit(127);
    }
    if (pid > 0) {
        int st = 0;
        ::waitpid(pid, &st, 0);
        run.status = WIFEXITED(st) ? WEXITSTATUS(st) : -1;
        run.signal = WIFSIGNALED(st) ? WTERMSIG(st) : 0;
    }
    run.out = fileBytes(outFile);
    run.err = fileBytes(errFile);
    return run;
}

} // namespace hoofline::testing
