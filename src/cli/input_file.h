#pragma once
// Files named on the command line: what stands at a path and why it cannot be read, said the
// same way by every subcommand.
#include <string>

namespace hoofline::cli {

// Why the path names no readable regular file ("is a folder, not a file", "no such file",
// "cannot be read (Permission denied)"); empty when it does.
std::string inputFileProblem(const std::string& path);

// Reads a whole file; empty when it was read, else why not (as inputFileProblem says).
std::string readInputFile(const std::string& path, std::string& bytes);

} // namespace hoofline::cli
