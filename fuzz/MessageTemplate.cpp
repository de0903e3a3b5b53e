// fuzz-deps: diagnostics_logging
// fuzz-seeds: fuzz/seeds/templates/*
#include "diagnostics/logging/MessageTemplate.h"
#include "FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace Brightforge::Logging;
    MessageTemplate parsed = MessageTemplate::Parse(fuzz::Text(data, size));
    // An integer, a text that itself looks like a placeholder, a floating-point number and a
    // structure, so that different kinds of value get rendered.
    const LogValue values[] = {LogValue(7), LogValue("text {0}"), LogValue(2.5),
                               LogValue(LogStructure{"Part", {{"Id", 3}}, {}})};
    std::string out;
    parsed.Render(parsed.Bind(values), {}, out);
    // This pass supplies no bound values, with both format flags on.
    parsed.Render({}, ValueFormat{.literal = true, .json = true}, out);
    return 0;
}
