#pragma once

#include <cstdint>
#include <string>
#include <type_traits>

#include "engine/core/Fwd.h"

namespace engine {

// Identity of an engine object: a slot in the engine's object table and the generation the
// slot had when the object was made. The generation moves on when the object is deleted,
// so stale identities never match a later object.
struct ObjectId {
    std::uint32_t slot = 0;
    std::uint32_t generation = 0;
    friend bool operator==(ObjectId, ObjectId) = default;
};

// Base of game objects and components. Registered in the object table for its whole life.
class Object {
public:
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    ObjectId Id() const { return id_; }
    // Whether Destroy has been called; the object still reads as alive until the end of frame.
    bool IsDestroyMarked() const { return destroyMarked_; }

    static bool IsAlive(ObjectId id);
    static Object* Lookup(ObjectId id);
    static std::size_t LiveCount();

protected:
    Object();

private:
    friend class Engine;
    ObjectId id_;
    bool destroyMarked_ = false;
};

// Non-owning handle to an engine object or component. Reads empty once its target has been
// deleted (at the end of the frame of its Destroy, or at once for DestroyImmediate).
template <typename T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : ptr_(target) {
        if (target) id_ = static_cast<const Object*>(target)->Id();
    }
    Ref(T& target) : Ref(&target) {}
    template <typename U, typename = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& other) : Ref(other.Get()) {}

    T* Get() const { return ptr_ && Object::IsAlive(id_) ? ptr_ : nullptr; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    void Reset() { *this = Ref(); }

    friend bool operator==(const Ref& a, const Ref& b) { return a.Get() == b.Get(); }
    friend bool operator==(const Ref& a, std::nullptr_t) { return a.Get() == nullptr; }
    friend bool operator==(const Ref& a, const T* b) { return a.Get() == b; }

private:
    T* ptr_ = nullptr;
    ObjectId id_;
};

}  // namespace engine
