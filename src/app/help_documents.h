#pragma once
// Where the help menu finds its documents: the user's own copy in the program folder first
// (as the settings say documents lie there), then the copy installed with the program
// (<prefix>/share/hoofline/doc beside <prefix>/bin), then the source tree's doc folder of a
// program run from its build folder.
#include <filesystem>
#include <optional>
#include <string_view>
#include <vector>

namespace hoofline {

// The user guide shipped with the program (beside the history of changes, kNotesFile).
inline constexpr std::string_view kGuideFile = "Hoofline.html";

// The folders looked in, in order: the program folder, <executable folder>/../share/hoofline/doc,
// and `sourceDocFolder` when given.
std::vector<std::filesystem::path> documentFolders(const std::filesystem::path& programFolder,
                                                   const std::filesystem::path& executableFolder,
                                                   const std::filesystem::path& sourceDocFolder = {});

// The first regular file of that name in the folders; none when no folder has it.
std::optional<std::filesystem::path> findDocument(std::string_view name,
                                                  const std::vector<std::filesystem::path>& folders);

} // namespace hoofline
