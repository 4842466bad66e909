// Cost of reading every field of a race-detail (RA) record the way the readers do — each field
// cut from the record's Shift-JIS bytes and only its own bytes decoded — next to one
// conversion of the whole record in the same run.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "base/sjis.h"
#include "jvgen/record_builder.h"
#include "records/code_tables.h"
#include "records/field.h"

namespace {

using hoofline::jvgen::RecordBuilder;

// Which of the three field functions readField sends a FieldRead to: fieldRaw, fieldText or
// fieldTrimmed.
enum class Read { Raw, Text, Trimmed };

// One field of the layout: its start position as the race reader passes it, its byte length, and
// the function that reads it. The table in raFields starts at position 1.
struct FieldRead {
    int pos;
    int len;
    Read read;
};

// Byte length of the RA record that raRecord builds, and also the byte count the baseline reports
// per conversion.
constexpr int kRaLength = 1272;

// Every field of the RA layout, as the race reader reads them.
std::vector<FieldRead> raFields()
{
    // The listed fields run on without gaps: each starts where the previous one ends. For example,
    // {29, 4} covers 29 to 32 and is followed by {33, 60}, and {619, 3} is followed by {622, 1}.
    std::vector<FieldRead> f = {
        {1, 2, Read::Raw},       {3, 1, Read::Raw},       {4, 8, Read::Raw},        {12, 4, Read::Raw},
        {16, 2, Read::Raw},      {18, 2, Read::Raw},      {20, 2, Read::Raw},       {22, 2, Read::Raw},
        {24, 2, Read::Raw},      {26, 2, Read::Raw},      {28, 1, Read::Raw},       {29, 4, Read::Raw},
        {33, 60, Read::Trimmed}, {93, 60, Read::Trimmed}, {153, 60, Read::Trimmed}, {213, 120, Read::Text},
        {333, 120, Read::Text},  {453, 120, Read::Text},  {573, 20, Read::Trimmed}, {593, 12, Read::Text},
        {605, 6, Read::Text},    {611, 1, Read::Raw},     {612, 3, Read::Raw},      {615, 1, Read::Raw},
        {616, 1, Read::Raw},     {617, 2, Read::Raw},     {619, 3, Read::Raw},      {622, 1, Read::Raw},
    };
    // Five 3-byte fields at 623, 626, 629, 632 and 635. Together they are the 15 bytes raRecord
    // fills at 623, and the decode benchmark reads the last of them.
    for (int i = 1; i <= 5; ++i)
        f.push_back({620 + 3 * i, 3, Read::Raw});
    f.push_back({638, 60, Read::Trimmed});
    for (int pos : {698, 702})
        f.push_back({pos, 4, Read::Raw});
    for (int pos : {706, 708, 710, 712})
        f.push_back({pos, 2, Read::Raw});
    // Seven 8-byte fields from 714 to 762, then five from 770, five from 810 and three from 850.
    // The last ends at 873, just before the field at 874.
    for (int i = 1; i <= 7; ++i)
        f.push_back({706 + 8 * i, 8, Read::Raw});
    for (int i = 1; i <= 5; ++i)
        f.push_back({762 + 8 * i, 8, Read::Raw});
    for (int i = 1; i <= 5; ++i)
        f.push_back({802 + 8 * i, 8, Read::Raw});
    for (int i = 1; i <= 3; ++i)
        f.push_back({842 + 8 * i, 8, Read::Raw});
    for (int pos : {874, 878})
        f.push_back({pos, 4, Read::Raw});
    for (int pos : {882, 884, 886})
        f.push_back({pos, 2, Read::Raw});
    for (int pos : {888, 889, 890})
        f.push_back({pos, 1, Read::Raw});
    // Twenty-five 3-byte fields from 891 to 963, ending at 965 just before the 4-byte field at
    // 966.
    for (int i = 1; i <= 25; ++i)
        f.push_back({888 + 3 * i, 3, Read::Raw});
    f.push_back({966, 4, Read::Raw});
    for (int pos : {970, 973, 976, 979})
        f.push_back({pos, 3, Read::Raw});
    // Four 72-byte blocks start at 982, 1054, 1126 and 1198. Each is a 1-byte field, another
    // 1-byte field and 70 bytes read raw, so the fourth block ends at 1269, just before the last
    // field at 1270.
    for (int i = 1; i <= 4; ++i) {
        const int b = 910 + 72 * i;
        f.push_back({b, 1, Read::Raw});
        f.push_back({b + 1, 1, Read::Raw});
        f.push_back({b + 2, 70, Read::Raw});
    }
    f.push_back({1270, 1, Read::Raw});
    return f;
}

std::string raRecord()
{
    // Puts values at the same positions the table reads, so the Text and Trimmed fields hold
    // multi-byte text and not only the builder's filler.
    RecordBuilder b("RA", kRaLength);
    b.put(3, 1, "7").put(4, 8, "20240527").put(12, 4, "2024").put(16, 2, "05").put(18, 2, "26");
    b.put(20, 2, "05").put(22, 2, "02").put(24, 2, "12").put(26, 2, "11").put(28, 1, "2").put(29, 4, "0102");
    b.put(33, 60, "東京優駿").put(93, 60, "第９１回").put(153, 60, "日本ダービー");
    b.put(213, 120, "Tokyo Yushun").put(333, 120, "The 91st").put(453, 120, "Japanese Derby");
    b.put(573, 20, "東京優駿日本ダービー").put(593, 12, "日本ダービー").put(605, 6, "ダービ");
    b.put(611, 1, "0").put(612, 3, "091").put(615, 1, "A").put(616, 1, " ").put(617, 2, "12");
    b.put(619, 3, "N01").put(622, 1, "3");
    b.put(623, 15, "000999000000999").put(638, 60, "オープン");
    b.put(698, 4, "2400").put(702, 4, "0000").put(706, 2, "11").put(708, 2, "00").put(710, 2, "C ");
    // Fills seven of the twenty 8-byte fields with 30000000 / i: 30000000, 15000000, 10000000 and
    // so on down to 4285714 for i = 7. Each fits in eight digits.
    for (int i = 1; i <= 7; ++i)
        b.putNumber(706 + 8 * i, 8, 30000000 / i);
    b.put(874, 4, "1540").put(878, 4, "0000").put(882, 2, "18").put(884, 2, "17").put(886, 2, "17");
    b.put(888, 1, "1").put(889, 1, "1").put(890, 1, "0");
    // Twelve of the twenty-five 3-byte fields, 891 to 924, get 115 + i % 4, which cycles through
    // 116, 117, 118 and 115.
    for (int i = 1; i <= 12; ++i)
        b.putNumber(888 + 3 * i, 3, 115 + i % 4);
    b.put(966, 4, "0000").put(970, 3, "358").put(973, 3, "475").put(976, 3, "339").put(979, 3, "457");
    const char* corners[] = {"(*2,12)8,3(1,5)(4,6)10,9(7,17)(11,13)14,15,16",
                             "(*2,12)8,3,1,5,6(4,10)9(7,17)(11,13)14-15,16",
                             "2,12,8(1,3)5,6(4,10)9(7,17)13,11,14-15,16", "2,12(8,1)3,5(6,10)4(9,17)7,13,11-14,15,16"};
    // Each block gets its number 1 to 4, then a 1, then one of the four texts, at the same 910 +
    // 72 * i offsets that raFields reads.
    for (int i = 1; i <= 4; ++i) {
        const int block = 910 + 72 * i;
        b.putNumber(block, 1, i).putNumber(block + 1, 1, 1).put(block + 2, 70, corners[i - 1]);
    }
    b.put(1270, 1, "0");
    return b.bytes();
}

std::string readField(const std::string& record, const FieldRead& f)
{
    // Sends each field through the same function the race reader uses for it, so the timing
    // matches the real reads.
    switch (f.read) {
    case Read::Raw: return hoofline::fieldRaw(record, f.pos, f.len);
    case Read::Text: return hoofline::fieldText(record, f.pos, f.len);
    case Read::Trimmed: return hoofline::fieldTrimmed(record, f.pos, f.len);
    }
    // Reached only for a value outside the three enumerators.
    return {};
}

// Every field of the record per iteration; "per_field" is the time of one read.
void BM_ReadEveryRaField(benchmark::State& state)
{
    // The record and the field table are made before the timed loop, so only the reads are
    // measured.
    const std::string record = raRecord();
    const std::vector<FieldRead> fields = raFields();
    for (auto _ : state) {
        for (const FieldRead& f : fields) {
            // Each read returns a fresh string, as the readers do. DoNotOptimize keeps the read
            // from being dropped.
            std::string value = readField(record, f);
            benchmark::DoNotOptimize(value);
        }
    }
    // The table has 111 fields. kIsIterationInvariantRate multiplies that by the iterations and
    // divides by the elapsed time, and kInvert turns the rate into seconds per field.
    const double perIteration = static_cast<double>(fields.size());
    state.counters["fields"] = perIteration;
    state.counters["per_field"] =
        benchmark::Counter(perIteration, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_ReadEveryRaField);

// The same reads followed by the code-table decodings the race reader applies to them.
void BM_ReadAndDecodeRaCodes(benchmark::State& state)
{
    const std::string record = raRecord();
    for (auto _ : state) {
        // Ten raw reads, each passed straight to its code-table function; that count is the 10
        // that per_code uses below.
        std::string texts[] = {
            hoofline::courseName(hoofline::fieldRaw(record, 20, 2)),
            hoofline::weekdayText(hoofline::fieldRaw(record, 28, 1)),
            hoofline::gradeText(hoofline::fieldRaw(record, 615, 1)),
            hoofline::raceKindText(hoofline::fieldRaw(record, 617, 2)),
            hoofline::raceSymbolText(hoofline::fieldRaw(record, 619, 3)),
            hoofline::weightTypeText(hoofline::fieldRaw(record, 622, 1)),
            hoofline::raceConditionText(hoofline::fieldRaw(record, 635, 3)),
            hoofline::trackText(hoofline::fieldRaw(record, 706, 2)),
            hoofline::weatherText(hoofline::fieldRaw(record, 888, 1)),
            hoofline::goingText(hoofline::fieldRaw(record, 889, 1)),
        };
        benchmark::DoNotOptimize(texts);
    }
    state.counters["per_code"] =
        benchmark::Counter(10, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_ReadAndDecodeRaCodes);

// Baseline: one Shift-JIS to UTF-8 conversion of the whole 1272-byte record.
void BM_ConvertWholeRaRecord(benchmark::State& state)
{
    const std::string record = raRecord();
    for (auto _ : state) {
        // Converts the whole record in one call, including bytes no reader decodes as text, as the
        // reference for the per-field costs.
        std::string text = hoofline::sjisToUtf8(record);
        benchmark::DoNotOptimize(text);
    }
    // Counts 1272 bytes per iteration, so the report shows the conversion as a throughput.
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * kRaLength);
}
BENCHMARK(BM_ConvertWholeRaRecord);

} // namespace

BENCHMARK_MAIN();
