#pragma once

#include <chrono>
#include <cstddef>
#include <filesystem>
#include <string_view>

namespace Brightforge::Logging {

inline constexpr std::chrono::days kOldRunAge{30};

// A run folder's name: a GUID as 36 lower-case hexadecimal digits in groups 8-4-4-4-12.
bool IsRunFolderName(std::string_view name);

// Deletes, with their contents, the earlier runs' folders directly under `logsDirectory`
// (nothing when `logsDirectory` is itself a link):
// entries that are directories (not links to one) named as a run folder, other than
// `currentRun`, last written at or before `now` - kOldRunAge. Links inside a deleted folder
// are removed, never followed. Throws std::filesystem::filesystem_error at the first failure,
// leaving the deletions made so far. Returns how many folders were deleted.
std::size_t DeleteOldRuns(const std::filesystem::path& logsDirectory, std::string_view currentRun,
                          std::filesystem::file_time_type now);

}  // namespace Brightforge::Logging
