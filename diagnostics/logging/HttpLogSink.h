#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "diagnostics/logging/LogSink.h"
#include "engine/core/Routine.h"

namespace Brightforge::Logging {

// A request started by an HttpLogTransport.
class HttpLogRequest {
public:
    virtual ~HttpLogRequest() = default;
    virtual bool IsDone() const = 0;
};

// Posts a body to an address. The engine's HTTP facility is the transport meant here; until
// it exists the sink uses NullHttpLogTransport.
class HttpLogTransport {
public:
    virtual ~HttpLogTransport() = default;
    virtual std::unique_ptr<HttpLogRequest> Post(const std::string& url,
                                                 std::string_view contentType,
                                                 std::string body) = 0;
};

// Sends nothing: every request reads done at once.
class NullHttpLogTransport : public HttpLogTransport {
public:
    std::unique_ptr<HttpLogRequest> Post(const std::string& url, std::string_view contentType,
                                         std::string body) override;
};

// Collects events in one batch for the whole process and posts it, as JSON, from a routine.
// Nothing starts that routine in this system, so the sink only collects.
class HttpLogSink : public LogSink {
public:
    static constexpr std::string_view kContentType = "application/json";

    // The address is kept for the whole process.
    explicit HttpLogSink(std::string url, std::unique_ptr<HttpLogTransport> transport =
                                              std::make_unique<NullHttpLogTransport>());

    // Whether the address may receive logs: https with a host.
    static bool IsAcceptedAddress(std::string_view url);
    // The address as it may be written anywhere: its scheme only, the rest hidden.
    static std::string RedactedAddress(std::string_view url);

    void Emit(const LogEvent& event) override;

    // Takes the whole batch as {"Logs": [...]} and empties it; nothing when it is empty.
    static std::optional<std::string> TakeBatch();
    // Posts the batch taken at its start, if any, and waits until the post has completed.
    // No lock is held while the post is in flight.
    engine::Routine SendBatch();

private:
    std::unique_ptr<HttpLogTransport> transport_;
};

}  // namespace Brightforge::Logging
