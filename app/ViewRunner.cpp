/*
 * Chooses in the constructor whether frames go to a window, to an offscreen view or nowhere, then
 * serves the frame loop through BeforeFrame and AfterFrame, with Finish at the end. A null view_
 * means nothing is drawn, and the calls then let the run go on. Errors from opening wait in
 * errors_ for ReportErrors, while a failed screenshot is printed at once and remembered in
 * shotsFailed_.
 */
#include "app/ViewRunner.h"

#include <chrono>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <system_error>
#include <thread>

#include "engine/view/View.h"

namespace {

// A variable that is set but empty counts as no display. This matters for Auto alone, as Window
// tries to open regardless.
bool DisplayAvailable() {
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY"})
        if (const char* value = std::getenv(name); value && *value) return true;
    return false;
}

void Error(const std::string& message) {
    std::fprintf(stderr, "[saber] error: %s\n", message.c_str());
}

// Uses the steady clock, so a change of the system time cannot upset the pacing.
double Now() {
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

std::string Size(const ViewOptions& o) {
    return std::to_string(o.width) + " x " + std::to_string(o.height);
}

}  // namespace

ViewRunner::ViewRunner(const ViewOptions& options, float frameTime)
    : options_(options), frameTime_(frameTime) {
    using Mode = ViewOptions::Mode;
    std::string why = options.mode == Mode::Headless ? "--headless" : "no display";
    if (options.mode == Mode::Window || (options.mode == Mode::Auto && DisplayAvailable())) {
        std::string error;
        view_ = engine::View::OpenWindow("Saber workshop", options.width, options.height, error);
        if (view_) {
            // Adding 0.5 rounds to the nearest whole rate, so an inverse just below 60 still
            // prints as 60.
            description_ = "window: " + Size(options) + " at " +
                           std::to_string(static_cast<int>(1.0f / frameTime + 0.5f)) +
                           " frames a second";
            return;
        }
        // A failed window does not end the run: control falls through to the headless path, where
        // screenshots can still be drawn.
        errors_.push_back("the window could not open: " + error + "; running headless");
        why = "the window could not open";
    }
    description_ = "headless (" + why + ")";
    if (options.screenshot.empty() && options.screenshotsDir.empty()) return;
    OpenOffscreen();
    if (ready_) description_ += ", screenshots drawn offscreen at " + Size(options);
}

// Defined here, where View is a complete type, as the unique_ptr needs for deleting it; the header
// only declares the class.
ViewRunner::~ViewRunner() = default;

void ViewRunner::ReportErrors() const {
    for (const std::string& error : errors_)
        Error(error);
}

void ViewRunner::OpenOffscreen() {
    if (!options_.screenshotsDir.empty()) {
        std::error_code ec;
        std::filesystem::create_directories(options_.screenshotsDir, ec);
        if (ec) {
            errors_.push_back("the screenshot folder " + options_.screenshotsDir +
                              " cannot be made: " + ec.message());
            ready_ = false;
            return;
        }
    }
    std::string error;
    view_ = engine::View::OpenOffscreen(options_.width, options_.height, error);
    if (!view_) {
        errors_.push_back("screenshots cannot be drawn: " + error);
        ready_ = false;
    }
}

int ViewRunner::FramesToRun(int frames) const {
    return view_ && view_->windowed() && !options_.frameCountGiven ? INT_MAX : frames;
}

bool ViewRunner::BeforeFrame() {
    if (!view_) return true;
    // The schedule starts with the first frame, so time spent between construction and the loop
    // does not count as lateness.
    if (frame_ == 0) nextFrameAt_ = Now();
    return view_->PumpEvents();
}

void ViewRunner::AfterFrame() {
    ++frame_;
    if (!view_) return;
    if (view_->windowed()) view_->Present();
    // The frame is already counted here, so with --every 30 the first picture is frame-000030.png.
    // The test for a positive step also guards the modulo against zero.
    if (!options_.screenshotsDir.empty() && options_.every > 0 && frame_ % options_.every == 0) {
        char name[32];
        std::snprintf(name, sizeof name, "frame-%06d.png", frame_);
        Write((std::filesystem::path(options_.screenshotsDir) / name).string());
    }
    if (view_->windowed()) Pace();
}

// Holds the window to the game's frame rate; a run that falls behind does not rush.
void ViewRunner::Pace() {
    // Steps from the last due time and not from now, so a sleep that runs slightly long shortens
    // the next one.
    nextFrameAt_ += frameTime_;
    const double wait = nextFrameAt_ - Now();
    if (wait > 0) {
        std::this_thread::sleep_for(std::chrono::duration<double>(wait));
    } else if (wait < -0.25) {
        // A lag of over a quarter second is dropped by restarting the schedule. A smaller one, say
        // 0.1 seconds, stays and is worked off by frames that skip the sleep.
        nextFrameAt_ = Now();
    }
}

bool ViewRunner::Write(const std::string& path) {
    // After one failure no more pictures are tried, which keeps a long run from repeating the
    // error.
    if (shotsFailed_) return false;
    std::string error;
    if (view_->Capture().WritePng(path, error)) return true;
    Error(error);
    shotsFailed_ = true;
    return false;
}

// Reports failed writes only; a view that could not be opened shows in ready() instead.
bool ViewRunner::Finish() {
    if (view_ && !options_.screenshot.empty()) Write(options_.screenshot);
    return !shotsFailed_;
}
