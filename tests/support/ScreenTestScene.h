#pragma once

#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/anim/ViewAnimatorController.h"
#include "engine/core/Engine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "framework/ui/ScreenManager.h"
#include "framework/ui/UIScreen.h"

// A canvas with a ScreenManager, and views on it driven by the engine's standard view
// animator, so that screens can be opened and closed through the real frame loop:
//
//   ScreenTestScene scene;                        // inside a test, after the World
//   auto& popup = scene.AddView<MyPopup>("Popup"); // woken, inactive, Closed
//   popup.Load(data);
//   world.FramesUntil([&] { return popup.HasFinishedOpening(); });
struct ScreenTestScene {
    engine::GameObject* canvas = nullptr;
    ScreenManager* stack = nullptr;
    engine::ViewAnimatorTimings timings;

    ScreenTestScene() {
        engine::Engine::Current().Build([&] {
            canvas = &engine::GameObject::CreateWith<engine::RectTransform>("Canvas");
            canvas->AddComponent<engine::Canvas>();
            stack = &canvas->AddComponent<ScreenManager>();
        });
    }

    // A view of type V on its own object under the canvas, with the standard animator.
    template <typename V>
    V& AddView(const std::string& name) {
        V* view = nullptr;
        engine::Engine::Current().Build([&] {
            auto& go =
                engine::GameObject::CreateWith<engine::RectTransform>(name, &canvas->transform());
            auto& animator = go.AddComponent<engine::Animator>();
            animator.SetRuntimeAnimatorController(engine::MakeViewAnimatorController(timings));
            view = &go.AddComponent<V>();
            go.SetActive(false);
        });
        return *view;
    }
};

// Records the six events of a view as "<name>.<Event>" in one shared list.
struct ViewEventRecorder {
    std::vector<std::string> events;
    std::vector<engine::Subscription> subscriptions;

    void Watch(UIView& view) {
        std::string n = view.Name();
        auto add = [this](engine::Event<>& e, std::string label) {
            subscriptions.push_back(e.Subscribe([this, label] { events.push_back(label); }));
        };
        add(view.OnShowing, n + ".OnShowing");
        add(view.OnShow, n + ".OnShow");
        add(view.OnHiding, n + ".OnHiding");
        add(view.OnHide, n + ".OnHide");
        add(view.OnRefocus, n + ".OnRefocus");
        add(view.OnDefocus, n + ".OnDefocus");
    }
};
