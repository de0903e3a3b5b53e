/*
 * Keeps the table that turns an ObjectId into a live object pointer. Construction takes a free
 * slot or appends one, destruction empties the slot and moves its generation on, and lookups
 * compare generations. The table has no lock, so objects must not be created, deleted or looked up
 * on several threads at once.
 */
#include "engine/core/Object.h"

#include <vector>

namespace engine {
namespace {

struct Slot {
    Object* object = nullptr;
    std::uint32_t generation = 1;
};

struct Table {
    std::vector<Slot> slots{Slot{}};  // slot 0 is never used: a default ObjectId is empty
    std::vector<std::uint32_t> free;
    std::size_t live = 0;
};

Table& ObjectTable() {
    static Table table;
    return table;
}

}  // namespace

Object::Object() {
    Table& t = ObjectTable();
    std::uint32_t slot;
    if (!t.free.empty()) {
        slot = t.free.back();
        t.free.pop_back();
    } else {
        slot = static_cast<std::uint32_t>(t.slots.size());
        t.slots.push_back(Slot{});
    }
    t.slots[slot].object = this;
    id_ = {slot, t.slots[slot].generation};
    ++t.live;
}

Object::~Object() {
    Table& t = ObjectTable();
    Slot& s = t.slots[id_.slot];
    s.object = nullptr;
    // If slot 5 was handed out as {5, 1}, its next object gets {5, 2}, and the old id fails the
    // comparison in IsAlive.
    ++s.generation;
    t.free.push_back(id_.slot);
    --t.live;
}

bool Object::IsAlive(ObjectId id) {
    const Table& t = ObjectTable();
    return id.slot != 0 && id.slot < t.slots.size() &&
           t.slots[id.slot].generation == id.generation && t.slots[id.slot].object;
}

Object* Object::Lookup(ObjectId id) {
    return IsAlive(id) ? ObjectTable().slots[id.slot].object : nullptr;
}

std::size_t Object::LiveCount() {
    return ObjectTable().live;
}

}  // namespace engine
