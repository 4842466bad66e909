// hoofline-cli pedigree-news KEY [--pdf FILE]: the pedigree newspaper of a stored race.
//
// KEY is the race key, as for newspaper. Exit codes: 0 built; 1 the race is not in the store
// (or the PDF could not be written); 2 a malformed key.
#include "cli/commands.h"
#include "cli/race_view_output.h"
#include "views/race/jv_ped2.h"

namespace hoofline::cli {

CommandInfo pedigreeNewsCommand()
{
    return {"pedigree-news", "Build the pedigree newspaper of a stored race",
            raceViewSetup("pedigree-news", buildPedigreeNewspaper, false)};
}

} // namespace hoofline::cli
