#pragma once
// The store roots of the program folder's settings, for the subcommands that only read.
#include "base/store_roots.h"

namespace hoofline::cli {

// Read without creating anything: a missing settings file means the default roots.
StoreRoots programStoreRoots();

} // namespace hoofline::cli
