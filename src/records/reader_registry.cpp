/*
 * Keeps reader classes by name and in first-add order; forRecordId scans that order, so the
 * earliest class listing an id is its default.
 */
#include "records/reader_registry.h"

#include <cstdlib>

namespace hoofline {

int argInt(const Args& args, size_t i)
{
    if (i >= args.size())
        return 0;
    return std::atoi(args[i].c_str());
}

void ReaderTable::add(ReaderClassInfo info)
{
    // Re-adding a name replaces its info but keeps its first place.
    if (byName_.find(info.name) == byName_.end())
        order_.push_back(info.name);
    byName_[info.name] = std::move(info);
}

const ReaderClassInfo* ReaderTable::forRecordId(const std::string& recordId) const
{
    for (const auto& name : order_) {
        const auto& info = byName_.at(name);
        for (const auto& id : info.recordIds)
            if (id == recordId)
                return &info;
    }
    return nullptr;
}

} // namespace hoofline
