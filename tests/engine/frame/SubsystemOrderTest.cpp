#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/Visibility.h"
#include "engine/testing/World.h"
#include "engine/tween/TransformTweens.h"

using namespace engine;
using engine::testing::World;

namespace {

struct Seen : Behaviour, IVisibilityHandler {
    int frame = -1;
    void OnBecameVisible() override {
        if (frame < 0) frame = Time::frameCount();
    }
};

// The frame in which a renderer tweened into the camera's view is first seen, with the
// visibility subsystem used before or after the tween subsystem.
int FrameSeen(bool visibilityFirst) {
    World world;
    GameObject::Create("Camera").AddComponent<Camera>();
    GameObject& box = GameObject::Create("Box");
    box.transform().SetPosition({500, 0, 10});
    box.AddComponent<Renderer>();
    Seen& seen = box.AddComponent<Seen>();
    if (visibilityFirst) RendererVisibility::Track();
    tween::Move(box.transform(), {0, 0, 10}, 0.05f).SetEase(Ease::Linear);
    if (!visibilityFirst) RendererVisibility::Track();
    world.Frames(10);
    return seen.frame;
}

}  // namespace

TEST(SubsystemOrder, TheSameSceneBuiltInTwoOrdersStepsAlike) {
    int first = FrameSeen(true);
    EXPECT_GT(first, 0);
    EXPECT_EQ(first, FrameSeen(false));
}
