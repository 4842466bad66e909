/*
 * Holds the process-wide store roots in one function-local static, empty until setReaderStoreRoots
 * assigns them.
 */
#include "records/reader_store_roots.h"

namespace hoofline {

namespace {
StoreRoots& roots()
{
    static StoreRoots value;
    return value;
}
} // namespace

const StoreRoots& readerStoreRoots() { return roots(); }
void setReaderStoreRoots(const StoreRoots& value) { roots() = value; }

} // namespace hoofline
