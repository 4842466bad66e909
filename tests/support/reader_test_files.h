#pragma once
// Temporary folders and files for the reader tests and the reader fuzz target (which has no
// GoogleTest: keep this header free of it).
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>

#include "support/temp_folder.h"

namespace hoofline::testing {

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
