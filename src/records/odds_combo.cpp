/*
 * Reads a combination odds record whose entries share one ComboLayout. Each entry holds two-byte
 * horse numbers, then oddsFields odds columns of oddsWidth bytes, then a popularity field. Members
 * that take horse numbers find an entry through the layout's index, with an optional runner-count
 * check, while z members take the entry index k directly. rankHorses fills rank_ and rankUma_, and
 * Odds_Ninki_Sort fills sorted_, which the Srt members read.
 */
#include "records/odds_combo.h"

#include "base/sjis.h"
#include "base/text_ops.h"
#include "records/field.h"
#include "records/odds_ranking.h"
#include "records/sort.h"

namespace hoofline {

namespace {

bool isBlank(std::string_view text) { return trimBlanks(text).empty(); }

} // namespace

// The layout is held by pointer, so it must outlive the reader.
ComboOdds::ComboOdds(const ComboLayout& layout) : OddsRecord(layout.family), layout_(&layout) {}

ComboOdds::ComboOdds(const ComboLayout& layout, const StoreRoots& roots)
    : OddsRecord(layout.family, roots), layout_(&layout)
{
}

std::string ComboOdds::UmaFlag() const { return saleFlagText(bytes(40, 1)); }

std::string ComboOdds::HyoUma() const
{
    // The vote total is 11 characters at the layout's position, fitted as a number only where the
    // layout asks for it.
    const std::string total = raw(layout_->voteTotalPos(), 11);
    return layout_->voteTotalAsNumber ? FitNumber(total, 11) : total;
}

bool ComboOdds::outOfRange(int i, int j, int l) const
{
    const int c = runners();
    // A runner count of 0 puts every lookup out of range. The third index is checked only for
    // three-horse layouts, so a pair's l is ignored.
    return c == 0 || i > c || j > c || (layout_->horses == 3 && l > c);
}

// 0 is the no-entry answer every caller tests. The range check applies only when the layout's flag
// for that member asks for it.
int ComboOdds::entryOf(int i, int j, int l, bool rangeChecked) const
{
    if (rangeChecked && outOfRange(i, j, l))
        return 0;
    return layout_->index(i, j, l);
}

std::string ComboOdds::odds(int i, int j, int l, Side side) const
{
    const int k = entryOf(i, j, l, layout_->oddsRangeChecked);
    if (k == 0)
        return {};
    // Offset trace: the horse numbers take horses * 2 bytes, so with three horses and oddsWidth 4,
    // the column at side index 1 starts at entryPos(k) + 6 + 4.
    const int pos = layout_->entryPos(k) + layout_->horses * 2 + static_cast<int>(side) * layout_->oddsWidth;
    return oddsText(bytes(pos, layout_->oddsWidth), layout_->oddsRule);
}

std::string ComboOdds::zOddsOf(int k, Side side) const
{
    if (k < 1 || k > layout_->entryCount)
        return {};
    const int pos = layout_->entryPos(k) + layout_->horses * 2 + static_cast<int>(side) * layout_->oddsWidth;
    // z odds decode with zOddsRule, which may differ from the rule odds uses for the same bytes.
    return oddsText(bytes(pos, layout_->oddsWidth), layout_->zOddsRule);
}

std::string ComboOdds::zOdds(int k) const { return zOddsOf(k, Side::Low); }

OddsQuote ComboOdds::zQuote(int k) const
{
    if (k < 1 || k > layout_->entryCount)
        return {};
    const int pos = layout_->entryPos(k) + layout_->horses * 2;
    return oddsQuote(fieldBytes(recordBytes(), pos, layout_->oddsWidth),
                     fieldBytes(recordBytes(), pos + layout_->oddsFields * layout_->oddsWidth, layout_->ninkiWidth));
}

std::string ComboOdds::ninki(int i, int j, int l) const
{
    const int k = entryOf(i, j, l, layout_->ninkiRangeChecked);
    if (k == 0)
        return {};
    const int pos = layout_->entryPos(k) + layout_->horses * 2 + layout_->oddsFields * layout_->oddsWidth;
    // ninki answers the stored bytes as they are, while zNinki formats them through numberText.
    return raw(pos, layout_->ninkiWidth);
}

std::string ComboOdds::zNinki(int k) const
{
    if (k < 1 || k > layout_->entryCount)
        return {};
    const int pos = layout_->entryPos(k) + layout_->horses * 2 + layout_->oddsFields * layout_->oddsWidth;
    return numberText(bytes(pos, layout_->ninkiWidth));
}

std::string ComboOdds::uma(int which, int i, int j, int l) const
{
    const int k = entryOf(i, j, l, layout_->umaRangeChecked);
    if (k == 0 || which < 1 || which > layout_->horses)
        return {};
    const std::string stored = raw(layout_->entryPos(k) + (which - 1) * 2, 2);
    // Where the layout says so, blank horse bytes answer "" instead of being fitted.
    if (layout_->umaBlankIsEmpty && isBlank(stored))
        return {};
    return FitNumber(stored, 2);
}

std::string ComboOdds::umaJoined(int i, int j, int l) const
{
    std::string out = uma(1, i, j, l) + "-" + uma(2, i, j, l);
    if (layout_->horses == 3)
        out += "-" + uma(3, i, j, l);
    return out;
}

std::string ComboOdds::zUmaOf(int which, int k) const
{
    if (k < 1 || k > layout_->entryCount || which < 1 || which > layout_->horses)
        return {};
    const std::string stored = raw(layout_->entryPos(k) + (which - 1) * 2, 2);
    // For z members, blank horse bytes answer "" whatever the layout flag says.
    return isBlank(stored) ? std::string() : FitNumber(stored, 2);
}

std::string ComboOdds::zUma1(int k) const { return zUmaOf(1, k); }
std::string ComboOdds::zUma2(int k) const { return zUmaOf(2, k); }

std::string ComboOdds::zUma(int k) const
{
    std::string out = zUmaOf(1, k) + layout_->zUmaJoiner + zUmaOf(2, k);
    if (layout_->horses == 3)
        out += layout_->zUmaJoiner + zUmaOf(3, k);
    return out;
}

void ComboOdds::rankHorses(int axis)
{
    const int count = runners() > 0 ? runners() : 0;
    VariantArray2D rows(2, count); // (sum, horse) per row
    for (int h = 1; h <= count; ++h) {
        double sum = 0;
        // The axis horse keeps sum 0. For a pair, horse h sums odds(h, j) over every other j; with
        // 3 runners, horse 1 sums odds(1,2) + odds(1,3). For a trio, j also skips the axis.
        if (h != axis) {
            for (int j = 1; j <= count; ++j) {
                if (j == h || (layout_->horses == 3 && j == axis))
                    continue;
                const std::string text = layout_->horses == 3 ? odds(axis, h, j) : odds(h, j, 0);
                // Blank odds add nothing; rankingValue converts the rest, given the layout's
                // zeroOddsValue.
                if (isBlank(text))
                    continue;
                sum += rankingValue(text, layout_->zeroOddsValue);
            }
        }
        rows(1, h) = sum;
        rows(2, h) = static_cast<double>(h);
    }
    rankLowestFirst(rows, count, rank_, rankUma_);
}

int ComboOdds::Rank(int n) const { return rankingAt(rank_, n); }
int ComboOdds::RankUma(int r) const { return rankingAt(rankUma_, r); }

void ComboOdds::Odds_Ninki_Sort()
{
    sorted_.clear();
    // sorted_ is cleared first, so with no file open every Srt member answers 0.
    if (!File())
        return;
    const int columns = 1 + layout_->horses;
    VariantArray2D rows(columns, layout_->entryCount);
    int n = 0;
    for (int k = 1; k <= layout_->entryCount; ++k) {
        const std::string text = zOdds(k);
        if (isBlank(text))
            continue;
        // Blank entries are skipped and the rest are packed into rows 1..n, with the odds value in
        // column 1 and the horse numbers in the columns after it.
        ++n;
        rows(1, n) = rankingValue(text, layout_->zeroOddsValue);
        for (int h = 1; h <= layout_->horses; ++h)
            rows(1 + h, n) = static_cast<double>(integerValue(zUmaOf(h, k)));
    }
    Sort().Sort_Min(rows, static_cast<std::int16_t>(n), 1, static_cast<std::int16_t>(columns));
    for (int r = 1; r <= n; ++r) {
        // Unused horse slots stay 0, so a pair's third horse reads 0.
        Ranked entry{static_cast<float>(std::get<double>(rows(1, r))), {0, 0, 0}};
        for (int h = 1; h <= layout_->horses; ++h)
            entry.horses[h - 1] = static_cast<int>(std::get<double>(rows(1 + h, r)));
        sorted_.push_back(entry);
    }
}

float ComboOdds::SrtOdds(int r) const
{
    return r >= 1 && static_cast<size_t>(r) <= sorted_.size() ? sorted_[static_cast<size_t>(r - 1)].odds : 0.0f;
}

int ComboOdds::srtUma(int which, int r) const
{
    if (r < 1 || static_cast<size_t>(r) > sorted_.size() || which < 1 || which > 3)
        return 0;
    return sorted_[static_cast<size_t>(r - 1)].horses[which - 1];
}

int ComboOdds::SrtUma1(int r) const { return srtUma(1, r); }
int ComboOdds::SrtUma2(int r) const { return srtUma(2, r); }

} // namespace hoofline
