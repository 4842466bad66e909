#pragma once
// Checks of option values shared by the subcommands.
#include <cstddef>
#include <functional>
#include <initializer_list>
#include <string>

namespace hoofline::cli {

// A CLI11 check: the value is digits only, of one of the lengths; otherwise it answers the
// complaint.
std::function<std::string(const std::string&)> digitsOfLength(std::initializer_list<std::size_t> lengths,
                                                              std::string complaint);

// An eight-digit yyyymmdd date ("not a yyyymmdd date").
std::function<std::string(const std::string&)> yyyymmddCheck();

} // namespace hoofline::cli
