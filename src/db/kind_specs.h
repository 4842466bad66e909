#pragma once
// The record kinds the database holds, as data: for each kind its accepted lengths, the fields
// the records layer lays out (records/record_fields.h) or, for the kinds no reader reads, the
// fields the store files them by, its key, and the repeating groups that become child tables.
// How each field converts is one table by member name (field_rules.cpp).
#include <span>
#include <string_view>
#include <vector>

#include "db/field_values.h"
#include "records/record_fields.h"

namespace hoofline::db {

using CodeDecoding = std::string (*)(std::string_view code);

struct FieldRule {
    Conversion conversion = Conversion::Text;
    CodeDecoding decode = nullptr; // the code table a view decodes the code with
    bool zeroIsNone = false;       // a number of only zeros means "none" (a time not taken): NULL
};
// The rule of a member of a kind ("SE", "Kyakusitu"); Text when the table has none.
FieldRule fieldRule(std::string_view kind, std::string_view member);

// One part of a repeated entry of a child table, in byte order.
struct EntryPart {
    const char* column;
    int len;
    Conversion conversion;
    const char* comment;
    bool zeroIsNone = false; // only zeros: none (a horse not weighed), NULL
};

// The entries of one repeated field of the parent's layout, as rows of a child table.
struct EntryFormat {
    const char* member;           // the field of the layout
    int betType;                  // 0: the child table has no bet-type column
    std::vector<EntryPart> parts; // filling the entry; the first part is blank for an unused entry
};

struct ChildSpec {
    const char* table;
    const char* comment;
    std::vector<EntryFormat> entries;
    std::vector<const char*> key; // the child's own key columns after the parent's key
    // The entry is a block of the layout's repeated fields, each a part under its own member
    // name (the registered horses, the weighed horses): those fields are the child's.
    bool wholeBlock = false;
};

struct KindLength {
    int length;  // with CR LF
    int edition; // the layout of records of that length
};

struct KindSpec {
    const char* id;
    const char* comment;
    std::vector<KindLength> lengths;
    std::vector<const char*> key; // lower-case column names
    std::vector<ChildSpec> children;
    // The kinds no reader reads: the fields the store files them by, and the record as text.
    std::vector<RecordField> ownFields;
};

const std::vector<KindSpec>& kindSpecs();

// The layout of a kind's edition: the records layer's, or the kind's own fields.
std::span<const RecordField> kindFields(const KindSpec& kind, int edition);

} // namespace hoofline::db
