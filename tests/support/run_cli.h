#pragma once
// Runs hoofline-cli (HOOFLINE_CLI_PATH) as a child process with the arguments as given (no
// shell between), HOME and HOOFLINE_HOME set to folders of a sandbox, and returns its exit
// status and what it wrote to stdout and stderr.
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "support/temp_folder.h"

extern char** environ;

namespace hoofline::testing {

struct CliRun {
    int status = -1;
    std::string out;
    std::string err;
};

// HOME is the sandbox, HOOFLINE_HOME its "home" folder.
inline CliRun runCli(const TempFolder& sandbox, const std::vector<std::string>& args)
{
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e) {
        const std::string entry = *e;
        if (entry.rfind("HOME=", 0) != 0 && entry.rfind("HOOFLINE_HOME=", 0) != 0)
            env.push_back(entry);
    }
    env.push_back("HOME=" + sandbox.path().string());
    env.push_back("HOOFLINE_HOME=" + (sandbox / "home").string());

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
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, outFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addopen(&actions, 2, errFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    CliRun run;
    pid_t pid;
    if (posix_spawn(&pid, argvp[0], &actions, nullptr, argvp.data(), envp.data()) == 0) {
        int st = 0;
        waitpid(pid, &st, 0);
        run.status = WIFEXITED(st) ? WEXITSTATUS(st) : -1;
    }
    posix_spawn_file_actions_destroy(&actions);
    run.out = readBytes(outFile);
    run.err = readBytes(errFile);
    return run;
}

} // namespace hoofline::testing
