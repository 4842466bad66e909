#pragma once
// The order in which a feed serves its files: oldest timestamp first (the fourteen digits
// after the id and data date of a feed file name), then by path. Names of another length
// sort before the feed's files.
#include <filesystem>
#include <vector>

namespace hoofline::jvgen {

void sortAsServed(std::vector<std::filesystem::path>& files);

} // namespace hoofline::jvgen
