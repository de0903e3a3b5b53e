// fuzz-deps: engine_ui
// fuzz-seeds: fuzz/seeds/texts/rich.txt
#include "engine/ui/RichText.h"
#include "FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    engine::RichTextSettings settings;
    // Wrapping follows the parity of the input's length: 10 bytes wrap, 11 do not, so both
    // settings get used.
    settings.wordWrap = size % 2 == 0;
    settings.width = 300;
    engine::ParseRichText(fuzz::Text(data, size), settings);
    return 0;
}
