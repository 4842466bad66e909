#pragma once
// What the reading subcommands take from the program folder: its settings file and the store
// roots it names (the default roots when there is no settings file; nothing is created).
#include <filesystem>

#include "base/store_roots.h"

namespace hoofline::cli {

std::filesystem::path programSettingsFile();
StoreRoots programStoreRoots();

} // namespace hoofline::cli
