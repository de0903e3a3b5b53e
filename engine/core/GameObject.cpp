/*
 * Answers hierarchy questions and finds objects, while creation, activation and component
 * attachment are handed to the current Engine, which owns the object list. State that depends on
 * ancestors is worked out on each call by walking the transform parents up to the root, so nothing
 * is cached here. The static searches scan the engine's list in order and share one filter.
 */
#include "engine/core/GameObject.h"

#include "engine/core/Engine.h"

namespace engine {

GameObject& GameObject::Create(std::string name, Transform* parent) {
    return Engine::Current().CreateObject(std::move(name), parent, std::make_unique<Transform>());
}

bool GameObject::activeInHierarchy() const {
    for (const Transform* t = transform_; t; t = t->parent())
        if (!t->gameObject().activeSelf_) return false;
    return true;
}

bool GameObject::IsDestroyMarkedInHierarchy() const {
    for (const Transform* t = transform_; t; t = t->parent())
        if (t->gameObject().IsDestroyMarked()) return true;
    return false;
}

void GameObject::SetActive(bool active) {
    Engine::Current().SetActive(*this, active);
}

int GameObject::sceneHandle() const {
    return transform_->root().gameObject().sceneHandle_;
}

Component& GameObject::Attach(std::unique_ptr<Component> c) {
    return Engine::Current().Attach(*this, std::move(c));
}

namespace {

bool Findable(const GameObject& go) {
    return go.activeInHierarchy() && !go.IsDestroyMarkedInHierarchy();
}

}  // namespace

GameObject* GameObject::Find(std::string_view name) {
    // Slots in the list can be null, so the pointer is tested before use. The cheap name
    // comparison runs ahead of the parent walks in Findable.
    for (auto& go : Engine::Current().objects())
        if (go && go->name == name && Findable(*go)) return go.get();
    return nullptr;
}

GameObject* GameObject::FindWithTag(std::string_view tag) {
    auto all = FindGameObjectsWithTag(tag);
    return all.empty() ? nullptr : all.front();
}

std::vector<GameObject*> GameObject::FindGameObjectsWithTag(std::string_view tag) {
    std::vector<GameObject*> out;
    for (auto& go : Engine::Current().objects())
        if (go && go->tag == tag && Findable(*go)) out.push_back(go.get());
    return out;
}

}  // namespace engine
