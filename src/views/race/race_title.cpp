/*
 * Builds the title by concatenating the race record's fields into two lines, each indented by six
 * spaces.
 */
#include "views/race/race_title.h"

#include "records/odds_wak.h"
#include "records/race_reader.h"

namespace hoofline {

std::string raceTitle(const JvDen& race, const vWak& odds, bool oddsRead)
{
    const std::string six(6, ' ');
    std::string title = six + race.JvDate() + " [" + race.LuckeyNumber() + "] " + race.Baba() + " " + race.Race() +
                        "R　" + race.Hondai() + " " + race.JokenWide() + " " + race.Juryo() + " " + race.TrackRyaku() +
                        race.Kyori() + "\n" + six + "発走 " + race.StartTime() + std::string(7, ' ') + race.Kaiji() +
                        "回 " + race.Nichi() + "日 " + race.Sara() + " " + race.Kigo() + " " + race.Track() + " " +
                        race.Fukudai();
    // The odds time is added only when the odds were read and GetOdds is not "0000"; otherwise the
    // title ends with the sub-title.
    if (oddsRead && odds.GetOdds() != "0000")
        title += " " + odds.OddsDATE() + " " + odds.OddsTime() + " 現在";
    return title;
}

} // namespace hoofline
