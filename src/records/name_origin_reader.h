#pragma once
// Name-origin reader: one stored HY file (where a horse's name comes from). The last record of
// the file (123 bytes with CR LF, one edition) is loaded. What short, empty and damaged files
// load: see master_record.h.
#include <string>

#include "records/master_record.h"

namespace hoofline {

inline constexpr EditionLengths kHyLengths{123, 123};

class vOrigin : public MasterHead<MasterRecord> {
public:
    // Missing file: File false, the record of an earlier open stays. Else its last record.
    void Jv_Open(const std::string& Yomi);

    // head, MakeYear, MakeMonth, MakeDay: see MasterHead.
    std::string DataKubun() const;
    std::string KettoNo() const;
    std::string Bamei() const;
    std::string Yurai() const;
};

} // namespace hoofline
