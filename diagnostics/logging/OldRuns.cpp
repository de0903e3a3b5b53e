#include "diagnostics/logging/OldRuns.h"

#include <vector>

#include "engine/core/Guid.h"

namespace Brightforge::Logging {

namespace fs = std::filesystem;

bool IsRunFolderName(std::string_view name) {
    auto guid = engine::Guid::Parse(name);
    return guid && guid->ToString() == name;
}

std::size_t DeleteOldRuns(const fs::path& logsDirectory, std::string_view currentRun,
                          fs::file_time_type now) {
    if (fs::is_symlink(logsDirectory)) return 0;
    const fs::file_time_type cutoff = now - kOldRunAge;
    std::vector<fs::path> old;
    for (const fs::directory_entry& entry : fs::directory_iterator(logsDirectory)) {
        std::string name = entry.path().filename().string();
        if (entry.is_symlink() || !entry.is_directory() || name == currentRun ||
            !IsRunFolderName(name))
            continue;
        if (entry.last_write_time() <= cutoff) old.push_back(entry.path());
    }
    for (const fs::path& folder : old)
        fs::remove_all(folder);
    return old.size();
}

}  // namespace Brightforge::Logging
