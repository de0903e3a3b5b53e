#include "engine/physics/ContactTracker.h"

#include <optional>

#include "engine/core/Engine.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"

namespace engine::detail {
namespace {

using TriggerHook = void (Component::*)(Collider&);
using CollisionHook = void (Component::*)(const Collision&);

TriggerHook TriggerHookOf(ContactTracker::Phase phase) {
    switch (phase) {
        case ContactTracker::Phase::Enter:
            return &Component::OnTriggerEnter;
        case ContactTracker::Phase::Stay:
            return &Component::OnTriggerStay;
        case ContactTracker::Phase::Exit:
            break;
    }
    return &Component::OnTriggerExit;
}

CollisionHook CollisionHookOf(ContactTracker::Phase phase) {
    switch (phase) {
        case ContactTracker::Phase::Enter:
            return &Component::OnCollisionEnter;
        case ContactTracker::Phase::Stay:
            return &Component::OnCollisionStay;
        case ContactTracker::Phase::Exit:
            break;
    }
    return &Component::OnCollisionExit;
}

// Components of the collider's object, then of its rigid body's object when that differs.
std::vector<Ref<Component>> Receivers(const Collider& self) {
    std::vector<Ref<Component>> out;
    auto add = [&](const GameObject& go) {
        for (auto& c : go.components())
            out.emplace_back(c.get());
    };
    add(self.gameObject());
    Rigidbody* rb = self.attachedRigidbody();
    if (rb && &rb->gameObject() != &self.gameObject()) add(rb->gameObject());
    return out;
}

Collision MakeCollision(Collider& self, Collider& other, const ContactState& s, bool selfIsA) {
    Collision c;
    c.collider = &other;
    c.rigidbody = other.attachedRigidbody();
    c.gameObject = c.rigidbody ? &c.rigidbody->gameObject() : &other.gameObject();
    c.transform = &c.gameObject->transform();
    Vector3 selfVelocity = selfIsA ? s.velocityA : s.velocityB;
    Vector3 otherVelocity = selfIsA ? s.velocityB : s.velocityA;
    c.relativeVelocity = otherVelocity - selfVelocity;
    c.contacts.reserve(s.points.size());
    for (const ContactSample& p : s.points)
        c.contacts.push_back(
            {p.point, selfIsA ? p.normal : -p.normal, p.separation, &self, &other});
    return c;
}

void DeliverSide(const Ref<Collider>& self, const Ref<Collider>& other,
                 const ContactTracker::Event& e, bool selfIsA,
                 const std::function<bool(const Collider*)>& isLive) {
    if (!isLive(self.Get()) || !isLive(other.Get())) return;
    std::optional<Collision> collision;
    if (!e.trigger) collision = MakeCollision(*self, *other, e.state, selfIsA);
    for (auto& ref : Receivers(*self)) {
        if (!isLive(self.Get()) || !isLive(other.Get())) return;
        Component* c = ref.Get();
        if (!c || c->IsDestroyMarked() || !c->isActiveAndEnabled()) continue;
        if (e.trigger)
            Engine::Guard([&] { (c->*TriggerHookOf(e.phase))(*other); });
        else
            Engine::Guard([&] { (c->*CollisionHookOf(e.phase))(*collision); });
    }
}

}  // namespace

std::vector<ContactTracker::Event> ContactTracker::Update(std::map<ContactKey, ContactState> now) {
    std::vector<Event> events;
    for (auto& [key, state] : current_)
        if (!now.contains(key))
            events.push_back({Phase::Exit,
                              key.trigger,
                              {state.a, state.b, state.velocityA, state.velocityB, {}}});
    for (auto& [key, state] : now)
        events.push_back({current_.contains(key) ? Phase::Stay : Phase::Enter, key.trigger, state});
    current_ = std::move(now);
    return events;
}

void ContactTracker::Forget(const Collider& collider) {
    std::uint64_t id = collider.creationOrder();
    std::erase_if(current_,
                  [id](const auto& entry) { return entry.first.a == id || entry.first.b == id; });
}

void ContactTracker::Deliver(const std::vector<Event>& events,
                             const std::function<bool(const Collider*)>& isLive) {
    for (const Event& e : events) {
        DeliverSide(e.state.a, e.state.b, e, true, isLive);
        DeliverSide(e.state.b, e.state.a, e, false, isLive);
    }
}

}  // namespace engine::detail
