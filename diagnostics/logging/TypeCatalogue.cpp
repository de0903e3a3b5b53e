/*
 * Keeps a process-wide index of registered types and answers queries on it. Add files a type under
 * its module and indexes it twice, by its own id and by the id of a pointer to it, each with a
 * function that turns a std::any into an ObjectRef. Find, View and NameOf all read that index.
 * Nothing here locks, so registration has to finish before other threads start looking types up.
 */
#include "diagnostics/logging/TypeCatalogue.h"

#include <cxxabi.h>
#include <algorithm>
#include <cstdint>
#include <cstdlib>

#include "diagnostics/logging/Exceptions.h"

namespace Brightforge::Logging {
namespace {

template <typename T>
std::pair<std::type_index, const char*> Named(const char* name) {
    return {typeid(T), name};
}

const std::unordered_map<std::type_index, const char*>& BuiltInNames() {
    static const std::unordered_map<std::type_index, const char*> names{
        Named<bool>("bool"),
        Named<char>("char"),
        Named<int>("int"),
        Named<unsigned>("unsigned"),
        Named<long>("long"),
        Named<unsigned long>("unsigned long"),
        Named<long long>("long long"),
        Named<unsigned long long>("unsigned long long"),
        Named<float>("float"),
        Named<double>("double"),
        Named<std::string>("string"),
        Named<const char*>("const char*"),
    };
    return names;
}

// Searches in list order, so the first of several members with the same name wins.
template <typename List>
auto FindByName(const List& list, std::string_view name) -> decltype(&list.front()) {
    auto it = std::find_if(list.begin(), list.end(), [&](const auto& m) { return m.name == name; });
    return it == list.end() ? nullptr : &*it;
}

}  // namespace

std::string DemangledName(const char* mangled) {
    int status = 0;
    // __cxa_demangle allocates its result with malloc, so std::free has to release it. When it
    // fails, the mangled name is returned unchanged.
    std::unique_ptr<char, void (*)(void*)> text(
        abi::__cxa_demangle(mangled, nullptr, nullptr, &status), std::free);
    return status == 0 && text ? std::string(text.get()) : std::string(mangled);
}

namespace detail {

void CheckArgumentCount(std::size_t given, std::size_t expected) {
    if (given != expected)
        throw ArgumentError(
            "Got " + std::to_string(given) + " arguments, expected " + std::to_string(expected),
            "args");
}

}  // namespace detail

AttributeList TypeInfo::Attributes() const {
    AttributeList all = attributes_;
    // Recurses through the bases, so a base reached by two paths contributes its attributes twice.
    for (const TypeInfo* base : Bases()) {
        AttributeList inherited = base->Attributes();
        all.insert(all.end(), inherited.begin(), inherited.end());
    }
    return all;
}

std::vector<const TypeInfo*> TypeInfo::Bases() const {
    std::vector<const TypeInfo*> bases;
    // Bases are stored as ids and resolved on each call, so a type may be registered before its
    // base.
    for (std::type_index id : bases_)
        if (const TypeInfo* base = TypeCatalogue::Instance().Find(id)) bases.push_back(base);
    return bases;
}

bool TypeInfo::Implements(std::type_index interfaceId) const {
    return std::any_of(interfaces_.begin(), interfaces_.end(),
                       [&](const InterfaceEntry& e) { return e.id == interfaceId; });
}

const PropertyInfo* TypeInfo::FindProperty(std::string_view name) const {
    return FindByName(properties_, name);
}

const FieldInfo* TypeInfo::FindField(std::string_view name) const {
    return FindByName(fields_, name);
}

TypeCatalogue& TypeCatalogue::Instance() {
    static TypeCatalogue catalogue;
    return catalogue;
}

TypeInfo& TypeCatalogue::Add(std::string name, std::string module, std::type_index id,
                             ObjectRef (*byValue)(const std::any&), std::type_index pointerId,
                             ObjectRef (*byPointer)(const std::any&)) {
    if (index_.count(id)) throw std::logic_error("Type registered twice: " + name);
    auto it = std::find_if(modules_.begin(), modules_.end(),
                           [&](const Module& m) { return m.name == module; });
    if (it == modules_.end()) it = modules_.insert(modules_.end(), Module{module, {}});
    // The unique_ptr keeps the address of the type fixed while the vectors grow; the index and the
    // returned reference rely on that.
    auto& type =
        *it->types.emplace_back(std::make_unique<TypeInfo>(std::move(name), std::move(module), id));
    index_.emplace(id, Entry{&type, byValue});
    index_.emplace(pointerId, Entry{&type, byPointer});
    return type;
}

const TypeInfo* TypeCatalogue::Find(std::type_index id) const {
    auto it = index_.find(id);
    return it == index_.end() ? nullptr : it->second.type;
}

ObjectRef TypeCatalogue::View(const std::any& value) const {
    if (!value.has_value()) return {};
    auto it = index_.find(value.type());
    // The entry was found by the exact type of the value, so the any_cast inside the view matches.
    // For an object held by value, the address points into the std::any and lasts no longer than
    // its content.
    return it == index_.end() ? ObjectRef{} : it->second.view(value);
}

std::string TypeCatalogue::NameOf(std::type_index id) const {
    // Find accepts pointer ids too, and comparing with Id() tells them apart: with a type
    // registered as "Door", Door gives "Door" and Door* gives "Door*". const Door* has an id of
    // its own that is not indexed, so it ends up demangled.
    if (const TypeInfo* type = Find(id); type && type->Id() == id) return type->Name();
    if (const TypeInfo* type = Find(id)) return type->Name() + "*";
    auto& names = BuiltInNames();
    if (auto it = names.find(id); it != names.end()) return it->second;
    return DemangledName(id.name());
}

}  // namespace Brightforge::Logging
