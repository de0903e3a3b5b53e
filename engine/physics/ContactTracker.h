#pragma once

#include <compare>
#include <cstdint>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"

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

// Turns the pairs touching after each step into enter, stay and exit events and delivers
// them to components. Its buffers are kept from step to step, so a steady step allocates
// nothing.
class ContactTracker {
public:
    // This step's contacts are gathered between BeginStep and EndStep: each point of a pair,
    // in a fixed order, with the pair's colliders and their bodies' velocities before the step.
    void BeginStep();
    void Add(const ContactKey& key, Collider& a, Collider& b, Vector3 velocityA, Vector3 velocityB,
             const ContactSample* sample);
    // Compares the pairs with the last step's: the exits, then the enters and stays, each in
    // pair order.
    void EndStep();
    // Calls the hooks of each event on every enabled component of each collider's object and
    // of its rigid body's object (side a first). An event stops as soon as either collider is
    // no longer live, so handlers may disable, deactivate or destroy anything.
    template <typename IsLive>
    void Deliver(const IsLive& isLive);
    // Ends every contact of `collider` without an event (also while events are delivered).
    void Forget(const Collider& collider);

private:
    enum class Phase { Enter, Stay, Exit };
    struct Pair {
        ContactKey key;
        Ref<Collider> a, b;
        Vector3 velocityA, velocityB;
        std::size_t firstSample = 0, sampleCount = 0;
        bool forgotten = false;
    };
    struct Gathered {
        ContactKey key;
        std::size_t order;
        Collider* a;
        Collider* b;
        Vector3 velocityA, velocityB;
        bool hasSample;
        ContactSample sample;
    };
    struct Step {
        std::vector<Pair> pairs;  // by key
        std::vector<ContactSample> samples;
    };
    struct Event {
        Phase phase;
        const Step* step;
        std::size_t pair;
    };

    template <typename IsLive>
    void DeliverSide(const Event& e, bool selfIsA, const IsLive& isLive);
    void Call(Component& c, const Event& e, Collider& other);
    void FillCollision(Collider& self, Collider& other, const Event& e, bool selfIsA);

    std::vector<Gathered> gathered_;
    Step current_, previous_;
    std::vector<Event> events_;
    std::vector<Ref<Component>> receivers_;
    Collision collision_;
};

template <typename IsLive>
void ContactTracker::Deliver(const IsLive& isLive) {
    for (std::size_t i = 0; i < events_.size(); ++i) {
        DeliverSide(events_[i], true, isLive);
        DeliverSide(events_[i], false, isLive);
    }
    events_.clear();
}

template <typename IsLive>
void ContactTracker::DeliverSide(const Event& e, bool selfIsA, const IsLive& isLive) {
    const Pair& pair = e.step->pairs[e.pair];
    Collider* self = (selfIsA ? pair.a : pair.b).Get();
    Collider* other = (selfIsA ? pair.b : pair.a).Get();
    auto live = [&] { return isLive(self) && isLive(other) && !pair.forgotten; };
    if (!live()) return;
    // The receivers as they are now: handlers may add or remove components.
    receivers_.clear();
    auto add = [&](const GameObject& go) {
        for (auto& c : go.components())
            receivers_.emplace_back(c.get());
    };
    add(self->gameObject());
    Rigidbody* rb = self->attachedRigidbody();
    if (rb && &rb->gameObject() != &self->gameObject()) add(rb->gameObject());
    if (!pair.key.trigger) FillCollision(*self, *other, e, selfIsA);
    for (std::size_t i = 0; i < receivers_.size(); ++i) {
        if (!live()) return;
        Component* c = receivers_[i].Get();
        if (!c || c->IsDestroyMarked() || !c->isActiveAndEnabled()) continue;
        Call(*c, e, *other);
    }
}

}  // namespace engine::detail
