/*
 * Lists the folders that may hold the help documents and picks the first folder holding a named
 * file.
 */
#include "app/help_documents.h"

#include <string>
#include <system_error>

namespace hoofline {

std::vector<std::filesystem::path> documentFolders(const std::filesystem::path& programFolder,
                                                   const std::filesystem::path& executableFolder,
                                                   const std::filesystem::path& sourceDocFolder)
{
    std::vector<std::filesystem::path> folders{programFolder};
    // For example an executable folder /usr/bin gives /usr/share/hoofline/doc after lexical
    // normalisation; an empty folder adds nothing.
    if (!executableFolder.empty())
        folders.push_back((executableFolder / ".." / "share" / "hoofline" / "doc").lexically_normal());
    if (!sourceDocFolder.empty())
        folders.push_back(sourceDocFolder);
    return folders;
}

std::optional<std::filesystem::path> findDocument(std::string_view name,
                                                  const std::vector<std::filesystem::path>& folders)
{
    for (const std::filesystem::path& folder : folders) {
        const std::filesystem::path candidate = folder / std::string(name);
        std::error_code ec;
        // The error_code form means an unreadable or missing path counts as absent and the search
        // goes on instead of throwing.
        if (std::filesystem::is_regular_file(candidate, ec))
            return candidate;
    }
    return std::nullopt;
}

} // namespace hoofline
