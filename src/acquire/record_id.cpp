/*
 * Maps record ids to the ids used in file names through one table. Its first kOddsRows rows are
 * the odds ids and its last two rows are the vote-count ids; an id not found is returned as it is.
 */
#include "acquire/record_id.h"

#include <array>
#include <utility>

namespace hoofline {
namespace {

constexpr std::array<std::pair<std::string_view, std::string_view>, 8> kFileNameIds{{
    {"O1", "ZO"},
    {"O2", "UO"},
    {"O3", "WO"},
    {"O4", "SO"},
    {"O5", "YO"},
    {"O6", "QO"},
    {"H1", "HY"},
    {"H6", "HQ"},
}};
// Must stay equal to the number of odds rows at the head of kFileNameIds, which must come before
// the vote-count rows.
constexpr std::size_t kOddsRows = 6; // the first rows; the vote-count rows apply to single files only

bool isUpperAlnum(char c) { return (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'); }

} // namespace

std::string NormalizeRecordId(std::string_view id)
{
    for (std::size_t i = 0; i < kOddsRows; ++i)
        if (kFileNameIds[i].first == id)
            return std::string(kFileNameIds[i].second);
    return std::string(id);
}

std::string_view singleFileRecordId(std::string_view id)
{
    for (const auto& [from, to] : kFileNameIds)
        if (from == id)
            return to;
    return id;
}

bool isPlausibleRecordId(std::string_view id) { return id.size() == 2 && isUpperAlnum(id[0]) && isUpperAlnum(id[1]); }

} // namespace hoofline
