#pragma once
// The horses nominated for the special races of a date (the "特別登録馬" list): one row per
// registered horse of every TK file of the date folder, with its market sale when it has one.
#include <string>
#include <vector>

#include "base/store_roots.h"
#include "views/race/list_columns.h"
#include "views/race/load_progress.h"

namespace hoofline {

struct RegistrationRows {
    int files = 0;             // TK files read (0: the list is left as it is)
    std::vector<ListRow> rows; // the columns of ListViewTK2, in file and horse order
    std::string summary;       // "特別 " + files + "R " + horses + " 頭"
};

// Every "TK" + date + ... + ".txt" of the date folder whose name does not hold "00.txt", in
// name order; "登録馬データ　j / n" in status panel 1 for each. A file that does not read adds no
// row. The "No" column counts the rows over the whole list ("0001" ...).
RegistrationRows LoadSpecialRegistrations(const StoreRoots& roots, const std::string& yyyymmdd, LoadProgress progress);

// The market-sale columns of a horse: the price ("1,500万") and the trimmed market name; both
// empty when the horse has no market record.
struct SaleTexts {
    std::string money;
    std::string market;
    std::string organiser;
};
SaleTexts saleOf(const std::string& masterRoot, const std::string& kettoNo);

} // namespace hoofline
