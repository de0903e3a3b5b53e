#pragma once

#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Subsystem.h"
#include "engine/render/Renderer.h"

namespace engine {

// Implemented by components that want to hear when a renderer on their object comes into or
// goes out of view.
class IVisibilityHandler {
public:
    virtual ~IVisibilityHandler() = default;
    virtual void OnBecameVisible() {}
    virtual void OnBecameInvisible() {}
};

// Tracks which renderers some camera sees: an enabled renderer on an active object whose world
// bounds touch the view volume of an enabled camera whose culling mask holds the object's
// layer. After the components' LateUpdate it notifies the IVisibilityHandler components of each
// renderer's object of every change (a disabled or destroyed renderer is no longer visible).
// Runs once something asks for it: `RendererVisibility::Track()`.
class RendererVisibility : public Subsystem {
public:
    static RendererVisibility& Track();
    // Whether some enabled camera sees the renderer now (allocates nothing).
    static bool IsVisible(const Renderer& renderer);

    void LateUpdate() override;

private:
    std::vector<Ref<Renderer>> visible_;
    std::vector<Ref<Renderer>> before_;  // last frame's, kept for its capacity
};

}  // namespace engine
