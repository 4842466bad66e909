/*
 * Decides which data specs are served and through which open. One table marks each spec as
 * accumulated, this week's or real-time. splitDataSpecs cuts an open's argument into
 * four-character specs. checkOpenSpecs then checks them in a fixed order: unknown spec first, then
 * the option, then whether spec and option go together.
 */
#include "acquire/feed/feed_data_specs.h"

#include <algorithm>
#include <string_view>

namespace hoofline {
namespace {

struct SpecEntry {
    std::string_view spec;
    // TOKU and RACE have both accumulated and week set, so they pass any option from 1 to 4.
    bool accumulated; // options 1, 3, 4
    bool week;        // option 2
    bool realTime;    // JVRTOpen
};

constexpr SpecEntry kSpecs[] = {
    {"TOKU", true, true, false},  {"RACE", true, true, false},  {"DIFN", true, false, false},
    {"BLDN", true, false, false}, {"SLOP", true, false, false}, {"YSCH", true, false, false},
    {"HOSN", true, false, false}, {"HOYU", true, false, false}, {"SNPN", true, false, false},
    {"TCVN", false, true, false}, {"RCVN", false, true, false}, {"0B11", false, false, true},
    {"0B12", false, false, true}, {"0B13", false, false, true}, {"0B14", false, false, true},
    {"0B15", false, false, true}, {"0B16", false, false, true}, {"0B17", false, false, true},
    {"0B20", false, false, true}, {"0B30", false, false, true}, {"0B31", false, false, true},
    {"0B32", false, false, true}, {"0B33", false, false, true}, {"0B34", false, false, true},
    {"0B35", false, false, true}, {"0B36", false, false, true}, {"0B41", false, false, true},
    {"0B42", false, false, true}, {"0B51", false, false, true},
};
// An unknown spec finds this entry, whose flags are all false, so isDataSpecOf is false for it
// under every kind.
constexpr SpecEntry kNoEntry{"", false, false, false};

const SpecEntry& findSpec(const std::string& spec)
{
    for (const SpecEntry& e : kSpecs)
        if (e.spec == spec)
            return e;
    return kNoEntry;
}

} // namespace

std::vector<std::string> splitDataSpecs(const std::string& dataSpec)
{
    std::vector<std::string> specs;
    // A seven-character argument such as "RACEDIF" gives no specs, and checkOpenSpecs answers it
    // with -111.
    if (dataSpec.empty() || dataSpec.size() % 4 != 0)
        return specs;
    for (size_t i = 0; i < dataSpec.size(); i += 4) {
        std::string spec = dataSpec.substr(i, 4);
        // Only ASCII a to z is upper-cased, so "race" matches "RACE"; every other byte stays as it
        // is.
        for (char& c : spec)
            if (c >= 'a' && c <= 'z')
                c = static_cast<char>(c - 'a' + 'A');
        // A repeated spec keeps its first position: "RACEDIFNrace" gives RACE, DIFN.
        if (std::find(specs.begin(), specs.end(), spec) == specs.end())
            specs.push_back(spec);
    }
    return specs;
}

bool isDataSpecOf(SpecKind kind, const std::string& spec)
{
    const SpecEntry& e = findSpec(spec);
    switch (kind) {
    case SpecKind::Accumulated: return e.accumulated;
    case SpecKind::Week: return e.week;
    case SpecKind::RealTime: return e.realTime;
    }
    return false;
}

int checkOpenSpecs(const std::string& dataSpec, int option)
{
    std::vector<std::string> specs = splitDataSpecs(dataSpec);
    if (specs.empty())
        return -111;
    // Real-time specs such as "0B11" have neither flag set, so they end here with -111 before the
    // option is looked at.
    for (const auto& spec : specs)
        if (!isDataSpecOf(SpecKind::Accumulated, spec) && !isDataSpecOf(SpecKind::Week, spec))
            return -111;
    // An invalid option is reported only when every spec is known: option 9 with "0B11" still
    // gives -111.
    if (option < 1 || option > 4)
        return -115;
    // Options 1, 3 and 4 need accumulated specs and option 2 needs week specs. "DIFN" with option
    // 2 gives -116, and "TCVN" with option 1 gives -116.
    SpecKind kind = option == 2 ? SpecKind::Week : SpecKind::Accumulated;
    for (const auto& spec : specs)
        if (!isDataSpecOf(kind, spec))
            return -116;
    return 0;
}

} // namespace hoofline
