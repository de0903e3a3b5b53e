/*
 * Fills the current engine with a fixed load that goes on for as long as frames are run, so a
 * measurement can cover a span of any length. Build creates the objects first, then the canvas
 * with its widgets, then the particle system, all inside one build call of the engine. An engine
 * must therefore be current before Build is called. WidgetPoint supplies positions for the
 * dragging finger.
 */
#pragma once

#include <memory>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"
#include "engine/render/ParticleSystem.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScreen.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"

// A busy scene for allocation and frame-time checks: 200 objects with behaviours, 50 endless
// tweens, 20 animators, a canvas of 100 widgets under a layout group, 10 routines and a
// particle system. A finger may drag across the widgets.
namespace busy {

using namespace engine;

// Puts a small load on all three update phases; lateUpdates lets a test see that frames really
// ran.
class Spinner : public Behaviour {
public:
    void FixedUpdate() override { transform().Translate({0, 0.001f, 0}); }
    void Update() override {
        // Static, so the conversion from Euler angles is done once for all spinners and not in
        // each frame.
        static const Quaternion step = Quaternion::Euler(0, 1, 0);
        transform().Rotate(step);
    }
    void LateUpdate() override { ++lateUpdates; }
    int lateUpdates = 0;
};

class Ticker : public Behaviour {
public:
    void Start() override { StartRoutine(Tick()); }
    int ticks = 0;

private:
    // The loop has no end. It suspends before it counts, so ticks is the number of resumptions:
    // still 0 when Start returns, 1 after the first resume.
    Routine Tick() {
        for (;;) {
            co_await WaitForNextFrame{};
            ++ticks;
        }
    }
};

// Makes a new controller per call, so each of the 20 animators gets its own.
inline std::shared_ptr<AnimatorController> PingPong() {
    auto controller = std::make_shared<AnimatorController>();
    controller->name = "PingPong";
    AnimatorControllerLayer layer;
    for (const char* name : {"A", "B"}) {
        AnimatorState state;
        state.name = name;
        state.length = 0.5f;
        state.loop = false;
        AnimatorStateTransition back;
        // A leads to B and B to A, so there is a next state to go to although neither state loops.
        back.destinationState = name[0] == 'A' ? "B" : "A";
        back.hasExitTime = true;
        back.exitTime = 1;
        // push_back copies, so the transition must be complete before it goes into the state, and
        // the state before it goes into the layer.
        state.transitions.push_back(back);
        layer.states.push_back(state);
    }
    controller->layers.push_back(layer);
    return controller;
}

// The screen point of the canvas's n-th widget.
inline Vector2 WidgetPoint(int n) {
    // The remainder lets a caller pass a growing counter: 100 gives the same point as 0, which is
    // (60, 790). Each step moves down by 8, the height of one widget.
    return {60, 790 - 8.0f * static_cast<float>(n % 100)};
}

inline void Build() {
    Engine::Current().Build([] {
        // The loads overlap on the low indices: objects 0 to 9 carry a Spinner, a tween, an
        // Animator and a Ticker, 10 to 19 lack the Ticker, 20 to 49 have Spinner and tween, and 50
        // to 199 the Spinner alone.
        for (int i = 0; i < 200; ++i) {
            GameObject& go = GameObject::Create("Busy " + std::to_string(i));
            go.transform().SetPosition({static_cast<float>(i), 0, 0});
            go.AddComponent<Spinner>();
            if (i < 50)
                tween::Move(go.transform(), {static_cast<float>(i), 5, 0}, 1.0f)
                    .SetLoops(-1, LoopType::Yoyo);
            if (i < 20) go.AddComponent<Animator>().SetRuntimeAnimatorController(PingPong());
            if (i < 10) go.AddComponent<Ticker>();
        }
        CanvasScreen::SetSize({1000, 800});
        GameObject& canvas = GameObject::CreateWith<RectTransform>("Canvas");
        canvas.AddComponent<Canvas>();
        GameObject& panel = GameObject::CreateWith<RectTransform>("Panel", &canvas.transform());
        auto& rect = dynamic_cast<RectTransform&>(panel.transform());
        // The anchors span the full height at the left edge, so the size delta of 0 below makes
        // the panel as tall as the canvas. Its 800 units match 100 widgets of 8.
        rect.SetAnchorMin({0, 0});
        rect.SetAnchorMax({0, 1});
        rect.SetPivot({0, 1});
        rect.SetSizeDelta({200, 0});
        auto& layout = panel.AddComponent<VerticalLayoutGroup>();
        layout.childControlWidth = true;
        for (int i = 0; i < 100; ++i) {
            GameObject& widget = GameObject::CreateWith<RectTransform>(
                "Widget " + std::to_string(i), &panel.transform());
            dynamic_cast<RectTransform&>(widget.transform()).SetSizeDelta({100, 8});
            widget.AddComponent<Image>();
            // The even-numbered half become buttons, so a drag down the list meets buttons and
            // plain images in turn.
            if (i % 2 == 0) widget.AddComponent<Button>();
        }
        GameObject& sparks = GameObject::Create("Sparks");
        auto& particles = sparks.AddComponent<ParticleSystem>();
        particles.main.startLifetime = 1;
        // The cap bounds what the particle system can add to the load.
        particles.main.maxParticles = 100;
    });
}

}  // namespace busy
