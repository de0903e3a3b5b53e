/*
 * Generates a text layout lazily: setters mark it dirty, and textInfo rebuilds it on the next
 * read. The generated layout is shifted into the rect's space and copied to the mesh.
 */
#include "engine/ui/Text.h"

#include <algorithm>

namespace engine {
namespace {

void Offset(TextInfo& info, Vector3 by) {
    for (CharacterInfo& c : info.characterInfo) {
        c.baseLine += by.y;
        c.xAdvance += by.x;
        for (Vector3* v : {&c.bottomLeft, &c.topLeft, &c.topRight, &c.bottomRight})
            *v += by;
    }
    for (MeshInfo& mesh : info.meshInfo)
        for (Vector3& v : mesh.vertices)
            v += by;
    // Bounds of zero size stay where they are, as there is no extent to move.
    if (info.textBounds.size() == Vector3::zero()) return;
    info.textBounds.center += by;
}

}  // namespace

void Text::SetText(std::string text) {
    if (text == text_) return;
    text_ = std::move(text);
    SetLayoutDirty();
}

void Text::SetFontSize(float size) {
    size = std::max(size, 0.0f);
    if (size == fontSize_) return;
    fontSize_ = size;
    SetLayoutDirty();
}

void Text::SetEnableWordWrapping(bool on) {
    if (on == wordWrap_) return;
    wordWrap_ = on;
    SetLayoutDirty();
}

void Text::SetColor(Color c) {
    Graphic::SetColor(c);
    dirty_ = true;
}

void Text::SetLayoutDirty() {
    // Marked before raising, so a listener that reads textInfo gets the new layout.
    dirty_ = true;
    layoutChanged.Raise();
}

TextInfo& Text::textInfo() {
    if (dirty_) ForceMeshUpdate();
    return info_;
}

void Text::ForceMeshUpdate() {
    RichTextSettings settings;
    settings.fontSize = fontSize_;
    settings.color = color();
    settings.wordWrap = wordWrap_;
    Rect rect = rectTransform() ? rectTransform()->rect() : Rect();
    settings.width = rect.width;
    info_ = GenerateTextInfo(text_, settings);
    // Moves the layout's origin to the rect's top-left corner.
    Offset(info_, {rect.xMin(), rect.yMax(), 0});
    mesh_ = info_.meshInfo;
    dirty_ = false;
}

void Text::UpdateVertexData() {
    // Edits survive only while the layout is clean; if dirty, textInfo regenerates it first and
    // drops them.
    mesh_ = textInfo().meshInfo;
}

}  // namespace engine
