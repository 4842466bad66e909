// The meeting file (UY-), the race file (DE-) and the horse-weight file (UT-).
#include "base/text_ops.h"
#include "records/horse_weight_reader.h"
#include "records/race_reader.h"
#include "records/runner_reader.h"
#include "views/pat/pat_writer.h"

namespace hoofline {
namespace {

// The race line holds room for 18 runners; each slot is one blank plus a 47-character block, which
// gives 48 × 18 = 864 characters.
constexpr int kMaxRunners = 18;
constexpr int kRunnerBlock = 47; // the runner's line, after one blank
constexpr int kRunnerArea = (1 + kRunnerBlock) * kMaxRunners;
constexpr int kWeightEntries = 18;

// This works only for 0 to 99; horses 1 to 18 give "01" to "18".
std::string twoDigits(int n)
{
    return std::string(1, static_cast<char>('0' + n / 10)) + static_cast<char>('0' + n % 10);
}

} // namespace

bool PatWriter::meetingFile(const std::string& folder, int group, const std::string& date, const std::string& patInfo)
{
    // The line is the date, "0900", the layout's middle text, the group number, "0", the PAT info,
    // and then the layout's count of zeros.
    const std::string line = date + "0900" + std::string(layout_.meetingMiddle) + std::to_string(group) + "0" +
                             patInfo + std::string(static_cast<size_t>(layout_.meetingZeros), '0');
    return write(folder, meetingFileName(group), line);
}

bool PatWriter::raceFile(const std::string& folder, const std::string& dayFolder, const std::string& key)
{
    if (!isRaceKey(key))
        return false;
    vDen race;
    race.Jv_Open(dayFolder + "RA" + key + ".txt");
    if (!race.File())
        return false;
    // The area holds 18 runners; a count beyond that is not a race this layout can carry.
    long long runners = integerValue(race.Tosu());
    // The count is clamped: a Tosu of 20 gives 18, and a negative value gives 0.
    runners = runners < 0 ? 0 : runners > kMaxRunners ? kMaxRunners : runners;
    std::string line = race.PAT_Data();
    for (int h = 1; h <= runners; ++h) {
        vSei runner;
        runner.Jv_Open(dayFolder + "SE" + key + twoDigits(h) + ".txt");
        line += " " + patFixed(runner.PAT_Data(), kRunnerBlock);
    }
    // Padding fixes the line length: 12 runners use 576 characters, leaving 288 spaces.
    line += std::string(static_cast<size_t>(kRunnerArea - (1 + kRunnerBlock) * runners), ' ');
    return write(folder, race.PatFile(), line + "z");
}

bool PatWriter::PAT_TKG(const std::string& folder, const std::string& weightFile, const std::string& raceName,
                        const std::string& breed, const std::string& cls)
{
    vTkg weights;
    weights.Jv_Open(weightFile);
    if (!weights.File())
        return false;
    std::string line = weights.xDate() + patFixed(weights.Baba(), 4) + weights.Year() + weights.Kaiji() +
                       weights.Nichi() + weights.Race() + weights.HappyoPAT() + "    " + FitLeft(raceName, 28) +
                       FitLeft(breed, 14) + FitLeft(cls, 14) + "  ";
    // Each of the 18 entries is ten blanks when its weight is empty; otherwise it holds the
    // number, the weight, the change right-aligned to two places, the sign and a blank.
    for (int i = 1; i <= kWeightEntries; ++i) {
        if (trimBlanks(weights.BaTaiPAT(i)).empty())
            line += std::string(10, ' ');
        else
            line +=
                weights.Uma(i) + " " + weights.BaTaiPAT(i) + FitRight(weights.ZogenPAT(i), 2) + weights.PlsMns(i) + " ";
    }
    return write(folder, weights.PatFile(), line + " z");
}

} // namespace hoofline
