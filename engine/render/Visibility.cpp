/*
 * Each LateUpdate builds a fresh list of the renderers that pass IsVisible and compares it with
 * the list of the frame before. A renderer found in only one of the two has changed, and Notify
 * passes that on to the handlers on its object. IsVisible keeps no state and can be asked on its
 * own, without the lists.
 */
#include "engine/render/Visibility.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/ScratchVector.h"
#include "engine/render/Camera.h"

namespace engine {
namespace {

// The box is out only if it lies wholly on the negative side of one plane, so a box near a corner
// of the volume can pass without touching it. With normal (1, 0, 0) and extents (2, 1, 1) the
// reach is 2: a centre at distance -1.5 passes, one at -3 fails.
bool Touches(const std::array<Plane, 6>& planes, const Bounds& box) {
    for (const Plane& plane : planes) {
        Vector3 e = box.extents;
        float reach = std::abs(plane.normal.x) * e.x + std::abs(plane.normal.y) * e.y +
                      std::abs(plane.normal.z) * e.z;
        if (plane.GetDistanceToPoint(box.center) + reach < 0) return false;
    }
    return true;
}

void Notify(Renderer& renderer, bool visible) {
    for (auto* handler : renderer.gameObject().GetComponents<IVisibilityHandler>()) {
        if (visible)
            handler->OnBecameVisible();
        else
            handler->OnBecameInvisible();
    }
}

}  // namespace

RendererVisibility& RendererVisibility::Track() {
    return Engine::Current().GetSubsystem<RendererVisibility>();
}

bool RendererVisibility::IsVisible(const Renderer& renderer) {
    if (!renderer.isActiveAndEnabled()) return false;
    const int layerBit = 1 << renderer.gameObject().layer;
    const Bounds box = renderer.bounds();
    ScratchVector<Camera*> cameras;
    Engine::Current().FindObjectsOfType(*cameras, false);
    for (Camera* camera : *cameras)
        if ((camera->cullingMask & layerBit) && Touches(camera->CalculateFrustumPlanes(), box))
            return true;
    return false;
}

void RendererVisibility::LateUpdate() {
    ScratchVector<Renderer*> renderers;
    Engine::Current().FindObjectsOfType(*renderers, false);
    // Both lists keep their capacity from frame to frame.
    std::swap(before_, visible_);
    // After the swap this holds the list from two frames ago.
    visible_.clear();
    for (Renderer* renderer : *renderers)
        if (IsVisible(*renderer)) visible_.emplace_back(renderer);
    const std::vector<Ref<Renderer>>& before = before_;
    const std::vector<Ref<Renderer>>& now = visible_;
    auto contains = [](const std::vector<Ref<Renderer>>& list, const Ref<Renderer>& r) {
        return std::find(list.begin(), list.end(), r) != list.end();
    };
    // Handlers run only once both lists are complete. The test of r skips a renderer that has been
    // destroyed, as it has no object left to notify.
    for (const Ref<Renderer>& r : before)
        if (r && !contains(now, r)) Notify(*r, false);
    for (const Ref<Renderer>& r : now)
        if (r && !contains(before, r)) Notify(*r, true);
}

}  // namespace engine
