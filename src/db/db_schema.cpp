// The tables of every kind, built once from the kinds' data (kind_specs.cpp), and the rows of
// a stored record.
#include "db/db_schema.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <set>
#include <stdexcept>

#include "db/field_values.h"
#include "db/kind_specs.h"
#include "db/schema_tables.h"

namespace hoofline::db {
namespace {

std::string lowered(std::string_view name)
{
    std::string out(name);
    for (char& c : out)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

bool skippedMember(std::string_view member) { return member == "Yobi" || member == "id" || member == "head"; }

// The members a kind's child tables take from its layout (not columns of the kind's table).
std::set<std::string_view> childMembers(const KindSpec& kind)
{
    std::set<std::string_view> out;
    for (const ChildSpec& child : kind.children)
        for (const EntryFormat& entry : child.entries)
            out.insert(entry.member);
    for (const ChildSpec& child : kind.children)
        if (child.wholeBlock)
            for (const int edition : {1, 2})
                for (const RecordField& f : kindFields(kind, edition))
                    if (f.count > 1)
                        out.insert(f.member);
    return out;
}

std::vector<int> editionsOf(const KindSpec& kind)
{
    std::vector<int> editions;
    for (const KindLength& l : kind.lengths)
        if (std::find(editions.begin(), editions.end(), l.edition) == editions.end())
            editions.push_back(l.edition);
    return editions;
}

std::string columnName(const RecordField& f, int occurrence)
{
    std::string name = lowered(f.member);
    if (occurrence > 0)
        name += std::to_string(occurrence);
    return name;
}

// The code table of a part that is a field of the layout under its own member name (the
// registered horses' sex, affiliation ...).
CodeDecoding partDecoding(const KindSpec& kind, const EntryPart& part)
{
    for (const int edition : {1, 2})
        for (const RecordField& f : kindFields(kind, edition))
            if (lowered(f.member) == part.column)
                return fieldRule(kind.id, f.member).decode;
    return nullptr;
}

Schema buildSchema()
{
    Schema schema;
    for (const KindSpec& kind : kindSpecs()) {
        KindTables kt;
        kt.spec = &kind;
        const std::set<std::string_view> inChildren = childMembers(kind);
        Table table{lowered(kind.id), std::string(kind.comment), {}, {}};
        std::map<std::string, std::size_t> columnIndex;
        // The columns: the fields of the latest edition first, then any only an older one has.
        std::vector<int> editions = editionsOf(kind);
        std::sort(editions.rbegin(), editions.rend());
        for (const int edition : editions) {
            for (const RecordField& f : kindFields(kind, edition)) {
                if (skippedMember(f.member) || inChildren.count(f.member))
                    continue;
                const FieldRule rule = fieldRule(kind.id, f.member);
                for (int i = f.count > 1 ? 1 : 0; i <= (f.count > 1 ? f.count : 0); ++i) {
                    const std::string name = columnName(f, i);
                    if (columnIndex.count(name))
                        continue;
                    std::string comment = f.meaning;
                    if (i > 0)
                        comment += " (" + std::to_string(i) + ")";
                    columnIndex[name] = table.columns.size();
                    table.columns.push_back({name, columnTypeOf(rule.conversion), comment, rule.decode});
                }
            }
        }
        for (const char* key : kind.key) {
            if (!columnIndex.count(key))
                throw std::logic_error(std::string("key column ") + key + " missing in " + table.name);
            table.key.push_back(key);
        }
        // Where each column's bytes are in each edition.
        for (const KindLength& length : kind.lengths) {
            if (kt.slots.count(length.edition))
                continue;
            std::vector<Slot> slots(table.columns.size());
            for (const RecordField& f : kindFields(kind, length.edition)) {
                if (skippedMember(f.member) || inChildren.count(f.member))
                    continue;
                const FieldRule rule = fieldRule(kind.id, f.member);
                for (int i = f.count > 1 ? 1 : 0; i <= (f.count > 1 ? f.count : 0); ++i) {
                    const auto it = columnIndex.find(columnName(f, i));
                    if (it == columnIndex.end())
                        continue;
                    const int pos = f.pos + (i > 1 ? (i - 1) * f.step : 0);
                    slots[it->second] = {pos, f.len, rule.conversion, rule.zeroIsNone};
                }
            }
            kt.slots[length.edition] = std::move(slots);
        }
        for (const char* key : kind.key)
            kt.keyColumns.push_back(columnIndex.at(key));
        kt.table = schema.tables.size();
        schema.tables.push_back(table);
        // The child tables: the parent's key, the bet type where there is one, the entry's parts.
        for (const ChildSpec& child : kind.children) {
            Table ct{child.table, child.comment, {}, {}};
            for (const std::size_t k : kt.keyColumns) {
                ct.columns.push_back(table.columns[k]);
                ct.key.push_back(table.columns[k].name);
            }
            const bool withBetType = child.entries.front().betType != 0;
            if (withBetType)
                ct.columns.push_back({"bet_type", ColumnType::Integer, "券種（1 単勝 … 8 ３連単）"});
            for (const EntryPart& part : child.entries.front().parts)
                ct.columns.push_back(
                    {part.column, columnTypeOf(part.conversion), part.comment, partDecoding(kind, part)});
            for (const char* key : child.key)
                ct.key.push_back(key);
            kt.children.push_back({schema.tables.size(), &child});
            schema.tables.push_back(std::move(ct));
        }
        schema.kinds.push_back(std::move(kt));
    }
    return schema;
}

bool unusedEntry(std::string_view bytes)
{
    return std::all_of(bytes.begin(), bytes.end(), [](char c) { return c == ' ' || c == '0'; });
}

bool onlyZeros(std::string_view record, const Slot& slot)
{
    const std::string_view bytes = record.substr(std::min(record.size(), static_cast<std::size_t>(slot.pos - 1)),
                                                 static_cast<std::size_t>(slot.len));
    return !bytes.empty() && std::all_of(bytes.begin(), bytes.end(), [](char c) { return c == '0'; });
}

const RecordField* fieldOf(std::span<const RecordField> fields, std::string_view member)
{
    for (const RecordField& f : fields)
        if (member == f.member)
            return &f;
    return nullptr;
}

std::string lengthList(const KindSpec& kind)
{
    std::string out;
    for (const KindLength& l : kind.lengths)
        out += (out.empty() ? "" : " or ") + std::to_string(l.length - 2);
    return out;
}

} // namespace

const Schema& schema()
{
    static const Schema built = buildSchema();
    return built;
}

const std::vector<Table>& tables() { return schema().tables; }

bool rowsOfRecord(std::string_view record, RowSink& sink, RecordFault& fault)
{
    if (record.size() < 2) {
        fault = {"record too short", 0};
        return false;
    }
    const Schema& s = schema();
    const KindTables* kt = nullptr;
    for (const KindTables& k : s.kinds)
        if (record.substr(0, 2) == k.spec->id)
            kt = &k;
    if (!kt) {
        fault = {"unknown record kind \"" + std::string(record.substr(0, 2)) + "\"", 1};
        return false;
    }
    int edition = 0;
    for (const KindLength& l : kt->spec->lengths)
        if (record.size() + 2 == static_cast<std::size_t>(l.length))
            edition = l.edition;
    if (edition == 0) {
        fault = {"wrong length " + std::to_string(record.size()) + " for " + kt->spec->id + " (" +
                     lengthList(*kt->spec) + " bytes)",
                 0};
        return false;
    }
    if (const int bad = firstNonSjisByte(record)) {
        fault = {"not Shift-JIS text", bad};
        return false;
    }

    const Table& table = s.tables[kt->table];
    std::vector<Value> row;
    row.reserve(table.columns.size());
    for (const Slot& slot : kt->slots.at(edition))
        row.push_back(slot.len > 0 && !(slot.zeroIsNone && onlyZeros(record, slot))
                          ? fieldValue(record, slot.pos, slot.len, slot.conversion)
                          : Value{});
    std::vector<Value> key;
    for (const std::size_t k : kt->keyColumns)
        key.push_back(row[k]);
    sink.row(table, std::move(row));

    const std::span<const RecordField> fields = kindFields(*kt->spec, edition);
    for (const KindTables::Child& child : kt->children) {
        const Table& ct = s.tables[child.table];
        for (const EntryFormat& entry : child.spec->entries) {
            const RecordField* f = fieldOf(fields, entry.member);
            if (!f)
                continue;
            for (int i = 0; i < f->count; ++i) {
                int pos = f->pos + i * f->step;
                const std::string_view first = record.substr(std::min(record.size(), static_cast<std::size_t>(pos - 1)),
                                                             static_cast<std::size_t>(entry.parts[0].len));
                if (unusedEntry(first))
                    continue;
                std::vector<Value> values = key;
                if (entry.betType != 0)
                    values.emplace_back(std::int64_t{entry.betType});
                for (const EntryPart& part : entry.parts) {
                    const bool none = part.zeroIsNone && onlyZeros(record, {pos, part.len});
                    values.push_back(none ? Value{} : fieldValue(record, pos, part.len, part.conversion));
                    pos += part.len;
                }
                sink.row(ct, std::move(values));
            }
        }
    }
    return true;
}

bool isStoreCopy(std::string_view path)
{
    const std::size_t slash = path.find_last_of('/');
    const std::string_view name = path.substr(slash == std::string_view::npos ? 0 : slash + 1);
    const auto digits = [](std::string_view t) {
        return std::all_of(t.begin(), t.end(), [](char c) { return c >= '0' && c <= '9'; });
    };
    const bool underHorses = path.starts_with("UM/") || path.find("/UM/") != std::string_view::npos;
    if (underHorses && name.starts_with("SE"))
        return true; // the per-horse copy of a runner
    if (name.size() == 2 + 10 + 8 + 4 && name.starts_with("UM") && digits(name.substr(2, 18)))
        return true; // a dated horse master
    if (name.size() == 2 + 8 + 8 + 4 && name.starts_with("RC") && digits(name.substr(10, 8)))
        return true; // a dated record master
    return false;
}

} // namespace hoofline::db
