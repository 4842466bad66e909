#pragma once
// A fresh folder under the system's temporary folder, removed with everything in it at the end;
// plain file helpers beside it. Free of GoogleTest: the fuzz targets use it too.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>

namespace hoofline::testing {

class TempFolder {
public:
    // tag: a word in the folder's name, to tell the tests' folders apart when one is left behind;
    // parent: where it is made (default: the system's temporary folder).
    explicit TempFolder(const std::string& tag = "test", const std::filesystem::path& parent = {})
    {
        const std::filesystem::path in = parent.empty() ? std::filesystem::temp_directory_path() : parent;
        std::string pattern = (in / ("hoofline-" + tag + "-XXXXXX")).string();
        if (!::mkdtemp(pattern.data()))
            throw std::runtime_error("cannot make a temporary folder: " + pattern);
        path_ = pattern;
    }
    ~TempFolder()
    {
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }
    std::string str() const { return path_.string(); }
    // A path inside the folder.
    std::filesystem::path operator/(const std::string& relative) const { return path_ / relative; }
    // The folder as a store root text (ends with "/").
    std::string root() const { return path_.string() + "/"; }

    // Writes the bytes to a path inside the folder, creating its folders; returns the path.
    std::string write(const std::string& relative, const std::string& bytes) const
    {
        const std::filesystem::path path = path_ / relative;
        std::filesystem::create_directories(path.parent_path());
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out << bytes;
        return path.string();
    }

private:
    std::filesystem::path path_;
};

inline std::string readBytes(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

inline void writeBytes(const std::filesystem::path& path, const std::string& bytes)
{
    std::ofstream(path, std::ios::binary) << bytes;
}

// Sets an environment variable for the lifetime of the object and restores it afterwards.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const char* value) : name_(name)
    {
        if (const char* old = std::getenv(name))
            old_ = old, hadOld_ = true;
        if (value)
            ::setenv(name, value, 1);
        else
            ::unsetenv(name);
    }
    ~ScopedEnv()
    {
        if (hadOld_)
            ::setenv(name_.c_str(), old_.c_str(), 1);
        else
            ::unsetenv(name_.c_str());
    }
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;

private:
    std::string name_;
    std::string old_;
    bool hadOld_ = false;
};

} // namespace hoofline::testing
