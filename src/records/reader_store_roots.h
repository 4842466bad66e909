#pragma once
// The store roots that the readers' two-root opens (Jv_Open_AUTO and the like) look in when
// the caller names no roots: process-wide, set by start-up and by the command line once the
// roots are completed, and changed when the settings dialog saves new roots.
#include "app/store_roots.h"

namespace hoofline {

const StoreRoots& readerStoreRoots();
void setReaderStoreRoots(const StoreRoots& roots);

} // namespace hoofline
