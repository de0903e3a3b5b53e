#pragma once

#include <algorithm>
// Helpers of the content tests: a scratch resource folder, part and planet builders, the
// unlock answer of the part-unlock manager, a content manager with chosen libraries and
// stand-in power kinds.

#include <filesystem>
#include <fstream>
#include <functional>
#include <initializer_list>
#include <memory>
#include <set>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "game/content/BasePower.h"
#include "game/content/ContentManager.h"
#include "game/content/PartData.h"
#include "game/content/PartsLibrary.h"
#include "game/content/PlanetLibrary.h"

namespace contenttest {

using namespace Orvo::Libraries;
using Orvo::Game::ContentManager;
using Orvo::Game::Saber::PartType;

// Points the engine's resources at `root` for the life of this object.
class ContentFolder {
public:
    explicit ContentFolder(std::filesystem::path root)
        : root_(std::move(root)), previous_(engine::Resources::Root()) {
        std::filesystem::create_directories(root_ / "Resources" / "Content");
        engine::Resources::SetRoot(root_.string());
    }
    ~ContentFolder() {
        engine::Resources::SetRoot(previous_);
        engine::Resources::ClearCache();
    }
    ContentFolder(const ContentFolder&) = delete;
    ContentFolder& operator=(const ContentFolder&) = delete;

    void Write(const std::string& typeName, const std::string& text) const {
        std::ofstream(root_ / "Resources" / "Content" / (typeName + ".json")) << text;
    }

private:
    std::filesystem::path root_;
    std::string previous_;
};

// A DEFAULT part as a parts library file lists it.
inline std::string DefaultPart(const std::string& id) {
    return R"({"id": ")" + id +
           R"(", "name": "D", "rarity": "Common", "unlockType": "DEFAULT", "partTemplate": "T"})";
}

// Members of a parts library file: the part lists but those in `except`, each with one
// DEFAULT part.
inline std::string DefaultPartLists(std::initializer_list<std::string_view> except = {}) {
    std::string members;
    for (std::string_view list : {"pommels", "grip", "switches", "crystals", "emitters"})
        if (std::find(except.begin(), except.end(), list) == except.end())
            members += (members.empty() ? "\"" : ", \"") + std::string(list) + "\": [" +
                       DefaultPart(std::string(list) + "_default") + "]";
    return members;
}

// The part-unlock manager's answer, for the life of this object: the listed ids are unlocked.
class Unlocks {
public:
    explicit Unlocks(std::initializer_list<std::string> ids = {}) : ids_(ids) {
        PartData::unlockQuery = [this](std::string_view id) {
            return ids_.count(std::string(id)) > 0;
        };
    }
    ~Unlocks() { PartData::unlockQuery = nullptr; }
    Unlocks(const Unlocks&) = delete;
    Unlocks& operator=(const Unlocks&) = delete;

    void Add(const std::string& id) { ids_.insert(id); }

private:
    std::set<std::string> ids_;
};

template <typename T = PartData>
std::shared_ptr<T> MakePart(const std::string& id, UnlockType unlock = UnlockType::DEFAULT,
                            Rarity rarity = Rarity::Common) {
    auto part = std::make_shared<T>();
    part->SetId(id);
    part->name = id;
    part->unlockType = unlock;
    part->rarity = rarity;
    return part;
}

// Puts a part into the list of its kind and sets the kind; a crystal must be a CrystalData.
inline PartData* AddPart(PartsLibrary& library, PartType type, std::shared_ptr<PartData> part) {
    part->SetType(type);
    PartData* raw = part.get();
    switch (type) {
        case PartType::POMMEL:
            library.pommels.push_back(std::move(part));
            break;
        case PartType::GRIP:
            library.grip.push_back(std::move(part));
            break;
        case PartType::SWITCH:
            library.switches.push_back(std::move(part));
            break;
        case PartType::EMITTER:
            library.emitters.push_back(std::move(part));
            break;
        case PartType::CRYSTAL:
            library.crystals.push_back(std::dynamic_pointer_cast<CrystalData>(part));
            break;
    }
    return raw;
}

inline std::shared_ptr<PlanetData> MakePlanet(const std::string& id, int levels,
                                              bool test = false) {
    auto planet = std::make_shared<PlanetData>();
    planet->SetId(id);
    planet->name = id;
    planet->isTestPlanet = test;
    for (int i = 0; i < levels; ++i) {
        auto level = std::make_shared<PlanetLevelData>();
        level->SetId(id + "_" + std::to_string(i + 1));
        planet->levelData.push_back(level);
    }
    return planet;
}

inline std::shared_ptr<PlanetLibrary> MakePlanetLibrary(
    std::vector<std::shared_ptr<PlanetData>> planets) {
    auto library = std::make_shared<PlanetLibrary>();
    library->SetContent(std::move(planets));
    library->OnEnable();
    return library;
}

template <typename T>
void FillEmpty(std::shared_ptr<T>& field) {
    if (!field) field = std::make_shared<T>();
}

// A content manager holding the libraries `setup` sets and empty ones besides, so that it
// loads nothing when it wakes.
inline ContentManager& AddContentManager(const std::function<void(ContentManager&)>& setup) {
    engine::GameObject& object = engine::GameObject::Create("ContentManager");
    object.SetActive(false);
    ContentManager& manager = object.AddComponent<ContentManager>();
    setup(manager);
    FillEmpty(manager.partsLibrary);
    FillEmpty(manager.gameSettingsLibrary);
    FillEmpty(manager.planetLibrary);
    FillEmpty(manager.powerLibrary);
    FillEmpty(manager.ranksLibrary);
    FillEmpty(manager.customerLibrary);
    FillEmpty(manager.currencyAssets);
    object.SetActive(true);
    return manager;
}

// A power kind that casts nothing; it reads one field of its own.
class TestPower : public BasePower {
public:
    bool CanCast() override { return true; }
    engine::Routine CR_Channel() override { co_return; }

    float maxDistance = 0;

protected:
    void ReadKindFields(const engine::JsonReader& item) override {
        item.Read("maxDistance", maxDistance, false);
    }
};

inline void RegisterTestPowerKinds(std::initializer_list<const char*> kinds) {
    for (const char* kind : kinds)
        BasePower::RegisterKind(kind, [] { return std::make_shared<TestPower>(); });
}

}  // namespace contenttest
