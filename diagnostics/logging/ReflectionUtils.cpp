#include "diagnostics/logging/ReflectionUtils.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <optional>

#include "diagnostics/logging/Exceptions.h"

namespace Brightforge::Logging {
namespace {

const TypeInfo& Require(const TypeInfo* type, const char* paramName = "type") {
    if (!type) throw MissingArgumentError(paramName);
    return *type;
}

ObjectRef Require(ObjectRef obj) {
    if (!obj) throw MissingArgumentError("obj");
    return obj;
}

void RequirePropertyName(std::string_view name) {
    if (name.empty()) throw ArgumentError("Bad property name.", "propertyName");
}

std::vector<std::string_view> Steps(std::string_view path) {
    std::vector<std::string_view> steps;
    for (auto part : path | std::views::split('.'))
        steps.emplace_back(part.begin(), part.end());
    return steps;
}

const PropertyInfo* PublicProperty(const TypeInfo& type, std::string_view name, bool isStatic) {
    const PropertyInfo* p = type.FindProperty(name);
    return p && p->getterAccess == Access::Public && p->isStatic == isStatic ? p : nullptr;
}

// The last property of the path when every step is a public property of the one before.
const PropertyInfo* WalkTypes(const TypeInfo& type, std::string_view path) {
    const TypeInfo* current = &type;
    const PropertyInfo* property = nullptr;
    for (std::string_view step : Steps(path)) {
        if (!current) return nullptr;
        property = PublicProperty(*current, step, false);
        if (!property) return nullptr;
        current = TypeCatalogue::Instance().Find(property->type);
    }
    return property;
}

[[noreturn]] void PropertyNotFound(std::string_view name, const std::string& typeName) {
    throw ApplicationError("Failed to get property, Property " + std::string(name) +
                           " not found for object " + typeName);
}

// Reads `steps` one after another, starting on the object `value` holds.
std::any WalkValues(std::any value, std::span<const std::string_view> steps) {
    auto& catalogue = TypeCatalogue::Instance();
    for (std::string_view step : steps) {
        if (!value.has_value()) return {};
        ObjectRef target = catalogue.View(value);
        if (!target) {
            if (catalogue.Find(value.type())) return {};  // a null pointer
            PropertyNotFound(step, catalogue.NameOf(value.type()));
        }
        const PropertyInfo* property = PublicProperty(*target.type, step, false);
        if (!property) PropertyNotFound(step, target.type->Name());
        value = property->get(target.address);
    }
    return value;
}

template <typename N>
std::string NumberText(N n) {
    char buffer[32];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, n);
    return std::string(buffer, result.ptr);
}

template <typename... N>
bool AppendNumber(const std::any& value, std::string& out) {
    return (
        (value.type() == typeid(N) ? (out = NumberText(std::any_cast<N>(value)), true) : false) ||
        ...);
}

// Sets one member through `set`, wrapping its failures. `kind` is "property" or "field".
template <typename Member>
void SetMember(ObjectRef obj, const Member& member, bool isPublic, const char* kind,
               const char* kindTitle, const std::any& value) {
    std::string text = std::string("Failed to set ") + kind + " " + obj.type->Name() + "." +
                       member.name + " (" + TypeCatalogue::Instance().NameOf(member.type) +
                       ") to " + ReflectionUtils::ValueText(value) + " (" +
                       ReflectionUtils::ValueTypeName(value);
    if (!isPublic) throw ApplicationError(text + ") " + kindTitle + " is not marked as public");
    try {
        if (!member.set) throw std::logic_error("the member is read-only");
        member.set(obj.address, value);
    } catch (...) {
        throw ApplicationError(text + ")", std::current_exception());
    }
}

}  // namespace

const std::vector<std::type_index> ReflectionUtils::noArgs;

bool ReflectionUtils::IsEngineModule(std::string_view moduleName) {
    return moduleName == "engine" || moduleName.starts_with("engine_");
}

std::vector<const TypeInfo*> ReflectionUtils::FindTypesMarkedByAttributes(
    std::span<const AttributeType> markerAttributeTypes) {
    if (markerAttributeTypes.empty()) throw ArgumentError("Empty array.", "attributeTypes");
    std::vector<const TypeInfo*> found;
    for (const TypeInfo* type : GetAllTypes()) {
        bool marked = std::any_of(
            type->OwnAttributes().begin(), type->OwnAttributes().end(), [&](const auto& a) {
                return std::any_of(markerAttributeTypes.begin(), markerAttributeTypes.end(),
                                   [&](const AttributeType& marker) { return marker.Matches(*a); });
            });
        if (marked) found.push_back(type);
    }
    return found;
}

