// The field names the data viewer shows: every kind's table lies inside its record without
// overlaps, and for the race, runner and horse master records (both editions) each field
// named after a reader member is the one that member reads.
#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "jvgen/record_builder.h"
#include "records/reader_registry.h"
#include "records/record_fields.h"
#include "support/temp_folder.h"

namespace hoofline {
namespace {

// One record kind to check: its two-letter id, its edition, its full record length and the
// registry name of its reader, or null when no reader members are probed for it.
struct KindCase {
    const char* id;
    int edition;
    // Includes the closing CR LF, so the data bytes run from 1 to length - 2.
    int length; // with CR LF
    const char* reader;
};

// UM, HN, HS and BR appear once per edition, each edition with its own length; only RA, SE and UM
// name a reader, so only they take part in the member test below.
const KindCase kKinds[] = {
    {"RA", 1, 1272, "JvDen"}, {"SE", 1, 555, "vSei"},    {"UM", 1, 1577, "JvUma"},  {"UM", 2, 1609, "JvUma"},
    {"HR", 1, 719, nullptr},  {"O1", 1, 962, nullptr},   {"O2", 1, 2042, nullptr},  {"O3", 1, 2654, nullptr},
    {"O4", 1, 4032, nullptr}, {"O5", 1, 12294, nullptr}, {"O6", 1, 83286, nullptr}, {"TK", 1, 21657, nullptr},
    {"CK", 1, 6870, nullptr}, {"BN", 1, 477, nullptr},   {"HY", 1, 123, nullptr},   {"WH", 1, 847, nullptr},
    {"WE", 1, 42, nullptr},   {"CC", 1, 50, nullptr},    {"JC", 1, 161, nullptr},   {"AV", 1, 78, nullptr},
    {"TC", 1, 45, nullptr},   {"HN", 1, 245, nullptr},   {"HN", 2, 251, nullptr},   {"HS", 1, 196, nullptr},
    {"HS", 2, 200, nullptr},  {"BR", 1, 537, nullptr},   {"BR", 2, 545, nullptr},
};

TEST(RecordFields, EveryKindsFieldsLieInsideTheRecordWithoutOverlap)
{
    for (const KindCase& k : kKinds) {
        const std::string what = std::string(k.id) + " edition " + std::to_string(k.edition);
        const auto fields = recordFields(k.id, k.edition);
        ASSERT_FALSE(fields.empty()) << what;
        // The edition must follow from the length alone; for example 1577 bytes gives UM edition 1
        // and 1609 gives edition 2.
        EXPECT_EQ(recordEdition(k.id, static_cast<std::size_t>(k.length)), k.edition) << what;
        // Maps each 1-based byte position to the field that claimed it; slot 0 stays unused, hence
        // length + 1 slots.
        std::vector<const RecordField*> owner(static_cast<std::size_t>(k.length) + 1, nullptr);
        for (const RecordField& f : fields) {
            // A repeated field covers count copies of len bytes, copy i starting i * step after
            // pos; for example pos 10, len 3, step 5, count 2 covers bytes 10–12 and 15–17.
            for (int i = 0; i < f.count; ++i)
                for (int b = f.pos + i * f.step; b < f.pos + i * f.step + f.len; ++b) {
                    ASSERT_TRUE(b >= 1 && b <= k.length - 2) << what << " " << f.member << " byte " << b;
                    // A second claim on a byte is an overlap; the message names both fields.
                    EXPECT_EQ(owner[static_cast<std::size_t>(b)], nullptr)
                        << what << " byte " << b << ": " << f.member << " and "
                        << owner[static_cast<std::size_t>(b)]->member;
                    owner[static_cast<std::size_t>(b)] = &f;
                }
        }
        // The record id is always named.
        ASSERT_TRUE(fieldAt(k.id, k.edition, 1)) << what;
    }
    // An unknown kind has no table.
    EXPECT_TRUE(recordFields("ZZ", 1).empty());
}

// Any byte inside a field names that field's start, member, meaning and length, and a repeated
// copy shows its occurrence in parentheses.
TEST(RecordFields, ThePanelNamesTheFieldStartMemberMeaningAndLength)
{
    // Each line is a blank record with its CR LF cut off; position 554 still yields the line-end
    // panel, so the panel follows the record layout rather than the text length.
    const std::string se = jvgen::RecordBuilder("SE", 555).bytes().substr(0, 553);
    const std::string um1 = jvgen::RecordBuilder("UM", 1577).bytes().substr(0, 1575);
    const std::string um2 = jvgen::RecordBuilder("UM", 1609).bytes().substr(0, 1607);
    const std::string ra = jvgen::RecordBuilder("RA", 1272).bytes().substr(0, 1270);
    const std::string bn = jvgen::RecordBuilder("BN", 477).bytes().substr(0, 475);
    struct Case {
        const std::string* line;
        int pos;
        const char* panel;
    } cases[] = {
        {&se, 41, "41: Bamei 馬名 (36)"},
        {&se, 76, "41: Bamei 馬名 (36)"},
        {&se, 77, "77: UmaKigo 馬記号コード (2)"},
        {&se, 404 + 46 + 5, "450: ChakuWinName(2) 相手馬馬名 (36)"},
        {&se, 554, "改行"},
        {&um1, 47, "47: Bamei 馬名 (36)"},
        {&um1, 260, "257: KettoBamei(2) ３代血統 馬名 (36)"},
        {&um2, 260, "251: KettoHansyokuNo(2) ３代血統 繁殖登録番号 (10)"},
        {&um1, 822, "822: ChokCode 調教師コード (5)"},
        {&um2, 850, "850: ChokCode 調教師コード (5)"},
        {&um2, 179, "179: ZaikyuFlag 現役フラグ (1)"},
        {&ra, 33, "33: Hondai 競走名本題 (60)"},
        {&ra, 700, "698: Kyori 距離 (4)"},
        {&ra, 894, "894: LapTime(2) ラップタイム (3)"},
        {&bn, 82, "82: BanusiName 馬主名（法人格無） (64)"},
    };
    // For example 404 + 46 + 5 = 455 falls in the copy that starts at 450, which is occurrence 2;
    // position 260 names different fields in the two UM editions, told apart by line length alone.
    for (const Case& c : cases)
        EXPECT_EQ(fieldPanelText(*c.line, c.pos), c.panel) << c.line->substr(0, 2) << " " << c.pos;
    // An unknown kind and empty text both give an empty panel.
    EXPECT_EQ(fieldPanelText("ZZ12345", 3), "");
    EXPECT_EQ(fieldPanelText("", 1), "");
}

// What a reader member says of a record whose field holds `value` (the rest blank).
class MemberProbe {
public:
    // kind_ is a reference, so the KindCase must outlive the probe; every read rewrites the same
    // record.txt in the probe's own folder.
    MemberProbe(const KindCase& k) : kind_(k), file_(folder_.str() + "/record.txt") {}

