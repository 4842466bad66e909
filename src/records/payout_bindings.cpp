// The payout reader by name, for `hoofline-cli read`.
#include "records/binding_support.h"
#include "records/payout_reader.h"

namespace hoofline {
namespace {

// Registers vPay for the record code HR. Unlike the owner reader, it offers only Jv_Open and no
// Jv_Open_Loop.
ReaderClass<vPay> payoutReaderClass()
{
    using namespace binding;
    ReaderClass<vPay> c("vPay", {"HR"});
    addOpen(c, "Jv_Open", &vPay::Jv_Open);
    add(c, "File", &vPay::File);
    addRaceDayKeys(c);
    // Plain<vPay> fixes the member-pointer type that every entry of this list must have. Getters
    // with a different signature go in the ByIndex list below.
    addEach<Plain<vPay>>(c, {
                                {"Race", &vPay::Race},
                                {"Tosu", &vPay::Tosu},
                                {"SyussoTosu", &vPay::SyussoTosu},
                                {"xDate", &vPay::xDate},
                                {"JvDate", &vPay::JvDate},
                                {"DateBabaRace", &vPay::DateBabaRace},
                                {"PatFile", &vPay::PatFile},
                                {"FuseirituTan", &vPay::FuseirituTan},
                                {"FuseirituFuk", &vPay::FuseirituFuk},
                                {"FuseirituWak", &vPay::FuseirituWak},
                                {"FuseirituUma", &vPay::FuseirituUma},
                                {"FuseirituWide", &vPay::FuseirituWide},
                                {"FuseirituTan2", &vPay::FuseirituTan2},
                                {"FuseirituFuk3", &vPay::FuseirituFuk3},
                                {"FuseirituTan3", &vPay::FuseirituTan3},
                                {"TokubaraiTan", &vPay::TokubaraiTan},
                                {"TokubaraiFuk", &vPay::TokubaraiFuk},
                                {"TokubaraiWak", &vPay::TokubaraiWak},
                                {"TokubaraiUma", &vPay::TokubaraiUma},
                                {"TokubaraiWide", &vPay::TokubaraiWide},
                                {"TokubaraiTan2", &vPay::TokubaraiTan2},
                                {"TokubaraiFuk3", &vPay::TokubaraiFuk3},
                                {"TokubaraiTan3", &vPay::TokubaraiTan3},
                            });
    // Each entry here must match the ByIndex<vPay> member-pointer type.
    addEach<ByIndex<vPay>>(c, {
                                  {"Henkan", &vPay::Henkan},
                                  {"HenkanUma", &vPay::HenkanUma},
                                  {"HenkanWak", &vPay::HenkanWak},
                                  {"HenkanDoWak", &vPay::HenkanDoWak},
                                  {"Tan", &vPay::Tan},
                                  {"TanPay", &vPay::TanPay},
                                  {"TanNinki", &vPay::TanNinki},
                                  {"Fuk", &vPay::Fuk},
                                  {"FukPay", &vPay::FukPay},
                                  {"FukNinki", &vPay::FukNinki},
                                  {"Wak1", &vPay::Wak1},
                                  {"Wak2", &vPay::Wak2},
                                  {"Wak", &vPay::Wak},
                                  {"WakPay", &vPay::WakPay},
                                  {"WakNinki", &vPay::WakNinki},
                                  {"Uma1", &vPay::Uma1},
                                  {"Uma2", &vPay::Uma2},
                                  {"Uma", &vPay::Uma},
                                  {"UmaPay", &vPay::UmaPay},
                                  {"UmaNinki", &vPay::UmaNinki},
                                  {"Wide1", &vPay::Wide1},
                                  {"Wide2", &vPay::Wide2},
                                  {"Wide", &vPay::Wide},
                                  {"WidePay", &vPay::WidePay},
                                  {"WideNinki", &vPay::WideNinki},
                                  {"Tan2_Uma1", &vPay::Tan2_Uma1},
                                  {"Tan2_Uma2", &vPay::Tan2_Uma2},
                                  {"Tan2", &vPay::Tan2},
                                  {"Tan2Pay", &vPay::Tan2Pay},
                                  {"Tan2Ninki", &vPay::Tan2Ninki},
                                  {"Fuk3_Uma1", &vPay::Fuk3_Uma1},
                                  {"Fuk3_Uma2", &vPay::Fuk3_Uma2},
                                  {"Fuk3_Uma3", &vPay::Fuk3_Uma3},
                                  {"Fuk3", &vPay::Fuk3},
                                  {"Fuk3Pay", &vPay::Fuk3Pay},
                                  {"Fuk3Ninki", &vPay::Fuk3Ninki},
                                  {"Tan3_Uma1", &vPay::Tan3_Uma1},
                                  {"Tan3_Uma2", &vPay::Tan3_Uma2},
                                  {"Tan3_Uma3", &vPay::Tan3_Uma3},
                                  {"Tan3", &vPay::Tan3},
                                  {"Tan3Pay", &vPay::Tan3Pay},
                                  {"Tan3Ninki", &vPay::Tan3Ninki},
                              });
    return c;
}

} // namespace

// Adds the class built above to the reader table it is given.
void addPayoutReaders(ReaderTable& table) { table.add(payoutReaderClass()); }

} // namespace hoofline
