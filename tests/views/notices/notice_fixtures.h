#pragma once
// Change notices built at their byte positions: bytes 1-25 shared by every notice (Nakayama,
// 1st meeting, 1st day), then the type's own fields.
#include <string>

#include "jvgen/record_builder.h"

namespace hoofline::testing {

inline jvgen::RecordBuilder noticeHead(const char* id, int length, const std::string& date, const char* made,
                                       const char* dataKind = "1", const char* course = "06")
{
    jvgen::RecordBuilder b(id, length);
    b.put(3, 1, dataKind).put(4, 8, made).put(12, 8, date).put(20, 2, course).put(22, 2, "01").put(24, 2, "01");
    return b;
}

// WE: announcement MMDDhhmm 26, change kind 34, weather/turf/dirt 35-37, before 38-40.
inline std::string weNotice(const std::string& date, const char* announced, const char* kind, const char* now,
                            const char* before, const char* dataKind = "1", const char* course = "06")
{
    return noticeHead("WE", 42, date, "20240112", dataKind, course)
        .put(26, 8, announced)
        .put(34, 1, kind)
        .put(35, 3, now)
        .put(38, 3, before)
        .bytes();
}

// JC: race 26, announcement 28, horse 36, name 38, weight/jockey after 74/82, before 117/125.
inline std::string jcNotice(const std::string& date, const char* made, const char* race, const char* horse,
                            const char* jockey, const char* dataKind = "1")
{
    return noticeHead("JC", 161, date, made, dataKind)
        .put(26, 2, race)
        .put(28, 8, date.substr(4, 4) + "0830")
        .put(36, 2, horse)
        .put(38, 36, "テストホース")
        .put(74, 3, "560")
        .put(77, 5, "01001")
        .put(82, 34, jockey)
        .put(116, 1, "0")
        .put(117, 3, "570")
        .put(120, 5, "01002")
        .put(125, 34, "前田")
        .put(159, 1, "1")
        .bytes();
}

// AV: race 26, announcement 28, horse 36, name 38, reason 74; data kind 1 scratched, 2 excluded.
inline std::string avNotice(const std::string& date, const char* race, const char* horse, const char* dataKind = "1")
{
    return noticeHead("AV", 78, date, "20240113", dataKind)
        .put(26, 2, race)
        .put(28, 8, date.substr(4, 4) + "0900")
        .put(36, 2, horse)
        .put(38, 36, "トリケシ")
        .put(74, 3, "001")
        .bytes();
}

// TC: race 26, announcement 28, post time 36, before 40.
inline std::string tcNotice(const std::string& date, const char* race, const char* post, const char* before)
{
    return noticeHead("TC", 45, date, "20240113")
        .put(26, 2, race)
        .put(28, 8, date.substr(4, 4) + "1000")
        .put(36, 4, post)
        .put(40, 4, before)
        .bytes();
}

// CC: race 26, announcement 28, distance 36, track 40, before 42/46, reason 48.
inline std::string ccNotice(const std::string& date, const char* race)
{
    return noticeHead("CC", 50, date, "20240113")
        .put(26, 2, race)
        .put(28, 8, date.substr(4, 4) + "0700")
        .put(36, 4, "1800")
        .put(40, 2, "23")
        .put(42, 4, "2000")
        .put(46, 2, "10")
        .put(48, 1, "3")
        .bytes();
}

// RA of the week's race list: date 12, course 20, race 26.
inline std::string raRecord(const std::string& date, const char* course, const char* race)
{
    return jvgen::RecordBuilder("RA", 1272)
        .put(3, 1, "1")
        .put(4, 8, "20240110")
        .put(12, 8, date)
        .put(20, 2, course)
        .put(22, 2, "01")
        .put(24, 2, "01")
        .put(26, 2, race)
        .bytes();
}

} // namespace hoofline::testing
