#pragma once

#include <string_view>

// The saber's templates and materials, registered by name with the engine: one template per
// part of the built-in content (generated meshes coloured by rarity or crystal colour, a
// convex collider, a rigid body and the two couplers), each crystal's blade effect, the
// saber itself and the crystal, blade and rarity materials.
namespace SaberTemplates {

inline constexpr std::string_view kSaber = "Saber";
// The layer of the saber and its parts; the blade's contact ray ignores it.
inline constexpr int kSaberLayer = 8;

// Registers every saber template and material (idempotent).
void RegisterAll();

}  // namespace SaberTemplates
