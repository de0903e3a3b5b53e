#pragma once

#include <functional>
#include <string>

#include "engine/anim/Curve.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"

namespace Brightforge::Utils {

class RuntimeUtils {
public:
    // Waits `duration` seconds of scaled time (always at least one frame), then calls
    // `onComplete` if set. The caller starts it on a component of its choosing; stopping or
    // deactivating that component drops the call. `owner` is not used.
    static engine::Routine CR_Delay(const engine::Component* owner, float duration,
                                    std::function<void()> onComplete);
    // Waits for the end of the frame `frames` times (the first: the frame it was started in),
    // then calls `onComplete`; with 0 or less it calls back within the starting step.
    static engine::Routine CR_DelayFrames(const engine::Component* owner, int frames,
                                          std::function<void()> onComplete);

    // Sets the layer of `obj`, then of every descendant, parents before children.
    static void SetLayerRecursively(engine::GameObject& obj, int newLayer);
    // The whole text of an existing file. Throws std::logic_error "The file does not exist and
    // can not be read." for a missing file, and std::system_error naming the file when an
    // existing one cannot be opened or read. Only UTF-8 is supported.
    static std::string ReadAllText(const std::string& file);
    // The time of the last key; 0 without keys.
    static float GetCurveTime(const engine::AnimationCurve& curve);
    // A vertical normalised scroll position that brings `target` into view; 0 when the scroll
    // view has no viewport or content, or the content has no height.
    static float CenterOnItem(const engine::RectTransform& target,
                              const engine::ScrollRect& scrollRect, bool inverted);
};

}  // namespace Brightforge::Utils
