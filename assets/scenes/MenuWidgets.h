#pragma once

#include <string>

#include "engine/core/GameObject.h"
#include "engine/math/Vector.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ProgressBar.h"
#include "engine/ui/RectTransform.h"

// Small builders of interface objects shared by the menu scenes.
namespace Scenes::Widgets {

engine::RectTransform& Rect(engine::GameObject& go);
// A child rect stretched over its parent.
engine::GameObject& FullScreenChild(const std::string& name, engine::Transform& parent);
// A child rect of `size` whose centre sits at `position` from its parent's centre.
engine::GameObject& Child(const std::string& name, engine::Transform& parent, engine::Vector2 size,
                          engine::Vector2 position = {0, 0});
// An image (the raycast target) with a button on it.
engine::Button& ImageButton(const std::string& name, engine::Transform& parent,
                            engine::Vector2 size, engine::Vector2 position,
                            const std::string& sprite = {});
// A progress bar on `go` filling its own image (which takes no touches).
engine::ProgressBar& ProgressBar(engine::GameObject& go);
// A full-screen view with the views' animator controller; left inactive by the caller.
engine::GameObject& ViewObject(const std::string& name, engine::Transform& canvas);

}  // namespace Scenes::Widgets
