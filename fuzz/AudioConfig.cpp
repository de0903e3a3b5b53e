// fuzz-deps: engine_audio
// fuzz-seeds: assets/Resources/Audio/*.json
#include "engine/audio/AudioConfig.h"
#include "FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // The configuration read is dropped, so a run exercises the reading alone; input that is not
    // JSON is skipped.
    fuzz::WithJson(data, size,
                   [](const engine::JsonReader& reader) { engine::AudioConfig::FromJson(reader); });
    return 0;
}
