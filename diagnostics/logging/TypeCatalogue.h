#pragma once

#include <any>
#include <cstddef>
#include <functional>
#include <memory>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <utility>
#include <vector>

namespace Brightforge::Logging {

// Base of the attributes a catalogued type or member may carry.
class Attribute {
public:
    virtual ~Attribute() = default;
};

using AttributeList = std::vector<std::shared_ptr<const Attribute>>;

// An attribute class to look for: matches instances of the class and of classes derived
// from it.
class AttributeType {
public:
    template <typename A>
    static AttributeType Of() {
        static_assert(std::is_base_of_v<Attribute, A>);
        return AttributeType(
            [](const Attribute& a) { return dynamic_cast<const A*>(&a) != nullptr; });
    }
    bool Matches(const Attribute& attribute) const { return matches_(attribute); }

private:
    explicit AttributeType(bool (*matches)(const Attribute&)) : matches_(matches) {}
    bool (*matches_)(const Attribute&);
};

enum class Access { Public, NonPublic };

// The readable form of a compiler-made type name (typeid(...).name()).
std::string DemangledName(const char* mangled);

// Registered members. `self` is the address of the instance (null for static members);
// values travel as std::any holding the member's decayed type.
struct PropertyInfo {
    std::string name;
    std::type_index type;
    std::function<std::any(const void* self)> get;
    std::function<void(void* self, const std::any& value)> set;  // empty: no setter
    Access getterAccess = Access::Public;
    Access setterAccess = Access::Public;
    bool isStatic = false;
    AttributeList attributes;

    bool HasPublicSetter() const { return set && setterAccess == Access::Public; }
};

struct FieldInfo {
    std::string name;
    std::type_index type;
    std::function<std::any(const void* self)> get;
    std::function<void(void* self, const std::any& value)> set;
    Access access = Access::Public;
    AttributeList attributes;
};

struct MethodInfo {
    std::string name;
    std::vector<std::type_index> parameters;
    // Converts each argument to its parameter type (std::bad_any_cast when it cannot) and
    // calls the method; a void method gives an empty value.
    std::function<std::any(void* self, std::span<const std::any> args)> invoke;
    Access access = Access::Public;
    AttributeList attributes;
};

class TypeInfo;

// An instance of a catalogued type, by address and runtime type; empty when either is null.
struct ObjectRef {
    void* address = nullptr;
    const TypeInfo* type = nullptr;
    explicit operator bool() const { return address && type; }
};

// One catalogued type: its name and module, its own attributes, bases and interfaces, and
// the members it registered, in registration order.
class TypeInfo {
public:
    TypeInfo(std::string name, std::string module, std::type_index id)
        : name_(std::move(name)), module_(std::move(module)), id_(id) {}

    const std::string& Name() const { return name_; }
    const std::string& Module() const { return module_; }
    std::type_index Id() const { return id_; }
    bool IsInterface() const { return isInterface_; }

    const AttributeList& OwnAttributes() const { return attributes_; }
    // Own attributes first, then those of each base, depth first.
    AttributeList Attributes() const;
    // The registered bases; one not (yet) registered is left out.
    std::vector<const TypeInfo*> Bases() const;
    bool Implements(std::type_index interfaceId) const;

    const std::vector<PropertyInfo>& Properties() const { return properties_; }
    const std::vector<FieldInfo>& Fields() const { return fields_; }
    const std::vector<MethodInfo>& Methods() const { return methods_; }
    const PropertyInfo* FindProperty(std::string_view name) const;
    const FieldInfo* FindField(std::string_view name) const;

    // A new instance through the parameterless construction, seen as interface I; null
    // when the type has none or does not implement I.
    template <typename I>
    std::unique_ptr<I> CreateAs() const {
        for (const auto& entry : interfaces_)
            if (entry.id == std::type_index(typeid(I)) && entry.factory.has_value())
                return std::any_cast<const std::function<std::unique_ptr<I>()>&>(entry.factory)();
        return nullptr;
    }

private:
    template <typename T>
    friend class TypeBuilder;

    struct InterfaceEntry {
        std::type_index id;
        std::any factory;  // std::function<std::unique_ptr<I>()>, when constructible
    };

    std::string name_;
    std::string module_;
    std::type_index id_;
    bool isInterface_ = false;
    AttributeList attributes_;
    std::vector<std::type_index> bases_;
    std::vector<InterfaceEntry> interfaces_;
    std::vector<PropertyInfo> properties_;
    std::vector<FieldInfo> fields_;
    std::vector<MethodInfo> methods_;
};

template <typename T>
class TypeBuilder;

// The catalogue of the program's types, in modules. Types join it themselves, from a
// registration at namespace scope in their own source file:
//
//   const bool registered = TypeCatalogue::Instance()
//       .Register<EngineConsoleLogSink>("EngineConsoleLogSink", kLoggingModule)
//       .With<LogSinkAttribute>()
//       .Implements<LogSink>();
//
// The catalogue itself is a function-local static, so registrations may run in any static
// initialisation order. Registration is meant for static initialisation (or any moment
// before lookups start on other threads); lookups never change the catalogue.
class TypeCatalogue {
public:
    struct Module {
        std::string name;
        std::vector<std::unique_ptr<TypeInfo>> types;
    };

