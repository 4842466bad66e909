#pragma once
// Race-day statistics reader: one stored CK file (one runner in one race: its money won and
// placing counts as of that race, also by finer distance bands and by course). Only bytes
// 1-1384 are read, which are the same in both editions; the record's length differs between
// editions, so the last record of the file is found by its line ends.
// What short, empty and damaged files load: see master_record.h.
#include <string>

#include "records/career_texts.h"

namespace hoofline {

// The central courses in code order: the suffix of the course members and the block number
// (= course code) of the course tables.
#define HOOFLINE_CENTRAL_COURSES(X)                                                                                    \
    X(SAPPORO, 1)                                                                                                      \
    X(HAKODATE, 2)                                                                                                     \
    X(FUKUSHIMA, 3)                                                                                                    \
    X(NIIGATA, 4)                                                                                                      \
    X(TOKYO, 5)                                                                                                        \
    X(NAKAYAMA, 6)                                                                                                     \
    X(CHUKYO, 7)                                                                                                       \
    X(KYOTO, 8)                                                                                                        \
    X(HANSHIN, 9)                                                                                                      \
    X(KOKURA, 10)

class JvSYU : public MasterHead<CareerStats> {
public:
    JvSYU();

    // Missing file: File false, the record of an earlier open stays. Else its last record.
    void Jv_Open(const std::string& Yomi);

    // --- fields --------------------------------------------------------------------------
    // head, MakeYear, MakeMonth, MakeDay: see MasterHead.
    std::string DataKubun() const;
    std::string KettoNo() const;
    std::string Bamei() const;
    // Money won and RaceCount: see CareerStats.

    // --- count getters of the statistics record ------------------------------------------
    std::string ChakuKyoriSiba(int Kyori9, int Chaku6) const;
    std::string ChakuKyoriDirt(int Kyori9, int Chaku6) const;
    std::string ChakuJyoSiba(int Jyo10, int Chaku6) const;
    std::string ChakuJyoDirt(int Jyo10, int Chaku6) const;
    std::string ChakuJyoJump(int Jyo10, int Chaku6) const;
    // Place Chaku over the flat track kinds (1-6), and of the jump track kind.
    std::string Sei_Turf_Chaku(int Chaku) const;
    std::string Sei_Jump_Chaku(int Chaku) const;

    // --- record texts ----------------------------------------------------------------------
    std::string Sei_Turf() const; // all flat track kinds
    // Turf and dirt band k together; the Index is not used.
    std::string Sei_T1200(int Index) const;
    std::string Sei_T1400(int Index) const;
    std::string Sei_T1600(int Index) const;
    std::string Sei_T1800(int Index) const;
    std::string Sei_T2000(int Index) const;
    std::string Sei_T2200(int Index) const;
    std::string Sei_T2400(int Index) const;
    std::string Sei_T2800(int Index) const;
    std::string Sei_T3000(int Index) const;
    // Kyori a distance in metres (blank: twelve blanks): turf and dirt of its band.
    std::string Sei_Kyori(const std::string& Kyori) const;
    // One surface's band of Kyori; Index 1 gives the good-record flag.
    std::string Sei_Kyori_Siba(const std::string& Kyori, int Index) const;
    std::string Sei_Kyori_Dirt(const std::string& Kyori, int Index) const;

    // Course members: Sei_Siba_TOKYO(Index) and so on (turf, dirt, jump; Index 1 gives the
    // flag), and Sei_Turf_TOKYO(Index): turf and dirt together, Index not used.
#define HOOFLINE_COURSE_MEMBERS(suffix, block)                                                                         \
    std::string Sei_Siba_##suffix(int Index) const { return courseText(CountTable::TurfCourse, block, Index); }        \
    std::string Sei_Dirt_##suffix(int Index) const { return courseText(CountTable::DirtCourse, block, Index); }        \
    std::string Sei_Jump_##suffix(int Index) const { return courseText(CountTable::JumpCourse, block, Index); }        \
    std::string Sei_Turf_##suffix(int) const { return flatCourseText(block); }
    HOOFLINE_CENTRAL_COURSES(HOOFLINE_COURSE_MEMBERS)
#undef HOOFLINE_COURSE_MEMBERS

    // The course member of a surface ("障" jump, "芝" turf, "ダ" dirt, anything else turf and
    // dirt) for the course code Jyo ("01" ... "10"; other codes: twelve blanks).
    std::string Sei_Jyo(const std::string& surface, const std::string& Jyo, int Index) const;

    // --- composites ------------------------------------------------------------------------
    // The six-line block beside a runner (lines joined by CR LF).
    std::string Seiseki_Chaku(const std::string& surface, const std::string& Jyo, const std::string& direction,
                              const std::string& Kyori) const;
    // Aptitude code "0" ... "9" for the race's surface, course and distance.
    std::string Seiseki_Chaku_Track(const std::string& surface, const std::string& Jyo, const std::string& Kyori) const;

private:
    std::string courseText(CountTable table, int block, int Index) const;
    std::string flatCourseText(int block) const;
    std::string bandText(int band) const;
};

// The distance band 1 ... 9 of a distance in metres: up to 1200, 1400, 1600, 1800, 2000,
// 2200, 2400, 2800, longer.
int distanceBand(long long metres);

} // namespace hoofline
