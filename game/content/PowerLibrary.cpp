/*
 * Builds the power library from JSON, constants first and then the powers, and returns null if the
 * shared reader is not ok at the end.
 */
#include "game/content/PowerLibrary.h"

#include "framework/content/ContentJson.h"
#include "game/content/ContentLinks.h"

namespace Orvo::Libraries {

std::shared_ptr<PowerLibrary> PowerLibrary::FromJson(const engine::JsonReader& root) {
    Brightforge::Data::LibraryReader library(root);
    ContentLinks links(library);
    auto powers = std::make_shared<PowerLibrary>();
    powers->SetConstants(
        library.Constants<PowerConstants>([](const engine::JsonReader& r, PowerConstants& c) {
            r.Read("defaultPowerId", c.defaultPowerId, false);
        }));
    powers->content =
        library.Items<BasePower>(root, "content", "power", [&](const engine::JsonReader& item) {
            std::shared_ptr<BasePower> power = BasePower::FromJson(item);
            // The sound is linked only for a power that was created and names one, so a silent
            // power asks for no sound group.
            if (power && !power->TriggerSound().empty()) links.SoundGroup(item["triggerSound"]);
            return power;
        });
    return library.ok() ? powers : nullptr;
}

}  // namespace Orvo::Libraries
