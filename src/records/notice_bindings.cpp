// The change-notice readers by name, for `hoofline-cli read`.
#include "records/binding_support.h"
#include "records/notice_readers.h"

namespace hoofline {
namespace {

// What every notice reader answers: the common header, keys and derived dates.
template <class R>
ReaderClass<R> noticeClass(const char* name, const char* recordId)
{
    using namespace binding;
    // The reader class takes the given name and a one-entry list holding the record id passed in,
    // such as "WE" for vTenko.
    ReaderClass<R> c(name, {recordId});
    // Jv_Open and Jv_Open_Loop are bound as open members and the rest as plain members. &R::
    // resolves to vTenko's own opens for WE and to SingleNotice's for the other four types.
    addOpen(c, "Jv_Open", &R::Jv_Open);
    addOpen(c, "Jv_Open_Loop", &R::Jv_Open_Loop);
    add(c, "File", &R::File);
    add(c, "Count", &R::Count);
    // xDate and JvDate come from RaceDayRecord, the base all notice types share, next to the
    // common race-day keys.
    addRaceDayKeys(c);
    add(c, "xDate", &RaceDayRecord::xDate);
    add(c, "JvDate", &RaceDayRecord::JvDate);
    // Race and DateBabaRace are bound through NoticeRecord, so the notice versions answer and not
    // RaceDayRecord's. Every pair in the braced list must share the first pair's member-pointer
    // type, since one std::pair type is deduced for all of them.
    for (auto [member, fn] : {std::pair{"Race", &NoticeRecord::Race},
                              {"DateBabaRace", &NoticeRecord::DateBabaRace},
                              {"Week", &NoticeRecord::Week},
                              {"HappyoTime", &NoticeRecord::HappyoTime},
                              {"KEY", &NoticeRecord::KEY}})
        add(c, member, fn);
    return c;
}

ReaderClass<vTenko> vTenkoClass()
{
    using namespace binding;
    // vTenko starts from the common notice members and adds Label, which only Jv_Open fills, then
    // its change fields.
    ReaderClass<vTenko> c = noticeClass<vTenko>("vTenko", "WE");
    add(c, "Label", &vTenko::Label);
    for (auto [member, fn] : {std::pair{"HenkoID", &vTenko::HenkoID},
                              {"Henko", &vTenko::Henko},
                              {"Tenko", &vTenko::Tenko},
                              {"Siba", &vTenko::Siba},
                              {"Dirt", &vTenko::Dirt},
                              {"TenkoBefore", &vTenko::TenkoBefore},
                              {"SibaBefore", &vTenko::SibaBefore},
                              {"DirtBefore", &vTenko::DirtBefore}})
        add(c, member, fn);
    return c;
}

ReaderClass<vTrack> vTrackClass()
{
    ReaderClass<vTrack> c = noticeClass<vTrack>("vTrack", "CC");
    for (auto [member, fn] : {std::pair{"Kyori", &vTrack::Kyori},
                              {"Track", &vTrack::Track},
                              {"TrackRyaku", &vTrack::TrackRyaku},
                              {"KyoriBefore", &vTrack::KyoriBefore},
                              {"TrackBefore", &vTrack::TrackBefore},
                              {"TrackRyakuBefore", &vTrack::TrackRyakuBefore},
                              {"Jiyu", &vTrack::Jiyu}})
        binding::add(c, member, fn);
    return c;
}

ReaderClass<vJokey> vJokeyClass()
{
    // UmaNo and Bamei name the runner; the five fields after the change are followed by the same
    // five before it.
    ReaderClass<vJokey> c = noticeClass<vJokey>("vJokey", "JC");
    for (auto [member, fn] : {std::pair{"UmaNo", &vJokey::UmaNo},
                              {"Bamei", &vJokey::Bamei},
                              {"Futan", &vJokey::Futan},
                              {"KisiCode", &vJokey::KisiCode},
                              {"Kisi", &vJokey::Kisi},
                              {"MinaraiCD", &vJokey::MinaraiCD},
                              {"Minarai", &vJokey::Minarai},
                              {"FutanBefore", &vJokey::FutanBefore},
                              {"KisiCodeBefore", &vJokey::KisiCodeBefore},
                              {"KisiBefore", &vJokey::KisiBefore},
                              {"MinaraiCDBefore", &vJokey::MinaraiCDBefore},
                              {"MinaraiBefore", &vJokey::MinaraiBefore}})
        binding::add(c, member, fn);
    return c;
}

ReaderClass<vIjo> vIjoClass()
{
    // Ijyo and IjyoRyaku both decode the same data-kind byte, one in full and one short.
    ReaderClass<vIjo> c = noticeClass<vIjo>("vIjo", "AV");
    for (auto [member, fn] : {std::pair{"UmaNo", &vIjo::UmaNo},
                              {"Bamei", &vIjo::Bamei},
                              {"JiyuKubun", &vIjo::JiyuKubun},
                              {"Ijyo", &vIjo::Ijyo},
                              {"IjyoRyaku", &vIjo::IjyoRyaku}})
        binding::add(c, member, fn);
    return c;
}

ReaderClass<vHasso> vHassoClass()
{
    ReaderClass<vHasso> c = noticeClass<vHasso>("vHasso", "TC");
    // Only the two post times are added; both answer in hh:mm form.
    for (auto [member, fn] :
         {std::pair{"HassoTime", &vHasso::HassoTime}, {"HassoTimeBefore", &vHasso::HassoTimeBefore}})
        binding::add(c, member, fn);
    return c;
}

} // namespace

// Registers one reader for each notice type, WE, CC, JC, AV and TC, each built fresh by its
// factory.
void addNoticeReaders(ReaderTable& table)
{
    table.add(vTenkoClass());
    table.add(vTrackClass());
    table.add(vJokeyClass());
    table.add(vIjoClass());
    table.add(vHassoClass());
}

} // namespace hoofline
