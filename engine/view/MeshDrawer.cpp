/*
 * Draws meshes with one shader program, one sub-mesh at a time. Init comes first, Begin then sets
 * the camera and light for a run, and Draw is called per mesh and per pass, picking the sub-meshes
 * whose material matches that pass. Vertices go up once per Draw call and indices once per
 * sub-mesh. The static material tests decide both the pass and whether light applies.
 */
#include "engine/view/MeshDrawer.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <cctype>
#include <cstddef>

#include "engine/core/Engine.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/view/TextureCache.h"

namespace engine {
namespace {

constexpr const char* kVertex = R"(#version 330 core
layout(location = 0) in vec3 a_position;
layout(location = 1) in vec3 a_normal;
layout(location = 2) in vec2 a_uv;
layout(location = 3) in vec4 a_color;
uniform mat4 u_model;
uniform mat4 u_viewProjection;
uniform mat3 u_normalMatrix;
out vec3 v_normal;
out vec2 v_uv;
out vec4 v_color;
void main() {
    gl_Position = u_viewProjection * u_model * vec4(a_position, 1.0);
    v_normal = u_normalMatrix * a_normal;
    v_uv = a_uv;
    v_color = a_color;
})";

// The light direction points the way light travels, so it is negated to face the light. The normal
// is divided by its interpolated length here, which also makes the scale left in the normal matrix
// harmless.
constexpr const char* kFragment = R"(#version 330 core
in vec3 v_normal;
in vec2 v_uv;
in vec4 v_color;
uniform sampler2D u_texture;
uniform vec4 u_color;
uniform vec3 u_emission;
uniform bool u_lit;
uniform vec3 u_lightDirection;
uniform vec3 u_lightColor;
uniform vec3 u_ambient;
out vec4 o_color;
void main() {
    vec4 c = u_color * v_color * texture(u_texture, v_uv);
    vec3 rgb = c.rgb;
    if (u_lit) {
        float n = length(v_normal);
        // A mesh without normals shows its colour as fully lit.
        float diffuse = n > 1e-5 ? max(dot(v_normal / n, -u_lightDirection), 0.0) : 1.0;
        rgb = c.rgb * (u_ambient + u_lightColor * diffuse);
    }
    o_color = vec4(rgb + u_emission, c.a);
})";

// Ambient uses the light's colour without its intensity. A white light of intensity 2 multiplies a
// surface facing it by 2.3 and one facing away by 0.3.
constexpr float kAmbientShare = 0.3f;

bool Contains(const std::string& text, const char* word) {
    auto it =
        std::search(text.begin(), text.end(), word, word + std::char_traits<char>::length(word),
                    [](char a, char b) { return std::tolower(a) == std::tolower(b); });
    return it != text.end();
}

}  // namespace

// The first match in the order FindObjectsOfType returns wins. With no match the directional flag
// stays false, and DrawSubMesh then turns lighting off for each material.
Lighting Lighting::FromScene() {
    Lighting lighting;
    for (Light* light : FindObjectsOfType<Light>()) {
        if (!light->enabled() || light->type != LightType::Directional) continue;
        lighting.directional = true;
        lighting.direction = light->transform().forward();
        lighting.color = light->color * light->intensity;
        lighting.ambient = light->color * kAmbientShare;
        break;
    }
    return lighting;
}

bool MeshDrawer::Init(std::string& error) {
    program_ = GlProgram("mesh", kVertex, kFragment, error);
    if (!program_) return false;
    model_ = program_.Uniform("u_model");
    viewProjection_ = program_.Uniform("u_viewProjection");
    normalMatrix_ = program_.Uniform("u_normalMatrix");
    color_ = program_.Uniform("u_color");
    emission_ = program_.Uniform("u_emission");
    lit_ = program_.Uniform("u_lit");
    lightDirection_ = program_.Uniform("u_lightDirection");
    lightColor_ = program_.Uniform("u_lightColor");
    ambient_ = program_.Uniform("u_ambient");
    // The order here sets the shader locations, so it has to follow the layout numbers 0 to 3 in
    // the vertex shader.
    buffers_.Init(sizeof(Vertex), {{3, offsetof(Vertex, position)},
                                   {3, offsetof(Vertex, normal)},
                                   {2, offsetof(Vertex, uv)},
                                   {4, offsetof(Vertex, color)}});
    return true;
}

// White is neutral in the shader's product, so the texture and vertex colours come through
// unchanged. Either property name is enough to use the material's own colour.
Color MeshDrawer::MainColor(const Material* material) {
    if (!material || !(material->HasProperty("_BaseColor") || material->HasProperty("_Color")))
        return Color::white();
    return material->color();
}

// The name test ignores case, and a null material counts as opaque. A shader named
// "Unlit/Transparent" is both transparent and unlit.
bool MeshDrawer::IsTransparent(const Material* material) {
    return material && (MainColor(material).a < 1.0f || Contains(material->shader, "transparent"));
}

