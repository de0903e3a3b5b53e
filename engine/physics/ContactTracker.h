#pragma once

#include <compare>
#include <cstdint>
#include <functional>
#include <map>
#include <vector>

#include "engine/core/Object.h"
#include "engine/physics/Collider.h"

namespace engine::detail {

// A touching pair of colliders, `a` being the one created first.
struct ContactKey {
    std::uint64_t a = 0, b = 0;
    bool trigger = false;
    auto operator<=>(const ContactKey&) const = default;
};

struct ContactSample {
    Vector3 point;
    Vector3 normal;  // toward collider a
    float separation = 0;
};

struct ContactState {
    Ref<Collider> a, b;
    Vector3 velocityA, velocityB;  // of each side's body before the step
    std::vector<ContactSample> points;
};

// Turns the pairs touching after each step into enter, stay and exit events and delivers
// them to components.
class ContactTracker {
public:
    enum class Phase { Enter, Stay, Exit };
    struct Event {
        Phase phase;
        bool trigger;
        ContactState state;
    };

    // Replaces the touching pairs with `now`. Returns the exits, then the enters and stays,
    // each in pair order.
    std::vector<Event> Update(std::map<ContactKey, ContactState> now);
    // Ends every contact of `collider` without an event.
    void Forget(const Collider& collider);
    void Clear() { current_.clear(); }

    // Calls the hooks of each event on every enabled component of each collider's object and
    // of its rigid body's object (side a first). An event stops as soon as either collider is
    // no longer live, so handlers may disable, deactivate or destroy anything.
    static void Deliver(const std::vector<Event>& events,
                        const std::function<bool(const Collider*)>& isLive);

private:
    std::map<ContactKey, ContactState> current_;
};

}  // namespace engine::detail