    // Builds a blank record, writes value at pos unless it is empty, opens a new reader on the
    // file and calls member, passing occurrence as its only argument when it is above zero.
    std::optional<std::string> read(const std::string& member, int occurrence, int pos, const std::string& value)
    {
        jvgen::RecordBuilder b(kind_.id, kind_.length);
        if (!value.empty())
            b.putRaw(pos, value);
        folder_.write("record.txt", b.bytes());
        // A new reader for each call, so nothing carries over from an earlier read.
        auto reader = readerRegistry().at(kind_.reader).make();
        reader->open("Jv_Open", OpenArgs(file_));
        Args args;
        if (occurrence > 0)
            args.push_back(std::to_string(occurrence));
        return reader->call(member, args);
    }

private:
    const KindCase& kind_;
    testing::TempFolder folder_{"fields"};
    std::string file_;
};

// Digits and letters a field of any kind may hold: codes, numbers, text.
const std::vector<char> kFill{'0', '1', '2', '3', '4', '5', '7', '9', 'A', 'B', 'H', '-', ' '};

// For RA, SE and UM, each field whose name a reader member answers must be read by that member
// over exactly its bytes: its edges matter and its neighbours do not.
TEST(RecordFields, EachFieldNamedAfterAReaderMemberIsTheOneTheMemberReads)
{
    for (const KindCase& k : kKinds) {
        if (!k.reader)
            continue;
        const std::string what = std::string(k.id) + " edition " + std::to_string(k.edition);
        MemberProbe probe(k);
        int checked = 0;
        for (const RecordField& f : recordFields(k.id, k.edition)) {
            // Repeated fields are probed at their first and last occurrence, both 1-based; single
            // fields use 0, which sends no argument.
            for (int occurrence : f.count > 1 ? std::vector<int>{1, f.count} : std::vector<int>{0}) {
                // For example pos 100, step 10 and occurrence 3 give start 120.
                const int start = f.pos + (occurrence > 1 ? (occurrence - 1) * f.step : 0);
                const std::optional<std::string> blank = probe.read(f.member, occurrence, start, "");
                if (!blank)
                    break; // no member of that name and arity: the field is named for the reader
                ++checked;
                // Its first and its last byte each change what the member says (the last it reads,
                // for money read in ten-thousands).
                const int read = f.readLen > 0 ? f.readLen : f.len;
                // The member must read both the first byte and the last byte it is meant to read.
                for (int edge : {start, start + read - 1}) {
                    bool changes = false;
                    // One fill may give the same result whatever byte is changed, so several base
                    // fills are tried until one single-byte change at the edge alters the result.
                    for (char base : kFill) {
                        // The fill spans the whole field, including any bytes past readLen.
                        const std::string before(static_cast<std::size_t>(f.len), base);
                        const std::optional<std::string> seen = probe.read(f.member, occurrence, start, before);
                        for (char other : kFill) {
                            if (other == base)
                                continue;
                            std::string after = before;
                            after[static_cast<std::size_t>(edge - start)] = other;
                            if (probe.read(f.member, occurrence, start, after) != seen) {
                                changes = true;
                                break;
                            }
                        }
                        if (changes)
                            break;
                    }
                    EXPECT_TRUE(changes) << what << " " << f.member << "(" << occurrence << ") does not read byte "
                                         << edge;
                }
                // The bytes just before and after it do not.
                for (int outside : {start - 1, start + read}) {
                    // Skips the record id bytes (1 and 2) and the CR LF, which are not field
                    // neighbours.
                    if (outside <= 2 || outside > k.length - 2)
                        continue;
                    // The read bytes are filled with '1', then one extra digit is written just
                    // before or just after them; the result must stay the same for each of '0',
                    // '2' and '9'.
                    const std::string filled(static_cast<std::size_t>(read), '1');
                    const std::optional<std::string> inside = probe.read(f.member, occurrence, start, filled);
                    for (char c : {'0', '2', '9'}) {
                        const std::string wider =
                            outside < start ? std::string(1, c) + filled : filled + std::string(1, c);
                        const std::optional<std::string> seen =
                            probe.read(f.member, occurrence, outside < start ? outside : start, wider);
                        EXPECT_EQ(seen, inside)
                            << what << " " << f.member << "(" << occurrence << ") reads byte " << outside;
                    }
                }
            }
        }
        // Each reader-bearing kind must have at least 25 fields matched to a member, so a table
        // that drifts away from the member names fails here.
        EXPECT_GE(checked, 25) << what << ": too few fields are named after a member of " << k.reader;
    }
}

} // namespace
} // namespace hoofline
