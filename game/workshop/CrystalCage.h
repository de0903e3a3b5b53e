#pragma once

#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/EventList.h"
#include "engine/core/Object.h"
#include "engine/math/Geometry.h"
#include "engine/math/Vector.h"
#include "engine/tween/Tween.h"
#include "game/content/PartType.h"

namespace engine {
class Mesh;
class SkinnedMeshRenderer;
}  // namespace engine

namespace Orvo::Game::Saber {

class PartPreviewer;
class Saber;
class SaberPart;
class SaberPartController;

// Opens the saber around its crystal: the hilt twists and flies apart, a cage with two blend
// shapes grows between the halves around a ghost of the default crystal, and the parts above
// and below ride on its ends. Each phase is one tween sequence whose id is its state's name;
// starting a phase kills the current state's sequences. Open is ignored unless closed, Close
// while closed or closing (no callback runs). The cage listens to the saber only while its
// object is active, from Open to the end of the implode.
class CrystalCage : public engine::Behaviour {
public:
    enum class State { OPENING = 0, OPENED = 1, CLOSING = 2, CLOSED = 3 };
    static constexpr int Index_Blend_Shape_Expand = 0;
    static constexpr int Index_Blend_Shape_Stretch = 1;
    static std::string_view StateName(State state);

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    void Open(PartType partType);
    // `onComplete` runs as the implode begins, once the contraction has played back.
    void Close(std::function<void()> onStart, std::function<void()> onComplete);

    State CageState() const { return state; }
    float Height() const { return bounds.size().y; }
    float HalfHeight() const { return Height() * 0.5f; }
    engine::Vector3 Center() const { return bounds.center; }
    SaberPartController* PartController() const;
    SaberPart* TargetPart() const { return targetPart.Get(); }
    engine::Mesh& BakedMesh();

    engine::Ref<Saber> saber;
    engine::Ref<engine::SkinnedMeshRenderer> skinnedMeshRenderer;
    engine::Ref<PartPreviewer> partPreviewer;
    engine::Ref<SaberPart> defaultPart;
    engine::Vector2 closedValue{0, 0};
    engine::Vector2 openValue{100, 0};
    engine::Vector2 expandValue{100, 100};
    float twistSpeed = 0.2f;
    float twistStrength = 15;
    float explodeSpeed = 0.33f;
    float expandSpeed = 0.4f;
    float expandRotation = 360;
    float punchStrength = 0.1f;
    float punchSpeed = 0.1f;
    engine::EventList<> onOpenStart, onOpenComplete, onCloseStart, onCloseComplete, onPartAdded,
        onPartRemoved;

private:
    void Initialise(PartType partType);
    void Explode();
    void ExpandCage();
    void Implode();
    engine::Sequence GetNewStateSequence(State newState);
    void TwistParts(engine::Sequence& sequence, float value);
    void MoveParts(engine::Sequence& sequence, float direction);
    void ScrewParts(engine::Sequence& sequence, float value, float duration);
    void CreateExpandSequence(engine::Sequence& sequence);
    engine::Tween ValueTween(float from, float to, float duration,
                             void (CrystalCage::*apply)(float));
    void SetOpenValue(float t);
    void SetExpandValue(float t);
    void SetWeights(engine::Vector2 from, engine::Vector2 to, float t);
    void UpdateBounds();
    void SetPartPositionCageOffset();
    std::vector<SaberPart*> NextParts() const;
    std::vector<SaberPart*> PreviousParts() const;
    void OnPartAdded(SaberPart& part);
    void OnPartRemoved(SaberPart& part);
    void OnPartDeselected(SaberPart& part);

    State state = State::CLOSED;
    engine::Ref<SaberPart> targetPart;
    std::unique_ptr<engine::Mesh> _bakedMesh;
    engine::Bounds bounds;
    std::vector<engine::Subscription> subscriptions;
};

}  // namespace Orvo::Game::Saber
