#pragma once

#include <any>
#include <cstddef>
#include <memory>
#include <ranges>
#include <span>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "diagnostics/logging/TypeCatalogue.h"

namespace Brightforge::Logging {

// Lookups by name over the type catalogue. Paths are property names joined by full stops.
// Failures are thrown: MissingArgumentError for a missing type, object or method,
// ArgumentError for an empty name or marker list, ApplicationError for a member that is
// missing or cannot be set.
class ReflectionUtils {
public:
    static const std::vector<std::type_index> noArgs;

    // Whether the module is one of the engine's own ("engine", "engine_..."), whose types
    // discovery skips.
    static bool IsEngineModule(std::string_view moduleName);

    // Every catalogued type outside the engine's modules, module by module in registration
    // order; a view over the catalogue, produced as it is walked.
    static auto GetAllTypes() {
        return TypeCatalogue::Instance().Modules() |
               std::views::filter(
                   [](const TypeCatalogue::Module& m) { return !IsEngineModule(m.name); }) |
               std::views::transform(
                   [](const TypeCatalogue::Module& m) -> const auto& { return m.types; }) |
               std::views::join |
               std::views::transform(
                   [](const std::unique_ptr<TypeInfo>& t) -> const TypeInfo* { return t.get(); });
    }

    // The types carrying at least one own attribute (not inherited) that is an instance of
    // one of the markers, once each, in discovery order.
    static std::vector<const TypeInfo*> FindTypesMarkedByAttributes(
        std::span<const AttributeType> markerAttributeTypes);
    // The types that implement the interface and are not interfaces themselves.
    static std::vector<const TypeInfo*> GetTypesThatImplement(std::type_index interfaceId);

    static bool HasProperty(const TypeInfo* type, std::string_view propertyName);
    static bool HasWritableProperty(const TypeInfo* type, std::string_view propertyName);
    // Each step a public property or, failing that, a public field.
    static std::type_index GetPropertyType(const TypeInfo* type, std::string_view propertyName);
    // Walks the path over the runtime type of each intermediate value; an empty value (or a
    // null pointer) at any step gives an empty result.
    static std::any GetPropertyValue(ObjectRef obj, std::string_view propertyName);
    static std::any GetStaticPropertyValue(const TypeInfo* type, std::string_view propertyName);
    // No path: the named property of the object's type, else the named field.
    static void SetPropertyValue(ObjectRef obj, std::string_view propertyName,
                                 const std::any& value);
    static std::vector<std::string> GetPropertyNames(ObjectRef obj);
    // The named property of the object's type, whatever its access.
    static const PropertyInfo& GetProperty(ObjectRef obj, std::string_view propertyName);

    static AttributeList MatchingAttributes(const AttributeList& attributes,
                                            AttributeType attributeType);
    static std::shared_ptr<const Attribute> GetPropertyAttribute(const PropertyInfo& property,
                                                                 AttributeType attributeType);
    static std::shared_ptr<const Attribute> GetMethodAttribute(const MethodInfo& method,
                                                               AttributeType attributeType);
    static bool PropertyHasAttribute(const PropertyInfo& property, AttributeType attributeType);
    static bool MethodHasAttribute(const MethodInfo& method, AttributeType attributeType);
    // Own attributes only.
    static bool TypeHasAttribute(const TypeInfo* type, AttributeType attributeType);

    template <typename A>
    static std::vector<std::shared_ptr<const A>> GetAttributes(const TypeInfo* type) {
        std::vector<std::shared_ptr<const A>> found;
        for (const auto& a : MatchingAttributes(OwnAttributes(type), AttributeType::Of<A>()))
            found.push_back(std::dynamic_pointer_cast<const A>(a));
        return found;
    }
    template <typename A>
    static std::shared_ptr<const A> GetAttribute(const TypeInfo* type) {
        auto all = GetAttributes<A>(type);
        return all.empty() ? nullptr : all.front();
    }

    // The public method with that name and exactly `numArgs` parameters, or null.
    static const MethodInfo* GetMethod(const TypeInfo* type, std::string_view name,
                                       std::size_t numArgs);
    // A failure inside the method reaches the caller as it was thrown.
    static std::any InvokeMethod(ObjectRef obj, const MethodInfo* method,
                                 std::span<const std::any> args);
    // The public method whose parameter types equal the runtime types of `args`.
    static std::any InvokeMethod(ObjectRef obj, std::string_view methodName,
                                 std::span<const std::any> args);
    static bool HasMethod(const TypeInfo* type, std::string_view methodName);
    static bool ClassImplements(const TypeInfo* classType, const TypeInfo* interfaceType);

    // How a value reads in failure texts: its text, or the type name of an object.
    static std::string ValueText(const std::any& value);
    static std::string ValueTypeName(const std::any& value);

private:
    static const AttributeList& OwnAttributes(const TypeInfo* type);
};

}  // namespace Brightforge::Logging
