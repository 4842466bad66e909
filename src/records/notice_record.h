#pragma once
// Common ground of the race-day change notices (WE weather and going, CC course change, JC
// jockey change, AV scratch or exclusion, TC post-time change): bytes 1-25 are the same in all
// five and RaceDayRecord's; the race number (26-27, not in WE), the announcement moment
// MMDDhhmm and what the sort key holds differ by type and are told by a NoticeLayout.
//
// What a file loads: records are read at the type's fixed length (incl. CR LF). A missing file
// loads nothing; an empty file or one shorter than half a record loads no record (File false,
// every field blank; vTenko's File tells an open file, see there); a partial last record loads the bytes that are there and the fields
// beyond them read blank; invalid bytes decode to U+FFFD.
#include <string>

#include "records/race_day_record.h"

namespace hoofline {

struct NoticeLayout {
    int recordLength;        // incl. CR LF
    FieldLayout race;        // {0, 0} where the type has no race number
    FieldLayout announced;   // MMDDhhmm
    FieldLayout shownTime;   // the part of the announcement HappyoTime shows ...
    const char* timePattern; // ... and how (see digitPattern)
    FieldLayout horse;       // the horse number the key holds, or {0, 0}
};

class NoticeRecord : public RaceDayRecord {
public:
    // Records of the file last opened: its length / the record length, to the nearest whole.
    int Count() const { return count_; }

    // These two stand in for RaceDayRecord's: a notice's date key names the course and day only.
    // The race number; "0" for a type without one (weather and going are per course and day).
    std::string Race() const;
    // yyyymmdd + course code.
    std::string DateBabaRace() const;
    // "(" + one-kanji weekday of the race date + ")"; "" when the date is no calendar date.
    std::string Week() const;
    // The announcement in the type's form; "" when the record holds none.
    std::string HappyoTime() const;
    // Sort key: course code [+ race] [+ horse number] + MMDDhhmm.
    std::string KEY() const;

protected:
    explicit NoticeRecord(const NoticeLayout& layout) : layout_(&layout) {}
    const NoticeLayout& layout() const { return *layout_; }
    void setCount(long count) { count_ = static_cast<int>(count); }

private:
    const NoticeLayout* layout_;
    int count_ = 0;
};

// A notice file holding the latest record of its race (and horse): CC, JC, AV, TC.
class SingleNotice : public NoticeRecord {
public:
    // Missing file: File false, the record of an earlier open stays. Else the last record.
    void Jv_Open(const std::string& path);
    // For files the caller has just listed: as Jv_Open; a file gone meanwhile loads nothing.
    void Jv_Open_Loop(const std::string& path);

protected:
    using NoticeRecord::NoticeRecord;
};

} // namespace hoofline
