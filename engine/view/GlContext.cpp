/*
 * Creates an OpenGL 3.3 core context through EGL without a window or surface. CreateOffscreen
 * checks for the surfaceless platform, initialises its display, selects desktop GL and creates the
 * context, and a failure on the way returns null with a message. The returned object owns the
 * context but not the display.
 */
#include "engine/view/GlContext.h"

#include <epoxy/egl.h>
#include <epoxy/gl.h>

#include <cstdio>

namespace engine {
namespace {

class EglContext : public GlContext {
public:
    EglContext(EGLDisplay display, EGLContext context) : display_(display), context_(context) {}
    ~EglContext() override {
        // EGL puts off destroying a context that is still current, so it is released from this
        // thread first.
        eglMakeCurrent(display_, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
        eglDestroyContext(display_, context_);
        // The display stays initialised: EGL displays belong to the process, and the next
        // offscreen context reuses it (terminating would unload and reload the driver).
    }
    void MakeCurrent() override {
        eglMakeCurrent(display_, EGL_NO_SURFACE, EGL_NO_SURFACE, context_);
    }

private:
    EGLDisplay display_;
    EGLContext context_;
};

// eglGetError returns the status of the latest EGL call and resets it, so this has to run before
// another EGL call is made.
std::string EglError(const char* what) {
    char code[16];
    std::snprintf(code, sizeof code, "0x%04x", static_cast<unsigned>(eglGetError()));
    return std::string(what) + " (EGL error " + code + ")";
}

}  // namespace

std::unique_ptr<GlContext> GlContext::CreateOffscreen(std::string& error) {
    // Asked without a display because platform support is a client extension, known before a
    // display exists.
    if (!epoxy_has_egl_extension(EGL_NO_DISPLAY, "EGL_MESA_platform_surfaceless")) {
        error = "no offscreen GL: EGL has no surfaceless platform";
        return nullptr;
    }
    EGLDisplay display =
        eglGetPlatformDisplayEXT(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
    EGLint major = 0, minor = 0;
    if (display == EGL_NO_DISPLAY || !eglInitialize(display, &major, &minor)) {
        error = EglError("no offscreen GL: the EGL display did not initialise");
        return nullptr;
    }
    const EGLint attributes[] = {EGL_CONTEXT_MAJOR_VERSION,
                                 3,
                                 EGL_CONTEXT_MINOR_VERSION,
                                 3,
                                 EGL_CONTEXT_OPENGL_PROFILE_MASK,
                                 EGL_CONTEXT_OPENGL_CORE_PROFILE_BIT,
                                 EGL_NONE};
    EGLContext context = EGL_NO_CONTEXT;
    // eglCreateContext makes a context for the API bound to the thread, which is OpenGL ES until
    // this call changes it.
    if (eglBindAPI(EGL_OPENGL_API))
        context = eglCreateContext(display, EGL_NO_CONFIG_KHR, EGL_NO_CONTEXT, attributes);
    if (context == EGL_NO_CONTEXT) {
        // The message is built before eglTerminate, which would overwrite the error code.
        error = EglError("no offscreen GL: no OpenGL 3.3 core context");
        eglTerminate(display);
        return nullptr;
    }
    auto result = std::make_unique<EglContext>(display, context);
    result->MakeCurrent();
    return result;
}

}  // namespace engine
