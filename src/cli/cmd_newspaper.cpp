// hoofline-cli newspaper KEY [--compact] [--pdf FILE]: the race newspaper of a stored race.
//
// KEY is the race key: yyyymmdd, course code and race number (the name of the race's RA file
// without "RA" and ".txt"). Exit codes: 0 built; 1 the race is not in the store (or the PDF
// could not be written); 2 a malformed key.
#include "cli/commands.h"
#include "cli/race_view_output.h"
#include "views/race/jv_news.h"

namespace hoofline::cli {

CommandInfo newspaperCommand()
{
    return {"newspaper", "Build the race newspaper of a stored race", raceViewSetup("newspaper", buildNewspaper, true)};
}

} // namespace hoofline::cli
