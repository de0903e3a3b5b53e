#include "engine/sdk/AnalyticsEventFile.h"

#include <fstream>

#include "engine/core/Application.h"
#include "engine/core/Log.h"

namespace engine::sdk {
namespace {

bool WriteLine(const std::filesystem::path& path, const std::string& line) {
    // Never written through a link: the file and its folder must be what they seem.
    std::error_code ec;
    if (std::filesystem::is_symlink(path.parent_path(), ec)) return false;
    std::filesystem::create_directories(path.parent_path(), ec);
    if (std::filesystem::is_symlink(path, ec)) return false;
    std::ofstream out(path, std::ios::binary | std::ios::app);
    out << line << '\n';
    out.flush();
    return static_cast<bool>(out);
}

}  // namespace

std::filesystem::path AnalyticsEventFile::Path() {
    return std::filesystem::path(Application::persistentDataPath()) / "Analytics" / "events.jsonl";
}

void AnalyticsEventFile::Append(std::string_view event, const EventParams& params) {
    Json line = Json::object();
    line["service"] = service_;
    line["event"] = event;
    line["params"] = ParamsToJson(params);
    const std::filesystem::path path = Path();
    // Replacement of invalid UTF-8 keeps a bad name from stopping the line.
    bool written = WriteLine(path, line.dump(-1, ' ', false, Json::error_handler_t::replace));
    if (!written && !failing_)
        Debug::LogWarning("Analytics events could not be written to " + path.string() +
                          "; they are kept in memory only");
    failing_ = !written;
}

}  // namespace engine::sdk
