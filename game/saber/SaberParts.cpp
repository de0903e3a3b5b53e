/*
 * Turns part records into live saber parts and checks that every template in a library can be used
 * that way. Create makes one part and hands it its data. CheckTemplates builds each template under
 * an inactive holder, has Fault look for the first problem, and clears the holder before the next
 * part.
 */
#include "game/saber/SaberParts.h"

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/render/Materials.h"
#include "game/saber/SaberCrystal.h"

namespace Orvo::Game::Saber {
namespace {

std::string Describe(const Libraries::PartData& part) {
    return "part \"" + part.Id() + "\" (" +
           std::string(kPartTypeNames[static_cast<int>(part.Type())]) + ") template \"" +
           part.PartTemplate() + "\"";
}

// The first fault of the part's template instance, or an empty text.
std::string CrystalFault(const Libraries::CrystalData& crystal, const engine::GameObject& root) {
    // Tests run in a fixed order and stop at the first failure, so a crystal with several faults
    // shows the next one only after the first is mended.
    if (!root.GetComponent<SaberCrystal>()) return "has no SaberCrystal on its root";
    if (!engine::Materials::IsRegistered(crystal.CrystalMaterial()))
        return "names the unknown crystalMaterial \"" + crystal.CrystalMaterial() + "\"";
    if (!engine::Materials::IsRegistered(crystal.BladeMaterial()))
        return "names the unknown bladeMaterial \"" + crystal.BladeMaterial() + "\"";
    if (!engine::Templates::IsRegistered(crystal.BladeFX()))
        return "names the unknown bladeFX template \"" + crystal.BladeFX() + "\"";
    return {};
}

std::string Fault(const Libraries::PartData& part, engine::Transform& holder) {
    // Asked before instantiating, so an unknown name gets its own message, apart from a template
    // that fails to build.
    if (!engine::Templates::IsRegistered(part.PartTemplate())) return "is not registered";
    engine::GameObject* root = engine::Instantiate(part.PartTemplate(), &holder);
    if (!root) return "could not be instantiated";
    const SaberPart* saberPart = root->GetComponent<SaberPart>();
    if (!saberPart) return "has no SaberPart on its root";
    if (saberPart->PartType() != part.Type())
        return "holds a " + std::string(kPartTypeNames[static_cast<int>(saberPart->PartType())]) +
               " part";
    if (!saberPart->PointCoupler() || !saberPart->PommelCoupler())
        return "lacks its pointCoupler or pommelCoupler";
    // Crystal data is recognised by its dynamic type, and its extra tests run only once the
    // general part tests have passed.
    if (auto* crystal = dynamic_cast<const Libraries::CrystalData*>(&part))
        return CrystalFault(*crystal, *root);
    return {};
}

}  // namespace

SaberPart* SaberParts::Create(Libraries::PartData& partData, engine::Transform* parent) {
    engine::GameObject* root = engine::Instantiate(partData.PartTemplate(), parent);
    SaberPart* part = root ? root->GetComponent<SaberPart>() : nullptr;
    if (!part) {
        engine::Debug::LogError("SaberParts: cannot make " + Describe(partData) +
                                (root ? ": it has no SaberPart on its root" : ""));
        // A root without a SaberPart is of no use to the caller, who gets null and could not
        // remove it.
        if (root) engine::Destroy(root);
        return nullptr;
    }
    part->Initialise(partData);
    return part;
}

int SaberParts::CheckTemplates(const Libraries::PartsLibrary& library) {
    engine::GameObject& holder = engine::GameObject::Create("PartTemplateCheck");
    // Must precede the first instantiation: children of an inactive object stay inactive, so their
    // components are not woken.
    holder.SetActive(false);
    int bad = 0;
    auto check = [&](const Libraries::PartData& part) {
        std::string fault = Fault(part, holder.transform());
        // Destruction has to be immediate, since the loop ends only when the child count really
        // drops. The fault is an independent string by now, so it outlives the instance it
        // describes.
        while (holder.transform().childCount() > 0)
            engine::DestroyImmediate(&holder.transform().GetChild(0)->gameObject());
        if (fault.empty()) return;
        engine::Debug::LogError("Part template check: " + Describe(part) + " " + fault);
        ++bad;
    };
    for (const auto* list : {&library.Pommels(), &library.Grips(), &library.Switches()})
        for (const auto& part : *list)
            check(*part);
    for (const auto& crystal : library.Crystals())
        check(*crystal);
    for (const auto& part : library.Emitters())
        check(*part);
    engine::DestroyImmediate(&holder);
    return bad;
}

}  // namespace Orvo::Game::Saber
