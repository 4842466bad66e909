/*
 * Places text and numbers at 1-based byte positions of a fixed-length record that starts with its
 * id and ends in CR LF, and rejects fields that overrun.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "jvgen/record_builder.h"

namespace hoofline::jvgen {
namespace {

TEST(RecordBuilder, PutsFieldsAtLiteralPositions)
{
    RecordBuilder b("RA", 20);
    b.put(3, 1, "7").putNumber(4, 4, 2024).put(8, 6, "東京").putNumber(14, 3, -5);
    //                       1234567890123456789
    EXPECT_EQ(b.bytes(), std::string("RA72024\x93\x8C\x8B\x9E  -05  \r\n"));
    EXPECT_EQ(b.length(), 20);
}

TEST(RecordBuilder, RejectsFieldsThatDoNotFit)
{
    RecordBuilder b("SE", 10);
    EXPECT_THROW(b.put(7, 2, "東京"), std::length_error);
    EXPECT_THROW(b.put(8, 2, "ab"), std::out_of_range); // would overwrite CR LF
    EXPECT_THROW(b.put(0, 1, "a"), std::out_of_range);
    // 123 needs three digits but the field holds two, so it is a length error, not a range error.
    EXPECT_THROW(b.putNumber(3, 2, 123), std::length_error);
    b.putRaw(3, "\x93");
    EXPECT_EQ(b.bytes()[2], '\x93');
}

} // namespace
} // namespace hoofline::jvgen
