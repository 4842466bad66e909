// The horse-weight reader by name, for `hoofline-cli read`.
#include "records/binding_support.h"
#include "records/horse_weight_reader.h"

namespace hoofline {
namespace {

// Registers vTkg's members under the same names the command line uses: the open call, File and
// Count first, then the key members that addRaceDayKeys supplies, then the announcement members,
// then the runner members that take an entry index 1 to 18.
ReaderClass<vTkg> vTkgClass()
{
    using namespace binding;
    ReaderClass<vTkg> c("vTkg", {"WH"});
    addOpen(c, "Jv_Open", &vTkg::Jv_Open);
    add(c, "File", &vTkg::File);
    add(c, "Count", &vTkg::Count);
    addRaceDayKeys(c);
    // Each braced list becomes one std::initializer_list, so all its pairs must share the type
    // deduced from the first pair; RaceDayRecord's members, vTkg's no-argument members and its
    // per-runner members therefore need a list each.
    for (auto [name, fn] : {std::pair{"Race", &RaceDayRecord::Race},
                            {"xDate", &RaceDayRecord::xDate},
                            {"JvDate", &RaceDayRecord::JvDate},
                            {"DateBabaRace", &RaceDayRecord::DateBabaRace}})
        add(c, name, fn);
    for (auto [name, fn] : {std::pair{"Week", &vTkg::Week},
                            {"HappyoDate", &vTkg::HappyoDate},
                            {"HappyoTime", &vTkg::HappyoTime},
                            {"HappyoPAT", &vTkg::HappyoPAT},
                            {"PatFile", &vTkg::PatFile}})
        add(c, name, fn);
    for (auto [name, fn] : {std::pair{"Uma", &vTkg::Uma},
                            {"Bamei", &vTkg::Bamei},
                            {"Batai", &vTkg::Batai},
                            {"BaTaiPAT", &vTkg::BaTaiPAT},
                            {"ZogenFugo", &vTkg::ZogenFugo},
                            {"ZogenSa", &vTkg::ZogenSa},
                            {"Zogen", &vTkg::Zogen},
                            {"ZogenPAT", &vTkg::ZogenPAT},
                            {"PlsMns", &vTkg::PlsMns}})
        add(c, name, fn);
    return c;
}

} // namespace

void addHorseWeightReaders(ReaderTable& table) { table.add(vTkgClass()); }

} // namespace hoofline
