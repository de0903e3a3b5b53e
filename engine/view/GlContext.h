#pragma once

#include <memory>
#include <string>

namespace engine {

// A current OpenGL 3.3 core context: an offscreen one (EGL without a surface, on Mesa's
// software rasteriser when there is no GPU) or a window's (Window.h).
class GlContext {
public:
    virtual ~GlContext() = default;
    virtual void MakeCurrent() = 0;

    // A surfaceless context, made current. Null, with `error` naming what failed, when no
    // EGL display or GL 3.3 core context can be had.
    static std::unique_ptr<GlContext> CreateOffscreen(std::string& error);
};

}  // namespace engine
