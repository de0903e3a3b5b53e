/*
 * Creates interface objects with their rects already set up, so the menu builders only give sizes
 * and positions. The other helpers build on FullScreenChild and Child, or add components to an
 * object the caller passes in.
 */
#include "assets/scenes/MenuWidgets.h"

#include "engine/anim/Animator.h"
#include "engine/anim/ViewAnimatorController.h"

namespace Scenes::Widgets {

// The cast is unchecked: go must have been created with a RectTransform, as the helpers here do.
// On an object with a plain Transform the result is undefined behaviour.
engine::RectTransform& Rect(engine::GameObject& go) {
    return static_cast<engine::RectTransform&>(go.transform());
}

engine::GameObject& FullScreenChild(const std::string& name, engine::Transform& parent) {
    engine::GameObject& go = engine::GameObject::CreateWith<engine::RectTransform>(name, &parent);
    engine::RectTransform& rect = Rect(go);
    rect.SetAnchorMin({0, 0});
    rect.SetAnchorMax({1, 1});
    rect.SetSizeDelta({0, 0});
    return go;
}

engine::ProgressBar& ProgressBar(engine::GameObject& go) {
    auto& fill = go.AddComponent<engine::Image>();
    fill.raycastTarget = false;
    auto& bar = go.AddComponent<engine::ProgressBar>();
    bar.fill = &fill;
    return bar;
}

engine::GameObject& Child(const std::string& name, engine::Transform& parent, engine::Vector2 size,
                          engine::Vector2 position) {
    engine::GameObject& go = engine::GameObject::CreateWith<engine::RectTransform>(name, &parent);
    engine::RectTransform& rect = Rect(go);
    // Both anchors meet at the parent's centre, so the size delta is the rect's actual size and
    // does not change with the parent's.
    rect.SetAnchorMin({0.5f, 0.5f});
    rect.SetAnchorMax({0.5f, 0.5f});
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition(position);
    return go;
}

engine::Button& ImageButton(const std::string& name, engine::Transform& parent,
                            engine::Vector2 size, engine::Vector2 position,
                            const std::string& sprite) {
    engine::GameObject& go = Child(name, parent, size, position);
    go.AddComponent<engine::Image>().sprite = sprite;
    return go.AddComponent<engine::Button>();
}

engine::GameObject& ViewObject(const std::string& name, engine::Transform& canvas) {
    engine::GameObject& go = FullScreenChild(name, canvas);
    go.AddComponent<engine::Animator>().SetRuntimeAnimatorController(
        engine::MakeViewAnimatorController());
    return go;
}

}  // namespace Scenes::Widgets
