#pragma once

#include <string>
#include <string_view>

// The pieces of SaberTemplates::RegisterAll.
namespace SaberTemplates::detail {

void RegisterMaterials();
void RegisterPartTemplates();
void RegisterSaberTemplate();

// The material names the templates use.
std::string RarityMaterial(std::string_view rarity);    // "Part_Common"...
std::string CrystalMaterial(std::string_view crystal);  // "Crystal_Azure"...
std::string BladeMaterial(std::string_view crystal);    // "Blade_Azure"...
std::string BladeFXTemplate(std::string_view crystal);  // "BladeFX_Azure"...

}  // namespace SaberTemplates::detail
