// bench-deps: framework_save
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "engine/config/Settings.h"
#include "engine/prefs/PlayerPrefs.h"
#include "framework/save/SPrefs.h"

namespace {

// One save document written and read back through the encrypted store, as a save does.
void SaveDocumentRoundTrip(benchmark::State& state) {
    auto folder = std::filesystem::temp_directory_path() / "bf-bench-sprefs";
    // The folder name is fixed, so files left by an interrupted run are removed before the store
    // is opened.
    std::filesystem::remove_all(folder);
    engine::PlayerPrefs::Open(folder / "prefs.sqlite");
    engine::Settings::Set("saveCipherKey", "b3nchk3yb3nchk3yb3nchk3yb3nchk3y");
    const char* salts[] = {"saveStringSalt", "saveIntSalt", "saveFloatSalt", "saveBoolSalt"};
    // Each salt setting gets its own name as its value, which keeps the four different.
    for (const char* name : salts)
        engine::Settings::Set(name, name);
    // The argument is the document's length in bytes: 1,024 or 65,536.
    const std::string document(static_cast<std::size_t>(state.range(0)), 'x');
    for (auto _ : state) {
        SPrefs::SetString("SaveData", document);
        benchmark::DoNotOptimize(SPrefs::GetString("SaveData"));
    }
    // The store is closed before its folder is deleted, so no open database file is pulled away.
    engine::PlayerPrefs::Close();
    std::filesystem::remove_all(folder);
}
BENCHMARK(SaveDocumentRoundTrip)->Arg(1 << 10)->Arg(64 << 10)->Unit(benchmark::kMicrosecond);

}  // namespace
