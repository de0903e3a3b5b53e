/*
 * Holds the rarity and crystal colours and registers the materials and blade glows made from them.
 * Colours are parsed once at registration and captured by value; the callbacks build the material
 * or particle system later. Names come from the four small functions at the end, which the part
 * templates share, so registration and lookup agree.
 */
#include <array>
#include <string>

#include "assets/templates/TemplateRegistration.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/math/Color.h"
#include "engine/render/Material.h"
#include "engine/render/Materials.h"
#include "engine/render/ParticleSystem.h"

namespace SaberTemplates::detail {
namespace {

struct Tint {
    const char* name;
    const char* colour;
};

// The parts library's rarity colours.
constexpr std::array<Tint, 4> kRarities = {
    {{"Common", "#B8C0C8"}, {"Rare", "#3D8BFF"}, {"Epic", "#A64DFF"}, {"Legendary", "#FFB020"}}};
// The crystals and their colours.
constexpr std::array<Tint, 5> kCrystals = {{{"Azure", "#3DA5FF"},
                                            {"Verdant", "#39E27A"},
                                            {"Amber", "#FFB02E"},
                                            {"Crimson", "#FF3B3B"},
                                            {"Violet", "#B35CFF"}}};

// The text comes from the two tables above, whose entries are a # and six hex digits.
engine::Color Parse(const char* text) {
    engine::Color colour;
    engine::Color::TryParseHtml(text, colour);
    return colour;
}

void RegisterColoured(std::string name, const char* shader, engine::Color colour) {
    // The name is copied into the callback because it is both the key and the material's own name.
    // The shader is captured as a bare pointer, so callers must pass text that lasts, such as a
    // literal.
    engine::Materials::Register(name, [name, shader, colour] {
        engine::Material material(shader, name);
        material.SetColor("_BaseColor", colour);
        return material;
    });
}

// A soft glow along the blade in the crystal's colour.
void RegisterBladeFX(std::string name, engine::Color colour) {
    engine::Templates::Register(std::move(name), [colour](engine::GameObject& root) {
        auto& glow = root.AddComponent<engine::ParticleSystem>();
        glow.main.startColor = colour;
        glow.main.startLifetime = 0.3f;
        // With no speed the particles stay where they appear. At 30 a second living 0.3 seconds,
        // about 9 exist at once, well below the limit of 32.
        glow.main.startSpeed = 0.0f;
        glow.main.startSize = 0.05f;
        glow.main.maxParticles = 32;
        glow.emission.rateOverTime = 30;
    });
}

}  // namespace

std::string RarityMaterial(std::string_view rarity) {
    // The view becomes a string first because + does not join a literal and a string_view.
    return "Part_" + std::string(rarity);
}
std::string CrystalMaterial(std::string_view crystal) {
    return "Crystal_" + std::string(crystal);
}
std::string BladeMaterial(std::string_view crystal) {
    return "Blade_" + std::string(crystal);
}
std::string BladeFXTemplate(std::string_view crystal) {
    return "BladeFX_" + std::string(crystal);
}

void RegisterMaterials() {
    for (const Tint& rarity : kRarities)
        RegisterColoured(RarityMaterial(rarity.name), "Standard", Parse(rarity.colour));
    for (const Tint& crystal : kCrystals) {
        // One parsed colour feeds the gem, its blade and its glow, so the three match.
        engine::Color colour = Parse(crystal.colour);
        RegisterColoured(CrystalMaterial(crystal.name), "Crystal", colour);
        RegisterColoured(BladeMaterial(crystal.name), "Blade", colour);
        RegisterBladeFX(BladeFXTemplate(crystal.name), colour);
    }
}

}  // namespace SaberTemplates::detail
