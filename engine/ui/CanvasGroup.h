#pragma once

#include "engine/core/Component.h"
#include "engine/core/Fwd.h"

namespace engine {

// Alpha, interactivity and raycast blocking for an object and everything below it. The
// effective values of an object combine every enabled group on it and its parents (alpha
// multiplies, the flags must all be true), stopping after a group that ignores its parents.
// A group whose blocksRaycasts is false lets raycasts through to what lies beneath; a group
// that is not interactable still blocks raycasts but its selectables do not react.
class CanvasGroup : public Behaviour {
public:
    float alpha() const { return alpha_; }
    void SetAlpha(float alpha);  // clamped to 0..1
    bool interactable() const { return interactable_; }
    void SetInteractable(bool on);
    bool blocksRaycasts() const { return blocksRaycasts_; }
    void SetBlocksRaycasts(bool on) { blocksRaycasts_ = on; }
    bool ignoreParentGroups() const { return ignoreParentGroups_; }
    void SetIgnoreParentGroups(bool on);

    static float EffectiveAlpha(const GameObject& go);
    static bool EffectiveInteractable(const GameObject& go);
    static bool EffectiveBlocksRaycasts(const GameObject& go);

    void OnEnable() override { NotifySelectables(); }
    void OnDisable() override { NotifySelectables(); }

private:
    // Selectables below re-evaluate their look when interactivity may have changed.
    void NotifySelectables();

    float alpha_ = 1;
    bool interactable_ = true;
    bool blocksRaycasts_ = true;
    bool ignoreParentGroups_ = false;
};

}  // namespace engine
