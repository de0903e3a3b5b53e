/*
 * Moves and turns the vertices of each visible character so that a line of text follows a curve.
 * OnEnable marks the warp as due and Update calls Rebuild until one run gets through to the end;
 * layout changes and a coroutine at the end of the first frame call Rebuild directly.
 */
#include "framework/ui/WarpText.h"

#include <cmath>

#include "engine/core/Application.h"
#include "engine/math/Quaternion.h"

namespace Brightforge::UI {

namespace {
constexpr float kRadToDeg = 57.29578f;
constexpr float kSlopeStep = 0.0001f;
}  // namespace

void WarpText::OnEnable() {
    _canUpdate = true;
}

void WarpText::Start() {
    // The engine's curves already hold their end values outside their key range.
    if (!engine::Application::isPlaying()) return;
    if (_textComponent)
        layoutChanged_ = _textComponent->layoutChanged.Subscribe([this] { Rebuild(); });
    StartRoutine(CR_RebuildAtEndOfFrame());
}

void WarpText::Update() {
    if (_canUpdate) Rebuild();
}

engine::Routine WarpText::CR_RebuildAtEndOfFrame() {
    co_await engine::WaitForEndOfFrame{};
    Rebuild();
}

void WarpText::Rebuild() {
    if (!_textComponent) return;
    engine::Text& text = *_textComponent;
    text.ForceMeshUpdate();
    engine::TextInfo& info = text.textInfo();
    if (info.characterCount == 0) return;

    const float minX = info.textBounds.min().x;
    const float width = info.textBounds.max().x - minX;
    for (const engine::CharacterInfo& c : info.characterInfo) {
        if (!c.isVisible) continue;
        auto& vertices = info.meshInfo[static_cast<std::size_t>(c.materialReferenceIndex)].vertices;
        engine::Vector3* quad = &vertices[static_cast<std::size_t>(c.vertexIndex)];
        const engine::Vector3 offset((quad[0].x + quad[2].x) / 2, c.baseLine, 0);

        // Position of the character's centre along the text: with minX = -50 and width 200, a
        // centre at 0 gives 0.25. A text of zero width uses the curve's start instead of dividing
        // by zero.
        const float x0 = width > 0 ? (offset.x - minX) / width : 0.0f;
        const float x1 = x0 + kSlopeStep;
        const float y0 = _vertexCurve.Evaluate(x0) * _curveScale;
        const float y1 = _vertexCurve.Evaluate(x1) * _curveScale;
        const engine::Vector3 tangent =
            engine::Vector3(minX + width * x1 - offset.x, y1 - y0, 0).Normalized();
        float angle = std::acos(tangent.x) * kRadToDeg;
        // acos only covers 0 to 180 degrees, so a falling slope is mirrored: the tangent (0.8,
        // -0.6) gives about 36.9, which becomes 323.1. A flat slope becomes 360, which is no turn.
        if (!(tangent.y > 0)) angle = 360 - angle;

        const engine::Quaternion rotation = engine::Quaternion::Euler(0, 0, angle);
        // Subtracting the offset makes each quad turn about the middle of its baseline; the lift
        // and the offset are added after the rotation so they are not rotated too.
        for (int k = 0; k < 4; ++k)
            quad[k] = rotation * (quad[k] - offset) + engine::Vector3(0, y0, 0) + offset;
    }
    text.UpdateVertexData();
    _canUpdate = false;
}

}  // namespace Brightforge::UI
