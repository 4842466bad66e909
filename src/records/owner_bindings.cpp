// The owner reader by name, for `hoofline-cli read`.
#include "records/binding_support.h"
#include "records/owner_reader.h"

namespace hoofline {
namespace {

// Registers vBanusi under its own name for the record code BN, with its two opens and the File and
// Count getters.
ReaderClass<vBanusi> vBanusiClass()
{
    using namespace binding;
    ReaderClass<vBanusi> c("vBanusi", {"BN"});
    addOpen(c, "Jv_Open", &vBanusi::Jv_Open);
    addOpen(c, "Jv_Open_Loop", &vBanusi::Jv_Open_Loop);
    add(c, "File", &vBanusi::File);
    add(c, "Count", &vBanusi::Count);
    // Getters without arguments are added from one braced list. Every pair must share the first
    // pair's member-pointer type, which is why getters that take indexes go in separate lists.
    for (auto [name, fn] : {std::pair{"id", &vBanusi::id},
                            {"DataKubun", &vBanusi::DataKubun},
                            {"Year", &vBanusi::Year},
                            {"Month", &vBanusi::Month},
                            {"Day", &vBanusi::Day},
                            {"MakeDate", &vBanusi::MakeDate},
                            {"xDate", &vBanusi::xDate},
                            {"JvDate", &vBanusi::JvDate},
                            {"Week", &vBanusi::Week},
                            {"BanusiCode", &vBanusi::BanusiCode},
                            {"BanusiName_Company", &vBanusi::BanusiName_Company},
                            {"BanusiName", &vBanusi::BanusiName},
                            {"BanusiNameKana", &vBanusi::BanusiNameKana},
                            {"BanusiNameEng", &vBanusi::BanusiNameEng},
                            {"Fukusyoku", &vBanusi::Fukusyoku}})
        add(c, name, fn);
    // Getters that take one statistics set index k.
    for (auto [name, fn] : {std::pair{"SetYear", &vBanusi::SetYear},
                            {"HonSyokinTotal", &vBanusi::HonSyokinTotal},
                            {"Fukasyokin", &vBanusi::Fukasyokin}})
        add(c, name, fn);
    // Chakukaisu takes two indexes, the set and the place, so it is added on its own.
    add(c, "Chakukaisu", &vBanusi::Chakukaisu);
    return c;
}

} // namespace

void addOwnerReaders(ReaderTable& table) { table.add(vBanusiClass()); }

} // namespace hoofline
