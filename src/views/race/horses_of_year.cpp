/*
 * Lists the birth-year folders of the master store and reads one year's horses into list rows.
 * LoadHorsesOfYear works in two passes. The first walks the horse folders and collects each one's
 * master file. The second reads every collected file as a horse master, adding the sale price and
 * market from saleOf. Both passes hand control to the host every 100 entries and end early once
 * progress reports a stop. Status panel 1 carries the progress text throughout.
 */
#include "views/race/horses_of_year.h"

#include <algorithm>
#include <filesystem>
#include <functional>

#include "base/text_ops.h"
#include "records/horse_reader.h"
#include "views/race/special_registrations.h"
#include "views/race/store_listing.h"

namespace hoofline {
namespace {

std::string trimmed(const std::string& text) { return std::string(trimBlanks(text)); }

// The horse's master file in its folder: "UM" + folder + ... + ".txt" of 16 characters (the
// dated copies are longer). A folder of ten characters can only hold "UM" + folder + ".txt".
std::string masterFileOf(const std::string& yearFolder, const std::string& horse)
{
    const std::string folder = yearFolder + horse + "/";
    // "UM" plus ten characters plus ".txt" is already 2 + 10 + 4 = 16 characters, so the one exact
    // path is checked instead of listing the folder.
    if (horse.size() == 10) {
        std::error_code ec;
        const std::string path = folder + "UM" + horse + ".txt";
        return std::filesystem::is_regular_file(path, ec) ? path : std::string();
    }
    for (const std::string& name : fileNames(folder, "UM" + horse, ".txt"))
        if (name.size() == 16)
            return folder + name;
    return {};
}

} // namespace

std::vector<std::string> LoadBirthYears(const std::string& masterRoot)
{
    std::vector<std::string> years;
    for (std::string& name : subfolderNames(masterRoot + "UM/"))
        if (isDigits(name, name.size()) && name.size() <= 4 && std::stoi(name) >= 1680 && std::stoi(name) <= 2999)
            years.push_back(std::move(name));
    std::sort(years.begin(), years.end(), std::greater<>());
    return years;
}

HorseRows LoadHorsesOfYear(const std::string& masterRoot, const std::string& year, LoadProgress progress)
{
    HorseRows result;
    // A year that is not four digits gives files 0 and no rows, and the status is left untouched.
    if (!isDigits(year, 4))
        return result;
    progress.host.setStatus(1, year + " 検索中。。。");
    progress.host.processEvents();
    const std::string yearFolder = masterRoot + "UM/" + year + "/";
    std::vector<std::string> files;
    int listed = 0;
    for (const std::string& horse : subfolderNames(yearFolder)) {
        progress.host.setStatus(1, "UM" + horse);
        if (++listed % 100 == 0) {
            progress.host.processEvents();
            // A stop in the first pass returns before the status is cleared, with files 0 and no
            // rows.
            if (progress.stopped())
                return result;
        }
        std::string file = masterFileOf(yearFolder, horse);
        if (!file.empty())
            files.push_back(std::move(file));
    }
    const int k = static_cast<int>(files.size());
    result.files = k;
    result.rows.reserve(files.size());
    for (int j = 1; j <= k; ++j) {
        progress.host.setStatus(1, "競走馬マスタ　" + std::to_string(j) + " / " + std::to_string(k));
        if (j % 100 == 0) {
            progress.host.processEvents();
            // A stop in the second pass keeps the rows read so far, while files still counts every
            // master found; the status is then cleared below.
            if (progress.stopped())
                break;
        }
        JvUma uma;
        uma.Jv_Open(files[j - 1]);
        // A master that does not read is skipped, so rows can be fewer than files.
        if (!uma.File())
            continue;
        const std::string ketto = uma.KettoNo();
        const SaleTexts sale = saleOf(masterRoot, ketto);
        result.rows.push_back({uma.Bamei(), uma.BirthDay(), uma.UmaKigo(), trimmed(uma.KettoBamei(1)),
                               trimmed(uma.KettoBamei(2)), uma.Sex(), uma.Keiro(), uma.Tozai(), uma.Chok(),
                               trimmed(uma.Banusi()), trimmed(uma.Breeder()), trimmed(uma.Sanchi()),
                               trimmed(uma.BameiEng()), ketto, sale.money, sale.market});
    }
    progress.host.setStatus(1, "");
    return result;
}

} // namespace hoofline
