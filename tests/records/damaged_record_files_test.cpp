// What the special-registration, notice, horse-weight and owner readers load from damaged
// files: empty, shorter than half a record, a partial record, a trailing fragment, and bytes
// that are no Shift-JIS at all. Each class is driven by name through the reader registry.
#include <gtest/gtest.h>

#include "jvgen/record_builder.h"
#include "records/reader_registry.h"
#include "support/reader_test_support.h"

namespace hoofline {
namespace {

using jvgen::RecordBuilder;
using testing::TempFolder;

// A field near the start of the record and one near its end, with what each reads as.
struct Probe {
    const char* member;
    Args args;
    int pos;
    const char* stored;
    const char* shown;
};
struct ReaderCase {
    const char* className;
    const char* id;
    int length;
    Probe early;
    Probe late;
    // vTenko's File tells that the file is open for reading records (none in an empty one).
    bool fileMeansOpen = false;
    // The weather file is appended announcement by announcement: a cut last record after a
    // whole one was left by an append that did not finish and is no record.
    bool groupFile = false;
};
const ReaderCase kReaders[] = {
    {"vTok", "TK", 21657, {"Kyori", {}, 637, "2400", "2400"}, {"UmaNo", {"300"}, 21586, "300", "300"}},
    {"vTenko", "WE", 42, {"BabaNo", {}, 20, "06", "06"}, {"DirtBefore", {}, 40, "3", "重"}, true, true},
    {"vTrack", "CC", 50, {"BabaNo", {}, 20, "06", "06"}, {"Jiyu", {}, 48, "1", "強風"}},
    {"vJokey", "JC", 161, {"BabaNo", {}, 20, "06", "06"}, {"MinaraiBefore", {}, 159, "1", "☆"}},
    {"vIjo", "AV", 78, {"BabaNo", {}, 20, "06", "06"}, {"JiyuKubun", {}, 74, "001", "疾病"}},
    {"vHasso", "TC", 45, {"BabaNo", {}, 20, "06", "06"}, {"HassoTimeBefore", {}, 40, "1610", "16:10"}},
    {"vTkg", "WH", 847, {"BabaNo", {}, 20, "06", "06"}, {"Uma", {"18"}, 801, "18", "18"}},
    {"vBanusi",
     "BN",
     477,
     {"BanusiCode", {}, 12, "226800", "226800"},
     {"Chakukaisu", {"2", "6"}, 470, "005500", "005500"}},
};

std::string record(const ReaderCase& r)
{
    RecordBuilder b(r.id, r.length);
    b.put(r.early.pos, static_cast<int>(std::string(r.early.stored).size()), r.early.stored);
    b.put(r.late.pos, static_cast<int>(std::string(r.late.stored).size()), r.late.stored);
    return b.bytes();
}

TEST(DamagedRecordFiles, ShortEmptyPartialAndTrailingFragments)
{
    TempFolder folder;
    for (const ReaderCase& r : kReaders) {
        const std::string whole = record(r);
        const size_t underHalf = static_cast<size_t>(r.length / 2 - 1);
        const size_t beforeLate = static_cast<size_t>(r.late.pos - 1); // at least half a record
        struct Case {
            std::string bytes;
            const char *file, *count;
            bool early, late; // which probe reads its value
        };
        const char* noRecord = r.fileMeansOpen ? "True" : "False";
        const Case cases[] = {
            {"", noRecord, "0", false, false},
            {whole.substr(0, underHalf), noRecord, "0", false, false},
            {whole.substr(0, beforeLate), "True", "1", true, false},
            {whole + whole.substr(0, underHalf), "True", "1", true, true},
            {whole + whole.substr(0, beforeLate), "True", r.groupFile ? "1" : "2", true, r.groupFile},
        };
        for (const Case& c : cases) {
            const std::string path = folder.write(std::string(r.id) + ".txt", c.bytes);
            auto reader = readerRegistry().at(r.className).make();
            ASSERT_TRUE(reader->open("Jv_Open", {path, ""})) << r.className;
            const std::string what = std::string(r.className) + " of " + std::to_string(c.bytes.size()) + " bytes";
            EXPECT_EQ(*reader->call("File", {}), c.file) << what;
            EXPECT_EQ(*reader->call("Count", {}), c.count) << what;
            EXPECT_EQ(*reader->call(r.early.member, r.early.args), c.early ? r.early.shown : "") << what;
            const std::string late = *reader->call(r.late.member, r.late.args);
            if (c.late)
                EXPECT_EQ(late, r.late.shown) << what;
            else
                EXPECT_TRUE(late.find_first_not_of(' ') == std::string::npos) << what << ": " << late;
        }
    }
}

// Every member of every class, with in-range and out-of-range arguments, on a record of bytes
// that are no Shift-JIS: nothing throws and every answer is valid UTF-8.
TEST(DamagedRecordFiles, EveryMemberAnswersValidTextOnGarbage)
{
    TempFolder folder;
    for (const ReaderCase& r : kReaders) {
        std::string bytes(static_cast<size_t>(r.length - 2), '\0');
        unsigned state = 12345;
        for (char& c : bytes) {
            state = state * 1103515245u + 12345u;
            c = static_cast<char>(0x80 | (state >> 16)); // lead and trail bytes, broken pairs
        }
        bytes += "\r\n";
        const std::string path = folder.write(std::string(r.id) + ".txt", bytes + bytes);
        auto reader = readerRegistry().at(r.className).make();
        ASSERT_TRUE(reader->open("Jv_Open", {path, ""}));
        EXPECT_EQ(*reader->call("File", {}), "True") << r.className;
        ASSERT_NO_FATAL_FAILURE(
            testing::expectEveryMemberAnswersUtf8(*reader, r.className, {"1", "0", "-1", "301", "2147483647"}));
    }
}

} // namespace
} // namespace hoofline
