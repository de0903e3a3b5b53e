#pragma once

#include <vector>

#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Texture.h"

namespace Orvo::Cameras {

// A reference counter: never below 0, active while above 0.
class Stack : public engine::Behaviour {
public:
    void AddToStack() { ++_value; }
    void SubtractFromStack() {
        if (_value > 0) --_value;
    }
    bool Active() const { return _value > 0; }

private:
    int _value = 0;
};

// A camera that renders into a texture; copies another camera's aspect on request.
class RenderTextureCamera : public engine::Behaviour {
public:
    void MatchAspect(engine::Camera& camera);

    engine::Ref<engine::Camera> cam;
    std::shared_ptr<engine::RenderTexture> renderTexture;

private:
    engine::Ref<engine::Camera> referenceCamera;
};

// A screen-content camera shared by every view whose 3D layer it renders; on while any of
// them wants it.
class UI3DCamera : public engine::Behaviour {
public:
    void Awake() override;
    void Initialise();
    bool ContainsLayer(int layer) const;
    void Toggle(bool on);

    engine::Ref<engine::Camera> cam;
    engine::Ref<RenderTextureCamera> renderTextureCamera;
    engine::Ref<Stack> stack;
    std::vector<engine::Ref<engine::Light>> lights;

private:
    void SetComponentsEnabled(bool on);
};

}  // namespace Orvo::Cameras
