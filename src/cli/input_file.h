#pragma once
// Files named on the command line: what stands at a path and why it cannot be read, said the
// same way by every subcommand.
#include <string>
#include <string_view>

#include "base/whole_file.h"

namespace hoofline::cli {

// Why the path names no readable regular file ("is a folder, not a file", "no such file",
// "cannot be read (Permission denied)"); empty when it does.
std::string inputFileProblem(const std::string& path);

// Reads a whole file through the reader (its bytes stay valid until the reader's next file);
// empty when it was read, else why not (as inputFileProblem says).
std::string readInputFile(const std::string& path, WholeFileReader& reader, std::string_view& bytes);

} // namespace hoofline::cli
