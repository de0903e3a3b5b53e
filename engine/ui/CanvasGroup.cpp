/*
 * Combines the canvas groups on an object and its parents into effective values, computed afresh
 * on each query. Nothing is cached, so only changes to interactivity are pushed to selectables.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/core/GameObject.h"
#include "engine/math/Mathf.h"
#include "engine/ui/Selectable.h"

namespace engine {
namespace {

// Calls `visit(group)` for each group that applies to `go`, nearest first.
template <typename F>
void ForEachGroup(const GameObject& go, F&& visit) {
    for (const Transform* t = &go.transform(); t; t = t->parent()) {
        bool stop = false;
        for (CanvasGroup* group : t->gameObject().GetComponents<CanvasGroup>()) {
            if (!group->isActiveAndEnabled()) continue;
            visit(*group);
            stop = stop || group->ignoreParentGroups();
        }
        // Checked after the whole object, so several groups on one object all count even when the
        // first ignores its parents.
        if (stop) return;
    }
}

}  // namespace

void CanvasGroup::SetAlpha(float alpha) {
    alpha_ = Mathf::Clamp01(alpha);
}

void CanvasGroup::SetInteractable(bool on) {
    if (interactable_ == on) return;
    interactable_ = on;
    NotifySelectables();
}

void CanvasGroup::SetIgnoreParentGroups(bool on) {
    if (ignoreParentGroups_ == on) return;
    ignoreParentGroups_ = on;
    NotifySelectables();
}

// Reaches every selectable found below, even those whose effective state did not change.
void CanvasGroup::NotifySelectables() {
    for (Selectable* s : gameObject().GetComponentsInChildren<Selectable>())
        s->OnCanvasGroupChanged();
}

// Groups of 0.5 and 0.5 give 0.25; with no enabled group the result is 1.
float CanvasGroup::EffectiveAlpha(const GameObject& go) {
    float alpha = 1;
    ForEachGroup(go, [&](const CanvasGroup& g) { alpha *= g.alpha(); });
    return alpha;
}

bool CanvasGroup::EffectiveInteractable(const GameObject& go) {
    bool on = true;
    ForEachGroup(go, [&](const CanvasGroup& g) { on = on && g.interactable(); });
    return on;
}

bool CanvasGroup::EffectiveBlocksRaycasts(const GameObject& go) {
    bool on = true;
    ForEachGroup(go, [&](const CanvasGroup& g) { on = on && g.blocksRaycasts(); });
    return on;
}

}  // namespace engine
