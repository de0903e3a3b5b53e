#pragma once

#include "engine/anim/Curve.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/ui/Text.h"

namespace Brightforge::UI {

// Bends a rich-text label along `_vertexCurve` (time 0 at the text's left edge, 1 at its
// right), character by character: each visible quad is lifted by the curve × `_curveScale`
// and turned to follow the curve's slope. The warp is redone every frame it is due: after
// enabling, after each layout change of the text, and once at the end of the first frame;
// a text without characters stays due and is retried every frame.
class WarpText : public engine::Behaviour {
public:
    engine::AnimationCurve _vertexCurve{{0, 0}, {0.25f, 2}, {0.5f, 0}, {0.75f, 2}, {1, 0}};
    float _curveScale = 0;
    engine::Ref<engine::Text> _textComponent;

    void OnEnable() override;
    void Start() override;
    void Update() override;

private:
    engine::Routine CR_RebuildAtEndOfFrame();
    void Rebuild();

    bool _canUpdate = false;
    engine::Subscription layoutChanged_;
};

}  // namespace Brightforge::UI
