/*
 * Checks that gathered log events go out as one JSON post, sent by a routine that the engine
 * advances frame by frame. Emit adds to a batch; SendBatch takes the batch out, passes it to a
 * transport and waits until the request reports that it is done. TakeBatch is called on the class
 * itself, so the batch is not tied to one sink object. The transport here records each post and
 * lets the test decide when it finishes.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "LogTestSupport.h"
#include "diagnostics/logging/HttpLogSink.h"
#include "engine/core/GameObject.h"
#include "engine/testing/World.h"

namespace Brightforge::Logging {
namespace {

using testing::MakeEvent;

TEST(HttpLogSink, AcceptsOnlyHttpsAddressesAndNeverShowsThem) {
    struct Case {
        const char* url;
        bool accepted;
    };
    for (const Case& c :
         {Case{"https://logs.example.test/in", true}, Case{"HTTPS://logs.example.test", true},
          Case{"http://logs.example.test", false}, Case{"https://", false},
          Case{"https:///path", false}, Case{"ftp://logs.example.test", false},
          Case{"logs.example.test", false}})
        EXPECT_EQ(HttpLogSink::IsAcceptedAddress(c.url), c.accepted) << c.url;
    EXPECT_EQ(HttpLogSink::RedactedAddress("https://logs.example.test/t0ken?k=1"), "https://•••");
}

struct RecordingTransport : HttpLogTransport {
    struct Request : HttpLogRequest {
        bool done = false;
        bool IsDone() const override { return done; }
    };
    std::vector<std::string> posts;
    // Does not own the request, which goes to the caller of Post, so it may be used only while
    // that caller keeps the request alive.
    Request* last = nullptr;

    std::unique_ptr<HttpLogRequest> Post(const std::string& url, std::string_view contentType,
                                         std::string body) override {
        posts.push_back(url + " " + std::string(contentType) + " " + body);
        auto request = std::make_unique<Request>();
        last = request.get();
        return request;
    }
};

struct Host : engine::Behaviour {};

TEST(HttpLogSink, PostsTheWholeBatchAsJsonFromARoutine) {
    engine::testing::World world;
    auto transport = std::make_unique<RecordingTransport>();
    // Taken before the move: ownership passes to the sink, but the object stays where it is and
    // can still be read here.
    RecordingTransport& posted = *transport;
    HttpLogSink sink("https://logs.example.test/in", std::move(transport));
    sink.Emit(MakeEvent(LogLevel::Warning, "Saber {Id} lost", {7}));
    sink.Emit(MakeEvent(LogLevel::Information, "Done"));

    Host& host = engine::GameObject::Create("Host").AddComponent<Host>();
    auto routine = host.StartRoutine(sink.SendBatch());
    // The post happens inside StartRoutine, before a single frame has passed.
    ASSERT_EQ(posted.posts.size(), 1u);
    const std::string prefix = "https://logs.example.test/in application/json ";
    ASSERT_TRUE(posted.posts[0].starts_with(prefix));
    auto json = nlohmann::json::parse(posted.posts[0].substr(prefix.size()));
    ASSERT_EQ(json["Logs"].size(), 2u);
    EXPECT_EQ(json["Logs"][0],
              nlohmann::json::parse(R"({"Timestamp":"2024-03-05T07:08:09.1234567+02:00",
                  "Level":"Warning","MessageTemplate":"Saber {Id} lost",
                  "RenderedMessage":"Saber 7 lost","Properties":{"Id":7}})"));
    // The request is still unfinished here, so the batch is emptied when the post begins and not
    // when it completes.
    EXPECT_FALSE(HttpLogSink::TakeBatch().has_value()) << "the batch was not emptied";

    world.Frames(2);
    EXPECT_TRUE(routine.IsRunning());  // waits for the post
    posted.last->done = true;
    world.Frames(2);
    EXPECT_FALSE(routine.IsRunning());

    host.StartRoutine(sink.SendBatch());  // an empty batch posts nothing
    EXPECT_EQ(posted.posts.size(), 1u);
}

}  // namespace
}  // namespace Brightforge::Logging
