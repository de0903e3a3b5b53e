#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine {

// Open-addressing map from 64-bit keys to non-negative ints for hot loops: inserts allocate
// only when the table doubles.
class IndexHashMap {
public:
    // Drops every entry and makes room for `expected` entries without growing. Keeps the
    // table it has unless that is far larger than needed, so clearing stays cheap.
    void Clear(std::size_t expected) {
        std::size_t capacity = 16;
        while (capacity < expected * 2)
            capacity *= 2;
        if (slots.size() >= capacity && slots.size() <= capacity * 4) capacity = slots.size();
        slots.assign(capacity, Slot{});
        count = 0;
    }

    // The value under `key`, or -1.
    int Find(std::uint64_t key) const {
        if (slots.empty()) return -1;
        for (std::size_t i = Hash(key) & Mask();; i = (i + 1) & Mask()) {
            const Slot& slot = slots[i];
            if (slot.value < 0) return -1;
            if (slot.key == key) return slot.value;
        }
    }

    // Stores `value` (not negative) under `key`, replacing any value there.
    void Set(std::uint64_t key, int value) {
        if ((count + 1) * 2 > slots.size()) Grow();
        for (std::size_t i = Hash(key) & Mask();; i = (i + 1) & Mask()) {
            Slot& slot = slots[i];
            if (slot.value < 0) {
                slot = {key, value};
                ++count;
                return;
            }
            if (slot.key == key) {
                slot.value = value;
                return;
            }
        }
    }

    std::size_t size() const { return count; }

private:
    struct Slot {
        std::uint64_t key = 0;
        int value = -1;  // negative: empty
    };

    static std::size_t Hash(std::uint64_t k) {
        k ^= k >> 33;
        k *= 0xff51afd7ed558ccdULL;
        k ^= k >> 33;
        k *= 0xc4ceb9fe1a85ec53ULL;
        k ^= k >> 33;
        return static_cast<std::size_t>(k);
    }
    std::size_t Mask() const { return slots.size() - 1; }

    void Grow() {
        std::vector<Slot> old;
        old.swap(slots);
        slots.assign(old.empty() ? 16 : old.size() * 2, Slot{});
        count = 0;
        for (const Slot& slot : old) {
            if (slot.value >= 0) Set(slot.key, slot.value);
        }
    }

    std::vector<Slot> slots;
    std::size_t count = 0;
};

}  // namespace engine
