/*
 * Ties the view flags to the fields of a ViewOptions, which has to outlive the parse because the
 * callbacks write through a reference to it.
 */
#include "app/ViewOptions.h"

#include <CLI/CLI.hpp>

#include <charconv>

namespace {

constexpr int kMaxSide = 16384;

// Parsing stops at the first character that is no digit, so the end check turns away 540px; an
// empty side fails as well.
bool ParseSide(std::string_view text, int& out) {
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), out);
    return error == std::errc() && end == text.data() + text.size() && out >= 1 && out <= kMaxSide;
}

}  // namespace

void AddViewFlags(CLI::App& app, ViewOptions& options) {
    auto* window = app.add_flag_callback(
        "--window", [&options] { options.mode = ViewOptions::Mode::Window; },
        "open a window (an error and headless when none can open)");
    auto* headless = app.add_flag_callback(
        "--headless", [&options] { options.mode = ViewOptions::Mode::Headless; },
        "run without a window even when a display is available");
    window->excludes(headless);
    app.add_option_function<std::string>(
           "--size",
           [&options](const std::string& text) {
               const auto x = text.find('x');
               // The npos test must come first: without an x, both substr calls would give the
               // whole text, and 540 would pass as 540x540.
               if (x == std::string::npos ||
                   !ParseSide(std::string_view(text).substr(0, x), options.width) ||
                   !ParseSide(std::string_view(text).substr(x + 1), options.height))
                   throw CLI::ValidationError("--size",
                                              "expected WIDTHxHEIGHT, each 1 to 16384: " + text);
           },
           "window and screenshot size in pixels, WIDTHxHEIGHT (default 540x1170)")
        ->type_name("WxH");
    app.add_option("--screenshot", options.screenshot,
                   "write the last frame, drawn offscreen, to this PNG file");
    auto* dir = app.add_option("--screenshots", options.screenshotsDir,
                               "write a PNG of every N-th frame into this folder (with --every)");
    app.add_option("--every", options.every, "frames between two --screenshots")
        ->check(CLI::PositiveNumber)
        ->needs(dir);
    // Ties the pair in both directions. This has to follow the line that adds --every, since the
    // option is looked up by name.
    dir->needs("--every");
}
