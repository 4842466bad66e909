#pragma once
// Temporary folders and files for the reader tests and the reader fuzz target (which has no
// GoogleTest: keep this header free of it).
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>

namespace hoofline::testing {

class TempFolder {
public:
    TempFolder()
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "hoofline-readers-XXXXXX").string();
        if (!mkdtemp(pattern.data()))
            throw std::runtime_error("mkdtemp failed");
        path_ = pattern;
    }
    ~TempFolder()
    {
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    // A path inside the folder, as text.
    std::string operator/(const std::string& relative) const { return (path_ / relative).string(); }
    // The folder as a store root text (ends with "/").
    std::string root() const { return path_.string() + "/"; }

    // Writes the bytes to a path inside the folder, creating its folders.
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

// A reader of class R opened (Jv_Open) on the bytes, written as the named file in the folder.
template <class R>
R openFile(const TempFolder& folder, const std::string& name, const std::string& bytes)
{
    R reader;
    reader.Jv_Open(folder.write(name, bytes));
    return reader;
}

// True when the text is well-formed UTF-8 (what every reader member must return).
inline bool isUtf8(const std::string& text)
{
    size_t i = 0;
    while (i < text.size()) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        size_t n = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 0;
        if (n == 0 || i + n > text.size())
            return false;
        for (size_t k = 1; k < n; ++k)
            if ((static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80)
                return false;
        i += n;
    }
    return true;
}

} // namespace hoofline::testing
