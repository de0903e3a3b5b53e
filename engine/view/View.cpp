/*
 * Joins a GL context, a renderer and a frame target, and sends each frame to the window or to a
 * framebuffer. The factories make the context first, because Start creates GL objects in it. A
 * view they return has exactly one of window_ and offscreen_ set, and drawing makes that one
 * current before it touches GL.
 */
#include "engine/view/View.h"

#include <epoxy/gl.h>

#include "engine/render/Screen.h"
#include "engine/ui/CanvasScreen.h"

namespace engine {

View::~View() {
    // GL objects go while their context is current.
    if (window_) window_->MakeCurrent();
    if (offscreen_) offscreen_->MakeCurrent();
    renderer_.reset();
    frame_.reset();
}

bool View::Start(std::string& error) {
    renderer_ = FrameRenderer::Create(error);
    frame_ = std::make_unique<FrameTarget>();
    return renderer_ != nullptr;
}

std::unique_ptr<View> View::OpenWindow(const std::string& title, int width, int height,
                                       std::string& error) {
    std::unique_ptr<View> view(new View());
    view->window_ = Window::Open(title, width, height, error);
    // On failure the half-built view is destroyed here, so the destructor has to accept null
    // members.
    if (!view->window_ || !view->Start(error)) return nullptr;
    return view;
}

std::unique_ptr<View> View::OpenOffscreen(int width, int height, std::string& error) {
    if (width < 1 || height < 1) {
        error = "no offscreen frame of " + std::to_string(width) + " x " + std::to_string(height);
        return nullptr;
    }
    std::unique_ptr<View> view(new View());
    view->offscreen_ = GlContext::CreateOffscreen(error);
    if (!view->offscreen_ || !view->Start(error)) return nullptr;
    // Set after everything has opened, so a failed open doesn't reach these calls.
    Screen::SetResolution(width, height, false);
    CanvasScreen::SetSize({static_cast<float>(width), static_cast<float>(height)});
    return view;
}

bool View::PumpEvents() {
    return !window_ || window_->PumpEvents();
}

void View::Present() {
    if (!window_) {
        offscreen_->MakeCurrent();
        if (!frame_->Resize(Screen::width(), Screen::height())) return;
        renderer_->Render(frame_->framebuffer(), frame_->width(), frame_->height());
        // There is no swap to end the frame, so this waits until the GPU has finished it.
        glFinish();
        return;
    }
    window_->MakeCurrent();
    const Vector2Int size = window_->drawableSize();
    renderer_->Render(0, size.x, size.y);
    window_->SwapBuffers();
}

const FrameImage& View::Capture() {
    if (window_) window_->MakeCurrent();
    if (offscreen_) offscreen_->MakeCurrent();
    const int w = Screen::width(), h = Screen::height();
    // Emptied first, so a failed resize returns a 0 x 0 image, not the previous capture. The next
    // call overwrites the returned image.
    image_.width = image_.height = 0;
    image_.rgba.clear();
    if (!frame_->Resize(w, h)) return image_;
    renderer_->Render(frame_->framebuffer(), w, h);
    frame_->ReadPixels(image_.rgba);
    image_.width = w;
    image_.height = h;
    return image_;
}

}  // namespace engine
