#pragma once

// Components and checks shared by the sliceable tests.

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/slicing/MeshBuilders.h"
#include "engine/slicing/SliceCopyable.h"
#include "engine/slicing/SliceScheduler.h"
#include "engine/slicing/Sliceable.h"
#include "engine/testing/World.h"

namespace engine::testing {

// Game state a half takes over from the object cut; records what it held when it woke.
class Toughness : public Behaviour, public SliceCopyable {
public:
    int health = 3;
    int healthAtAwake = 0;
    void Awake() override { healthAtAwake = health; }
    void CopyStateFrom(const Component& original) override {
        health = static_cast<const Toughness&>(original).health;
    }
};

// Every "cut finished" notification while it lives.
struct FinishedCuts {
    std::vector<SliceResult> results;
    std::vector<Ref<Sliceable>> sliceables;
    Subscription subscription =
        Sliceable::sliceFinished.Subscribe([this](Sliceable& s, const SliceResult& r) {
            sliceables.emplace_back(&s);
            results.push_back(r);
        });
};

// Steps frames, giving worker threads real time, until no cut is under way; false when some
// still are after `maxFrames`.
inline bool FramesUntilCutsFinish(World& world, int maxFrames = 5000) {
    auto& scheduler = world.engine().GetSubsystem<SliceScheduler>();
    return world.FramesUntil(
        [&] {
            std::this_thread::sleep_for(std::chrono::microseconds(200));
            return scheduler.pendingCount() == 0;
        },
        maxFrames);
}

inline std::shared_ptr<Material> NamedMaterial(const std::string& name) {
    return std::make_shared<Material>("Standard", name);
}

// A plain object drawing `mesh`.
inline GameObject& MeshObject(const std::string& name, Mesh mesh, Transform* parent = nullptr) {
    GameObject& go = GameObject::Create(name, parent);
    go.AddComponent<MeshFilter>().SetSharedMesh(std::make_shared<Mesh>(std::move(mesh)));
    go.AddComponent<MeshRenderer>().SetSharedMaterial(NamedMaterial(name));
    return go;
}

inline const Mesh& MeshOf(const GameObject& go) {
    return *go.GetComponent<MeshFilter>()->sharedMesh();
}

// A half's mesh: closed, every vertex on `side` of the world plane; returns its volume.
inline double ExpectClosedOnSide(const GameObject& half, const Plane& plane, float side) {
    const Mesh& mesh = MeshOf(half);
    EXPECT_EQ(ClosedSurfaceFault(mesh), "") << half.name;
    EXPECT_EQ(mesh.Validate(), "");
    const Matrix4x4 toWorld = half.transform().localToWorldMatrix();
    for (Vector3 v : mesh.vertices) {
        EXPECT_GE(side * plane.GetDistanceToPoint(toWorld.MultiplyPoint3x4(v)), -1e-4f);
    }
    return Volume(mesh);
}

}  // namespace engine::testing