std::vector<const TypeInfo*> ReflectionUtils::GetTypesThatImplement(std::type_index interfaceId) {
    std::vector<const TypeInfo*> found;
    for (const TypeInfo* type : GetAllTypes())
        if (!type->IsInterface() && type->Implements(interfaceId)) found.push_back(type);
    return found;
}

bool ReflectionUtils::HasProperty(const TypeInfo* type, std::string_view propertyName) {
    const TypeInfo& t = Require(type);
    RequirePropertyName(propertyName);
    return WalkTypes(t, propertyName) != nullptr;
}

bool ReflectionUtils::HasWritableProperty(const TypeInfo* type, std::string_view propertyName) {
    const TypeInfo& t = Require(type);
    RequirePropertyName(propertyName);
    const PropertyInfo* last = WalkTypes(t, propertyName);
    return last && last->HasPublicSetter();
}

std::type_index ReflectionUtils::GetPropertyType(const TypeInfo* type,
                                                 std::string_view propertyName) {
    const TypeInfo& t = Require(type);
    RequirePropertyName(propertyName);
    const TypeInfo* current = &t;
    std::optional<std::type_index> memberType;
    for (std::string_view step : Steps(propertyName)) {
        memberType.reset();
        if (current) {
            if (const PropertyInfo* p = PublicProperty(*current, step, false))
                memberType = p->type;
            else if (const FieldInfo* f = current->FindField(step);
                     f && f->access == Access::Public)
                memberType = f->type;
        }
        if (!memberType)
            throw ApplicationError("Invalid property name: " + std::string(propertyName) +
                                   " for type " + t.Name());
        current = TypeCatalogue::Instance().Find(*memberType);
    }
    return *memberType;
}

std::any ReflectionUtils::GetPropertyValue(ObjectRef obj, std::string_view propertyName) {
    Require(obj);
    RequirePropertyName(propertyName);
    auto steps = Steps(propertyName);
    const PropertyInfo* first = PublicProperty(*obj.type, steps.front(), false);
    if (!first) PropertyNotFound(steps.front(), obj.type->Name());
    return WalkValues(first->get(obj.address), std::span(steps).subspan(1));
}

std::any ReflectionUtils::GetStaticPropertyValue(const TypeInfo* type,
                                                 std::string_view propertyName) {
    const TypeInfo& t = Require(type);
    RequirePropertyName(propertyName);
    auto steps = Steps(propertyName);
    const PropertyInfo* first = PublicProperty(t, steps.front(), true);
    if (!first) PropertyNotFound(steps.front(), t.Name());
    return WalkValues(first->get(nullptr), std::span(steps).subspan(1));
}

void ReflectionUtils::SetPropertyValue(ObjectRef obj, std::string_view propertyName,
                                       const std::any& value) {
    Require(obj);
    RequirePropertyName(propertyName);
    if (const PropertyInfo* p = obj.type->FindProperty(propertyName))
        return SetMember(obj, *p, p->HasPublicSetter(), "property", "Property", value);
    if (const FieldInfo* f = obj.type->FindField(propertyName))
        return SetMember(obj, *f, f->access == Access::Public, "field", "Field", value);
    throw ApplicationError("Failed to set property, Property " + std::string(propertyName) +
                           " not found for object " + obj.type->Name());
}

const PropertyInfo& ReflectionUtils::GetProperty(ObjectRef obj, std::string_view propertyName) {
    Require(obj);
    RequirePropertyName(propertyName);
    const PropertyInfo* property = obj.type->FindProperty(propertyName);
    if (!property) PropertyNotFound(propertyName, obj.type->Name());
    return *property;
}

std::vector<std::string> ReflectionUtils::GetPropertyNames(ObjectRef obj) {
    Require(obj);
    std::vector<std::string> names;
    for (const auto& p : obj.type->Properties())
        if (p.getterAccess == Access::Public && !p.isStatic) names.push_back(p.name);
    return names;
}

AttributeList ReflectionUtils::MatchingAttributes(const AttributeList& attributes,
                                                  AttributeType attributeType) {
    AttributeList matching;
    for (const auto& a : attributes)
        if (attributeType.Matches(*a)) matching.push_back(a);
    return matching;
}

