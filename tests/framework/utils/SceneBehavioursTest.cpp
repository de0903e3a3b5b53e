/*
 * Runs small scene components frame by frame and checks what they do to transforms, meshes, labels
 * and other components. Each test builds its objects in a fresh world, steps it with chosen frame
 * lengths and reads the result, so what is tested is the reaction to frames, physics steps and
 * activation, not just single calls. The helpers make a tiny mesh with known bounds, an object
 * that renders it, and a main camera. Several tests change one condition at a time, so the order
 * of steps and checks carries meaning.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/testing/World.h"
#include "engine/ui/Text.h"
#include "framework/utils/Billboard.h"
#include "framework/utils/CenterMesh.h"
#include "framework/utils/Destroyer.h"
#include "framework/utils/EnabledWhileVisible.h"
#include "framework/utils/FPSDisplay.h"
#include "framework/utils/RendererCenter.h"
#include "framework/utils/SmoothBob.h"
#include "framework/utils/Spin.h"
#include "framework/utils/TriggerEvent.h"
#include "framework/utils/UpdateVertexColours.h"

using namespace engine;
using namespace Brightforge::Utils;
using engine::testing::World;

namespace {

void ExpectNear(Vector3 actual, Vector3 expected, float tolerance = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// One triangle is enough: its corners include both opposite ends of the cube, so the bounds are
// the full cube centred on the origin. They have to be recalculated after the vertices are set,
// since centring and visibility work from bounds.
std::shared_ptr<Mesh> Cube(float half) {
    auto mesh = std::make_shared<Mesh>();
    mesh->vertices = {{-half, -half, -half}, {half, half, half}, {half, -half, half}};
    mesh->SetTriangles({0, 1, 2}, 0);
    mesh->RecalculateBounds();
    return mesh;
}

// Returns the renderer, through which tests reach the object and its transform. The mesh goes into
// the filter as a shared mesh, so the caller may keep using its own pointer.
MeshRenderer& MakeRendered(const std::string& name, std::shared_ptr<Mesh> mesh,
                           Transform* parent = nullptr) {
    GameObject& go = GameObject::Create(name, parent);
    go.AddComponent<MeshFilter>().SetSharedMesh(std::move(mesh));
    return go.AddComponent<MeshRenderer>();
}

Camera& MakeMainCamera(Vector3 position) {
    GameObject& go = GameObject::Create("Main Camera");
    go.tag = "MainCamera";
    go.transform().SetPosition(position);
    return go.AddComponent<Camera>();
}

}  // namespace

TEST(SmoothBob, PhaseWrapsAtTenPi) {
    World world;
    GameObject& go = GameObject::Create("Bob");
    auto& bob = go.AddComponent<SmoothBob>();
    bob.amplitude = 2;
    bob.frequency = 0.1f;  // sin(0.1 x) has period 20 pi: a wrap at 10 pi flips its sign
    world.Step(0.05f);
    // Inverts y = 2 * sin(0.1 * x) to find the phase after the first step, so the test need not
    // know where the component starts.
    const float start = 10 * std::asin(go.transform().position().y / 2);
    const int frames = 700;  // 35 s of phase: past the wrap
    world.Frames(frames - 1, 0.05f);
    // 699 more frames of 0.05 s add 34.95 to the phase, and one wrap takes off 10 pi, about 31.4.
    // Since the wrap flips the sign of the sine at this frequency, a missing wrap would give the
    // opposite height.
    const float phase = start + (frames - 1) * 0.05f - 10 * 3.14159265f;
    EXPECT_NEAR(go.transform().position().y, 2 * std::sin(0.1f * phase), 1e-2f);
}

TEST(SmoothBob, StaysInItsBandAndMovesOnlyUpAndDown) {
    World world;
    GameObject& go = GameObject::Create("Bob");
    go.transform().SetPosition({3, 5, -2});
    auto& bob = go.AddComponent<SmoothBob>();
    bob.amplitude = 2;
    bob.frequency = 3;
    float lowest = 100, highest = -100;
    for (int i = 0; i < 400; ++i) {
        // Frame lengths vary so that the band does not depend on a steady rate. The 400 frames add
        // up to about 11 seconds, which at frequency 3 is some five full swings.
        world.Step(i % 3 ? 0.016f : 0.05f);
        Vector3 p = go.transform().position();
        ASSERT_FLOAT_EQ(p.x, 3);
        ASSERT_FLOAT_EQ(p.z, -2);
        lowest = std::min(lowest, p.y);
        highest = std::max(highest, p.y);
    }
    // The starting height of 5 is the middle of the band, and the amplitude of 2 gives 3 to 7.
    EXPECT_GE(lowest, 3.0f - 1e-4f);
    EXPECT_LE(highest, 7.0f + 1e-4f);
    EXPECT_LT(lowest, 3.2f);  // it does sweep the band
    EXPECT_GT(highest, 6.8f);
}

TEST(Billboard, FacesAwayFromTheCameraAndOffsetsItsFirstActiveChild) {
    World world;
    MakeMainCamera({0, 0, -10});
    GameObject& board = GameObject::Create("Board");
    board.transform().SetPosition({5, 0, 0});
    auto& billboard = board.AddComponent<Billboard>();
    world.Step();
    // Forward points from the camera through the board, here along (5, 0, 10), so the board turns
    // its back direction to the camera.
    Vector3 away = (board.transform().position() - Vector3(0, 0, -10)).Normalized();
    ExpectNear(board.transform().forward(), away);
    ExpectNear(board.transform().up(), {0, 1, 0});

    // Hidden is created first, so it would be picked if inactive children were not skipped.
    GameObject& hidden = GameObject::Create("Hidden", &board.transform());
    hidden.SetActive(false);
    GameObject& holder = GameObject::Create("Holder", &board.transform());
    holder.transform().SetLocalPosition({1, 1, 1});
    GameObject& deep = GameObject::Create("Deep", &holder.transform());
    deep.transform().SetLocalEulerAngles({0, 90, 0});
    GameObject::Create("Later", &board.transform());
    // The distance is applied backwards along the child's forward and replaces its old local
    // position, so (1, 1, 1) leaves no trace.
    billboard.OffsetChild(2);
    ExpectNear(holder.transform().localPosition(), {0, 0, -2});  // first active, own forward
    ExpectNear(hidden.transform().localPosition(), {0, 0, 0});

    // Turned 90 degrees about y, the holder's forward is +x, so an offset of 2 puts it at x = -2.
    // Its child Deep must keep its local position, because only the chosen child is moved.
    holder.transform().SetLocalEulerAngles({0, 90, 0});
    billboard.OffsetChild(2);  // moved once along its forward, not rotated twice
    ExpectNear(holder.transform().localPosition(), {-2, 0, 0});
    ExpectNear(deep.transform().localPosition(), {0, 0, 0});
}

TEST(Spin, FreeObjectTurnsEveryFrameABodyOnlyInPhysicsSteps) {
    World world;
    GameObject& free = GameObject::Create("Free");
    free.AddComponent<Spin>();
    world.Seconds(1.0f);
    EXPECT_NEAR(free.transform().eulerAngles().y, 36, 0.05f);
    // The angle between whole rotations also exposes a tilt about x or z, which the y angle alone
    // would miss.
    EXPECT_NEAR(Quaternion::Angle(free.transform().rotation(), Quaternion::Euler(0, 36, 0)), 0,
                0.05f);

    GameObject& held = GameObject::Create("Held");
    auto& body = held.AddComponent<Rigidbody>();
    // Without gravity and as a kinematic body, the object is turned by nothing but Spin.
    body.SetUseGravity(false);
    body.SetIsKinematic(true);
    held.AddComponent<Spin>();
    world.Step(Time::fixedDeltaTime());  // starts
    Quaternion before = held.transform().rotation();
    // A quarter of a fixed step is too short to trigger the next physics step, so a body turned
    // per frame would show up here.
    world.Step(Time::fixedDeltaTime() * 0.25f);  // no physics step in this frame
    EXPECT_LT(Quaternion::Angle(held.transform().rotation(), before), 1e-3f);
    world.Seconds(1.0f);
    // The turn comes in whole physics steps, so it gets a wider tolerance than that of the free
    // object.
    EXPECT_NEAR(Quaternion::Angle(held.transform().rotation(), before), 36, 1.0f);
}

TEST(RendererCentering, FollowsAndLinesUpWithTheBoundsCentre) {
    World world;
    MeshRenderer& renderer = MakeRendered("Shape", Cube(1));
    renderer.transform().SetPosition({4, 0, 0});
    GameObject& marker = GameObject::Create("Marker");
    auto& center = marker.AddComponent<Orvo::Behaviours::RendererCenter>();
    center.offset = {0, 1, 0};
    world.Step();
    // Without a renderer the marker is left where it was; even the offset is not applied.
    ExpectNear(marker.transform().position(), {0, 0, 0});  // no renderer yet
    center.SetRenderer(&renderer);
    world.Step();
    ExpectNear(marker.transform().position(), {4, 1, 0});

    GameObject& root = GameObject::Create("Root");
    root.transform().SetPosition({1, 2, 3});
    MeshRenderer& child = MakeRendered("Child", Cube(1), &root.transform());
    child.transform().SetLocalPosition({2, 0, 0});  // bounds centre at (3, 2, 3)
    auto& tool = root.AddComponent<Orvo::Utils::CenterMesh>();
    tool.CenterTransformToMesh();
    tool.CenterMeshToTransform();  // with no renderer both do nothing
    tool.targetRenderer = &child;
    tool.CenterTransformToMesh();
    // Moving the root carries the child along, because its local position of (2, 0, 0) is kept:
    // the child ends at x = 3 + 2 = 5.
    ExpectNear(root.transform().position(), {3, 2, 3});
    ExpectNear(child.transform().position(), {5, 2, 3});
    tool.CenterMeshToTransform();
    ExpectNear(child.transform().localPosition(), {-2, 0, 0});
}

TEST(Destroyer, DestroysTheListAndItselfUnlessToldToStay) {
    World world;
    GameObject& host = GameObject::Create("Host");
    GameObject& a = GameObject::Create("A");
    GameObject& b = GameObject::Create("B");
    auto& spin = host.AddComponent<Spin>();
    auto& destroyer = host.AddComponent<Destroyer>();
    // The null entry shows that gaps in the list are tolerated.
    destroyer.components = {&spin, nullptr};
    destroyer.gameObjects = {&a, &b};
    destroyer.destroySelf = false;
    // These references turn false once their object is destroyed, so they are taken beforehand;
    // the plain C++ references must not be used after that.
    Ref<GameObject> ra(&a), rb(&b);
    Ref<Spin> rspin(&spin);
    destroyer.DestroyReferences();
    world.Step();
    EXPECT_FALSE(ra);
    EXPECT_FALSE(rb);
    EXPECT_FALSE(rspin);
    Ref<Destroyer> self(&destroyer);
    EXPECT_TRUE(self);

    destroyer.destroySelf = true;
    destroyer.DestroyReferences();  // entries already gone are skipped
    world.Step();
    EXPECT_FALSE(self);
    // Removing itself means the component only; the object that carried it lives on.
    EXPECT_TRUE(Ref<GameObject>(&host));
}

TEST(EnabledWhileVisible, TargetIsEnabledOnlyWhileACameraSeesTheRenderer) {
    World world;
    Camera& camera = MakeMainCamera({0, 0, -10});
    MeshRenderer& renderer = MakeRendered("Shape", Cube(0.5f));
    auto& watcher = renderer.gameObject().AddComponent<EnabledWhileVisible>();
    auto& target = renderer.gameObject().AddComponent<Spin>();
    watcher.target = &target;
    // Starting disabled makes the first check meaningful: only the watcher can have enabled the
    // target.
    target.SetEnabled(false);
    world.Step();
    EXPECT_TRUE(target.enabled());

    renderer.transform().SetPosition({0, 0, -20});  // behind the camera
    world.Step();
    EXPECT_FALSE(target.enabled());
    renderer.transform().SetPosition({0, 0, 0});
    world.Step();
    EXPECT_TRUE(target.enabled());
    camera.SetEnabled(false);  // no camera left to see it
    world.Step();
    EXPECT_FALSE(target.enabled());
    // This step lets the target be enabled again before the renderer is switched off; otherwise
    // the last check would pass on the state left by the disabled camera.
    camera.SetEnabled(true);
    world.Step();
    renderer.SetEnabled(false);
    world.Step();
    EXPECT_FALSE(target.enabled());
}

TEST(TriggerEvents, RaiseAtEveryEnableAndDisable) {
    World world;
    GameObject& go = GameObject::Create("Triggers");
    // The object stays inactive until the listeners are attached, so the first activation is heard
    // too.
    go.SetActive(false);
    auto& onEnable = go.AddComponent<Orvo::Utils::OnEnableEvent>();
    auto& onDisable = go.AddComponent<Orvo::Utils::OnDisableEvent>();
    std::string heard;
    auto a = onEnable.onEvent.AddListener([&] { heard += "E"; });
    auto b = onDisable.onEvent.AddListener([&] { heard += "D"; });
    for (int i = 0; i < 3; ++i) {
        go.SetActive(true);
        go.SetActive(false);
    }
    // The component is disabled while its object is inactive, so activating the object raises
    // nothing. Enabling the component then raises the single E that follows the three pairs.
    onEnable.SetEnabled(false);
    go.SetActive(true);
    onEnable.SetEnabled(true);
    EXPECT_EQ(heard, "EDEDEDE");
}

TEST(UpdateVertexColours, PaintsTheSharedMeshForEveryUser) {
    World world;
    auto mesh = Cube(1);
    GameObject& first = GameObject::Create("First");
    first.AddComponent<MeshFilter>().SetSharedMesh(mesh);
    GameObject& second = GameObject::Create("Second");
    second.AddComponent<MeshFilter>().SetSharedMesh(mesh);
    // Being inactive holds back waking until the colour and onAwake are set; on an active object
    // they would come too late.
    second.SetActive(false);
    auto& painter = second.AddComponent<Orvo::Utils::UpdateVertexColours>();
    painter.color = Color(0, 1, 0, 1);
    painter.onAwake = true;
    second.SetActive(true);  // wakes: its own filter, painted at once
    // One colour for each of the three vertices; the mesh must still pass its own validation
    // afterwards.
    ASSERT_EQ(mesh->colors.size(), 3u);
    EXPECT_EQ(mesh->colors[2], Color(0, 1, 0, 1));
    EXPECT_TRUE(mesh->Validate().empty());

    // The override also becomes the painter's stored colour. First sees the change without a call
    // of its own, because both filters hold the same mesh.
    painter.OverrideVertexColours(Color(0, 0, 1, 1));
    EXPECT_EQ(first.GetComponent<MeshFilter>()->sharedMesh()->colors[0], Color(0, 0, 1, 1));
    EXPECT_EQ(painter.color, Color(0, 0, 1, 1));
}

TEST(FPSDisplay, ConvergesOnASteadyFrameTime) {
    World world;
    GameObject& go = GameObject::Create("Fps");
    auto& label = go.AddComponent<Text>();
    go.AddComponent<FPSDisplay>().UIElement = &label;
    // The label shows a smoothed frame time, so many equal frames are run until it settles: 0.05 s
    // is 50 ms, or 1 / 0.05 = 20 frames a second.
    world.Frames(300, 0.05f);
    EXPECT_EQ(label.text(), "50.0 ms (20 fps)");
    world.Frames(300, 0.01f);
    EXPECT_EQ(label.text(), "10.0 ms (100 fps)");
    // Measured in scaled time, these frames would read 25 ms, so 50 ms shows that the scale is
    // ignored.
    Time::SetTimeScale(0.5f);  // the real frame time, whatever the game's pace
    world.Frames(300, 0.05f);
    EXPECT_EQ(label.text(), "50.0 ms (20 fps)");
    Time::SetTimeScale(0);
    world.Frames(10, 0.05f);
    EXPECT_EQ(label.text(), "50.0 ms (20 fps)");
    // The scale is set through a static call and not through this world, so it is put back to 1
    // before the test ends.
    Time::SetTimeScale(1);
}
