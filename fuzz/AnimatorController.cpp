// fuzz-deps: engine_anim
// fuzz-seeds: fuzz/seeds/animator/*
#include "engine/anim/AnimatorController.h"
#include "FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Input that does not parse as JSON never reaches the reader, and what the reader returns is
    // dropped.
    fuzz::WithJson(data, size, [](const engine::JsonReader& reader) {
        engine::AnimatorController::FromJson(reader);
    });
    return 0;
}
