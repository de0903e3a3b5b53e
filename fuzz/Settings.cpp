// fuzz-deps: engine_config
// fuzz-seeds: assets/settings.json
#include <unistd.h>
#include <filesystem>
#include <fstream>

#include "FuzzSupport.h"
#include "engine/config/Settings.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // The process id in the name keeps fuzzing processes running side by side from overwriting
    // each other's file.
    static const std::filesystem::path file =
        std::filesystem::temp_directory_path() /
        ("bf-fuzz-settings-" + std::to_string(getpid()) + ".json");
    // The temporary stream closes at the end of this statement, so the bytes are written out
    // before SetFile is given the path.
    std::ofstream(file, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    engine::Settings::SetFile(file);
    engine::Settings::Get("saveCipherKey");
    engine::Settings::Has("saveIntSalt");
    return 0;
}
