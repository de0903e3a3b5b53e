#pragma once

#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"

namespace engine::detail {

// A copy of a live object and its children for a half of a cut: instantiated from the
// object's template, or, without one, rebuilt as its hierarchy with renderers and mesh
// filters. The state of the original's components is copied onto their counterparts (matched
// by child position and name, then by type and order on the object). Make it inside a build,
// so nothing wakes before Activate gives the copy its active and enabled flags.
class ObjectCopy {
public:
    explicit ObjectCopy(const GameObject& original);

    GameObject* root() const { return root_; }
    // The copy's counterpart of a component of the original, or nullptr.
    template <typename T>
    T* Find(const T& original) const {
        auto it = counterparts_.find(&original);
        return it == counterparts_.end() ? nullptr : dynamic_cast<T*>(it->second);
    }
    // Overrides the enabled flag the copy of a behaviour takes in Activate.
    void SetEnabledLater(Behaviour& copy, bool on);
    void Activate();

private:
    void Match(const GameObject& original, GameObject& copy);
    void MatchComponents(const GameObject& original, GameObject& copy);
    void CopyObjectState(const GameObject& original, GameObject& copy) const;
    void CopyComponentState(const Component& original, Component& copy);

    GameObject* root_ = nullptr;
    // In hierarchy order, so that copying and waking run in a fixed order.
    std::vector<std::pair<const GameObject*, GameObject*>> objects_;
    std::vector<std::pair<const Component*, Component*>> components_;
    std::unordered_map<const Component*, Component*> counterparts_;
    std::vector<std::pair<Behaviour*, bool>> enabled_;
};

}  // namespace engine::detail
