#pragma once

#include <any>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "diagnostics/logging/TypeCatalogue.h"

namespace Brightforge::Logging {

// Converts one argument for a parameter of the given type.
using ArgumentValueConverter =
    std::function<std::any(const std::any& argument, std::type_index parameterType)>;

// The reflection operations the logger takes. Operations generic over a type take it as a
// template argument in the non-virtual forms below.
class IReflection {
public:
    virtual ~IReflection() = default;

    virtual bool HasProperty(const TypeInfo* type, std::string_view propertyName) = 0;
    virtual std::any GetPropertyValue(ObjectRef obj, std::string_view propertyName) = 0;
    virtual void SetPropertyValue(ObjectRef obj, std::string_view propertyName,
                                  const std::any& propertyValue) = 0;
    virtual std::vector<std::string> GetPropertyNames(ObjectRef obj) = 0;
    virtual bool PropertyHasAttribute(ObjectRef obj, std::string_view propertyName,
                                      AttributeType attributeType) = 0;
    virtual std::type_index GetPropertyType(const TypeInfo* type,
                                            std::string_view propertyName) = 0;
    virtual std::shared_ptr<const Attribute> GetPropertyAttribute(ObjectRef obj,
                                                                  std::string_view propertyName,
                                                                  AttributeType attributeType) = 0;
    virtual std::shared_ptr<const Attribute> GetClassAttribute(const TypeInfo* type,
                                                               AttributeType attributeType) = 0;
    virtual const TypeInfo* GetObjectType(ObjectRef target) = 0;
    virtual std::vector<const TypeInfo*> GetTypesThatImplement(std::type_index interfaceId) = 0;
    virtual std::vector<std::string> GetTypeNamesThatImplement(std::type_index interfaceId) = 0;
    virtual std::any InvokeMethod(ObjectRef parentObject, std::string_view methodName,
                                  std::span<const std::any> args) = 0;
    virtual std::any InvokeMethod(ObjectRef parentObject, std::string_view methodName,
                                  std::span<const std::any> args,
                                  const ArgumentValueConverter& argumentValueConverter) = 0;
    virtual std::vector<const TypeInfo*> FindTypesMarkedByAttributes(
        std::span<const AttributeType> attributesTypes) = 0;
    virtual AttributeList GetAttributes(const TypeInfo* type, AttributeType attributeType) = 0;
    virtual bool HasAttribute(const TypeInfo* type, AttributeType attributeType) = 0;

    template <typename T>
    T GetPropertyValue(ObjectRef obj, std::string_view propertyName) {
        std::any value = GetPropertyValue(obj, propertyName);
        return value.has_value() ? std::any_cast<T>(value) : T{};
    }
    template <typename T>
    void SetPropertyValue(ObjectRef obj, std::string_view propertyName, T propertyValue) {
        SetPropertyValue(obj, propertyName, std::any(std::move(propertyValue)));
    }
    template <typename A>
    std::shared_ptr<const A> GetPropertyAttribute(ObjectRef obj, std::string_view propertyName) {
        return std::dynamic_pointer_cast<const A>(
            GetPropertyAttribute(obj, propertyName, AttributeType::Of<A>()));
    }
    template <typename A>
    std::shared_ptr<const A> GetClassAttribute(const TypeInfo* type) {
        return std::dynamic_pointer_cast<const A>(GetClassAttribute(type, AttributeType::Of<A>()));
    }
    template <typename I>
    std::vector<const TypeInfo*> GetTypesThatImplement() {
        return GetTypesThatImplement(typeid(I));
    }
    template <typename I>
    std::vector<std::string> GetTypeNamesThatImplement() {
        return GetTypeNamesThatImplement(typeid(I));
    }
    template <typename A>
    AttributeList GetAttributes(const TypeInfo* type) {
        return GetAttributes(type, AttributeType::Of<A>());
    }
    template <typename A>
    bool HasAttribute(const TypeInfo* type) {
        return HasAttribute(type, AttributeType::Of<A>());
    }
};

// IReflection over the type catalogue, through ReflectionUtils.
class Reflection : public IReflection {
public:
    using ModuleFilter = std::function<bool(std::string_view moduleName)>;

    Reflection() = default;
    // The filter is kept for callers that read it back; no lookup consults it.
    explicit Reflection(ModuleFilter assemblyIgnoreFilter)
        : assemblyIgnoreFilter_(std::move(assemblyIgnoreFilter)) {}
    const ModuleFilter& AssemblyIgnoreFilter() const { return assemblyIgnoreFilter_; }

    using IReflection::GetAttributes;
    using IReflection::GetClassAttribute;
    using IReflection::GetPropertyAttribute;
    using IReflection::GetPropertyValue;
    using IReflection::GetTypeNamesThatImplement;
    using IReflection::GetTypesThatImplement;
    using IReflection::HasAttribute;
    using IReflection::SetPropertyValue;

    bool HasProperty(const TypeInfo* type, std::string_view propertyName) override;
    std::any GetPropertyValue(ObjectRef obj, std::string_view propertyName) override;
    void SetPropertyValue(ObjectRef obj, std::string_view propertyName,
                          const std::any& propertyValue) override;
    std::vector<std::string> GetPropertyNames(ObjectRef obj) override;
    bool PropertyHasAttribute(ObjectRef obj, std::string_view propertyName,
                              AttributeType attributeType) override;
    std::type_index GetPropertyType(const TypeInfo* type, std::string_view propertyName) override;
    std::shared_ptr<const Attribute> GetPropertyAttribute(ObjectRef obj,
                                                          std::string_view propertyName,
                                                          AttributeType attributeType) override;
    std::shared_ptr<const Attribute> GetClassAttribute(const TypeInfo* type,
                                                       AttributeType attributeType) override;
    const TypeInfo* GetObjectType(ObjectRef target) override;
    std::vector<const TypeInfo*> GetTypesThatImplement(std::type_index interfaceId) override;
    std::vector<std::string> GetTypeNamesThatImplement(std::type_index interfaceId) override;
    std::any InvokeMethod(ObjectRef parentObject, std::string_view methodName,
                          std::span<const std::any> args) override;
    // Finds the method by name and argument count and converts each argument for its
    // parameter; every failure is wrapped in an ApplicationError
    // "Invocation of method <name> failed, <inner message>".
    std::any InvokeMethod(ObjectRef parentObject, std::string_view methodName,
                          std::span<const std::any> args,
                          const ArgumentValueConverter& argumentValueConverter) override;
    std::vector<const TypeInfo*> FindTypesMarkedByAttributes(
        std::span<const AttributeType> attributesTypes) override;
    AttributeList GetAttributes(const TypeInfo* type, AttributeType attributeType) override;
    bool HasAttribute(const TypeInfo* type, AttributeType attributeType) override;

private:
    ModuleFilter assemblyIgnoreFilter_;
};

}  // namespace Brightforge::Logging
