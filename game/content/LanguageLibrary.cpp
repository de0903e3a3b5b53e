/*
 * Turns the JSON array "content" into LanguageData items, each with an id, a code matched by name
 * and an icon, and yields null when the reader is not ok.
 */
#include "game/content/LanguageLibrary.h"

#include "framework/content/ContentJson.h"

namespace Orvo::Libraries {

// Names and enum values expand from one list, so 124 names also pin the last value, ZU, at 123.
static_assert(kLanguageCodeNames.size() == 124);

std::shared_ptr<LanguageLibrary> LanguageLibrary::FromJson(const engine::JsonReader& root) {
    Brightforge::Data::LibraryReader library(root);
    auto languages = std::make_shared<LanguageLibrary>();
    languages->content = library.Items<LanguageData>(
        root, "content", "language", [](const engine::JsonReader& item) {
            auto language = std::make_shared<LanguageData>();
            Brightforge::Data::ReadId(item, *language);
            Brightforge::Data::ReadEnum(item, "languageCode", language->languageCode,
                                        kLanguageCodeNames);
            item.Read("icon", language->icon);
            return language;
        });
    return library.ok() ? languages : nullptr;
}

}  // namespace Orvo::Libraries
