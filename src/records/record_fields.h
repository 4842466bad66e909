#pragma once
// The named fields of every record kind the readers know, as the record layouts of the
// readers place them: for a byte of a record, which field it belongs to, so that the data
// viewer can name the field under its caret ("82: Bamei 馬名 (36)"). Repeated fields (the
// runners of a registration, the entries of an odds record) are one entry with their count and
// step; an occurrence is named with its number.
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace hoofline {

struct RecordField {
    int pos;             // 1-based byte of the first occurrence
    int len;             // bytes
    const char* member;  // the reader's member for it (JV-Data's name where no member reads it)
    const char* meaning; // what it holds, in Japanese
    int count = 1;       // occurrences
    int step = 0;        // bytes from one occurrence to the next
    int readLen = 0;     // bytes its member reads when fewer (money read in ten-thousands of yen)
};

// The fields of a record kind ("RA", "SE", "UM", "O1" ...) of an edition (1 or 2; told by
// the record's length), in byte order; empty for a kind the readers do not know.
std::span<const RecordField> recordFields(std::string_view recordId, int edition);
// The edition of a record by its length with CR LF (1 unless it is a current-edition length).
int recordEdition(std::string_view recordId, std::size_t lengthWithLineEnd);

struct FieldAt {
    const RecordField* field = nullptr;
    int occurrence = 0; // 1-based; 0 for a field that is not repeated
    int start = 0;      // 1-based byte where this occurrence begins
};
// The field holding 1-based byte `pos` of a record of that kind and edition.
std::optional<FieldAt> fieldAt(std::string_view recordId, int edition, int pos);

// The viewer's panel for 1-based byte `pos` of a record line (Shift-JIS bytes, without its
// line end): start + ": " + member (with the occurrence number) + " " + meaning + " (" +
// length + ")", e.g. "41: Bamei 馬名 (36)"; "改行" on the line end; empty for a byte of no
// known field or a record kind the readers do not know.
std::string fieldPanelText(std::string_view recordLine, int pos);

} // namespace hoofline
