#pragma once

#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/render/Texture.h"

namespace Orvo::Cameras {

// Keeps a render texture at the screen's size: rebuilt when it starts (at the end of that
// frame with `lateInit`), left alone when the size already matches.
class ScreenSpaceRenderTexture : public engine::Behaviour {
public:
    void Start() override;

    std::shared_ptr<engine::RenderTexture> renderTexture;
    bool lateInit = true;

private:
    engine::Routine CR_Rebuild();
    void Rebuild();
};

// Walls in the main camera's view volume with six colliding planes, made anew (at the end of
// the frame) each time it is enabled.
class FrustumCollider : public engine::Behaviour {
public:
    void OnEnable() override;

    std::string layerName;

private:
    engine::Routine CR_CreatePlanes();
};

}  // namespace Orvo::Cameras