bool MeshDrawer::IsUnlit(const Material* material) {
    return material && Contains(material->shader, "unlit");
}

// Uniform values stay with the program, so these hold for the Draw calls that follow. The matrix
// goes up untransposed, which means the first index of m is the column. The lighting is kept
// because DrawSubMesh combines it with each material.
void MeshDrawer::Begin(const Matrix4x4& viewProjection, const Lighting& lighting) {
    lighting_ = lighting;
    glUseProgram(program_.id());
    glUniformMatrix4fv(viewProjection_, 1, GL_FALSE, &viewProjection.m[0][0]);
    glUniform3f(lightDirection_, lighting.direction.x, lighting.direction.y, lighting.direction.z);
    glUniform3f(lightColor_, lighting.color.r, lighting.color.g, lighting.color.b);
    glUniform3f(ambient_, lighting.ambient.r, lighting.ambient.g, lighting.ambient.b);
}

// Missing lists get neutral defaults, and a zero normal selects the shader's fully lit case. A
// list that is not empty needs an entry for each vertex, since the same index reads them all.
void MeshDrawer::Upload(const Mesh& mesh) {
    const std::size_t n = mesh.vertices.size();
    vertices_.resize(n);
    for (std::size_t i = 0; i < n; ++i) {
        vertices_[i].position = mesh.vertices[i];
        vertices_[i].normal = mesh.normals.empty() ? Vector3::zero() : mesh.normals[i];
        vertices_[i].uv = mesh.uv.empty() ? Vector2::zero() : mesh.uv[i];
        vertices_[i].color = mesh.colors.empty() ? Color::white() : mesh.colors[i];
    }
    buffers_.SetVertices(vertices_.data(), n * sizeof(Vertex));
}

void MeshDrawer::Draw(const Mesh& mesh, const Matrix4x4& model,
                      const std::vector<std::shared_ptr<Material>>& materials, bool transparentPass,
                      TextureCache& textures) {
    auto materialOf = [&](int subMesh) -> const Material* {
        if (materials.empty()) return nullptr;
        // With two materials, sub-meshes 0, 1 and 2 use materials 0, 1 and 1.
        return materials[std::min<std::size_t>(subMesh, materials.size() - 1)].get();
    };
    bool uploaded = false;
    for (int i = 0; i < mesh.subMeshCount(); ++i) {
        const Material* material = materialOf(i);
        if (IsTransparent(material) != transparentPass || mesh.GetTriangles(i).empty()) continue;
        // Deferred to the first matching sub-mesh, so a mesh with nothing in this pass costs no
        // upload and changes no GL state.
        if (!uploaded) {
            glUseProgram(program_.id());
            buffers_.Bind();
            Upload(mesh);
            glUniformMatrix4fv(model_, 1, GL_FALSE, &model.m[0][0]);
            // The inverse transpose keeps normals perpendicular to surfaces under uneven scale:
            // stretching x by 2 halves the normal's x. The array lists the inverse row by row, and
            // GL reads those rows as columns.
            const Matrix4x4 normal = model.Inverse();  // transposed on upload
            const float m3[9] = {normal.m[0][0], normal.m[1][0], normal.m[2][0],
                                 normal.m[0][1], normal.m[1][1], normal.m[2][1],
                                 normal.m[0][2], normal.m[1][2], normal.m[2][2]};
            glUniformMatrix3fv(normalMatrix_, 1, GL_FALSE, m3);
            uploaded = true;
        }
        DrawSubMesh(mesh, i, material, textures);
    }
    // Unbinding keeps a later index buffer binding elsewhere from changing this vertex array.
    if (uploaded) glBindVertexArray(0);
}

void MeshDrawer::DrawSubMesh(const Mesh& mesh, int subMesh, const Material* material,
                             TextureCache& textures) {
    const std::vector<int>& triangles = mesh.GetTriangles(subMesh);
    // DrawTriangles reads unsigned indices, so the signed list is copied into a vector whose
    // storage is reused between draws.
    indices_.assign(triangles.begin(), triangles.end());
    buffers_.SetIndices(indices_);
    const Color color = MainColor(material);
    // Set even when the material has no emission, because the uniform would otherwise keep the
    // previous sub-mesh's value.
    const Color emission = material && material->HasProperty("_EmissionColor")
                               ? material->GetColor("_EmissionColor")
                               : Color::clear();
    glUniform4f(color_, color.r, color.g, color.b, color.a);
    glUniform3f(emission_, emission.r, emission.g, emission.b);
    glUniform1i(lit_, lighting_.directional && !IsUnlit(material) ? 1 : 0);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D,
                  material ? textures.Get(material->mainTexture()) : textures.white());
    buffers_.DrawTriangles(indices_.size());
}

}  // namespace engine
