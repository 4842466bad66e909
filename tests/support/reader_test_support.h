#pragma once
// Checks and set-up the reader tests share (GoogleTest); the plain file helpers, which the
// fuzz target uses too, are in reader_test_files.h.
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "base/store_roots.h"
#include "records/reader_registry.h"
#include "support/reader_test_files.h"

namespace hoofline::testing {

// Reader members against the texts they must answer.
using FieldCases = std::vector<std::pair<std::function<std::string()>, std::string>>;

inline void expectFields(const FieldCases& cases, const std::string& context = "")
{
    for (size_t i = 0; i < cases.size(); ++i)
        EXPECT_EQ(cases[i].first(), cases[i].second) << context << (context.empty() ? "" : ", ") << "case " << i;
}

// Calls every member the opened reader lists, once per argument (repeated to the member's
// arity): each member answers, and answers valid UTF-8. Wrap in ASSERT_NO_FATAL_FAILURE where
// a member that does not answer must end the test.
inline void expectEveryMemberAnswersUtf8(const BoundReader& reader, const std::string& className,
                                         const std::vector<std::string>& arguments = {"1"})
{
    for (const std::string& arg : arguments) {
        for (const auto& member : reader.members()) {
            const Args args(static_cast<size_t>(member.arity), arg);
            const std::optional<std::string> value = reader.call(member.name, args);
            ASSERT_TRUE(value.has_value()) << className << "." << member.name;
            EXPECT_TRUE(isUtf8(*value)) << className << "." << member.name << "(" << arg << ")";
        }
    }
}

// Members that take an entry number, checked column by column against a table with one
// row of expected texts per entry.
template <class R>
using EntryMember = std::string (R::*)(int) const;

template <class R>
void expectEntries(const R& reader, const std::vector<EntryMember<R>>& columns,
                   const std::vector<std::pair<int, std::vector<std::string>>>& rows)
{
    for (const auto& [entry, texts] : rows) {
        ASSERT_EQ(texts.size(), columns.size()) << "entry " << entry;
        for (size_t k = 0; k < columns.size(); ++k)
            EXPECT_EQ((reader.*columns[k])(entry), texts[k]) << "entry " << entry << ", column " << k;
    }
}

// Store roots with the race and master roots in one folder and the flash root in another.
inline StoreRoots raceAndFlashRoots(const TempFolder& race, const TempFolder& flash)
{
    StoreRoots roots;
    roots[StoreRoot::Race] = race.root();
    roots[StoreRoot::Master] = race.root();
    roots[StoreRoot::Flash] = flash.root();
    return roots;
}

// A store of a race root and a flash root, for the opens that look in both.
class TwoRootStore : public ::testing::Test {
protected:
    TempFolder race, flash;
    StoreRoots roots = raceAndFlashRoots(race, flash);
};

} // namespace hoofline::testing
