/*
 * Exercises a text field through focus, typing, filtering and masking, and checks the events it
 * raises on the way. Field builds the widget with its label and hint and writes events into one
 * list, so a test can compare their kind, text and order in a single check. Typed text goes
 * through InputDriver and is handled during a step, whereas the setters act at once.
 */
#include <gtest/gtest.h>

#include "UiKit.h"
#include "engine/input/InputDriver.h"
#include "engine/testing/World.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"

using namespace engine;
using namespace uikit;
using engine::testing::World;
using Heard = std::vector<std::string>;

namespace {

// The listeners capture this, so a Field must not be copied or moved. subs is the last member and
// is therefore destroyed first, before the list the listeners write to.
struct Field {
    InputField* field = nullptr;
    Text* label = nullptr;
    Image* hint = nullptr;
    Heard heard;
    std::vector<Subscription> subs;

    explicit Field(GameObject& canvas) {
        GameObject& go = MakeRect("Field", canvas, {100, 100, 300, 50});
        go.AddComponent<Image>();
        label = &MakeRect("Label", go, {0, 0, 300, 50}).AddComponent<Text>();
        hint = &MakeImage("Hint", go, {0, 0, 300, 50});
        hint->raycastTarget = false;
        field = &go.AddComponent<InputField>();
        field->textComponent = label;
        field->placeholder = hint;
        // An entry is the event name, a space and the text, so an event with empty text leaves a
        // trailing space, as in "select ".
        auto listen = [this](EventList<const std::string&>& e, std::string what) {
            subs.push_back(e.AddListener(
                [this, what](const std::string& t) { heard.push_back(what + " " + t); }));
        };
        listen(field->onSelect, "select");
        listen(field->onValueChanged, "value");
        listen(field->onEndEdit, "end");
    }
};

}  // namespace

TEST(InputField, TapFocusesTypingEditsAndLeavingEndsTheEdit) {
    World world;
    GameObject& canvas = MakeCanvas();
    Field f(canvas);
    InputDriver::TypeText("x");  // not focused: dropped
    world.Step();
    world.Click(*f.field);
    EXPECT_TRUE(f.field->isFocused());
    // The backspace removes the b, and each step of the edit is reported on its own: a, ab, a, ac.
    InputDriver::TypeText("ab\bc");
    world.Step();
    EXPECT_EQ(f.field->text(), "ac");
    EXPECT_FALSE(f.hint->enabled());
    world.Tap({800, 700});  // elsewhere
    EXPECT_FALSE(f.field->isFocused());
    EXPECT_EQ(f.heard, (Heard{"select ", "value a", "value ab", "value a", "value ac", "end ac"}));

    f.heard.clear();
    world.Click(*f.field);
    // The line break ends the edit, so the characters after it, though typed in the same frame,
    // are not taken in.
    InputDriver::TypeText("d\nignored");
    world.Step();
    EXPECT_EQ(f.heard, (Heard{"select ac", "value acd", "end acd"}));
    EXPECT_EQ(f.field->text(), "acd");

    f.heard.clear();
    world.Click(*f.field);
    f.field->SetEnabled(false);  // disabling ends the edit too
    EXPECT_EQ(f.heard, (Heard{"select acd", "end acd"}));
}

TEST(InputField, ContentTypeAndLimitDecideWhatIsKept) {
    using C = InputField::ContentType;
    struct Case {
        C type;
        int limit;
        const char* set;
        const char* kept;
    };
    // A limit of 0 means no limit, and a limit counts characters, not bytes: the password keeps
    // two characters that take three bytes. The number types keep a minus at the front but drop a
    // later one, and a second decimal point goes too.
    const Case cases[] = {
        {C::Standard, 0, "Hi there!", "Hi there!"},
        {C::Standard, 3, "abcdef", "abc"},
        {C::IntegerNumber, 0, "-12a-3", "-123"},
        {C::DecimalNumber, 0, "-1.2.3", "-1.23"},
        {C::Alphanumeric, 0, "a b_1\xC3\xA9", "ab1"},
        {C::Pin, 0, "12ab34", "1234"},
        {C::Name, 0, " Ann  o'Neil-Smith\xC3\xA9", "Ann o'Neil-Smith\xC3\xA9"},
        {C::EmailAddress, 0, "a..b@@c.d", "a.b@c.d"},
        {C::Password, 2, "s\xC3\xA9\xC3\xA9", "s\xC3\xA9"},
    };
    World world;
    GameObject& canvas = MakeCanvas();
    Field f(canvas);
    for (const Case& c : cases) {
        // Clears the previous case's text silently, so that the new type and limit meet an empty
        // field and the result depends on this case alone.
        f.field->SetTextWithoutNotify("");
        f.field->SetContentType(c.type);
        f.field->SetCharacterLimit(c.limit);
        f.field->SetText(c.set);
        EXPECT_EQ(f.field->text(), c.kept) << c.set;
    }
}

TEST(InputField, PasswordsShowMaskedAndSilentSettersStaySilent) {
    World world;
    GameObject& canvas = MakeCanvas();
    Field f(canvas);
    f.field->SetContentType(InputField::ContentType::Password);
    // The literal is split because c is a hex digit and would otherwise be read as part of the
    // escape before it.
    f.field->SetTextWithoutNotify(
        "s\xC3\xA9"
        "cret");
    EXPECT_EQ(f.label->text(), "******");  // one per character, not per byte
    EXPECT_TRUE(f.heard.empty());
    f.field->SetText(
        "s\xC3\xA9"
        "cret");  // unchanged: no event
    EXPECT_TRUE(f.heard.empty());
    // Clearing is a real change, so it raises an event with empty text and brings the hint back.
    f.field->SetText("");
    EXPECT_EQ(f.heard, (Heard{"value "}));
    EXPECT_TRUE(f.hint->enabled());
}
