/*
 * Checks the path of an event through the pipeline: level check, clock, binding of values to the
 * template, enrichers, then each sink with its own minimum level. Recording sinks keep what
 * arrives in a shared record, which the test reads while the pipeline owns the sinks. Further
 * cases put throwing enrichers and sinks among working ones to show that a failure stays within
 * its own step and is reported once.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "LogTestSupport.h"
#include "diagnostics/logging/LogPipeline.h"

namespace Brightforge::Logging {
namespace {

using testing::FixedTime;
using testing::RecordingSink;
using Record = RecordingSink::Record;

// In rising order of severity; the expected level strings below depend on this order.
constexpr LogLevel kAllLevels[] = {LogLevel::Verbose, LogLevel::Debug, LogLevel::Information,
                                   LogLevel::Warning, LogLevel::Error, LogLevel::Fatal};

// One sink per file of a run: errors, info and verbose.
struct ThreeSinks {
    std::shared_ptr<Record> errors = std::make_shared<Record>();
    std::shared_ptr<Record> info = std::make_shared<Record>();
    std::shared_ptr<Record> verbose = std::make_shared<Record>();

    // Without a minimum the builder keeps its own default, which the first routing case shows to
    // be Information.
    std::unique_ptr<LogPipeline> Build(std::optional<LogLevel> minimum) {
        LogPipeline::Builder builder;
        if (minimum) builder.MinimumLevel(*minimum);
        return builder.Clock(FixedTime)
            .WriteTo(std::make_unique<RecordingSink>(errors), LogLevel::Error)
            .WriteTo(std::make_unique<RecordingSink>(info), LogLevel::Information)
            .WriteTo(std::make_unique<RecordingSink>(verbose), LogLevel::Verbose)
            .Build();
    }
};

// Joins the short level names, each followed by a space, so events at Error and Fatal give "ERR
// FTL " with a trailing space. An empty record gives an empty string.
std::string Levels(const Record& record) {
    std::string text;
    for (const auto& e : record.events)
        text += LevelShortName(e.level), text += ' ';
    return text;
}

TEST(LogPipeline, RoutesByPipelineAndSinkMinimum) {
    struct Case {
        std::optional<LogLevel> minimum;
        const char* errors;
        const char* info;
        const char* verbose;
    };
    // An event has to pass both minimums, so the stricter one wins: with the pipeline at Warning,
    // the sink set to Verbose still gets nothing below WRN, while the errors sink goes on dropping
    // warnings.
    const Case cases[] = {
        {std::nullopt, "ERR FTL ", "INF WRN ERR FTL ", "INF WRN ERR FTL "},
        {LogLevel::Verbose, "ERR FTL ", "INF WRN ERR FTL ", "VRB DBG INF WRN ERR FTL "},
        {LogLevel::Warning, "ERR FTL ", "WRN ERR FTL ", "WRN ERR FTL "},
        {LogLevel::Fatal, "FTL ", "FTL ", "FTL "},
    };
    for (const auto& c : cases) {
        ThreeSinks sinks;
        auto pipeline = sinks.Build(c.minimum);
        for (LogLevel level : kAllLevels)
            pipeline->Write(level, "event");
        EXPECT_EQ(Levels(*sinks.errors), c.errors);
        EXPECT_EQ(Levels(*sinks.info), c.info);
        EXPECT_EQ(Levels(*sinks.verbose), c.verbose);
    }
}

TEST(LogPipeline, BuildsEventsFromTheCall) {
    auto record = std::make_shared<Record>();
    auto pipeline = LogPipeline::Builder()
                        .Clock(FixedTime)
                        .WriteTo(std::make_unique<RecordingSink>(record))
                        .Build();
    // Three values meet two placeholders. The surplus one is kept as property "__2", named after
    // its position counted from 0, and does not show in the rendered message.
    pipeline->Warning("Part {Id} of {Saber}", 7, "Blue", "extra");
    std::vector<LogValue> values{"x"};
    // The other form of call: values as a vector, followed by ready-made exception text that is
    // stored unchanged.
    pipeline->Write(LogLevel::Error, "Failed {What}", values, "std::logic_error: bad");

    ASSERT_EQ(record->events.size(), 2u);
    const LogEvent& first = record->events[0];
    EXPECT_EQ(first.timestamp, FixedTime());
    EXPECT_EQ(first.level, LogLevel::Warning);
    EXPECT_EQ(first.messageTemplate.Text(), "Part {Id} of {Saber}");
    EXPECT_EQ(first.properties,
              (std::vector<LogProperty>{{"Id", 7}, {"Saber", "Blue"}, {"__2", "extra"}}));
    EXPECT_EQ(first.RenderMessage(), "Part 7 of \"Blue\"");
    EXPECT_FALSE(first.exception);
    EXPECT_EQ(record->events[1].exception, "std::logic_error: bad");
}

class TagEnricher : public LogEnricher {
public:
    TagEnricher(std::string name, std::string value)
        : name_(std::move(name)), value_(std::move(value)) {}
    // Does nothing when the name is already taken, so whoever adds a property first decides its
    // value.
    void Enrich(LogEvent& event) override { event.AddPropertyIfAbsent(name_, value_); }

private:
    std::string name_, value_;
};

TEST(LogPipeline, EnrichersAddMissingPropertiesInOrder) {
    auto record = std::make_shared<Record>();
    auto pipeline = LogPipeline::Builder()
                        .Enrich(std::make_unique<TagEnricher>("MachineName", "forge"))
                        .Enrich(std::make_unique<TagEnricher>("MachineName", "other"))
                        .Enrich(std::make_unique<TagEnricher>("UserName", "enricher"))
                        .WriteTo(std::make_unique<RecordingSink>(record))
                        .Build();
    // The caller's values are bound before the enrichers run, so UserName stays "caller".
    // MachineName is missing at that point and goes to the first enricher, "forge", leaving
    // "other" without effect.
    pipeline->Information("By {UserName}", "caller");
    ASSERT_EQ(record->events.size(), 1u);
    EXPECT_EQ(record->events[0].properties,
              (std::vector<LogProperty>{{"UserName", "caller"}, {"MachineName", "forge"}}));
    EXPECT_EQ(record->events[0].RenderMessage(), "By \"caller\"");
}

class ThrowingSink : public LogSink {
public:
    void Emit(const LogEvent&) override { throw std::runtime_error("sink broke"); }
};

class ThrowingEnricher : public LogEnricher {
public:
    // An int is not a std::exception and has no what(), so this exercises the "unknown exception"
    // report.
    void Enrich(LogEvent&) override { throw 42; }
};

// The failing steps are registered ahead of the working ones, so an exception that escaped its
// step would keep the later enricher or sink from running.
TEST(LogPipeline, FailuresOfOneStepLeaveTheOthersWorking) {
    auto record = std::make_shared<Record>();
    auto pipeline = LogPipeline::Builder()
                        .Enrich(std::make_unique<ThrowingEnricher>())
                        .Enrich(std::make_unique<TagEnricher>("After", "yes"))
                        .WriteTo(std::make_unique<ThrowingSink>())
                        .WriteTo(std::make_unique<RecordingSink>(record))
                        .Build();
    ::testing::internal::CaptureStderr();
    EXPECT_NO_THROW(pipeline->Error("still {Here}", 1));
    std::string reported = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(reported,
              "Log pipeline failure: unknown exception\nLog pipeline failure: sink broke\n");
    ASSERT_EQ(record->events.size(), 1u);
    EXPECT_NE(record->events[0].FindProperty("After"), nullptr);
}

TEST(LogPipeline, EachFailingStepIsReportedOnceWhereTheBuilderSays) {
    auto record = std::make_shared<Record>();
    // Declared before the pipeline because the callback holds a reference to it and must not
    // outlive it.
    std::vector<std::string> reports;
    auto pipeline =
        LogPipeline::Builder()
            .Enrich(std::make_unique<ThrowingEnricher>())
            .WriteTo(std::make_unique<ThrowingSink>())
            .WriteTo(std::make_unique<ThrowingSink>())
            .WriteTo(std::make_unique<RecordingSink>(record))
            .ReportFailuresTo([&](std::string_view what) { reports.emplace_back(what); })
            .Build();
    ::testing::internal::CaptureStderr();
    for (int i = 0; i < 3; ++i)
        pipeline->Error("event {I}", i);
    // The callback replaces the standard error output instead of adding to it.
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
    // Three events through three failing steps make nine failures but three reports. Both sinks
    // fail with the same words and each still gets its own entry, so repeats are tracked per step
    // and not per message.
    EXPECT_EQ(reports, (std::vector<std::string>{"unknown exception", "sink broke", "sink broke"}));
    EXPECT_EQ(record->events.size(), 3u);
}

TEST(LogPipeline, DiscardedLevelsNeverReachTheClock) {
    int reads = 0;
    // No sink is attached, so the single read further down shows that the clock is consulted for
    // an accepted event even when nobody receives it.
    auto pipeline = LogPipeline::Builder()
                        .Clock([&] {
                            ++reads;
                            return FixedTime();
                        })
                        .Build();
    pipeline->Verbose("{A}", 1);
    pipeline->Debug("{A}", 1);
    EXPECT_EQ(reads, 0);
    pipeline->Information("{A}", 1);
    EXPECT_EQ(reads, 1);
}

}  // namespace
}  // namespace Brightforge::Logging
