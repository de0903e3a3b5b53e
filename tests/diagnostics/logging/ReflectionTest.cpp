/*
 * Checks lookup of types by attribute, and access to members by name. The types declared here are
 * entered in the shared TypeCatalogue while static objects are initialised, so they are present
 * before the first test runs. The tests then go through Reflection or ReflectionUtils, usually
 * with an ObjectRef that ties an object to its registered type. The last two tests cover failures,
 * first their exact texts and then their exception types and causes.
 */
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>

#include "diagnostics/logging/Exceptions.h"
#include "diagnostics/logging/Reflection.h"
#include "diagnostics/logging/ReflectionUtils.h"

namespace Brightforge::Logging {
namespace {

// Markers of this test only, so no logger of the test program picks these types up.
struct Marker : Attribute {};
// Lets the tests show that a search for Marker also finds types carrying a subclass of it.
struct DerivedMarker : Marker {};
struct OtherMarker : Attribute {};
// An attribute with data, so a test can check that the argument given at registration comes back.
struct Note : Attribute {
    explicit Note(std::string t) : text(std::move(t)) {}
    std::string text;
};

struct Marked {
    virtual ~Marked() = default;
};
struct MarkedByDerived {};
// Registered without a marker of its own. It is left out of the marker search, although its
// attribute list includes the one from Marked.
struct InheritsMarker : Marked {};
// Matches both markers searched for and must still be listed once.
struct TwoMarkers {};
// Carries Marker but is registered under an engine module, which keeps it out of the results.
struct EngineSide {};

const std::string kModule = "tests_diagnostics_logging";

// The && chain registers the types from left to right, so Marked is in the catalogue before
// InheritsMarker names it as its base. The first test asserts the combined result.
const bool registeredMarkers =
    TypeCatalogue::Instance().Register<Marked>("Marked", kModule).With<Marker>() &&
    TypeCatalogue::Instance()
        .Register<MarkedByDerived>("MarkedByDerived", kModule)
        .With<DerivedMarker>() &&
    TypeCatalogue::Instance().Register<InheritsMarker>("InheritsMarker", kModule).Base<Marked>() &&
    TypeCatalogue::Instance()
        .Register<TwoMarkers>("TwoMarkers", kModule)
        .With<Marker>()
        .With<OtherMarker>() &&
    TypeCatalogue::Instance().Register<EngineSide>("EngineSide", "engine_core").With<Marker>();

std::vector<std::string> Names(const std::vector<const TypeInfo*>& types) {
    std::vector<std::string> names;
    for (const TypeInfo* t : types)
        names.push_back(t->Name());
    return names;
}

TEST(Reflection, FindsOwnMarkersAndTheirSubclassesOnceAndSkipsEngineModules) {
    ASSERT_TRUE(registeredMarkers);
    Reflection reflection;
    const AttributeType both[] = {AttributeType::Of<Marker>(), AttributeType::Of<OtherMarker>()};
    EXPECT_EQ(Names(reflection.FindTypesMarkedByAttributes(both)),
              (std::vector<std::string>{"Marked", "MarkedByDerived", "TwoMarkers"}));
    // The search does not work upwards: asking for DerivedMarker leaves out types marked with
    // plain Marker.
    const AttributeType derivedOnly[] = {AttributeType::Of<DerivedMarker>()};
    EXPECT_EQ(Names(reflection.FindTypesMarkedByAttributes(derivedOnly)),
              std::vector<std::string>{"MarkedByDerived"});
    // Inherited attributes still count where inherited ones are asked for.
    EXPECT_EQ(TypeCatalogue::Instance().Find<InheritsMarker>()->Attributes().size(), 1u);
}

struct Starship {
    int Power() const { return power; }
    int power = 7;
};

// The virtual destructor makes the type polymorphic, so the runtime type can be found through a
// reference to Pilot.
struct Pilot {
    virtual ~Pilot() = default;
    std::string Name() const { return name; }
    void SetName(std::string n) { name = std::move(n); }
    int Rank() const { return rank; }
    void SetRank(int r) { rank = r; }
    Starship* Ship() const { return ship; }
    int Add(int a, int b) const { return a + b; }
    std::string Greet(const std::string& who) { return "Hello " + who; }
    void Crash() { throw std::domain_error("crashed"); }
    static int Fleet() { return 12; }

