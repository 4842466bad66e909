#pragma once
// Builds one JV-Data record by its layout: a value is put at a 1-based byte position with a
// byte length. The record starts as blanks with its id at position 1 and ends with CR LF.
// Fixtures of the tests and the season generator both use it.
#include <string>
#include <string_view>

namespace hoofline::jvgen {

class RecordBuilder {
public:
    // length includes the closing CR LF.
    RecordBuilder(std::string_view id, int length);

    // UTF-8 text written in Shift-JIS, left-aligned, padded with half-width blanks.
    // Throws std::length_error when the encoded value is longer than len, and
    // std::out_of_range when the field does not lie inside the record body.
    RecordBuilder& put(int pos, int len, std::string_view text);
    // A number right-aligned and zero-padded to len digits (negative numbers keep "-" first).
    RecordBuilder& putNumber(int pos, int len, long long value);
    // Exact bytes (Shift-JIS or deliberately broken ones) at pos.
    RecordBuilder& putRaw(int pos, std::string_view bytes);

    const std::string& bytes() const { return bytes_; }
    int length() const { return static_cast<int>(bytes_.size()); }

private:
    void checkRange(int pos, int len) const;
    std::string bytes_;
};

} // namespace hoofline::jvgen
