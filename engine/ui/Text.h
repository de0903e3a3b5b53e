#pragma once

#include <string>

#include "engine/core/Event.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichText.h"

namespace engine {

// A rich-text label (tags as in RichText.h). Its layout starts at the top-left corner of its
// rect, wraps at the rect's width when word wrapping is on, and is generated when first read
// after a change. Every change of text, size, wrapping or rect size marks the layout dirty
// and raises `layoutChanged` at once, so a listener may regenerate and edit the mesh.
class Text : public Graphic, public RectTransformObserver {
public:
    const std::string& text() const { return text_; }
    void SetText(std::string text);
    float fontSize() const { return fontSize_; }
    void SetFontSize(float size);
    bool enableWordWrapping() const { return wordWrap_; }
    void SetEnableWordWrapping(bool on);

    // The layout: per-character info, mesh vertices per material (editable) and bounds, in
    // the rect's local space.
    TextInfo& textInfo();
    // Regenerates the layout now, dropping vertex edits.
    void ForceMeshUpdate();
    // Pushes the (edited) vertices of textInfo().meshInfo to the mesh.
    void UpdateVertexData();
    // The vertices last pushed, per material.
    const std::vector<MeshInfo>& mesh() const { return mesh_; }

    Event<> layoutChanged;

    // A new colour shows in the next generated layout (it does not raise layoutChanged).
    void SetColor(Color c) override;
    void OnRectTransformDimensionsChange() override { SetLayoutDirty(); }

private:
    void SetLayoutDirty();

    std::string text_;
    float fontSize_ = 36;
    bool wordWrap_ = true;
    bool dirty_ = true;
    TextInfo info_;
    std::vector<MeshInfo> mesh_;
};

}  // namespace engine
