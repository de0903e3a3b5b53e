#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/math/Color.h"
#include "engine/math/Vector.h"
#include "engine/render/Fwd.h"

namespace engine {

// A shader name and its property values, by property name. There are no shader definitions
// here: a property exists once it has been set (or copied from another material), and reading
// one that does not exist gives the type's default (0, black, a zero vector, no texture).
// Colours, floats, integers, vectors and textures are separate kinds of property.
// Materials are shared through std::shared_ptr; copying one gives an independent material.
class Material {
public:
    explicit Material(std::string shaderName = "Standard", std::string materialName = {});

    std::string name;
    std::string shader;

    bool HasProperty(std::string_view property) const;

    Color GetColor(std::string_view property) const;
    void SetColor(std::string_view property, Color value);
    float GetFloat(std::string_view property) const;
    void SetFloat(std::string_view property, float value);
    int GetInt(std::string_view property) const;
    void SetInt(std::string_view property, int value);
    Vector4 GetVector(std::string_view property) const;
    void SetVector(std::string_view property, Vector4 value);
    std::shared_ptr<Texture> GetTexture(std::string_view property) const;
    void SetTexture(std::string_view property, std::shared_ptr<Texture> value);

    // The main colour: "_BaseColor" when the material has it, else "_Color".
    Color color() const;
    void SetColor(Color value);
    // The main texture: "_BaseMap" when the material has it, else "_MainTex".
    std::shared_ptr<Texture> mainTexture() const;
    void SetMainTexture(std::shared_ptr<Texture> value);

    // Takes every property of `other` (keeping properties `other` lacks).
    void CopyPropertiesFromMaterial(const Material& other);

private:
    template <typename T>
    using Map = std::map<std::string, T, std::less<>>;

    Map<Color> colors_;
    Map<float> floats_;
    Map<int> ints_;
    Map<Vector4> vectors_;
    Map<std::shared_ptr<Texture>> textures_;
};

}  // namespace engine
