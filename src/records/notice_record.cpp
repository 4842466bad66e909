/*
 * Derives the keys and the announcement text shared by all notice types from each type's
 * NoticeLayout. Gives SingleNotice its opens, which load a file's last record and set Count.
 */
#include "records/notice_record.h"

#include "base/weekday_name.h"
#include "records/patterned_field.h"

namespace hoofline {

// WE's race field is {0, 0}, so Race answers "0" without reading any bytes.
std::string NoticeRecord::Race() const { return layout().race.len > 0 ? get(layout().race) : std::string("0"); }

std::string NoticeRecord::DateBabaRace() const { return xDate() + BabaNo(); }

std::string NoticeRecord::Week() const { return withWeekday(std::string(), Year(), Month(), Day()); }

std::string NoticeRecord::HappyoTime() const { return patternedField(bytes(layout().shownTime), layout().timePattern); }

std::string NoticeRecord::KEY() const
{
    const NoticeLayout& l = layout();
    return BabaNo() + get(l.race) + get(l.horse) + get(l.announced);
}

void SingleNotice::Jv_Open(const std::string& path)
{
    if (openFound(path))
        Jv_Open_Loop(path);
}

void SingleNotice::Jv_Open_Loop(const std::string& path) { setCount(keepLastRecord(path, layout().recordLength)); }

} // namespace hoofline
