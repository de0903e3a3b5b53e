/*
 * Reads the command line into a RunOptions and returns RunGame's result as the exit status.
 * Defaults are set before the parse so that flags can override them, and values that depend on
 * whether a flag was given are worked out after it.
 */
#include <CLI/CLI.hpp>
#include <cstdlib>
#include <string>

#include "app/GameRunner.h"
#include "app/ViewOptions.h"

int main(int argc, char** argv) {
    RunOptions options;
    const char* assets = std::getenv("BF_ASSETS");
    // An empty BF_ASSETS counts as unset, and --assets overrides either source.
    options.assetsDir = assets && *assets ? assets : BF_ASSETS_DIR;

    CLI::App app{"Saber workshop: runs the game on its built-in content, in a window or headless"};
    app.add_option("--frames", options.frames, "number of frames to run")
        ->check(CLI::NonNegativeNumber);
    app.add_option("--seconds", options.seconds, "seconds of game time to run (overrides --frames)")
        ->check(CLI::NonNegativeNumber);
    app.add_option("--data-dir", options.dataDir, "folder for the save, logs and analytics events");
    app.add_option("--assets", options.assetsDir, "folder of the built-in content");
    app.add_flag("--development", options.development, "run as a development build");
    app.add_option("--seed", options.seed, "seed of the game's random generator");
    app.add_flag("--verbose", options.verbose, "show every engine message on the terminal");
    app.add_flag("--quiet", options.quiet, "show nothing on the terminal");
    AddViewFlags(app, options.view);
    std::string road;
    CLI::Option* autoplay =
        app.add_option("--autoplay", road,
                       "the scripted player plays the game's road, winning the level or, with "
                       "=lose, failing it and retrying (exit status 3 when it stalls)")
            ->expected(0, 1)
            ->check(CLI::IsMember({"win", "lose"}));
    // Returns from main on a bad command line or on --help, so the game does not start.
    CLI11_PARSE(app, argc, argv);
    // The count tells a bare --autoplay from a missing one, which the text in road cannot do; a
    // bare flag means Win.
    if (autoplay->count() > 0)
        options.autoplay = road == "lose" ? AutoplayRoad::Lose : AutoplayRoad::Win;
    options.view.frameCountGiven = app.count("--frames") > 0 || app.count("--seconds") > 0;
    return RunGame(options);
}
