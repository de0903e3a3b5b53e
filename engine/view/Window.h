#pragma once

#include <memory>
#include <string>

#include "engine/math/Vector.h"
#include "engine/view/GlContext.h"
#include "engine/view/WindowInput.h"

namespace engine {

// A resizable SDL window with an OpenGL 3.3 core context. Its events reach the engine through
// the input driver (WindowInput). The window owns SDL: closing it shuts SDL down.
class Window : public GlContext {
public:
    ~Window() override;

    // Null, with `error` naming what failed (no display, no GL context), when none opens.
    static std::unique_ptr<Window> Open(const std::string& title, int width, int height,
                                        std::string& error);

    void MakeCurrent() override;
    void SwapBuffers();
    // Hands the pending events to the input driver; false once the window was closed.
    bool PumpEvents();
    // The framebuffer's size in pixels.
    Vector2Int drawableSize() const;

private:
    Window(void* window, void* context) : window_(window), context_(context) {}

    void* window_;   // SDL_Window
    void* context_;  // SDL_GLContext
    WindowInput input_;
    bool closed_ = false;
};

}  // namespace engine
