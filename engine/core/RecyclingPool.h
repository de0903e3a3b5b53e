#pragma once

#include <cstddef>

namespace engine {

// Blocks of memory that are reused once freed, so objects made and dropped over and over
// (routine frames and their states) stop reaching the heap after a warm-up. Freed blocks
// wait in per-thread lists bucketed by size; a block may be freed on any thread and at any
// time, also after Release and after its thread's lists are gone (it then goes back to the
// heap). Blocks above the largest bucket come straight from the heap. Alignment is that of
// std::max_align_t.
class RecyclingPool {
public:
    static void* Allocate(std::size_t size);
    static void Free(void* block) noexcept;
    // Returns this thread's waiting blocks to the heap (the engine does so when it shuts down).
    static void Release() noexcept;
    // Blocks waiting in this thread's lists.
    static std::size_t Waiting() noexcept;
};

// Standard allocator over the pool, e.g. for std::allocate_shared.
template <typename T>
struct RecyclingAllocator {
    using value_type = T;
    static_assert(alignof(T) <= alignof(std::max_align_t));

    RecyclingAllocator() = default;
    template <typename U>
    RecyclingAllocator(const RecyclingAllocator<U>&) noexcept {}

    T* allocate(std::size_t n) { return static_cast<T*>(RecyclingPool::Allocate(n * sizeof(T))); }
    void deallocate(T* p, std::size_t) noexcept { RecyclingPool::Free(p); }
    friend bool operator==(const RecyclingAllocator&, const RecyclingAllocator&) { return true; }
};

}  // namespace engine
