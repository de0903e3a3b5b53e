/*
 * Opens an SDL window with a GL context, keeps the engine's screen size equal to the drawable area
 * and forwards events to the input translator. Open acquires SDL video, the window and the context
 * in that order; each later failure undoes the earlier steps, and the destructor releases them in
 * reverse. A resize is applied before its event is forwarded, so positions that follow are scaled
 * to the new size.
 */
#include "engine/view/Window.h"

#include <SDL.h>

#include "engine/render/Screen.h"
#include "engine/ui/CanvasScreen.h"

namespace engine {
namespace {

SDL_Window* Sdl(void* window) {
    return static_cast<SDL_Window*>(window);
}

void SetScreenSize(Vector2Int size) {
    // A size with a side below 1 is ignored and the last usable one stays in force.
    if (size.x < 1 || size.y < 1) return;
    Screen::SetResolution(size.x, size.y, false);
    CanvasScreen::SetSize({static_cast<float>(size.x), static_cast<float>(size.y)});
}

}  // namespace

std::unique_ptr<Window> Window::Open(const std::string& title, int width, int height,
                                     std::string& error) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        error = std::string("SDL video did not start: ") + SDL_GetError();
        return nullptr;
    }
    // Without a display SDL falls back to drivers that show nothing.
    const std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    if (driver == "offscreen" || driver == "dummy") {
        error = "no display (SDL found only its " + driver + " video driver)";
        SDL_Quit();
        return nullptr;
    }
    // SDL reads these while creating the window and context, so they must be set before both.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_Window* window =
        SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width,
                         height, SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE);
    if (!window) {
        error = std::string("SDL could not make the window: ") + SDL_GetError();
        SDL_Quit();
        return nullptr;
    }
    SDL_GLContext context = SDL_GL_CreateContext(window);
    if (!context) {
        error = std::string("no OpenGL 3.3 core context for the window: ") + SDL_GetError();
        SDL_DestroyWindow(window);
        SDL_Quit();
        return nullptr;
    }
    SDL_GL_SetSwapInterval(0);  // the frame loop keeps its own pace
    // SDL sends SDL_TEXTINPUT events only while text input is on, and typed characters arrive that
    // way.
    SDL_StartTextInput();
    // From here the object owns both handles and its destructor does the cleanup.
    std::unique_ptr<Window> result(new Window(window, context));
    SetScreenSize(result->drawableSize());
    return result;
}

Window::~Window() {
    SDL_StopTextInput();
    SDL_GL_DeleteContext(static_cast<SDL_GLContext>(context_));
    SDL_DestroyWindow(Sdl(window_));
    SDL_Quit();
}

void Window::MakeCurrent() {
    SDL_GL_MakeCurrent(Sdl(window_), static_cast<SDL_GLContext>(context_));
}

void Window::SwapBuffers() {
    SDL_GL_SwapWindow(Sdl(window_));
}

Vector2Int Window::drawableSize() const {
    int w = 0, h = 0;
    SDL_GL_GetDrawableSize(Sdl(window_), &w, &h);
    return {w, h};
}

bool Window::PumpEvents() {
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        // closed_ is not reset, so later calls keep returning false. The loop still drains the
        // remaining events.
        if (event.type == SDL_QUIT) closed_ = true;
        if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED)
            SetScreenSize(drawableSize());
        int w = 0, h = 0;
        // Mouse positions come in window units, which need not be pixels, so they are divided by
        // this size and not by the drawable one.
        SDL_GetWindowSize(Sdl(window_), &w, &h);
        input_.Handle(event, {static_cast<float>(w), static_cast<float>(h)});
    }
    return !closed_;
}

}  // namespace engine
