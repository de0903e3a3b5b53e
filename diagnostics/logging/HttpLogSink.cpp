#include "diagnostics/logging/HttpLogSink.h"

#include <cctype>
#include <mutex>
#include <vector>

#include <nlohmann/json.hpp>

#include "diagnostics/logging/OutputTemplate.h"

namespace Brightforge::Logging {
namespace {

using Json = nlohmann::ordered_json;

struct SharedBatch {
    std::mutex lock;
    std::string url;
    std::vector<LogEvent> events;
};

SharedBatch& Batch() {
    static SharedBatch batch;
    return batch;
}

class DoneRequest : public HttpLogRequest {
public:
    bool IsDone() const override { return true; }
};

Json EventJson(const LogEvent& event) {
    Json properties = Json::object();
    for (const auto& p : event.properties)
        properties[p.name] = p.value.ToJson();
    return Json{{"Timestamp", FormatTimestamp(event.timestamp, kRoundTripTimestampFormat)},
                {"Level", LevelName(event.level)},
                {"MessageTemplate", event.messageTemplate.Text()},
                {"RenderedMessage", event.RenderMessage()},
                {"Properties", std::move(properties)}};
}

}  // namespace

std::unique_ptr<HttpLogRequest> NullHttpLogTransport::Post(const std::string&, std::string_view,
                                                           std::string) {
    return std::make_unique<DoneRequest>();
}

HttpLogSink::HttpLogSink(std::string url, std::unique_ptr<HttpLogTransport> transport)
    : transport_(std::move(transport)) {
    std::lock_guard lock(Batch().lock);
    Batch().url = std::move(url);
}

bool HttpLogSink::IsAcceptedAddress(std::string_view url) {
    constexpr std::string_view kScheme = "https://";
    if (url.size() <= kScheme.size()) return false;
    for (std::size_t i = 0; i < kScheme.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(url[i])) != kScheme[i]) return false;
    char first = url[kScheme.size()];
    return first != '/' && first != '?' && first != '#';
}

std::string HttpLogSink::RedactedAddress(std::string_view url) {
    auto colon = url.find("://");
    return std::string(colon == std::string_view::npos ? "" : url.substr(0, colon + 3)) + "•••";
}

void HttpLogSink::Emit(const LogEvent& event) {
    std::lock_guard lock(Batch().lock);
    Batch().events.push_back(event);
}

std::optional<std::string> HttpLogSink::TakeBatch() {
    std::vector<LogEvent> events;
    {
        std::lock_guard lock(Batch().lock);
        if (Batch().events.empty()) return std::nullopt;
        events.swap(Batch().events);
    }
    Json logs = Json::array();
    for (const auto& e : events)
        logs.push_back(EventJson(e));
    return Json{{"Logs", std::move(logs)}}.dump(-1, ' ', false, Json::error_handler_t::replace);
}

engine::Routine HttpLogSink::SendBatch() {
    std::optional<std::string> body = TakeBatch();
    if (!body) co_return;
    std::string url;
    {
        std::lock_guard lock(Batch().lock);
        url = Batch().url;
    }
    std::shared_ptr<HttpLogRequest> request = transport_->Post(url, kContentType, std::move(*body));
    engine::WaitUntil completed{[request] { return request->IsDone(); }};
    co_await completed;
}

}  // namespace Brightforge::Logging
