// The results file of the PAT writers (KS-): the first five placings and the payouts.
#include <algorithm>

#include "base/text_ops.h"
#include "records/payout_reader.h"
#include "records/runner_reader.h"
#include "records/sort.h"
#include "views/pat/pat_writer.h"

namespace hoofline {
namespace {

// Runner files 01 to 18 are read.
constexpr int kHorses = 18;
// Seven placing rows are always written, but only rows with placings 1 to 5 get text.
constexpr int kPlacingRows = 7;
constexpr int kRowColumns = 5; // placing, horse, name, time or margin, sort key
constexpr int kSortKey = 5;

// The placing as a sort key: a number in two digits ("1" -> "01"); an abnormal result
// ("中止") as it stands.
std::string placingKey(const std::string& placing)
{
    const bool number = !placing.empty() && placing.find_first_not_of("0123456789") == std::string::npos;
    // For example, "3" becomes "03", while "12", "中止" and "" stay as they are. The two-digit form
    // makes text order follow placing order.
    return number && placing.size() < 2 ? "0" + placing : placing;
}

// One bet type of the payout part: the combination text of entry e and its payout, written
// as before + combination [+ " "] + payout [+ " "], or as blanks of that width.
struct PayoutPart {
    // These are member pointers to vPay readers. Entry `e` counts from 1.
    std::string (vPay::*combination)(int) const;
    std::string (vPay::*payout)(int) const;
    int combinationWidth;
    const char* before;
    bool spaced;    // a blank between combination and payout, and one after the payout
    bool mainWidth; // win, place, bracket: the wider payout
};

constexpr PayoutPart kWin{&vPay::Tan, &vPay::TanPay, 2, "", false, true};
constexpr PayoutPart kPlace{&vPay::Fuk, &vPay::FukPay, 2, "", false, true};
constexpr PayoutPart kBracket{&vPay::Wak, &vPay::WakPay, 3, " ", false, true};
constexpr PayoutPart kQuinella{&vPay::Uma, &vPay::UmaPay, 5, "", true, false};
constexpr PayoutPart kWide{&vPay::Wide, &vPay::WidePay, 5, "", true, false};
constexpr PayoutPart kExacta{&vPay::Tan2, &vPay::Tan2Pay, 5, "", true, false};
constexpr PayoutPart kTrio{&vPay::Fuk3, &vPay::Fuk3Pay, 8, "", true, false};
constexpr PayoutPart kTrifecta{&vPay::Tan3, &vPay::Tan3Pay, 8, "", true, false};

std::string payoutBlocks(const vPay& pay, const PayoutPart& part, int entries, const PatResultsLayout& layout)
{
    // Win, place and bracket payouts use mainPayWidth; the other bet types use otherPayWidth.
    const int width = part.mainWidth ? layout.mainPayWidth : layout.otherPayWidth;
    const std::string gap = part.spaced ? " " : "";
    std::string out;
    for (int e = 1; e <= entries; ++e) {
        const std::string combination = (pay.*part.combination)(e);
        if (trimBlanks(combination).empty())
            out += std::string(std::string_view(part.before).size() + static_cast<size_t>(part.combinationWidth) +
                                   static_cast<size_t>(width) + 2 * gap.size(),
                               ' ');
        else
            out += part.before + combination + gap + FitRight(numberText((pay.*part.payout)(e)), width) + gap;
    }
    return out;
}

// A negative count gives an empty string instead of failing.
std::string spaces(int n) { return std::string(static_cast<size_t>(std::max(n, 0)), ' '); }

} // namespace

bool PatWriter::PAT_SEI(const std::string& folder, const std::string& runnerPath, const std::string& raceName,
                        const std::string& breed, const std::string& cls, const std::string& payoutPath)
{
    vPay pay;
    pay.Jv_Open(payoutPath + ".txt");
    if (!pay.File())
        return false; // no payouts, no results file

    VariantArray2D rows(kRowColumns, kHorses); // (column, row)
    for (int h = 1; h <= kHorses; ++h) {
        vSei runner;
        runner.Jv_Open(runnerPath + (h < 10 ? "0" : "") + std::to_string(h) + ".txt");
        if (!runner.File()) {
            // A missing runner file gets "ﾄﾘｹｼ" as its key and no name. Because of the empty name,
            // its row never passes the check below.
            rows(kSortKey, h) = std::string("ﾄﾘｹｼ");
            continue;
        }
        const std::string placing = runner.ChakuKakutei();
        rows(1, h) = FitLeft(placing, 2);
        rows(2, h) = FitRight(runner.Uma(), 2);
        rows(3, h) = FitLeft(ToNarrow(runner.Bamei()), 18);
        // The winner shows its time and every other runner its margin, right-aligned in six
        // characters.
        rows(4, h) = FitRight(placing == "1" ? runner.PAT_Time() : runner.PAT_Chakusa(), 6);
        rows(kSortKey, h) = placingKey(placing);
    }
    Sort(host_).Sort_Min(rows, kHorses, kSortKey, kRowColumns);

    const auto text = [&](int column, int row) {
        const SortValue& v = rows(column, row);
        // A cell that holds no string reads as empty.
        return std::holds_alternative<std::string>(v) ? std::get<std::string>(v) : std::string();
    };
    std::string body;
    for (int r = 1; r <= kPlacingRows; ++r) {
        const long long place = integerValue(text(kSortKey, r));
        // A shown row is 2 + 2 + 18 + 6 + 12 = 40 characters, the same width as a blank row, as
        // long as each field has its fitted width.
        if (place >= 1 && place <= 5 && !trimBlanks(text(3, r)).empty())
            body += text(1, r) + text(2, r) + text(3, r) + text(4, r) + spaces(12);
        else
            body += spaces(40);
    }

    const PatResultsLayout& layout = layout_.results;
    // For example, PAT98 writes "11111" here, and PAT60 writes eight 1s.
    body += std::string(static_cast<size_t>(layout.placeMarks), '1');
    // A bet type with zero entries adds nothing, as with PAT95's wide, exacta, trio and trifecta
    // parts. The single blank before the quinella part is written in every layout.
    body += payoutBlocks(pay, kWin, 3, layout) + payoutBlocks(pay, kPlace, 5, layout) +
            payoutBlocks(pay, kBracket, 3, layout) + " " + payoutBlocks(pay, kQuinella, 3, layout) +
            payoutBlocks(pay, kWide, layout.wideEntries, layout) + spaces(layout.gapAfterWide) +
            payoutBlocks(pay, kExacta, layout.exactaEntries, layout) +
            payoutBlocks(pay, kTrio, layout.trioEntries, layout) +
            payoutBlocks(pay, kTrifecta, layout.trifectaEntries, layout) + spaces(layout.gapAtEnd);

    // The date comes from the payout record. Breed and class are widened before they are fitted to
    // 14 characters.
    const std::string header = pay.Year() + pay.Month() + pay.Day() + patFixed(pay.Baba(), 4) + pay.Year() +
                               pay.Kaiji() + pay.Nichi() + pay.Race() + spaces(12) + FitLeft(raceName, 28) +
                               FitLeft(ToWide(breed), 14) + FitLeft(ToWide(cls), 14);
    return write(folder, pay.PatFile(), header + body + spaces(layout.trailer) + "z");
}

} // namespace hoofline
