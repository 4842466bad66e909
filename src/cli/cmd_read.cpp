// hoofline-cli read: opens a stored record with one of its reader classes and prints members.
//
//   hoofline-cli read [--class NAME] [--open METHOD] [--moment yyyymmddhhmm] [--json] PATH MEMBER...
//
// Each member's answer is printed as a JSON string after the member text ("Bamei: \"...\"",
// "Odds(3,1): \"  12.3\""), so blanks, full-width spaces and line ends stay visible; --json
// prints one object keyed by the member texts instead. Without MEMBER every member without
// arguments is printed, in the reader's own order.
//
// Exit codes: 0 done; 1 the file that should name the class cannot be read, or a reader
// failed on the file; 2 unknown class, open member or member, or a member text that cannot
// be read.
#include <algorithm>
#include <exception>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <optional>

#include <nlohmann/json.hpp>

#include "base/app_paths.h"
#include "base/settings.h"
#include "base/store_roots.h"
#include "cli/commands.h"
#include "cli/input_file.h"
#include "cli/option_checks.h"
#include "cli/program_settings.h"
#include "records/member_call.h"
#include "records/reader_registry.h"

namespace hoofline::cli {
namespace {

constexpr int kFileProblem = 1;
constexpr int kUnknownName = 2;

struct ReadArgs {
    std::string className;
    std::string openMethod = "Jv_Open";
    std::string moment;
    bool json = false;
    std::string path;
    std::vector<std::string> members;
};

// The store roots of the program folder's settings, read without creating anything: a
// missing settings file means the default roots; one that cannot be read is reported.
std::optional<StoreRoots> readableStoreRoots()
{
    const std::filesystem::path file = settingsFilePath(programFolder());
    Settings settings(file);
    std::error_code ec;
    if (std::filesystem::exists(std::filesystem::symlink_status(file, ec))) {
        if (const std::string problem = inputFileProblem(file.string()); !problem.empty()) {
            std::cerr << "read: cannot read the settings file " << file.string() << ": " << problem << "\n";
            return std::nullopt;
        }
        settings.load();
    }
    settings.completeRoots(userHome());
    return settings.roots();
}

// The stored files a stem stands for under the roots (as the stem-taking opens look for
// them), after the path itself.
std::vector<std::string> candidatePaths(const std::string& path, const StoreRoots& roots)
{
    std::vector<std::string> candidates{path};
    if (!path.empty() && path.front() != '/')
        candidates.insert(candidates.end(), {roots.race() + path + ".txt", roots.flash() + path + ".odz",
                                             roots.flash() + path + ".jra", roots.master() + path + ".txt"});
    return candidates;
}

// Why PATH names nothing a reader can open: a folder or an unreadable file at the path, or
// neither a file nor a stored record of that stem. Empty when there is one to read.
std::string pathProblem(const std::string& path, const StoreRoots& roots)
{
    std::error_code ec;
    if (std::filesystem::exists(path, ec))
        return inputFileProblem(path);
    for (const auto& candidate : candidatePaths(path, roots))
        if (std::filesystem::is_regular_file(candidate, ec))
            return {};
    if (path.empty() || path.front() == '/')
        return "no such file";
    return "no such file (nor a stored file of that name under the store roots)";
}

// The file that PATH names: PATH itself, or, for a relative stem, the stored file it stands
// for under the store roots (as the stem-taking opens look for it). Nothing when none exists.
std::optional<std::string> fileOf(const std::string& path, const StoreRoots& roots)
{
    for (const auto& candidate : candidatePaths(path, roots)) {
        std::error_code ec;
        if (std::filesystem::is_regular_file(candidate, ec))
            return candidate;
    }
    return std::nullopt;
}

// The record id: the first two bytes of the file.
std::optional<std::string> recordIdOf(const std::string& file)
{
    std::ifstream in(file, std::ios::binary);
    char id[2];
    if (in.read(id, 2))
        return std::string(id, 2);
    return std::nullopt;
}

std::string joined(const std::vector<std::string>& names)
{
    std::string out;
    for (const auto& n : names)
        out += (out.empty() ? "" : " ") + n;
    return out;
}

std::string memberKey(const MemberCall& call)
{
    if (call.args.empty())
        return call.name;
    std::string key = call.name + "(";
    for (size_t i = 0; i < call.args.size(); ++i)
        key += (i ? "," : "") + call.args[i];
    return key + ")";
}

// Empty when the reader has the member with that many arguments; else the complaint.
std::string memberProblem(const BoundReader& reader, const std::string& className, const MemberCall& call)
{
    std::vector<std::string> arities;
    for (const auto& m : reader.members())
        if (m.name == call.name) {
            if (m.arity == static_cast<int>(call.args.size()))
                return {};
            arities.push_back(std::to_string(m.arity));
        }
    if (arities.empty())
        return "unknown member " + call.name + " of " + className;
    return "member " + call.name + " of " + className + " takes " + joined(arities) + " argument(s), not " +
           std::to_string(call.args.size());
}

int runRead(const ReadArgs& a)
{
    std::vector<MemberCall> calls;
    for (const auto& text : a.members) {
        auto call = parseMemberCall(text);
        if (!call) {
            std::cerr << "read: cannot read the member " << text << " (write Name or Name(arg,...))\n";
            return kUnknownName;
        }
        calls.push_back(std::move(*call));
    }

    const std::optional<StoreRoots> found = readableStoreRoots();
    if (!found)
        return kFileProblem;
    const StoreRoots& roots = *found;
    if (const std::string problem = pathProblem(a.path, roots); !problem.empty()) {
        std::cerr << "read: " << a.path << ": " << problem << "\n";
        return kFileProblem;
    }

    const ReaderClassInfo* info = nullptr;
    if (!a.className.empty()) {
        auto it = readerRegistry().find(a.className);
        if (it == readerRegistry().end()) {
            std::vector<std::string> names;
            for (const auto& [name, cls] : readerRegistry())
                names.push_back(name);
            std::cerr << "read: unknown class " << a.className << " (classes: " << joined(names) << ")\n";
            return kUnknownName;
        }
        info = &it->second;
    } else {
        const auto file = fileOf(a.path, roots);
        if (!file) {
            std::cerr << "read: " << a.path << ": no such file"
                      << (a.path.empty() || a.path.front() == '/'
                              ? ""
                              : " (nor a stored file of that name under the store roots)")
                      << "\n";
            return kFileProblem;
        }
        const auto id = recordIdOf(*file);
        if (!id) {
            std::cerr << "read: cannot read the record id of " << *file
                      << " (it holds less than two bytes); name the class with --class\n";
            return kFileProblem;
        }
        info = readerForRecordId(*id);
        if (!info) {
            std::cerr << "read: no reader class reads records of id " << jsonQuoted(*id) << "; name one with --class\n";
            return kUnknownName;
        }
    }

    const std::unique_ptr<BoundReader> reader = info->make();
    const auto opens = reader->openMethods();
    if (std::find(opens.begin(), opens.end(), a.openMethod) == opens.end()) {
        std::cerr << "read: " << info->name << " has no open member " << a.openMethod << " (opens: " << joined(opens)
                  << ")\n";
        return kUnknownName;
    }
    for (const auto& call : calls)
        if (const std::string problem = memberProblem(*reader, info->name, call); !problem.empty()) {
            std::cerr << "read: " << problem << "\n";
            return kUnknownName;
        }
    if (calls.empty())
        for (const auto& m : reader->members())
            if (m.arity == 0)
                calls.push_back({m.name, {}});

    // Readers answer every file with text; should one throw all the same, say which member did.
    std::string current = a.openMethod;
    nlohmann::ordered_json object = nlohmann::ordered_json::object();
    try {
        reader->open(a.openMethod, OpenArgs{a.path, a.moment, roots});
        for (const auto& call : calls) {
            current = memberKey(call);
            const std::string value = reader->call(call.name, call.args).value_or(std::string());
            if (a.json)
                object[current] = value;
            else
                std::cout << current << ": " << jsonQuoted(value) << "\n";
        }
    } catch (const std::exception& e) {
        std::cout.flush();
        std::cerr << "read: " << info->name << "." << current << " failed: " << e.what() << "\n";
        return kFileProblem;
    }
    if (a.json)
        std::cout << object.dump(2, ' ', false, nlohmann::ordered_json::error_handler_t::replace) << "\n";
    return 0;
}

} // namespace

CommandInfo readCommand()
{
    return CommandInfo{"read", "Open a stored record with a reader class and print its members",
                       [](CLI::App& sub, const GlobalOptions&) -> std::function<int()> {
                           auto args = std::make_shared<ReadArgs>();
                           sub.add_option("--class", args->className,
                                          "Reader class (default: the one for the file's record id)");
                           sub.add_option("--open", args->openMethod, "Open member")->capture_default_str();
                           sub.add_option("--moment", args->moment, "Moment yyyymmddhhmm for the time-series opens")
                               ->check(digitsOfLength({12}, "the moment is twelve digits yyyymmddhhmm"));
                           sub.add_flag("--json", args->json, "Print one JSON object keyed by the member texts");
                           sub.add_option("PATH", args->path,
                                          "File path, or a stem relative to the store roots for the opens taking one")
                               ->required();
                           sub.add_option("MEMBER", args->members,
                                          "Members: Name or Name(arg,...); none: every member without arguments");
                           return [args]() { return runRead(*args); };
                       }};
}

} // namespace hoofline::cli
