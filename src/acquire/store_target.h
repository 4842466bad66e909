#pragma once
// A store file named for one record, as the filing routines pass it around.
#include <string>

#include "acquire/file_record.h"

namespace hoofline {

struct RecordStore::Target {
    StorePath path;
    std::string folder; // root + relative folder
    std::string display() const { return folder + path.name; }
};

} // namespace hoofline
