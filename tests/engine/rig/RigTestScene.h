/*
 * Sets up a main camera driven by a brain, adds still virtual cameras for it to follow, and reads
 * the outcome from the main camera's transform.
 */
#pragma once

#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "engine/rig/CameraBrain.h"
#include "engine/rig/VirtualCamera.h"

// The main camera with a brain, and virtual cameras standing still at chosen points.
struct RigScene {
    engine::Camera* camera = nullptr;
    engine::CameraBrain* brain = nullptr;

    explicit RigScene(float blend = 0) {
        engine::GameObject& go = engine::GameObject::Create("Main Camera");
        go.tag = "MainCamera";
        camera = &go.AddComponent<engine::Camera>();
        brain = &go.AddComponent<engine::CameraBrain>();
        brain->defaultBlend = blend;
    }

    static engine::VirtualCamera& AddCamera(const char* name, int priority,
                                            engine::Vector3 position, float fieldOfView = 60) {
        engine::VirtualCamera* vcam = nullptr;
        // The callback fills in priority and field of view along with the creation, and it must
        // have run when Build returns, since the pointer is dereferenced straight after.
        engine::Engine::Current().Build([&] {
            engine::GameObject& go = engine::GameObject::Create(name);
            go.transform().SetPosition(position);
            vcam = &go.AddComponent<engine::VirtualCamera>();
            vcam->priority = priority;
            vcam->fieldOfView = fieldOfView;
        });
        return *vcam;
    }

    engine::Vector3 position() const { return camera->transform().position(); }
};