std::shared_ptr<const Attribute> ReflectionUtils::GetPropertyAttribute(
    const PropertyInfo& property, AttributeType attributeType) {
    auto matching = MatchingAttributes(property.attributes, attributeType);
    return matching.empty() ? nullptr : matching.front();
}

std::shared_ptr<const Attribute> ReflectionUtils::GetMethodAttribute(const MethodInfo& method,
                                                                     AttributeType attributeType) {
    auto matching = MatchingAttributes(method.attributes, attributeType);
    return matching.empty() ? nullptr : matching.front();
}

bool ReflectionUtils::PropertyHasAttribute(const PropertyInfo& property,
                                           AttributeType attributeType) {
    return GetPropertyAttribute(property, attributeType) != nullptr;
}

bool ReflectionUtils::MethodHasAttribute(const MethodInfo& method, AttributeType attributeType) {
    return GetMethodAttribute(method, attributeType) != nullptr;
}

bool ReflectionUtils::TypeHasAttribute(const TypeInfo* type, AttributeType attributeType) {
    return !MatchingAttributes(OwnAttributes(type), attributeType).empty();
}

const AttributeList& ReflectionUtils::OwnAttributes(const TypeInfo* type) {
    return Require(type).OwnAttributes();
}

const MethodInfo* ReflectionUtils::GetMethod(const TypeInfo* type, std::string_view name,
                                             std::size_t numArgs) {
    const TypeInfo& t = Require(type);
    if (name.empty()) throw ArgumentError("Bad method name.", "methodName");
    const MethodInfo* found = nullptr;
    std::size_t count = 0;
    for (const auto& m : t.Methods()) {
        if (m.access != Access::Public || m.name != name || m.parameters.size() != numArgs)
            continue;
        found = &m;
        ++count;
    }
    if (count > 1)
        throw ApplicationError("Found multiple methods with name " + std::string(name) + " and " +
                               std::to_string(numArgs) + " arguments.");
    return found;
}

std::any ReflectionUtils::InvokeMethod(ObjectRef obj, const MethodInfo* method,
                                       std::span<const std::any> args) {
    Require(obj);
    if (!method) throw MissingArgumentError("method");
    return method->invoke(obj.address, args);
}

std::any ReflectionUtils::InvokeMethod(ObjectRef obj, std::string_view methodName,
                                       std::span<const std::any> args) {
    Require(obj);
    if (methodName.empty()) throw ArgumentError("Bad method name.", "methodName");
    std::vector<std::type_index> argTypes;
    for (const auto& a : args)
        argTypes.emplace_back(a.type());
    const auto& wanted = args.empty() ? noArgs : argTypes;
    for (const auto& m : obj.type->Methods())
        if (m.access == Access::Public && m.name == methodName && m.parameters == wanted)
            return InvokeMethod(obj, &m, args);
    throw ApplicationError("Invalid method: " + std::string(methodName) +
                           " method does not exist.");
}

bool ReflectionUtils::HasMethod(const TypeInfo* type, std::string_view methodName) {
    const TypeInfo& t = Require(type);
    if (methodName.empty()) throw ArgumentError("Bad function name.", "functionName");
    return std::any_of(t.Methods().begin(), t.Methods().end(), [&](const MethodInfo& m) {
        return m.access == Access::Public && m.name == methodName;
    });
}

bool ReflectionUtils::ClassImplements(const TypeInfo* classType, const TypeInfo* interfaceType) {
    const TypeInfo& c = Require(classType, "classType");
    const TypeInfo& i = Require(interfaceType, "interfaceType");
    return c.Implements(i.Id());
}

std::string ReflectionUtils::ValueText(const std::any& value) {
    if (!value.has_value()) return {};
    if (auto* s = std::any_cast<std::string>(&value)) return *s;
    if (auto* s = std::any_cast<const char*>(&value)) return *s ? *s : "";
    if (auto* b = std::any_cast<bool>(&value)) return *b ? "True" : "False";
    std::string text;
    if (AppendNumber<int, unsigned, long, unsigned long, long long, unsigned long long, short,
                     unsigned short, float, double>(value, text))
        return text;
    return ValueTypeName(value);
}

std::string ReflectionUtils::ValueTypeName(const std::any& value) {
    return value.has_value() ? TypeCatalogue::Instance().NameOf(value.type()) : "null";
}

}  // namespace Brightforge::Logging
