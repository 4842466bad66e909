// The race-day readers (RA, SE, HR) on many damaged records: valid records with bytes
// overwritten at random (digits, letters, blanks, signs, Shift-JIS lead bytes, bytes no
// character uses) and cut to random lengths, opened by every open member and queried by
// every member with ordinary and absurd indexes. Nothing may throw or crash, and every
// answer must be valid UTF-8.
#include <random>

#include <gtest/gtest.h>

#include "jvgen/record_builder.h"
#include "records/reader_registry.h"
#include "support/reader_test_support.h"

namespace hoofline {
namespace {

std::string damagedRecord(std::mt19937& rng, const char* id, int length)
{
    static const std::string palette = [] {
        std::string p = "0123456789 ABZ+-.\x81\x82\x88\x9f\xe0\xfc\xff\x80\xa0\x40";
        p += '\0';
        return p;
    }();
    jvgen::RecordBuilder b(id, length);
    std::string bytes = b.bytes();
    std::uniform_int_distribution<size_t> pos(0, bytes.size() - 1);
    std::uniform_int_distribution<size_t> pick(0, palette.size() - 1);
    const int changes = std::uniform_int_distribution<int>(0, length / 2)(rng);
    for (int i = 0; i < changes; ++i)
        bytes[pos(rng)] = palette[pick(rng)];
    const size_t cut = std::uniform_int_distribution<size_t>(0, bytes.size() * 2)(rng);
    if (cut < bytes.size())
        bytes.resize(cut);
    else
        bytes += bytes.substr(0, cut - bytes.size());
    return bytes;
}

TEST(RaceDayReadersFuzz, DamagedRecordsNeverBreakAMember)
{
    struct Family {
        const char* id;
        int length;
        std::vector<const char*> classes;
    };
    const Family families[] = {
        {"RA", 1272, {"vDen", "JvDen"}},
        {"SE", 555, {"vSei", "JvSei"}},
        {"HR", 719, {"vPay"}},
    };
    const std::vector<std::string> indexes = {"1", "0", "-1", "3", "8", "25", "99", "-2147483648", "2147483647"};
    testing::TempFolder race, flash;
    const StoreRoots roots = testing::raceAndFlashRoots(race, flash);

    std::mt19937 rng(20240113);
    const std::string stem = "2024/20240113/record.txt";
    for (const Family& family : families) {
        for (int round = 0; round < 40; ++round) {
            const std::string path = race.write(stem, damagedRecord(rng, family.id, family.length));
            flash.write(stem, damagedRecord(rng, family.id, family.length));
            for (const char* name : family.classes) {
                auto reader = readerRegistry().at(name).make();
                for (const std::string& method : reader->openMethods()) {
                    const bool relative = method == "Jv_Open_AUTO";
                    ASSERT_TRUE(reader->open(method, {relative ? stem : path, "", roots}));
                    for (const auto& member : reader->members()) {
                        for (const std::string& index : indexes) {
                            const Args args(static_cast<size_t>(member.arity), index);
                            const std::optional<std::string> value = reader->call(member.name, args);
                            ASSERT_TRUE(value.has_value()) << name << "." << member.name;
                            ASSERT_TRUE(testing::isUtf8(*value))
                                << name << "." << member.name << " after " << method << ", round " << round;
                            if (member.arity == 0)
                                break;
                        }
                    }
                }
            }
        }
    }
}

} // namespace
} // namespace hoofline
