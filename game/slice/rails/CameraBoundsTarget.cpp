/*
 * Measures the target's enabled renderers once in Start and puts two marker objects at the
 * opposite corners of the resulting box. Corner creates a missing marker and registers it with the
 * target group.
 */
#include "game/slice/rails/CameraBoundsTarget.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Renderer.h"
#include "engine/rig/TargetGroup.h"

namespace Orvo::Game {

void CameraBoundsTarget::Start() {
    // The group must exist before the Corner calls below, which use it without a test.
    if (!targetGroup) {
        auto& group = engine::GameObject::Create("CameraTargetGroup", &transform());
        targetGroup = &group.AddComponent<engine::TargetGroup>();
    }
    engine::GameObject* framed = target.Get();
    if (!framed) return;
    engine::GameObject& min = Corner(p1, "p1");
    engine::GameObject& max = Corner(p2, "p2");
    // The box starts with no size at the object's position, so that position is included too:
    // position x 0 and a renderer from 1 to 3 give 0 to 3.
    bounds = engine::Bounds(framed->transform().position(), {});
    for (engine::Renderer* renderer : framed->GetComponentsInChildren<engine::Renderer>())
        if (renderer->enabled()) bounds.Encapsulate(renderer->bounds());
    min.transform().SetPosition(bounds.min());
    max.transform().SetPosition(bounds.max());
}

engine::GameObject& CameraBoundsTarget::Corner(engine::Ref<engine::GameObject>& corner,
                                               const char* name) {
    // Only a marker created here joins the group; one assigned beforehand is just moved by Start.
    if (!corner) {
        corner = &engine::GameObject::Create(name, &transform());
        targetGroup->AddMember(corner->transform(), 1, 0);
    }
    return *corner;
}

}  // namespace Orvo::Game
