#include "records/reader_registry.h"

#include <cstdlib>

namespace hoofline {

int argInt(const Args& args, size_t i)
{
    if (i >= args.size())
        return 0;
    return std::atoi(args[i].c_str());
}

std::map<std::string, ReaderClassInfo>& readerRegistry()
{
    static std::map<std::string, ReaderClassInfo> registry;
    return registry;
}

namespace {
std::vector<std::string>& registrationOrder()
{
    static std::vector<std::string> order;
    return order;
}
} // namespace

ReaderRegistration::ReaderRegistration(ReaderClassInfo info)
{
    registrationOrder().push_back(info.name);
    readerRegistry()[info.name] = std::move(info);
}

const ReaderClassInfo* readerForRecordId(const std::string& recordId)
{
    for (const auto& name : registrationOrder()) {
        const auto& info = readerRegistry().at(name);
        for (const auto& id : info.recordIds)
            if (id == recordId)
                return &info;
    }
    return nullptr;
}

} // namespace hoofline
