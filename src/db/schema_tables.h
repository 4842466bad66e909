#pragma once
// The built schema: the tables, and for each kind where its columns' bytes are in each edition.
#include <cstddef>
#include <map>
#include <vector>

#include "db/db_schema.h"
#include "db/field_values.h"
#include "db/kind_specs.h"

namespace hoofline::db {

struct Slot {
    int pos = 0;
    int len = 0; // 0: the edition has no such field (NULL)
    Conversion conversion = Conversion::Text;
    bool zeroIsNone = false;
};

struct KindTables {
    const KindSpec* spec = nullptr;
    std::size_t table = 0;                  // in Schema::tables
    std::map<int, std::vector<Slot>> slots; // by edition, one per column
    std::vector<std::size_t> keyColumns;
    struct Child {
        std::size_t table;
        const ChildSpec* spec;
    };
    std::vector<Child> children;
};

struct Schema {
    std::vector<Table> tables;
    std::vector<KindTables> kinds;
};

const Schema& schema();

} // namespace hoofline::db
