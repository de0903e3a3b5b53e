#include "engine/render/Material.h"

namespace engine {
namespace {

template <typename M>
typename M::mapped_type Find(const M& map, std::string_view key) {
    auto it = map.find(key);
    return it == map.end() ? typename M::mapped_type{} : it->second;
}

template <typename M, typename T>
void Put(M& map, std::string_view key, T&& value) {
    auto it = map.find(key);
    if (it == map.end())
        map.emplace(std::string(key), std::forward<T>(value));
    else
        it->second = std::forward<T>(value);
}

template <typename M>
void Merge(M& into, const M& from) {
    for (auto& [key, value] : from)
        into[key] = value;
}

constexpr std::string_view kBaseColor = "_BaseColor";
constexpr std::string_view kColor = "_Color";
constexpr std::string_view kBaseMap = "_BaseMap";
constexpr std::string_view kMainTex = "_MainTex";

}  // namespace

Material::Material(std::string shaderName, std::string materialName)
    : name(std::move(materialName)), shader(std::move(shaderName)) {}

bool Material::HasProperty(std::string_view p) const {
    return colors_.contains(p) || floats_.contains(p) || ints_.contains(p) ||
           vectors_.contains(p) || textures_.contains(p);
}

Color Material::GetColor(std::string_view p) const {
    return Find(colors_, p);
}
void Material::SetColor(std::string_view p, Color value) {
    Put(colors_, p, value);
}
float Material::GetFloat(std::string_view p) const {
    return Find(floats_, p);
}
void Material::SetFloat(std::string_view p, float value) {
    Put(floats_, p, value);
}
int Material::GetInt(std::string_view p) const {
    return Find(ints_, p);
}
void Material::SetInt(std::string_view p, int value) {
    Put(ints_, p, value);
}
Vector4 Material::GetVector(std::string_view p) const {
    return Find(vectors_, p);
}
void Material::SetVector(std::string_view p, Vector4 value) {
    Put(vectors_, p, value);
}
std::shared_ptr<Texture> Material::GetTexture(std::string_view p) const {
    return Find(textures_, p);
}
void Material::SetTexture(std::string_view p, std::shared_ptr<Texture> value) {
    Put(textures_, p, std::move(value));
}

Color Material::color() const {
    return GetColor(colors_.contains(kBaseColor) ? kBaseColor : kColor);
}
void Material::SetColor(Color value) {
    SetColor(colors_.contains(kBaseColor) ? kBaseColor : kColor, value);
}
std::shared_ptr<Texture> Material::mainTexture() const {
    return GetTexture(textures_.contains(kBaseMap) ? kBaseMap : kMainTex);
}
void Material::SetMainTexture(std::shared_ptr<Texture> value) {
    SetTexture(textures_.contains(kBaseMap) ? kBaseMap : kMainTex, std::move(value));
}

void Material::CopyPropertiesFromMaterial(const Material& other) {
    Merge(colors_, other.colors_);
    Merge(floats_, other.floats_);
    Merge(ints_, other.ints_);
    Merge(vectors_, other.vectors_);
    Merge(textures_, other.textures_);
}

}  // namespace engine
