/*
 * Test helpers built on POSIX calls. TempFolder makes a unique folder with mkdtemp and removes it,
 * with its contents, on destruction. readBytes and writeBytes move whole files as raw bytes.
 * ScopedEnv sets or unsets an environment variable and restores its earlier state when it goes out
 * of scope.
 */
#pragma once
// A fresh folder under the system's temporary folder, removed with everything in it at the end.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace hoofline::testing {

class TempFolder {
public:
    TempFolder()
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "hoofline-app-XXXXXX").string();
        // mkdtemp fills the X's in place in the string's buffer; on failure path_ stays empty and
        // the destructor removes nothing.
        if (::mkdtemp(pattern.data()))
            path_ = pattern;
    }
    ~TempFolder()
    {
        // Removal errors go into ec so the destructor never throws.
        std::error_code ec;
        if (!path_.empty())
            std::filesystem::remove_all(path_, ec);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }
    std::filesystem::path operator/(const std::string& name) const { return path_ / name; }

private:
    std::filesystem::path path_;
};

inline std::string readBytes(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    // Binary mode keeps CR LF as written; a missing file reads as an empty string.
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

inline void writeBytes(const std::filesystem::path& path, const std::string& bytes)
{
    // The temporary stream is closed at the end of the statement, so the bytes are on disk when
    // this returns.
    std::ofstream(path, std::ios::binary) << bytes;
}

// Sets an environment variable for the lifetime of the object and restores it afterwards.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const char* value) : name_(name)
    {
        // The old value is copied before setenv can change the memory getenv pointed to.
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