    static TypeCatalogue& Instance();

    // Throws std::logic_error when T is registered already.
    template <typename T>
    TypeBuilder<T> Register(std::string name, std::string module);

    // Modules in order of their first registration; types in registration order.
    const std::vector<Module>& Modules() const { return modules_; }
    // The type registered for `id`, which may also be a pointer to a registered type.
    const TypeInfo* Find(std::type_index id) const;
    template <typename T>
    const TypeInfo* Find() const {
        return Find(typeid(T));
    }
    // The object a value holds (a registered type by value or by pointer); empty otherwise.
    ObjectRef View(const std::any& value) const;
    // The registered name, a short name for the common built-in types, or the demangled name.
    std::string NameOf(std::type_index id) const;

private:
    struct Entry {
        const TypeInfo* type;
        ObjectRef (*view)(const std::any&);
    };

    TypeInfo& Add(std::string name, std::string module, std::type_index id,
                  ObjectRef (*byValue)(const std::any&), std::type_index pointerId,
                  ObjectRef (*byPointer)(const std::any&));

    std::vector<Module> modules_;
    std::unordered_map<std::type_index, Entry> index_;
};

// The object with its runtime type: the most derived registered type of a polymorphic
// object, else T's registration.
template <typename T>
ObjectRef RefOf(T& object) {
    using Plain = std::remove_cv_t<T>;
    auto& catalogue = TypeCatalogue::Instance();
    void* address = const_cast<Plain*>(&object);
    if constexpr (std::is_polymorphic_v<Plain>) {
        if (const TypeInfo* dynamic = catalogue.Find(typeid(object)))
            return {const_cast<void*>(dynamic_cast<const void*>(&object)), dynamic};
    }
    return {address, catalogue.Find(typeid(Plain))};
}

namespace detail {

template <typename V>
std::any ToAny(V&& value) {
    return std::any(std::decay_t<V>(std::forward<V>(value)));
}

template <typename C, typename R, typename... P, std::size_t... I>
std::any CallWith(C* self, R (C::*method)(P...), std::span<const std::any> args,
                  std::index_sequence<I...>) {
    if constexpr (std::is_void_v<R>) {
        (self->*method)(std::any_cast<const std::decay_t<P>&>(args[I])...);
        return {};
    } else {
        return ToAny((self->*method)(std::any_cast<const std::decay_t<P>&>(args[I])...));
    }
}

template <typename C, typename R, typename... P, std::size_t... I>
std::any CallWith(const C* self, R (C::*method)(P...) const, std::span<const std::any> args,
                  std::index_sequence<I...>) {
    if constexpr (std::is_void_v<R>) {
        (self->*method)(std::any_cast<const std::decay_t<P>&>(args[I])...);
        return {};
    } else {
        return ToAny((self->*method)(std::any_cast<const std::decay_t<P>&>(args[I])...));
    }
}

template <typename... P>
constexpr bool kByValueOrConstRef = ((!std::is_lvalue_reference_v<P> ||
                                      std::is_const_v<std::remove_reference_t<P>>)&&...);

void CheckArgumentCount(std::size_t given, std::size_t expected);

}  // namespace detail

// Fills in one registered type. Member registrations accept members of T's base classes.
template <typename T>
class TypeBuilder {
public:
    explicit TypeBuilder(TypeInfo& type) : type_(type) {}

    TypeBuilder& Interface() {
        type_.isInterface_ = true;
        return *this;
    }
    template <typename B>
    TypeBuilder& Base() {
        static_assert(std::is_base_of_v<B, T> && !std::is_same_v<B, T>);
        type_.bases_.emplace_back(typeid(B));
        return *this;
    }
    template <typename I>
    TypeBuilder& Implements() {
        static_assert(std::is_base_of_v<I, T>);
        std::any factory;
        if constexpr (std::is_default_constructible_v<T> && !std::is_abstract_v<T>)
            factory = std::function<std::unique_ptr<I>()>([] { return std::make_unique<T>(); });
        type_.interfaces_.push_back({typeid(I), std::move(factory)});
        return *this;
    }
    // An attribute of the type itself.
    template <typename A, typename... Args>
    TypeBuilder& With(Args&&... args) {
        type_.attributes_.push_back(std::make_shared<const A>(std::forward<Args>(args)...));
        return *this;
    }
    // An attribute of the member registered last.
    template <typename A, typename... Args>
    TypeBuilder& MemberWith(Args&&... args) {
        if (!lastAttributes_) throw std::logic_error("MemberWith: no member registered yet");
        lastAttributes_->push_back(std::make_shared<const A>(std::forward<Args>(args)...));
        return *this;
    }