    std::string name = "Ana";
    int rank = 1;
    int score = 0;
    int secret = 0;
    // Not owned. It starts as null so that a path through it can be tested before and after it is
    // set.
    Starship* ship = nullptr;
};

struct Flyer {
    virtual ~Flyer() = default;
};

struct Veteran : Pilot, Flyer {};

// MemberWith applies to the member added just before it, so the note belongs to Name. NonPublic on
// Rank blocks setting it, but the name is still listed. For Veteran, &Veteran::Name is a pointer
// to a member of Pilot, because Name is inherited.
const bool registeredPilot =
    TypeCatalogue::Instance()
        .Register<Starship>("Starship", kModule)
        .Property("Power", &Starship::Power) &&
    TypeCatalogue::Instance().Register<Flyer>("Flyer", kModule).Interface() &&
    TypeCatalogue::Instance()
        .Register<Pilot>("Pilot", kModule)
        .Property("Name", &Pilot::Name, &Pilot::SetName)
        .MemberWith<Note>("shown in the roster")
        .Property("Rank", &Pilot::Rank, &Pilot::SetRank, Access::NonPublic)
        .Property("Ship", &Pilot::Ship)
        .StaticProperty("Fleet", &Pilot::Fleet)
        .Field("score", &Pilot::score)
        .Field("secret", &Pilot::secret, Access::NonPublic)
        .Method("Add", &Pilot::Add)
        .Method("Greet", &Pilot::Greet)
        .Method("Crash", &Pilot::Crash) &&
    TypeCatalogue::Instance()
        .Register<Veteran>("Veteran", kModule)
        .Base<Pilot>()
        .Implements<Flyer>()
        .Property("Name", &Veteran::Name);

TEST(Reflection, ReadsAndWritesMembersByName) {
    ASSERT_TRUE(registeredPilot);
    Reflection reflection;
    Pilot pilot;
    Starship ship;
    // The reference points at the pilot itself and not at a copy, so changes made directly to the
    // object are seen through it.
    ObjectRef ref = RefOf(pilot);
    const TypeInfo* type = ref.type;

    EXPECT_EQ(reflection.GetPropertyValue<std::string>(ref, "Name"), "Ana");
    EXPECT_FALSE(reflection.GetPropertyValue(ref, "Ship.Power").has_value());  // null on the way
    pilot.ship = &ship;
    // The path is followed one step at a time: Ship gives the pointer, then Power is read from the
    // object behind it.
    EXPECT_EQ(reflection.GetPropertyValue<int>(ref, "Ship.Power"), 7);
    EXPECT_EQ(std::any_cast<int>(ReflectionUtils::GetStaticPropertyValue(type, "Fleet")), 12);

    reflection.SetPropertyValue(ref, "Name", std::string("Ben"));
    // A public field can be set through the same call as a property.
    reflection.SetPropertyValue(ref, "score", 40);
    EXPECT_EQ(pilot.name, "Ben");
    EXPECT_EQ(pilot.score, 40);

    // This works on types alone, so it does not matter whether a ship is set.
    EXPECT_TRUE(reflection.HasProperty(type, "Ship.Power"));
    EXPECT_FALSE(reflection.HasProperty(type, "Ship.Fuel"));
    // Ship is registered with a getter but no setter.
    EXPECT_FALSE(ReflectionUtils::HasWritableProperty(type, "Ship"));
    EXPECT_EQ(reflection.GetPropertyType(type, "Ship.Power"), std::type_index(typeid(int)));
    EXPECT_EQ(reflection.GetPropertyType(type, "score"), std::type_index(typeid(int)));
    // Static properties and fields are left out, so Fleet, score and secret do not appear.
    EXPECT_EQ(reflection.GetPropertyNames(ref), (std::vector<std::string>{"Name", "Rank", "Ship"}));
    EXPECT_EQ(reflection.GetPropertyAttribute<Note>(ref, "Name")->text, "shown in the roster");
    EXPECT_FALSE(reflection.PropertyHasAttribute(ref, "Ship", AttributeType::Of<Note>()));
}

TEST(Reflection, RuntimeTypesAndInterfaces) {
    Reflection reflection;
    Veteran veteran;
    // The declared type is Pilot, so the name Veteran below has to come from the runtime type.
    Pilot& asPilot = veteran;
    EXPECT_EQ(reflection.GetObjectType(RefOf(asPilot))->Name(), "Veteran");
    EXPECT_EQ(reflection.GetTypeNamesThatImplement<Flyer>(), std::vector<std::string>{"Veteran"});
    auto& catalogue = TypeCatalogue::Instance();
    EXPECT_TRUE(
        ReflectionUtils::ClassImplements(catalogue.Find<Veteran>(), catalogue.Find<Flyer>()));
    EXPECT_FALSE(
        ReflectionUtils::ClassImplements(catalogue.Find<Pilot>(), catalogue.Find<Flyer>()));
}

TEST(Reflection, InvokesMethodsByNameAndArgumentTypes) {
    Reflection reflection;
    Pilot pilot;
    ObjectRef ref = RefOf(pilot);
    // The arguments are held as int, matching the parameters of Add, so no conversion is needed.
    const std::any numbers[] = {3, 4};
    EXPECT_EQ(std::any_cast<int>(ReflectionUtils::InvokeMethod(ref, "Add", numbers)), 7);
    const std::any who[] = {std::string("Cy")};
    EXPECT_EQ(std::any_cast<std::string>(reflection.InvokeMethod(ref, "Greet", who)), "Hello Cy");
    // A failure inside the method is passed on as it was raised.
    EXPECT_THROW(ReflectionUtils::InvokeMethod(ref, "Crash", {}), std::domain_error);

    const std::any texts[] = {std::string("5"), std::string("6")};
    // The converter gets an argument and the type of the parameter it is meant for. It turns "5"
    // and "6" into 5 and 6, giving 11, and returns the argument unchanged for other types.
    auto toInt = [](const std::any& a, std::type_index t) -> std::any {
        return t == typeid(int) ? std::any(std::stoi(std::any_cast<std::string>(a))) : a;
    };
    EXPECT_EQ(std::any_cast<int>(reflection.InvokeMethod(ref, "Add", texts, toInt)), 11);
}

// Each call must throw, and the message must match in full, so rewording an error breaks this
// test.
TEST(Reflection, FailuresCarryTheirTexts) {
    Reflection reflection;
    Pilot pilot;
    ObjectRef ref = RefOf(pilot);
    const TypeInfo* type = ref.type;
    const std::any text[] = {std::string("x")};
    const std::any three[] = {1, 2, 3};
    struct Case {
        const char* what;
        std::function<void()> call;
        std::string message;
    };
    // A missing argument is reported by its parameter name alone. Failed sets name the member, its
    // type, the value and the type of the value. The two InvokeMethod functions differ: the one in
    // ReflectionUtils says the method does not exist, while the one in Reflection reports the name
    // and the number of arguments.
    const Case cases[] = {
        {"empty marker list", [&] { reflection.FindTypesMarkedByAttributes({}); }, "Empty array."},
        {"missing type", [&] { reflection.HasProperty(nullptr, "Name"); }, "type"},
        {"missing class", [&] { ReflectionUtils::ClassImplements(nullptr, type); }, "classType"},
        {"missing object", [&] { reflection.GetPropertyNames({}); }, "obj"},
        {"missing method", [&] { ReflectionUtils::InvokeMethod(ref, nullptr, {}); }, "method"},
        {"empty property name", [&] { reflection.GetPropertyValue(ref, ""); },
         "Bad property name."},
        {"empty method name", [&] { ReflectionUtils::GetMethod(type, "", 0); }, "Bad method name."},
        {"empty function name", [&] { ReflectionUtils::HasMethod(type, ""); },
         "Bad function name."},
        {"property missing", [&] { reflection.GetPropertyValue(ref, "Age"); },
         "Failed to get property, Property Age not found for object Pilot"},
        {"member missing on set", [&] { reflection.SetPropertyValue(ref, "Age", 3); },
         "Failed to set property, Property Age not found for object Pilot"},
        {"path missing", [&] { reflection.GetPropertyType(type, "Ship.Fuel"); },
         "Invalid property name: Ship.Fuel for type Pilot"},
        {"non-public field", [&] { reflection.SetPropertyValue(ref, "secret", 5); },
         "Failed to set field Pilot.secret (int) to 5 (int) Field is not marked as public"},
        {"non-public setter", [&] { reflection.SetPropertyValue(ref, "Rank", 2); },
         "Failed to set property Pilot.Rank (int) to 2 (int) Property is not marked as public"},
        {"no setter", [&] { reflection.SetPropertyValue(ref, "Ship", 2); },
         "Failed to set property Pilot.Ship (Starship*) to 2 (int) Property is not marked as "
         "public"},
        {"setting fails", [&] { reflection.SetPropertyValue(ref, "score", std::string("lots")); },
         "Failed to set field Pilot.score (int) to lots (string)"},
        {"no method by name", [&] { ReflectionUtils::InvokeMethod(ref, "Add", text); },
         "Invalid method: Add method does not exist."},
        {"no method by count", [&] { reflection.InvokeMethod(ref, "Add", three); },
         "Invocation of method Add failed, Failed to find method Add with 3 arguments on type "
         "Pilot"},
    };
    for (const Case& c : cases) {
        try {
            c.call();
            // Records the failure without throwing under the default settings of GoogleTest, so
            // the remaining cases still run.
            ADD_FAILURE() << c.what << ": nothing thrown";
        } catch (const std::exception& e) {
            // The expected side is a std::string, so the contents are compared and not the
            // pointers.
            EXPECT_EQ(e.what(), c.message) << c.what;
        }
    }
}

TEST(Reflection, FailureKindsAndCauses) {
    Reflection reflection;
    Pilot pilot;
    ObjectRef ref = RefOf(pilot);
    try {
        reflection.FindTypesMarkedByAttributes({});
        ADD_FAILURE() << "nothing thrown";
    } catch (const ArgumentError& e) {
        // The message is just "Empty array.", so the name of the parameter has to be read from the
        // exception.
        EXPECT_EQ(e.ParamName(), "attributeTypes");
    }
    EXPECT_THROW(reflection.HasProperty(nullptr, "Name"), MissingArgumentError);
    try {
        reflection.SetPropertyValue(ref, "score", std::string("lots"));
        ADD_FAILURE() << "nothing thrown";
    } catch (const ApplicationError& e) {
        // The error thrown on setting wraps the original one. Storing a string in an int field
        // fails in any_cast, and that cause is kept inside.
        EXPECT_THROW(std::rethrow_exception(e.InnerException()), std::bad_any_cast);
    }
    try {
        // An empty std::any still counts as one argument. Crash takes none, so the lookup fails
        // and the method is not called; otherwise its domain_error would appear instead.
        const std::any none[] = {std::any()};
        reflection.InvokeMethod(ref, "Crash", none);
        ADD_FAILURE() << "nothing thrown";
    } catch (const ApplicationError& e) {
        EXPECT_EQ(std::string(e.what()),
                  "Invocation of method Crash failed, Failed to find method Crash with 1 "
                  "arguments on type Pilot");
    }
}

}  // namespace
}  // namespace Brightforge::Logging
