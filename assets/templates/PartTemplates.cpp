/*
 * Turns a table of part shapes into templates registered by name. Registering only stores a
 * builder with a copy of its row; the mesh, components and couplers are made when that builder
 * runs on a root object. A row's kind picks the outline that is lathed into a mesh, and that one
 * mesh then serves for drawing, for collision and for placing the couplers. The material is looked
 * up by name inside the builder, so it has to be registered before a part is built.
 */
#include <memory>
#include <string>
#include <vector>

#include "assets/templates/SaberTemplates.h"
#include "assets/templates/TemplateRegistration.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Materials.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshShapes.h"
#include "engine/render/Renderer.h"
#include "game/saber/SaberCrystal.h"
#include "game/saber/SaberPart.h"

namespace SaberTemplates::detail {
namespace {

using Orvo::Game::Saber::PartType;
using Orvo::Game::Saber::SaberCrystal;
using Orvo::Game::Saber::SaberPart;
using Profile = std::vector<engine::Vector2>;

// One built-in part: its template name, kind, size (height along the saber, radius), a
// variant number that shapes its details, and its rarity (or, for a crystal, its name).
struct PartShape {
    // Also names the mesh and the child object that shows it. Builders copy the pointer and not
    // the text, so it must outlive them, as a string literal does.
    const char* templateName;
    PartType type;
    float height;
    float radius;
    // Runs from 0 to 4 in the table. It adds ribs to a grip and widens a pommel, switch or
    // emitter; a crystal's outline ignores it.
    int variant;
    // A name, not a colour value: MaterialOf puts a prefix before it, so it must match an entry in
    // the rarity or crystal table of the materials.
    const char* colour;
};

// A new row is enough to register another part, since registration walks the whole table.
constexpr PartShape kParts[] = {
    {"Part_Pommel_Iron", PartType::POMMEL, 0.06f, 0.032f, 0, "Common"},
    {"Part_Pommel_Ember", PartType::POMMEL, 0.07f, 0.034f, 1, "Rare"},
    {"Part_Pommel_Warden", PartType::POMMEL, 0.08f, 0.036f, 2, "Rare"},
    {"Part_Pommel_Comet", PartType::POMMEL, 0.09f, 0.034f, 3, "Epic"},
    {"Part_Pommel_Halo", PartType::POMMEL, 0.10f, 0.038f, 4, "Legendary"},
    {"Part_Grip_Ridged", PartType::GRIP, 0.26f, 0.030f, 0, "Common"},
    {"Part_Grip_Wrapped", PartType::GRIP, 0.28f, 0.031f, 1, "Rare"},
    {"Part_Grip_Sovereign", PartType::GRIP, 0.30f, 0.032f, 2, "Rare"},
    {"Part_Grip_Vanguard", PartType::GRIP, 0.27f, 0.033f, 3, "Epic"},
    {"Part_Grip_Serpent", PartType::GRIP, 0.32f, 0.030f, 4, "Epic"},
    {"Part_Grip_Prototype", PartType::GRIP, 0.25f, 0.030f, 0, "Common"},
    {"Part_Switch_Plain", PartType::SWITCH, 0.06f, 0.032f, 0, "Common"},
    {"Part_Switch_Crossbar", PartType::SWITCH, 0.07f, 0.034f, 1, "Rare"},
    {"Part_Switch_Talon", PartType::SWITCH, 0.08f, 0.033f, 2, "Rare"},
    {"Part_Switch_Bastion", PartType::SWITCH, 0.09f, 0.036f, 3, "Epic"},
    {"Part_Switch_Aurora", PartType::SWITCH, 0.08f, 0.035f, 4, "Legendary"},
    {"Part_Crystal_Azure", PartType::CRYSTAL, 0.05f, 0.014f, 0, "Azure"},
    {"Part_Crystal_Verdant", PartType::CRYSTAL, 0.05f, 0.015f, 1, "Verdant"},
    {"Part_Crystal_Amber", PartType::CRYSTAL, 0.05f, 0.016f, 2, "Amber"},
    {"Part_Crystal_Crimson", PartType::CRYSTAL, 0.06f, 0.015f, 3, "Crimson"},
    {"Part_Crystal_Violet", PartType::CRYSTAL, 0.06f, 0.016f, 4, "Violet"},
    {"Part_Emitter_Focus", PartType::EMITTER, 0.10f, 0.032f, 0, "Common"},
    {"Part_Emitter_Crown", PartType::EMITTER, 0.11f, 0.034f, 1, "Rare"},
    {"Part_Emitter_Flare", PartType::EMITTER, 0.12f, 0.033f, 2, "Epic"},
    {"Part_Emitter_Spire", PartType::EMITTER, 0.14f, 0.031f, 3, "Epic"},
    {"Part_Emitter_Eclipse", PartType::EMITTER, 0.12f, 0.036f, 4, "Legendary"},
};

// Sixteen sides pass for round, while six leave the flat faces of a cut gem visible.
constexpr int kRoundSides = 16;
constexpr int kGemFacets = 6;

// Each profile runs from -height/2 to +height/2, so a part's couplers sit at its two ends.
Profile PommelProfile(const PartShape& s) {
    // The widest ring is above the middle and grows by 5% of the radius per variant.
    // Part_Pommel_Halo, with radius 0.038 and variant 4, reaches 0.038 * 1.2 = 0.0456 at y = 0.05
    // * 0.4 = 0.02.
    float h = s.height / 2, r = s.radius;
    return {{r * 0.7f, -h}, {r, -h * 0.4f}, {r * (1 + 0.05f * s.variant), h * 0.4f}, {r * 0.9f, h}};
}

// A ribbed cylinder: rings alternating between the radius and a raised rib.
Profile GripProfile(const PartShape& s) {
    // Two steps per rib plus a closing point: variant 0 gives 4 ribs and 9 points, which for a
    // height of 0.26 lie 0.0325 apart.
    int ribs = 4 + s.variant;
    Profile profile;
    for (int i = 0; i <= 2 * ribs; ++i) {
        float y = -s.height / 2 + s.height * static_cast<float>(i) / static_cast<float>(2 * ribs);
        // Odd points are the ribs. The last index, 2 * ribs, is even like the first, so both ends
        // keep the plain radius and meet the neighbouring parts without a step.
        profile.push_back({i % 2 ? s.radius * 1.15f : s.radius, y});
    }
    return profile;
}

// A guard: a collar that widens to a ring in the middle.
Profile SwitchProfile(const PartShape& s) {
    // The ring keeps its full width over the middle 30% of the height. Part_Switch_Bastion,
    // variant 3, gets 0.036 * 1.45 = 0.0522.
    float h = s.height / 2, r = s.radius, ring = r * (1.3f + 0.05f * s.variant);
    return {{r, -h}, {ring, -h * 0.3f}, {ring, h * 0.3f}, {r, h}};
}

// A flared cylinder, widest at the blade end.
Profile EmitterProfile(const PartShape& s) {
    float h = s.height / 2, r = s.radius;
    // The lower half stays straight and the flare starts at the middle. Part_Emitter_Eclipse,
    // variant 4, opens from 0.036 to 0.036 * 1.6 = 0.0576.
    return {{r, -h}, {r, 0}, {r * (1.4f + 0.05f * s.variant), h}};
}

// A faceted gem: two pyramids base to base.
Profile CrystalProfile(const PartShape& s) {
    // The zero radius at both ends brings the outline to a point, so the gem needs no end caps.
    return {{0, -s.height / 2}, {s.radius, 0}, {0, s.height / 2}};
}

std::shared_ptr<engine::Mesh> MakeMesh(const PartShape& s) {
    switch (s.type) {
        case PartType::POMMEL:
            return engine::MeshShapes::Lathe(s.templateName, PommelProfile(s), kRoundSides);
        case PartType::GRIP:
            return engine::MeshShapes::Lathe(s.templateName, GripProfile(s), kRoundSides);
        case PartType::SWITCH:
            return engine::MeshShapes::Lathe(s.templateName, SwitchProfile(s), kRoundSides);
        case PartType::EMITTER:
            return engine::MeshShapes::Lathe(s.templateName, EmitterProfile(s), kRoundSides);
        case PartType::CRYSTAL:
            // Leaves the switch for the gem's return below, which also gives the function a result
            // for a value outside the listed kinds.
            break;
    }
    return engine::MeshShapes::Lathe(s.templateName, CrystalProfile(s), kGemFacets);
}

std::string MaterialOf(const PartShape& s) {
    return s.type == PartType::CRYSTAL ? CrystalMaterial(s.colour) : RarityMaterial(s.colour);
}

// Coupler positions as the part's authoring command places them: at the two ends of the
// mesh's box, both at the origin for a crystal.
void AddCouplers(SaberPart& part, const engine::Mesh& mesh) {
    engine::Transform& root = part.transform();
    // Part_Pommel_Iron is 0.06 high and centred on the origin, so its couplers land at y 0.03 and
    // -0.03. Taking them from the box keeps them at the ends when an outline changes.
    float centre = mesh.bounds.center.y, half = mesh.bounds.extents.y;
    bool crystal = part.IsCrystal();
    engine::GameObject& point = engine::GameObject::Create("pointCoupler", &root);
    point.transform().SetLocalPosition({0, crystal ? 0 : centre + half, 0});
    engine::GameObject& pommel = engine::GameObject::Create("pommelCoupler", &root);
    pommel.transform().SetLocalPosition({0, crystal ? 0 : centre - half, 0});
    // The part keeps plain pointers to transforms of its own child objects, so those children must
    // not be destroyed while the part still uses them.
    part.pointCoupler = &point.transform();
    part.pommelCoupler = &pommel.transform();
}

// The root carries the part, the rigid body and the couplers; a child carries what is seen and
// touched. The part's type is set first, before AddCouplers asks whether it is a crystal.
void BuildPart(engine::GameObject& root, const PartShape& s) {
    root.layer = kSaberLayer;
    auto& part = root.AddComponent<SaberPart>();
    part.partType = s.type;
    part.cachedRigidbody = &root.AddComponent<engine::Rigidbody>();

    std::shared_ptr<engine::Mesh> mesh = MakeMesh(s);
    engine::GameObject& shown = engine::GameObject::Create(s.templateName, &root.transform());
    shown.layer = kSaberLayer;
    shown.AddComponent<engine::MeshFilter>().SetSharedMesh(mesh);
    auto& renderer = shown.AddComponent<engine::MeshRenderer>();
    renderer.SetSharedMaterial(engine::Materials::Find(MaterialOf(s)));
    auto& collider = shown.AddComponent<engine::MeshCollider>();
    collider.SetSharedMesh(mesh);
    // A convex hull spans the grooves between a grip's ribs, so collisions meet a smoother shape
    // than the one drawn.
    collider.SetConvex(true);
    part.cachedMeshRenderer = &renderer;
    part.cachedMeshCollider = &collider;
    AddCouplers(part, *mesh);

    // Only crystals get this component. Binding it to the part's event lets the crystal set itself
    // up when the part is initialised, without the part knowing about crystals.
    if (s.type == PartType::CRYSTAL) {
        auto& crystal = root.AddComponent<SaberCrystal>();
        crystal.saberPart = &part;
        part.OnInitialiseEvent.Bind(crystal, &SaberCrystal::Initialise);
    }
}

}  // namespace

void RegisterPartTemplates() {
    for (const PartShape& shape : kParts)
        engine::Templates::Register(shape.templateName,
                                    [shape](engine::GameObject& root) { BuildPart(root, shape); });
}

}  // namespace SaberTemplates::detail
