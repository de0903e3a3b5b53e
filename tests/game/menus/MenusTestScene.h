/*
 * Builds a small menu canvas in code, for tests that need the UI manager but not the real start
 * scene. The constructor creates the whole tree in one Build call, children first and the manager
 * last. Afterwards a test works through the three pointers, which stay owned by the engine's
 * objects: the struct destroys nothing itself.
 */
#pragma once

// A canvas with the UI manager and the widgets it finds among its children: the full-screen
// fade, the countdown (with its label) and the warning popup.

#include "engine/core/GameObject.h"
#include "engine/testing/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/ui/ScreenManager.h"
#include "game/menus/UIManager.h"

namespace menustest {

using Orvo::UI::UIManager;

struct MenusScene {
    explicit MenusScene(engine::testing::World& world, bool fadeInOnAwake = false) {
        world.Build([&] {
            auto& canvas = engine::GameObject::CreateWith<engine::RectTransform>("Canvas");
            canvas.AddComponent<engine::Canvas>();
            canvas.AddComponent<ScreenManager>();
            auto& fade =
                engine::GameObject::CreateWith<engine::RectTransform>("Fade", &canvas.transform());
            auto& rect = static_cast<engine::RectTransform&>(fade.transform());
            // Anchors at opposite corners stretch the fade over the whole canvas.
            rect.SetAnchorMin({0, 0});
            rect.SetAnchorMax({1, 1});
            overlay = &fade.AddComponent<engine::Image>();
            // Starts fully transparent, so the overlay hides nothing until a fade changes its
            // colour.
            overlay->SetColor({0, 0, 0, 0});
            fade.AddComponent<Orvo::UI::FullScreenFade>();
            auto& countdown = engine::GameObject::CreateWith<engine::RectTransform>(
                "Countdown", &canvas.transform());
            countdown.AddComponent<Orvo::UI::Countdown>();
            label = &engine::GameObject::CreateWith<engine::RectTransform>("Label",
                                                                           &countdown.transform())
                         .AddComponent<engine::Text>();
            label->raycastTarget = false;  // the countdown never takes touches
            auto& popup =
                engine::GameObject::CreateWith<engine::RectTransform>("Popup", &canvas.transform());
            popup.AddComponent<Orvo::UI::PopupWarning>().warningDialogue =
                &popup.AddComponent<engine::Text>();
            // The popup starts hidden, and its text is connected before it is switched off.
            popup.SetActive(false);
            // Added after the widgets, so that they are already among the canvas's children when
            // it looks for them.
            ui = &canvas.AddComponent<UIManager>();
            // Set after the component is added, so these two values count only if the manager
            // reads them after this point.
            ui->fadeInOnAwake = fadeInOnAwake;
            ui->fadeOnAwakeColour = {1, 1, 1, 1};
        });
    }
    UIManager* ui = nullptr;
    engine::Image* overlay = nullptr;
    engine::Text* label = nullptr;
};

}  // namespace menustest
