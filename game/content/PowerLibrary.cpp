#include "game/content/PowerLibrary.h"

#include "framework/content/ContentJson.h"

namespace Orvo::Libraries {

std::shared_ptr<PowerLibrary> PowerLibrary::FromJson(const engine::JsonReader& root) {
    Brightforge::Data::LibraryReader library(root);
    auto powers = std::make_shared<PowerLibrary>();
    powers->SetConstants(
        library.Constants<PowerConstants>([](const engine::JsonReader& r, PowerConstants& c) {
            r.Read("defaultPowerId", c.defaultPowerId, false);
        }));
    powers->content = library.Items<BasePower>(root, "content", "power", &BasePower::FromJson);
    return library.ok() ? powers : nullptr;
}

}  // namespace Orvo::Libraries
