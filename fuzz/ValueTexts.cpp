// fuzz-deps: engine_core engine_text framework_save
// fuzz-seeds: fuzz/seeds/texts/*
#include "FuzzSupport.h"
#include "engine/core/DateTime.h"
#include "engine/core/Guid.h"
#include "engine/text/Url.h"
#include "framework/save/Version.h"

// Date-time, GUID, version and URL texts; what parses reads back the same.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view text = fuzz::Text(data, size);
    if (auto when = engine::DateTime::ParseIso(text)) {
        auto again = engine::DateTime::ParseIso(when->ToIsoString());
        fuzz::Check(again && again->Kind() == when->Kind());
        // Local times are held only to keeping their kind; for the other kinds the tick count must
        // survive as well.
        fuzz::Check(when->Kind() == engine::DateTimeKind::Local || again->Ticks() == when->Ticks());
    }
    // An empty optional never equals a filled one, so this also stops the run when the printed
    // GUID does not parse.
    if (auto guid = engine::Guid::Parse(text))
        fuzz::Check(engine::Guid::Parse(guid->ToString()) == guid);
    if (auto version = Version::Parse(text)) {
        auto again = Version::Parse(version->ToString());
        // Neither being less than the other serves as equality, so only operator< is needed.
        fuzz::Check(again && !(*again < *version) && !(*version < *again));
    }
    // Escaping is not limited to text that parsed, so both round trips are checked on every input.
    fuzz::Check(engine::UnescapeDataString(engine::EscapeDataString(text)) == text);
    fuzz::Check(engine::UnescapeURL(engine::EscapeURL(text)) == text);
    return 0;
}
