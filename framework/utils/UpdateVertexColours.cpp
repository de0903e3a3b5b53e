/*
 * Fills the shared mesh's colour list with one colour, on waking if asked or whenever called; the
 * list is resized to the vertex count, and a missing filter or mesh changes nothing.
 */
#include "framework/utils/UpdateVertexColours.h"

#include "engine/core/GameObject.h"
#include "engine/render/Mesh.h"

namespace Orvo::Utils {

void UpdateVertexColours::Awake() {
    if (!meshFilter) meshFilter = GetComponent<engine::MeshFilter>();
    if (onAwake) SetVertexColours();
}

void UpdateVertexColours::SetVertexColours() {
    if (!meshFilter) return;
    if (auto mesh = meshFilter->sharedMesh()) mesh->colors.assign(mesh->vertices.size(), color);
}

void UpdateVertexColours::OverrideVertexColours(engine::Color newColor) {
    color = newColor;
    SetVertexColours();
}

}  // namespace Orvo::Utils
