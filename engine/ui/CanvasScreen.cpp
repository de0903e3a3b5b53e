/*
 * Keeps the screen size and DPI in a subsystem of the running engine, and lays the canvases out
 * again when the size changes.
 */
#include "engine/ui/CanvasScreen.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/ui/Canvas.h"

namespace engine {

CanvasScreen* CanvasScreen::Get() {
    return Engine::HasCurrent() ? &Engine::Current().GetSubsystem<CanvasScreen>() : nullptr;
}

Vector2 CanvasScreen::size() {
    CanvasScreen* screen = Get();
    // Without an engine, a temporary instance supplies the initial size.
    return screen ? screen->size_ : CanvasScreen().size_;
}

void CanvasScreen::SetSize(Vector2 pixels) {
    CanvasScreen* screen = Get();
    if (!screen) return;
    // Stored before the loop, because Canvas::Refresh reads the size back from here.
    screen->size_ = {std::max(pixels.x, 1.0f), std::max(pixels.y, 1.0f)};
    for (Canvas* canvas : FindObjectsOfType<Canvas>())
        canvas->Refresh();
}

float CanvasScreen::dpi() {
    CanvasScreen* screen = Get();
    return screen ? screen->dpi_ : CanvasScreen().dpi_;
}

void CanvasScreen::SetDpi(float dpi) {
    if (CanvasScreen* screen = Get()) screen->dpi_ = std::max(dpi, 0.0f);
}

}  // namespace engine
