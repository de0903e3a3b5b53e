#pragma once

#include <memory>
#include <string>
#include <vector>

#include "app/ViewOptions.h"

namespace engine {
class View;
}

// Shows a run: opens the window (or the offscreen frame for screenshots) on the running
// engine, hands window events to the input driver before each frame, draws each frame,
// keeps the window at the game's frame rate and writes the screenshots asked for.
class ViewRunner {
public:
    ViewRunner(const ViewOptions& options, float frameTime);
    ~ViewRunner();

    // The run's first line: in a window or headless.
    const std::string& Describe() const { return description_; }
    // Prints what failed while opening (after the first line).
    void ReportErrors() const;
    // False when screenshots were asked for and cannot be made (the error is printed).
    bool ready() const { return ready_; }
    // A window without a frame count runs until it is closed.
    int FramesToRun(int frames) const;
    // False once the window has been closed.
    bool BeforeFrame();
    void AfterFrame();
    // Writes the final screenshot; false (the error printed) when a screenshot failed.
    bool Finish();

private:
    void OpenWindow();
    void OpenOffscreen();
    bool Write(const std::string& path);
    void Pace();

    ViewOptions options_;
    float frameTime_;
    std::unique_ptr<engine::View> view_;
    std::string description_;
    std::vector<std::string> errors_;
    bool ready_ = true;
    bool shotsFailed_ = false;
    int frame_ = 0;
    double nextFrameAt_ = 0;
};
