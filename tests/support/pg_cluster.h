#pragma once
// A throwaway PostgreSQL server for tests and benchmarks: a cluster made with initdb in a
// temporary folder, started with pg_ctl on a Unix socket in that folder only (no TCP), run by
// an unprivileged user (the server refuses to run as root; as root the cluster is handed to
// the user nobody), stopped and removed when the object goes. A watchdog process stops it
// too when the test program dies without unwinding (a crash, a kill).
#include <libpq-fe.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "support/temp_folder.h"

namespace hoofline::testing {

class PgCluster {
public:
    // The folder of initdb and pg_ctl: $HOOFLINE_PG_BIN, else the newest
    // /usr/lib/postgresql/<version>/bin holding both; empty when there is none.
    static std::filesystem::path binaries()
    {
        auto usable = [](const std::filesystem::path& bin) {
            return std::filesystem::exists(bin / "initdb") && std::filesystem::exists(bin / "pg_ctl");
        };
        if (const char* env = std::getenv("HOOFLINE_PG_BIN"); env && *env)
            return usable(env) ? std::filesystem::path(env) : std::filesystem::path();
        std::filesystem::path best;
        int bestVersion = -1;
        std::error_code ec;
        for (const auto& entry : std::filesystem::directory_iterator("/usr/lib/postgresql", ec)) {
            const std::string name = entry.path().filename().string();
            const int version = std::atoi(name.c_str());
            if (version > bestVersion && usable(entry.path() / "bin"))
                best = entry.path() / "bin", bestVersion = version;
        }
        return best;
    }

    PgCluster() : folder_("pg")
    {
        bin_ = binaries();
        if (bin_.empty()) {
            problem_ = "the PostgreSQL server programs (initdb, pg_ctl) are not installed";
            return;
        }
        // The unprivileged user must reach the folder (mkdtemp makes it 0700).
        ::chmod(folder_.path().c_str(), 0755);
        if (::geteuid() == 0 && ::chown(folder_.path().c_str(), 65534, 65534) != 0) {
            problem_ = "cannot hand " + folder_.str() + " to the user nobody";
            return;
        }
        const std::string data = (folder_ / "data").string();
        if (!run(quoted((bin_ / "initdb").string()) + " -D " + quoted(data) +
                 " -A trust -U hoofline -E UTF8 --locale=C --no-sync --no-instructions > " +
                 quoted((folder_ / "initdb.log").string()) + " 2>&1")) {
            problem_ = "initdb failed: " + readBytes(folder_ / "initdb.log");
            return;
        }
        const std::string options = "-k " + folder_.str() +
                                    " -c listen_addresses= -c fsync=off -c synchronous_commit=off"
                                    " -c full_page_writes=off -c shared_buffers=32MB -c max_connections=20";
        if (!run(pgCtl() + " -o " + quoted(options) + " -l " + quoted((folder_ / "server.log").string()) +
                 " -w -t 60 start > /dev/null 2>&1")) {
            problem_ = "the server did not start: " + readBytes(folder_ / "server.log");
            return;
        }
        started_ = true;
        startWatchdog();
        conninfo_ = "host=" + folder_.str() + " user=hoofline dbname=postgres";
    }

    ~PgCluster()
    {
        if (started_)
            run(pgCtl() + " -m immediate -w stop > /dev/null 2>&1");
    }

    PgCluster(const PgCluster&) = delete;
    PgCluster& operator=(const PgCluster&) = delete;

    bool running() const { return started_; }
    // Why the cluster is not running.
    const std::string& problem() const { return problem_; }
    // True when it is not running because the server programs are missing (a reason to skip).
    bool missing() const { return bin_.empty(); }
    // The connection string of the database "postgres" (host=<folder> user=hoofline ...).
    const std::string& conninfo() const { return conninfo_; }
    const std::filesystem::path& folder() const { return folder_.path(); }

    // Makes a new, empty database and returns its connection string ("" when that failed).
    std::string freshDatabase()
    {
        const std::string name = "t" + std::to_string(++databases_);
        PGconn* connection = PQconnectdb(conninfo_.c_str());
        bool ok = PQstatus(connection) == CONNECTION_OK;
        if (ok) {
            PGresult* result = PQexec(connection, ("CREATE DATABASE " + name).c_str());
            ok = PQresultStatus(result) == PGRES_COMMAND_OK;
            PQclear(result);
        }
        PQfinish(connection);
        return ok ? "host=" + folder_.str() + " user=hoofline dbname=" + name : std::string();
    }

private:
    static std::string quoted(const std::string& text)
    {
        std::string out = "'";
        for (const char c : text)
            out += c == '\'' ? std::string("'\\''") : std::string(1, c);
        return out + "'";
    }

    // A shell command, as the unprivileged user when running as root.
    static bool run(const std::string& command)
    {
        const std::string line =
            ::geteuid() == 0 ? "runuser -u nobody -- sh -c " + quoted(command) : "sh -c " + quoted(command);
        return std::system(line.c_str()) == 0;
    }

    std::string pgCtl() const
    {
        return quoted((bin_ / "pg_ctl").string()) + " -D " + quoted((folder_ / "data").string());
    }

    // Stops the server once this process is gone, however it went; detached, its output
    // nowhere (a test runner waits for every holder of its pipes).
    void startWatchdog() const
    {
        const std::string stop = pgCtl() + " -m immediate stop";
        const std::string script = "while kill -0 " + std::to_string(::getpid()) + " 2>/dev/null; do sleep 1; done; " +
                                   (::geteuid() == 0 ? "runuser -u nobody -- sh -c " + quoted(stop) : stop) +
                                   "; rm -rf " + quoted(folder_.str());
        std::system(("setsid sh -c " + quoted(script) + " < /dev/null > /dev/null 2>&1 &").c_str());
    }

    TempFolder folder_;
    std::filesystem::path bin_;
    std::string problem_;
    std::string conninfo_;
    bool started_ = false;
    int databases_ = 0;
};

} // namespace hoofline::testing
