#pragma once

#include <memory>
#include <string>

#include "engine/view/FrameImage.h"
#include "engine/view/FrameRenderer.h"
#include "engine/view/FrameTarget.h"
#include "engine/view/GlContext.h"
#include "engine/view/Window.h"

namespace engine {

// The engine's view: draws the running engine's cameras and canvases, in a window (whose
// events become input) or offscreen. Opening one sets Screen's resolution and the canvas
// screen to the window's (or the offscreen frame's) size. One view at a time.
class View {
public:
    ~View();

    // Null, with `error` naming what failed, when there is no display, no GL 3.3 core
    // context, a shader does not compile or the font is missing.
    static std::unique_ptr<View> OpenWindow(const std::string& title, int width, int height,
                                            std::string& error);
    static std::unique_ptr<View> OpenOffscreen(int width, int height, std::string& error);

    bool windowed() const { return window_ != nullptr; }
    // A window hands its events to the input driver; false once it has been closed.
    bool PumpEvents();
    // Draws the frame: shown in the window, or into the offscreen frame (finished, not read).
    void Present();
    // Draws the frame offscreen at the screen's size and reads it back.
    const FrameImage& Capture();

private:
    View() = default;
    bool Start(std::string& error);

    std::unique_ptr<Window> window_;
    std::unique_ptr<GlContext> offscreen_;
    std::unique_ptr<FrameRenderer> renderer_;
    std::unique_ptr<FrameTarget> frame_;
    FrameImage image_;
};

}  // namespace engine
