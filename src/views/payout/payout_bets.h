#pragma once
// The bet types of the payout simulation, by their index in the bet-type list (1 win, 2 place,
// 3 bracket quinella, 4 quinella, 5 exacta, 6 wide, 7 trio, 8 trifecta; 0 is the list's
// caption): names, how many popularity ranks the type has, where its odds are stored and how
// many payout entries of the payout record are tried.
#include <string>
#include <vector>

namespace hoofline {

enum BetIndex : int { kWin = 1, kPlace, kBracket, kQuinella, kExacta, kWide, kTrio, kTrifecta };
inline constexpr int kBetTypeCount = 8;

struct BetType {
    const char* name;       // display name ("式別" for index 0)
    int ranks;              // popularity ranks offered for it
    int rankDigits;         // digits the ranks are written with in the rank list
    const char* oddsPrefix; // file-name prefix of its odds record in the store
    int payoutEntries;      // payout entries tried (1 ... this)
    int horses;             // horses (or brackets) of one combination
};

// The type of a bet-type index; an index outside 0 ... 8 gives the entry of index 0.
const BetType& betType(int index);
bool isBetIndex(int index);

// The rank list of a bet type: "指定人気", then "01 人気", "02 人気", ... (as many digits as the
// type's rank count asks).
std::vector<std::string> popularityItems(int betIndex);

} // namespace hoofline
