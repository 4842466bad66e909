#pragma once
// What the race subcommands (newspaper, pedigree, pedigree-news) share: checking the key
// they are given, writing a built view as text lines, or printing it into a PDF file.
//
// Text: one line per grid row, the cells separated by a tab, each cell a JSON string; a blank
// line; then the trailing texts (the title, and for a pedigree its heading and notes), each a
// JSON string on its own line.
#include <iosfwd>
#include <string>
#include <vector>

#include "cli/commands.h"

#include "views/race/printer_options.h"
#include "views/race/race_view.h"

namespace hoofline::cli {

inline constexpr int kViewBuilt = 0;
inline constexpr int kNotInStore = 1;
inline constexpr int kMalformedArgument = 2;

void writeGridText(const GridModel& grid, const std::vector<std::string>& trailer, std::ostream& out);

// Writes the view (as text, or into `pdf` when it is not empty) and returns the exit code:
// 0, or 1 when the view was not built (`missing` says what is missing) or the PDF failed.
int finishRaceView(const std::string& command, const RaceView& view, const std::vector<std::string>& trailer,
                   const std::string& pdf, PrintoutKind kind, const std::string& missing);

// The subcommand of a race's view: KEY, --compact when the view has a compact form, --pdf FILE.
// A malformed key exits 2; else the view `build` makes is written by finishRaceView.
using RaceViewBuilder = RaceView (*)(const NewsRequest&);
CommandSetup raceViewSetup(const std::string& command, RaceViewBuilder build, bool withCompact);

// Prints the grid into a PDF file with the printing options of the program folder's settings
// file (the pictures and the named silks bitmaps drawn); false, with a message on stderr, when
// it could not be written. Needs the desktop build (Qt).
bool printViewToPdf(const std::string& file, const RaceView& view, PrintoutKind kind);

} // namespace hoofline::cli
