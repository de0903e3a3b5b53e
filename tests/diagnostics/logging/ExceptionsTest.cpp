/*
 * Checks how exceptions become text and structured values, including chains that mix an explicitly
 * given inner exception with nested standard ones.
 */
#include <gtest/gtest.h>

#include "diagnostics/logging/Exceptions.h"
#include "diagnostics/logging/FormattedException.h"

namespace Brightforge::Logging {
namespace {

TEST(FormattedException, MessageIsTheRenderedTemplateTrimmed) {
    // Two values meet three placeholders, so {Unbound} stays as written. The outer spaces and line
    // break vanish from what() but remain in MessageTemplate().
    FormattedException e("  Part {Id} of {Saber} missing {Unbound}\r\n", {12, "Blue"});
    EXPECT_STREQ(e.what(), "Part 12 of \"Blue\" missing {Unbound}");
    EXPECT_EQ(e.MessageTemplate(), "  Part {Id} of {Saber} missing {Unbound}\r\n");
    EXPECT_EQ(e.PropertyValues().size(), 2u);
    EXPECT_FALSE(e.InnerException());
}

TEST(Exceptions, ChainFollowsOwnAndNestedInnerExceptions) {
    std::exception_ptr chain;
    try {
        try {
            throw std::runtime_error("disk full");
        } catch (...) {
            // This throws a type derived from both logic_error and nested_exception, hence the
            // _Nested_exception name in the expected text.
            std::throw_with_nested(std::logic_error("write failed"));
        }
    } catch (...) {
        chain = std::make_exception_ptr(ApplicationError("Save aborted", std::current_exception()));
    }
    EXPECT_EQ(ExceptionText(chain),
              "Brightforge::Logging::ApplicationError: Save aborted\n"
              " ---> std::_Nested_exception<std::logic_error>: write failed\n"
              " ---> std::runtime_error: disk full");
    // An int carries no type name or message to read, so both fields fall back to "unknown
    // exception".
    EXPECT_EQ(
        RenderValue(ExceptionStructure(std::make_exception_ptr(42)), {.json = true}),
        R"({"$type":"unknown exception","Message":"unknown exception","InnerException":null})");
}

}  // namespace
}  // namespace Brightforge::Logging
