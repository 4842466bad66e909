/*
 * Builds the special-race nomination list for one race date. LoadSpecialRegistrations reads each
 * TK text file of the date folder with vTok and turns each registered horse into one ListRow. For
 * every row, saleOf looks up the horse's market record by its ketto number to fill the price and
 * market columns. Progress goes to status panel 1, and a stop is checked before each file, so a
 * stopped load returns the rows gathered up to then.
 */
#include "views/race/special_registrations.h"

#include <algorithm>
#include <cstdio>

#include "base/text_ops.h"
#include "records/market_reader.h"
#include "records/master_paths.h"
#include "records/special_registration_reader.h"
#include "views/race/store_listing.h"

namespace hoofline {

SaleTexts saleOf(const std::string& masterRoot, const std::string& kettoNo)
{
    const std::string path = marketSalePath(masterRoot, kettoNo);
    // An empty path means the horse has no market file; the empty SaleTexts leaves the price and
    // market columns blank.
    if (path.empty())
        return {};
    vMarket market;
    market.Jv_Open(path);
    // A market file that does not read gives the same blank sale columns rather than dropping the
    // row.
    if (!market.File())
        return {};
    return {market.GetMoney(), std::string(trimBlanks(market.Sijyo())), std::string(trimBlanks(market.Syusai()))};
}

RegistrationRows LoadSpecialRegistrations(const StoreRoots& roots, const std::string& yyyymmdd, LoadProgress progress)
{
    RegistrationRows result;
    const std::string folder = dateFolder(roots.race(), yyyymmdd);
    if (folder.empty())
        return result;
    std::vector<std::string> files;
    // fileNames has already sorted the names, so rows come out in file name order; names holding
    // "00.txt" are left out.
    for (std::string& name : fileNames(folder, "TK" + yyyymmdd, ".txt"))
        if (name.find("00.txt") == std::string::npos)
            files.push_back(std::move(name));
    const int n = static_cast<int>(files.size());
    for (int j = 1; j <= n && !progress.stopped(); ++j) {
        progress.host.setStatus(1, "登録馬データ　" + std::to_string(j) + " / " + std::to_string(n));
        progress.host.processEvents();
        vTok tok;
        tok.Jv_Open(folder + files[j - 1]);
        if (!tok.File())
            continue;
        // The head count is capped at 300 horses per file; a count of zero or less gives no rows
        // from that file.
        const int tosu = static_cast<int>(std::min<long long>(integerValue(tok.Tosu()), 300));
        for (int i = 1; i <= tosu; ++i) {
            char number[16];
            // The number runs over the whole list, not per file: with 12 horses in the first file,
            // the second file's first horse is "0013".
            std::snprintf(number, sizeof number, "%04d", static_cast<int>(result.rows.size()) + 1);
            const std::string ketto = tok.UmaKetto(i);
            const SaleTexts sale = saleOf(roots.master(), ketto);
            result.rows.push_back({number, tok.Baba(), tok.Race(), tok.Class(), tok.TrackRyaku() + tok.Kyori(),
                                   tok.Ryakusyo6(), tok.UmaNo(i), std::string(trimBlanks(tok.UmaBamei(i))),
                                   tok.UmaSex(i) + tok.UmaKigo(i), tok.UmaFutan(i), sale.money, sale.market,
                                   tok.UmaChok(i), tok.UmaSyozoku(i), tok.UmaKoryu(i), ketto, tok.JvDate(),
                                   tok.BabaNo() + tok.Race() + tok.UmaNo(i)});
        }
    }
    result.files = n;
    // With 3 files and 40 horses this reads "特別 3R 40 頭".
    result.summary = "特別 " + std::to_string(n) + "R " + std::to_string(result.rows.size()) + " 頭";
    return result;
}

} // namespace hoofline
