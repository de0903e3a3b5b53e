/*
 * Copies the renderer's current bounds centre plus the offset into the position each frame, while
 * a renderer is set.
 */
#include "framework/utils/RendererCenter.h"

#include "engine/core/Transform.h"

namespace Orvo::Behaviours {

void RendererCenter::Update() {
    if (cachedRenderer) transform().SetPosition(cachedRenderer->bounds().center + offset);
}

}  // namespace Orvo::Behaviours
