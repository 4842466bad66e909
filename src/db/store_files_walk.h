#pragma once
// The record files of the store that the database holds, found by walking the three roots:
// every .txt, .odz and .jra file, except the copies the store keeps beside a record's own file
// (a runner's copy in its horse's folder, the dated copies of horse and course-record masters:
// older versions of a record whose own file holds the latest), hidden files (a replacement in
// the making, a run's marker) and the silks bitmaps.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "base/store_roots.h"

namespace hoofline::db {

struct StoreFile {
    std::string path;     // "RACE/2024/20240106/RA2024010606 01.txt": the root's name, then the path below it
    std::string fullPath; // on the disk
    std::int64_t size = 0;
    std::int64_t mtimeNs = 0;
};

// Whether a file below a root (its path relative to the root, "/"-separated) is exported:
// a record file that is no copy (isStoreCopy).
bool isExportedStoreFile(std::string_view relative);

// Every exported file below the roots, in path order (the race store, the masters, the flash
// store). A root that does not exist holds nothing; roots that are the same folder are walked
// once, and a root inside another is not walked again as part of it. False, with the folder
// and the reason in `error`, when a folder cannot be read to its end: the list is then not
// the store's, and nothing may be removed on its account.
bool walkStoreFiles(const StoreRoots& roots, std::vector<StoreFile>& out, std::string& error);

} // namespace hoofline::db
