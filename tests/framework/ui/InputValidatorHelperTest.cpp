/*
 * Tests the text rules of InputValidatorHelper and the way it shows their result on a form. The
 * static Matches is checked against a table, and its e-mail rule also against a regular expression
 * over random texts and for speed on long ones. The remaining tests use Form, where GetValidity
 * reads the field, stores the answer in IsValid and sets the marker and label colour, and
 * selecting the field clears that look again. The answer returned and the answer stored can
 * differ, which the blank and unknown cases show.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <random>
#include <regex>
#include <string>

#include "../../engine/ui/UiKit.h"
#include "engine/testing/World.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "framework/ui/EmailAddressCheck.h"
#include "framework/ui/InputValidatorHelper.h"

using namespace engine;
using engine::testing::World;
using Type = InputValidatorHelper::InputType;

namespace {

// A field with its label, error marker and validator, wired by hand. It holds no World of its own,
// so a test must declare one before it.
struct Form {
    InputField* field = nullptr;
    Text* label = nullptr;
    GameObject* marker = nullptr;
    InputValidatorHelper* validator = nullptr;

    explicit Form(Type type) {
        GameObject& canvas = uikit::MakeCanvas();
        GameObject& go = uikit::MakeRect("Field", canvas, {100, 100, 300, 50});
        label = &uikit::MakeRect("Label", go, {0, 0, 300, 50}).AddComponent<Text>();
        field = &go.AddComponent<InputField>();
        field->textComponent = label;
        marker = &uikit::MakeRect("Invalid", go, {0, 0, 20, 20});
        validator = &go.AddComponent<InputValidatorHelper>();
        validator->inputType = type;
        validator->inputField = field;
        validator->invalidImage = marker;
        validator->SetEnabled(false);  // re-enabled once wired, as a scene would wake it
        validator->SetEnabled(true);
    }
};

struct Case {
    Type type;
    const char* text;
    bool valid;
};

}  // namespace

TEST(InputValidatorHelper, ExpressionsAcceptAndRejectTheirWholeTexts) {
    // The whole text has to match: "20000" fails although it contains a valid "2000". The last row
    // casts a number that names no type, which matches nothing. One literal is split in two
    // because a hex escape takes in every hex digit after it, and the "c" of "cher" is one.
    const Case cases[] = {
        {Type::Email, "someone@example.com", true},
        {Type::Email, "Some.One+tag@Sub.Example.COM", true},
        {Type::Email, "a@b.c.", true},
        {Type::Email, "\"john doe\"@example.org", true},
        {Type::Email, "\"a\\\"b\"@example.org", true},
        {Type::Email,
         "j\xC3\xB6rg@b\xC3\xBC"
         "cher.de",
         true},
        {Type::Email, "someone@localhost", false},
        {Type::Email, "someone@example.co1", false},
        {Type::Email, "some..one@example.com", false},
        {Type::Email, ".someone@example.com", false},
        {Type::Email, "someone@-example.com", false},
        {Type::Email, "someone@example.com\n", false},
        {Type::Email, "some one@example.com", false},
        {Type::Email, "a@b.c\xFF", false},  // malformed UTF-8 is never a letter
        {Type::Postcode, "2000", true},
        {Type::Postcode, "7999", true},
        {Type::Postcode, "0800", false},
        {Type::Postcode, "8000", false},
        {Type::Postcode, "20000", false},
        {Type::Postcode, "200", false},
        {Type::MobilePhone, "0412345678", true},
        {Type::MobilePhone, "+61412345678", true},
        {Type::MobilePhone, "(02)12345678", true},
        {Type::MobilePhone, "02-1234-5678", true},
        {Type::MobilePhone, "02S1234s5678", true},  // the separator class holds 's', any case
        {Type::MobilePhone, "02 1234 5678", false},
        {Type::MobilePhone, "1300123456", false},
        {Type::AUPhone, "0412345678", true},
        {Type::AUPhone, "+61412345678", true},
        {Type::AUPhone, "1300123456", true},
        {Type::AUPhone, "1300-123-456", true},
        {Type::AUPhone, "1300 123 456", false},
        {Type::AUPhone, "1800123456", true},
        {Type::AUPhone, "131234", true},
        {Type::AUPhone, "13-12-34", true},
        {Type::AUPhone, "1312345678", true},
        {Type::AUPhone, "1400123456", false},
        {Type::AUPhone, "041234567", false},
        {static_cast<Type>(7), "2000", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(InputValidatorHelper::Matches(c.type, c.text), c.valid)
            << static_cast<int>(c.type) << " " << c.text;
}

// The one-pass e-mail check against the quoted expression (its ASCII part; the wide ranges are
// tested above) over every short text of an alphabet that reaches each of its branches.
TEST(InputValidatorHelper, EmailCheckAgreesWithTheExpression) {
    // Only a yes or no is needed, so nosubs drops the many capture groups.
    const std::regex pattern(
        R"(^((([a-z]|\d|[!#\$%&'\*\+\-\/=\?\^_`{\|}~])+(\.([a-z]|\d|[!#\$%&'\*\+\-\/=\?\^_`{\|}~])+)*)|((\x22)((((\x20|\x09)*(\x0d\x0a))?(\x20|\x09)+)?(([\x01-\x08\x0b\x0c\x0e-\x1f\x7f]|\x21|[\x23-\x5b]|[\x5d-\x7e])|(\\([\x01-\x09\x0b\x0c\x0d-\x7f]))))*(((\x20|\x09)*(\x0d\x0a))?(\x20|\x09)+)?(\x22)))@((([a-z]|\d)|(([a-z]|\d)([a-z]|\d|-|\.|_|~)*([a-z]|\d)))\.)+(([a-z])|(([a-z])([a-z]|\d|-|\.|_|~)*([a-z])))\.?$)",
        std::regex::ECMAScript | std::regex::icase | std::regex::nosubs);
    // A fixed seed gives the same texts on every run, so a mismatch can be repeated.
    std::mt19937 random(7);
    // Repeated characters are drawn more often, which keeps enough of the random texts valid.
    const std::string local = "aaaZ1..\"\"\\ \t\r\n!@";
    const std::string domain = "aaaaZZ1...-_~@";
    int valid = 0, quoted = 0;
    // Odd n wraps the local part in quotes, and n % 4 of 0 or 1 appends ".a". So n = 0 is plain
    // with the ending, 1 quoted with it, 2 plain without and 3 quoted without, each a quarter of
    // the texts. Both random parts have 0 to 7 characters.
    for (int n = 0; n < 50000; ++n) {
        std::string text = n % 2 ? "\"" : "";
        for (int i = random() % 8; i > 0; --i)
            text += local[random() % local.size()];
        text += n % 2 ? "\"@" : "@";
        for (int i = random() % 8; i > 0; --i)
            text += domain[random() % domain.size()];
        if (n % 4 < 2) text += ".a";
        bool expected = std::regex_match(text, pattern);
        valid += expected;
        quoted += expected && n % 2;
        ASSERT_EQ(InputValidatorHelper::Matches(Type::Email, text), expected) << text;
    }
    EXPECT_GT(quoted, 500);  // the sample reaches accepted texts of both kinds
    EXPECT_GT(valid - quoted, 100);
}

TEST(InputValidatorHelper, EmailCheckStaysLinearOnLongTexts) {
    // A long local part and a long run of "a-" look acceptable until the final "!" rules the text
    // out. A matcher that backtracks would retry a great many splits before giving up.
    std::u16string hostile(50000, u'a');
    hostile += u"@";
    for (int i = 0; i < 20000; ++i)
        hostile += u"a-";
    hostile += u"!";
    auto start = std::chrono::steady_clock::now();
    EXPECT_FALSE(input_validation::IsEmailAddress(hostile));
    // An opening quote, then spaces that could be grouped in many ways, and no closing quote. The
    // time limit covers both calls together.
    EXPECT_FALSE(input_validation::IsEmailAddress(u"\"" + std::u16string(50000, u' ') + u"x"));
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(1));
}

TEST(InputValidatorHelper, CheckShowsTheLookAndSelectingClearsIt) {
    World world;
    Form form(Type::Postcode);
    form.validator->errorMessage = "Enter a postcode";
    EXPECT_EQ(form.validator->ErrorMessage(), "Enter a postcode");
    EXPECT_EQ(form.validator->InputField(), form.field);
    EXPECT_FALSE(form.marker->activeSelf());  // enabling shows the valid look
    EXPECT_EQ(form.label->color(), Color(1, 1, 1, 1));

    form.field->SetText("9999");
    // GetValidity is more than a getter: it also updates IsValid, the marker and the label colour,
    // which the next lines read. Setting the text alone does not run the check.
    EXPECT_FALSE(form.validator->GetValidity());
    EXPECT_FALSE(form.validator->IsValid);
    EXPECT_TRUE(form.marker->activeSelf());
    EXPECT_EQ(form.label->color(), Color(1, 0, 0, 1));

    form.field->Select();  // editing again clears the look, not the answer
    EXPECT_FALSE(form.marker->activeSelf());
    EXPECT_EQ(form.label->color(), Color(1, 1, 1, 1));
    EXPECT_FALSE(form.validator->IsValid);

    form.field->SetText("3000");
    EXPECT_TRUE(form.validator->GetValidity());
    EXPECT_TRUE(form.validator->IsValid);
    EXPECT_FALSE(form.marker->activeSelf());
}

TEST(InputValidatorHelper, BlankTextAnswersFalseAndChangesNothing) {
    World world;
    Form form(Type::Email);
    form.field->SetText("nobody");
    EXPECT_FALSE(form.validator->GetValidity());
    form.field->SetText("a@b.co");
    // Leaves IsValid true, so the loop can tell an untouched answer from one reset to false.
    EXPECT_TRUE(form.validator->GetValidity());

    // The last text is a tab and a space from outside ASCII, so blank covers more than ASCII white
    // space.
    for (const char* blank : {"", "   ", "\t\xE3\x80\x80"}) {
        form.field->SetText(blank);
        EXPECT_FALSE(form.validator->GetValidity()) << blank;
        EXPECT_TRUE(form.validator->IsValid);
        EXPECT_EQ(form.label->color(), Color(1, 1, 1, 1));
    }

    form.validator->inputType = static_cast<Type>(9);  // unknown: keeps and uses the last answer
    form.field->SetText("anything");
    EXPECT_TRUE(form.validator->GetValidity());
}

TEST(InputValidatorHelper, DisabledValidatorNoLongerHearsTheField) {
    World world;
    Form form(Type::Postcode);
    form.field->SetText("1");
    // Called for its effect: it puts up the invalid look, which selecting the field would clear if
    // the validator were still listening.
    form.validator->GetValidity();
    form.validator->SetEnabled(false);
    form.field->Select();
    EXPECT_TRUE(form.marker->activeSelf());
    EXPECT_EQ(form.label->color(), Color(1, 0, 0, 1));
}
