/*
 * Turns the window's fourteen kind flags into lists of real-time specs and runs the flash passes
 * over the race list. Each request builds its own JvOdds engine on a PacedHost and records "spec
 * key allData" in made_. While a request runs, engine_ points at that engine so stop() can reach
 * it, and it is set back once JvOpen returns. The row passes call the date pass only when a ticked
 * row's day differs from the previous ticked row's day.
 */
#include "views/flash/odds_requests.h"

#include "base/paced_host.h"
#include "base/ui_host.h"

namespace hoofline {

std::vector<std::string> oddsPassSpecs(const std::array<bool, 14>& k)
{
    std::vector<std::string> specs;
    // When flags 4, 5 and 6 are all on they collapse into the one spec "0B30"; flags 4 and 5 alone
    // give "0B31".."0B34" and then "0B35".
    if (k[4] && k[5] && k[6]) {
        specs.emplace_back("0B30");
    } else {
        if (k[4])
            specs.insert(specs.end(), {"0B31", "0B32", "0B33", "0B34"});
        if (k[5])
            specs.emplace_back("0B35");
        if (k[6])
            specs.emplace_back("0B36");
    }
    if (k[3])
        specs.emplace_back("0B20");
    return specs;
}

std::vector<std::string> datePassSpecs(const std::array<bool, 14>& k)
{
    std::vector<std::string> specs;
    if (k[0] || k[1] || k[2])
        specs.emplace_back("0B12");
    if (k[8] || k[9] || k[10] || k[11] || k[12])
        specs.emplace_back("0B14");
    if (k[7])
        specs.emplace_back("0B11");
    if (k[13])
        specs.insert(specs.end(), {"0B13", "0B17"});
    return specs;
}

OddsRequests::OddsRequests(JvLink& link, UiHost& host, std::function<DownloadSettings()> settings, JvOdds::Clock clock)
    : link_(link), host_(host), settings_(std::move(settings)), clock_(std::move(clock))
{
}

void OddsRequests::request(const std::string& dataSpec, const std::string& key, int allData)
{
    made_.push_back(dataSpec + " " + key + " " + std::to_string(allData));
    PacedHost paced(host_); // events once a time slice while the records are filed
    // The settings are read again for each request, so a change made while an earlier request was
    // processing events applies from this request on.
    JvOdds engine(link_, paced, settings_(), clock_);
    JvOdds* outer = engine_; // a request is never nested, but keep the outer one if it were
    engine_ = &engine;
    engine.JvOpen(dataSpec, key, allData);
    engine_ = outer;
}

void OddsRequests::oddsPass(const std::string& raceKey)
{
    for (const std::string& spec : oddsPassSpecs(settings_().flashKinds))
        request(spec, raceKey, 0);
}

void OddsRequests::datePass(const std::string& day)
{
    for (const std::string& spec : datePassSpecs(settings_().flashKinds))
        request(spec, day, 0);
}

bool OddsRequests::specifiedPass(std::vector<RaceRow>& rows, int checkOffMinutes, const std::function<LocalTime()>& now)
{
    std::string lastDay;
    // By index: the user may change ticks while the requests process window messages.
    for (std::size_t i = 0; i < rows.size(); ++i) {
        host_.processEvents();
        // Rows may have been removed while events were processed, so the loop stops at the new end
        // rather than indexing past it.
        if (i >= rows.size())
            break;
        if (rows[i].ticked) {
            // A copy, because the requests process events too and may change or remove rows[i]
            // while they run.
            const RaceRow row = rows[i];
            oddsPass(row.key);
            // lastDay holds only the previous ticked row's day, so a day's date pass runs once
            // only while rows stay in key order.
            if (row.day() != lastDay) {
                lastDay = row.day();
                datePass(lastDay);
            }
        }
        // Every row is checked, ticked or not, with a fresh now() taken after the requests, which
        // can take long; i is checked again because the list may have shrunk.
        if (i < rows.size() && pastCheckOff(rows[i], checkOffMinutes, now()))
            rows[i].ticked = false;
    }
    // An empty list also gives true.
    for (const RaceRow& row : rows)
        if (row.ticked)
            return false;
    return true;
}

void OddsRequests::allData(std::vector<RaceRow>& rows, bool& stop)
{
    std::string lastDay;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (!rows[i].ticked)
            continue;
        const RaceRow row = rows[i];
        // Each ticked row gets "0B30" and "0B20" with allData 1, and its day gets six date specs,
        // "0B51" among them.
        request("0B30", row.key, 1);
        request("0B20", row.key, 1);
        if (row.day() != lastDay) {
            lastDay = row.day();
            for (const char* spec : {"0B12", "0B11", "0B14", "0B13", "0B17", "0B51"})
                request(spec, lastDay, 1);
        }
        // The flag is looked at only after a row's requests finish; clearing it lets the next pass
        // start without it.
        if (stop) {
            stop = false;
            return;
        }
    }
}

void OddsRequests::timeSeries(std::vector<RaceRow>& rows, bool& stop)
{
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (!rows[i].ticked)
            continue;
        // Unticked before its requests, so after a stop the rows already handled stay unticked and
        // the rest stay ticked.
        rows[i].ticked = false;
        const std::string key = rows[i].key;
        request("0B41", key, 1);
        request("0B42", key, 1);
        if (stop) {
            stop = false;
            return;
        }
    }
}

void OddsRequests::stop()
{
    // engine_ is set only inside request(), so a stop between two requests does nothing.
    if (engine_)
        engine_->StopMode();
}

} // namespace hoofline