    template <typename C, typename R>
    TypeBuilder& Property(std::string name, R (C::*getter)() const,
                          Access access = Access::Public) {
        AddProperty(std::move(name), getter, {}, access, access);
        return *this;
    }
    template <typename C, typename R, typename V>
    TypeBuilder& Property(std::string name, R (C::*getter)() const, void (C::*setter)(V),
                          Access setterAccess = Access::Public) {
        static_assert(std::is_same_v<std::decay_t<R>, std::decay_t<V>>);
        AddProperty(
            std::move(name), getter,
            [setter](void* self, const std::any& value) {
                (static_cast<T*>(self)->*setter)(std::any_cast<const std::decay_t<V>&>(value));
            },
            Access::Public, setterAccess);
        return *this;
    }
    template <typename R>
    TypeBuilder& StaticProperty(std::string name, R (*getter)()) {
        type_.properties_.push_back({std::move(name),
                                     typeid(std::decay_t<R>),
                                     [getter](const void*) { return detail::ToAny(getter()); },
                                     {},
                                     Access::Public,
                                     Access::Public,
                                     true,
                                     {}});
        lastAttributes_ = &type_.properties_.back().attributes;
        return *this;
    }
    template <typename C, typename F>
    TypeBuilder& Field(std::string name, F C::*member, Access access = Access::Public) {
        static_assert(std::is_base_of_v<C, T>);
        std::function<void(void*, const std::any&)> set;
        if constexpr (std::is_copy_assignable_v<F>)
            set = [member](void* self, const std::any& value) {
                static_cast<T*>(self)->*member = std::any_cast<const F&>(value);
            };
        type_.fields_.push_back(
            {std::move(name),
             typeid(F),
             [member](const void* self) { return std::any(static_cast<const T*>(self)->*member); },
             std::move(set),
             access,
             {}});
        lastAttributes_ = &type_.fields_.back().attributes;
        return *this;
    }
    template <typename C, typename R, typename... P>
    TypeBuilder& Method(std::string name, R (C::*method)(P...), Access access = Access::Public) {
        static_assert(std::is_base_of_v<C, T> && detail::kByValueOrConstRef<P...>);
        AddMethod<P...>(std::move(name), access,
                        [method](void* self, std::span<const std::any> args) {
                            detail::CheckArgumentCount(args.size(), sizeof...(P));
                            return detail::CallWith(static_cast<C*>(static_cast<T*>(self)), method,
                                                    args, std::index_sequence_for<P...>{});
                        });
        return *this;
    }
    template <typename C, typename R, typename... P>
    TypeBuilder& Method(std::string name, R (C::*method)(P...) const,
                        Access access = Access::Public) {
        static_assert(std::is_base_of_v<C, T> && detail::kByValueOrConstRef<P...>);
        AddMethod<P...>(
            std::move(name), access, [method](void* self, std::span<const std::any> args) {
                detail::CheckArgumentCount(args.size(), sizeof...(P));
                return detail::CallWith(static_cast<const C*>(static_cast<const T*>(self)), method,
                                        args, std::index_sequence_for<P...>{});
            });
        return *this;
    }

    // Lets a registration initialise a namespace-scope bool.
    operator bool() const { return true; }

private:
    template <typename C, typename R>
    void AddProperty(std::string name, R (C::*getter)() const,
                     std::function<void(void*, const std::any&)> set, Access getterAccess,
                     Access setterAccess) {
        static_assert(std::is_base_of_v<C, T>);
        type_.properties_.push_back({std::move(name),
                                     typeid(std::decay_t<R>),
                                     [getter](const void* self) {
                                         return detail::ToAny(
                                             (static_cast<const T*>(self)->*getter)());
                                     },
                                     std::move(set),
                                     getterAccess,
                                     setterAccess,
                                     false,
                                     {}});
        lastAttributes_ = &type_.properties_.back().attributes;
    }
    template <typename... P>
    void AddMethod(std::string name, Access access,
                   std::function<std::any(void*, std::span<const std::any>)> invoke) {
        type_.methods_.push_back({std::move(name),
                                  {std::type_index(typeid(std::decay_t<P>))...},
                                  std::move(invoke),
                                  access,
                                  {}});
        lastAttributes_ = &type_.methods_.back().attributes;
    }

    TypeInfo& type_;
    AttributeList* lastAttributes_ = nullptr;
};

template <typename T>
TypeBuilder<T> TypeCatalogue::Register(std::string name, std::string module) {
    auto byValue = [](const std::any& value) -> ObjectRef {
        if constexpr (std::is_copy_constructible_v<T>)
            return RefOf(*std::any_cast<T>(&value));
        else
            return {};
    };
    auto byPointer = [](const std::any& value) -> ObjectRef {
        T* object = std::any_cast<T*>(value);
        return object ? RefOf(*object) : ObjectRef{};
    };
    return TypeBuilder<T>(
        Add(std::move(name), std::move(module), typeid(T), byValue, typeid(T*), byPointer));
}

}  // namespace Brightforge::Logging
