#pragma once

#include <filesystem>

#include "engine/core/Json.h"

namespace engine::sdk {

// The optional script of the stand-ins for a run: "StandIns.json" in the persistent data
// folder, an object with one member per stand-in ("ads", "social"). A missing file gives the
// built-in defaults; a malformed one is an error naming the file and what was wrong, and its
// values are not used.
class StandInScript {
public:
    static std::filesystem::path Path();
    // The member `name` of the script; null when absent or unreadable.
    static Json Section(std::string_view name);
};

}  // namespace engine::sdk
