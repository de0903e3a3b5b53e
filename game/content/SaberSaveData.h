#pragma once

#include <string>
#include <vector>

#include "engine/core/Guid.h"
#include "game/content/SavedRecordJson.h"

namespace Orvo::Game::Saber {

// The saved form of one finished saber: its identity and the ids of its parts in the order
// they were attached. Written as {"guid": "<36-character GUID>", "partIDs": [...]}.
class SaberSaveData {
public:
    // An empty record, filled by the save reader.
    SaberSaveData() = default;
    explicit SaberSaveData(engine::Guid guid) : guid(guid) {}
    SaberSaveData(engine::Guid guid, std::vector<std::string> partIDs)
        : guid(guid), partIDs(std::move(partIDs)) {}

    const engine::Guid& Guid() const { return guid; }
    const std::vector<std::string>& PartIDs() const { return partIDs; }
    // The workshop keeps the list in step with the parts on the stand.
    std::vector<std::string>& PartIDs() { return partIDs; }

    void SetGUID(engine::Guid value) { guid = value; }
    void SetPartIds(std::vector<std::string> value) { partIDs = std::move(value); }

private:
    engine::Guid guid;
    std::vector<std::string> partIDs;
};

template <typename BasicJson,
          std::enable_if_t<nlohmann::detail::is_basic_json<BasicJson>::value, int> = 0>
void to_json(BasicJson& j, const SaberSaveData& record) {
    j = BasicJson::object();
    j["guid"] = record.Guid().ToString();
    j["partIDs"] = record.PartIDs();
}

// A record without "partIDs" (or with null there) reads with an empty list.
template <typename BasicJson,
          std::enable_if_t<nlohmann::detail::is_basic_json<BasicJson>::value, int> = 0>
void from_json(const BasicJson& j, SaberSaveData& record) {
    std::string text = SavedRecordJson::String(j, "guid");
    auto guid = engine::Guid::Parse(text);
    if (!guid) throw nlohmann::json::other_error::create(501, "\"" + text + "\" is not a GUID", &j);
    std::vector<std::string> ids;
    if (j.contains("partIDs") && !j["partIDs"].is_null())
        ids = j["partIDs"].template get<std::vector<std::string>>();
    record = SaberSaveData(*guid, std::move(ids));
}

}  // namespace Orvo::Game::Saber
