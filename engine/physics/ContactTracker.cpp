/*
 * Finds which contacts began, lasted or ended by comparing two key-sorted lists of touching pairs,
 * the last step's and this one's. A step runs BeginStep, Add for each contact, then EndStep, which
 * queues events for Deliver to hand out through FillCollision and Call. Events refer to pairs in
 * current_ and previous_, so they hold only until the next EndStep swaps and refills those.
 */
#include "engine/physics/ContactTracker.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/physics/Rigidbody.h"

namespace engine::detail {

void ContactTracker::BeginStep() {
    gathered_.clear();
}

void ContactTracker::Add(const ContactKey& key, Collider& a, Collider& b, Vector3 velocityA,
                         Vector3 velocityB, const ContactSample* sample) {
    // The running index breaks ties between equal keys in EndStep, as std::sort alone would not
    // keep a pair's points in the order they were added.
    gathered_.push_back({key, gathered_.size(), &a, &b, velocityA, velocityB, sample != nullptr,
                         sample ? *sample : ContactSample{}});
}

void ContactTracker::EndStep() {
    std::swap(previous_, current_);
    current_.pairs.clear();
    current_.samples.clear();
    std::sort(gathered_.begin(), gathered_.end(), [](const Gathered& x, const Gathered& y) {
        return x.key != y.key ? x.key < y.key : x.order < y.order;
    });
    for (const Gathered& g : gathered_) {
        // Equal keys are adjacent after the sort, so three points of one pair become one Pair with
        // a run of three samples. The first entry supplies the colliders and velocities.
        if (current_.pairs.empty() || current_.pairs.back().key != g.key) {
            current_.pairs.push_back(
                {g.key, g.a, g.b, g.velocityA, g.velocityB, current_.samples.size(), 0, false});
        }
        // A contact added without a sample still counts as a touching pair, with no points.
        if (!g.hasSample) continue;
        current_.samples.push_back(g.sample);
        ++current_.pairs.back().sampleCount;
    }
    // Both lists are sorted by key: one walk finds what left, what came and what stayed.
    events_.clear();
    const std::vector<Pair>& before = previous_.pairs;
    const std::vector<Pair>& now = current_.pairs;
    auto stillThere = [&](const ContactKey& key, std::size_t& from) {
        while (from < now.size() && now[from].key < key)
            ++from;
        return from < now.size() && now[from].key == key;
    };
    // With keys 1 and 2 before and 2 and 3 now, this queues Exit 1, then Stay 2 and Enter 3.
    std::size_t j = 0;
    for (std::size_t i = 0; i < before.size(); ++i)
        if (!before[i].forgotten && !stillThere(before[i].key, j))
            events_.push_back({Phase::Exit, &previous_, i});
    std::size_t k = 0;
    for (std::size_t i = 0; i < now.size(); ++i) {
        while (k < before.size() && before[k].key < now[i].key)
            ++k;
        // A forgotten pair that touches again counts as new, so it gets an Enter.
        bool stays = k < before.size() && before[k].key == now[i].key && !before[k].forgotten;
        events_.push_back({stays ? Phase::Stay : Phase::Enter, &current_, i});
    }
}

void ContactTracker::Forget(const Collider& collider) {
    std::uint64_t id = collider.creationOrder();
    // Both steps are flagged because queued exits refer to previous_ and the other events to
    // current_. Pairs are not erased, since events hold indices into these lists.
    for (Step* step : {&current_, &previous_})
        for (Pair& pair : step->pairs)
            if (pair.key.a == id || pair.key.b == id) pair.forgotten = true;
}

void ContactTracker::FillCollision(Collider& self, Collider& other, const Event& e, bool selfIsA) {
    const Pair& pair = e.step->pairs[e.pair];
    Collision& c = collision_;
    c.collider = &other;
    c.rigidbody = other.attachedRigidbody();
    c.gameObject = c.rigidbody ? &c.rigidbody->gameObject() : &other.gameObject();
    c.transform = &c.gameObject->transform();
    Vector3 selfVelocity = selfIsA ? pair.velocityA : pair.velocityB;
    Vector3 otherVelocity = selfIsA ? pair.velocityB : pair.velocityA;
    // If this side moved at 2 along an axis and the other at -3, this is -5.
    c.relativeVelocity = otherVelocity - selfVelocity;
    c.contacts.clear();
    if (e.phase == Phase::Exit) return;
    for (std::size_t i = 0; i < pair.sampleCount; ++i) {
        const ContactSample& p = e.step->samples[pair.firstSample + i];
        // Stored normals point toward collider a, so they are flipped when b receives the call.
        c.contacts.push_back(
            {p.point, selfIsA ? p.normal : -p.normal, p.separation, &self, &other});
    }
}

void ContactTracker::Call(Component& c, const Event& e, Collider& other) {
    // collision_ is filled only for pairs that are not triggers; trigger hooks get just the other
    // collider.
    bool trigger = e.step->pairs[e.pair].key.trigger;
    Engine::Guard([&] {
        switch (e.phase) {
            case Phase::Enter:
                trigger ? c.OnTriggerEnter(other) : c.OnCollisionEnter(collision_);
                break;
            case Phase::Stay:
                trigger ? c.OnTriggerStay(other) : c.OnCollisionStay(collision_);
                break;
            case Phase::Exit:
                trigger ? c.OnTriggerExit(other) : c.OnCollisionExit(collision_);
                break;
        }
    });
}

}  // namespace engine::detail
