#include "diagnostics/logging/Reflection.h"

#include "diagnostics/logging/Exceptions.h"
#include "diagnostics/logging/ReflectionUtils.h"

namespace Brightforge::Logging {

bool Reflection::HasProperty(const TypeInfo* type, std::string_view propertyName) {
    return ReflectionUtils::HasProperty(type, propertyName);
}

std::any Reflection::GetPropertyValue(ObjectRef obj, std::string_view propertyName) {
    return ReflectionUtils::GetPropertyValue(obj, propertyName);
}

void Reflection::SetPropertyValue(ObjectRef obj, std::string_view propertyName,
                                  const std::any& propertyValue) {
    ReflectionUtils::SetPropertyValue(obj, propertyName, propertyValue);
}

std::vector<std::string> Reflection::GetPropertyNames(ObjectRef obj) {
    return ReflectionUtils::GetPropertyNames(obj);
}

bool Reflection::PropertyHasAttribute(ObjectRef obj, std::string_view propertyName,
                                      AttributeType attributeType) {
    return ReflectionUtils::PropertyHasAttribute(ReflectionUtils::GetProperty(obj, propertyName),
                                                 attributeType);
}

std::type_index Reflection::GetPropertyType(const TypeInfo* type, std::string_view propertyName) {
    return ReflectionUtils::GetPropertyType(type, propertyName);
}

std::shared_ptr<const Attribute> Reflection::GetPropertyAttribute(ObjectRef obj,
                                                                  std::string_view propertyName,
                                                                  AttributeType attributeType) {
    return ReflectionUtils::GetPropertyAttribute(ReflectionUtils::GetProperty(obj, propertyName),
                                                 attributeType);
}

std::shared_ptr<const Attribute> Reflection::GetClassAttribute(const TypeInfo* type,
                                                               AttributeType attributeType) {
    auto matching = GetAttributes(type, attributeType);
    return matching.empty() ? nullptr : matching.front();
}

const TypeInfo* Reflection::GetObjectType(ObjectRef target) {
    return target.type;
}

std::vector<const TypeInfo*> Reflection::GetTypesThatImplement(std::type_index interfaceId) {
    return ReflectionUtils::GetTypesThatImplement(interfaceId);
}

std::vector<std::string> Reflection::GetTypeNamesThatImplement(std::type_index interfaceId) {
    std::vector<std::string> names;
    for (const TypeInfo* type : GetTypesThatImplement(interfaceId))
        names.push_back(type->Name());
    return names;
}

std::any Reflection::InvokeMethod(ObjectRef parentObject, std::string_view methodName,
                                  std::span<const std::any> args) {
    return InvokeMethod(parentObject, methodName, args,
                        [](const std::any& argument, std::type_index) { return argument; });
}

std::any Reflection::InvokeMethod(ObjectRef parentObject, std::string_view methodName,
                                  std::span<const std::any> args,
                                  const ArgumentValueConverter& argumentValueConverter) {
    try {
        if (!parentObject) throw MissingArgumentError("parentObject");
        const MethodInfo* method =
            ReflectionUtils::GetMethod(parentObject.type, methodName, args.size());
        if (!method)
            throw ApplicationError("Failed to find method " + std::string(methodName) + " with " +
                                   std::to_string(args.size()) + " arguments on type " +
                                   parentObject.type->Name());
        std::vector<std::any> converted;
        converted.reserve(args.size());
        for (std::size_t i = 0; i < args.size(); ++i)
            converted.push_back(argumentValueConverter(args[i], method->parameters[i]));
        return ReflectionUtils::InvokeMethod(parentObject, method, converted);
    } catch (const std::exception& e) {
        throw ApplicationError(
            "Invocation of method " + std::string(methodName) + " failed, " + e.what(),
            std::current_exception());
    }
}

std::vector<const TypeInfo*> Reflection::FindTypesMarkedByAttributes(
    std::span<const AttributeType> attributesTypes) {
    return ReflectionUtils::FindTypesMarkedByAttributes(attributesTypes);
}

AttributeList Reflection::GetAttributes(const TypeInfo* type, AttributeType attributeType) {
    if (!type) throw MissingArgumentError("type");
    return ReflectionUtils::MatchingAttributes(type->OwnAttributes(), attributeType);
}

bool Reflection::HasAttribute(const TypeInfo* type, AttributeType attributeType) {
    return ReflectionUtils::TypeHasAttribute(type, attributeType);
}

}  // namespace Brightforge::Logging
