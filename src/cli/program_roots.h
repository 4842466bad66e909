#pragma once
// The store roots in use, for the subcommands that only read the store.
#include "base/store_roots.h"

namespace hoofline::cli {

// The store roots of the program folder's settings, read without creating anything: a
// missing settings file means the default roots.
StoreRoots programStoreRoots();

} // namespace hoofline::cli
