/*
 * Counts heap use by sending the replaced forms of operator new through one function. Allocate
 * raises two running totals and takes the memory from the C heap; the delete forms give it back
 * with free and leave the totals alone. To measure a stretch of code, take Now() before it and
 * pass the result to Since() after it.
 */
#pragma once

// Counts the heap allocations a program makes through operator new. Include it in exactly one
// source file of a test or benchmark program: it replaces the global operator new and delete.

#include <atomic>
#include <cstddef>
#include <cstdlib>
#include <new>

namespace heapcount {

// Both totals are constant-initialised, so allocations made by static constructors before main
// find them ready.
inline std::atomic<std::size_t> g_allocations{0};
inline std::atomic<std::size_t> g_bytes{0};

struct Count {
    std::size_t allocations = 0;
    std::size_t bytes = 0;
};

// The totals are read one after the other, so while other threads allocate, the two numbers may
// stem from different moments.
inline Count Now() {
    return {g_allocations.load(std::memory_order_relaxed), g_bytes.load(std::memory_order_relaxed)};
}

// Allocations and bytes since `start`.
inline Count Since(Count start) {
    Count now = Now();
    return {now.allocations - start.allocations, now.bytes - start.bytes};
}

inline void* Allocate(std::size_t size, std::size_t alignment) {
    g_allocations.fetch_add(1, std::memory_order_relaxed);
    g_bytes.fetch_add(size, std::memory_order_relaxed);
    // Zero bytes become one, because malloc(0) may return null, which would count as a failure
    // below. The byte total has already taken the requested size.
    if (size == 0) size = 1;
    // aligned_alloc is given a multiple of the alignment: 100 bytes at 64 become (100 + 63) / 64 *
    // 64 = 128, while g_bytes rises by 100. An alignment of 0 leads to malloc.
    void* p = alignment > alignof(std::max_align_t)
                  ? std::aligned_alloc(alignment, (size + alignment - 1) / alignment * alignment)
                  : std::malloc(size);
    if (!p) throw std::bad_alloc();
    return p;
}

}  // namespace heapcount

// Replacements of the global operators may not be inline, so a second including source file would
// define them twice.
void* operator new(std::size_t size) {
    return heapcount::Allocate(size, 0);
}
void* operator new[](std::size_t size) {
    return heapcount::Allocate(size, 0);
}
void* operator new(std::size_t size, std::align_val_t al) {
    return heapcount::Allocate(size, static_cast<std::size_t>(al));
}
void* operator new[](std::size_t size, std::align_val_t al) {
    return heapcount::Allocate(size, static_cast<std::size_t>(al));
}
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    // An exception leaving a noexcept function would end the program, so failure is turned into
    // null.
    try {
        return heapcount::Allocate(size, 0);
    } catch (...) {
        return nullptr;
    }
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
    try {
        return heapcount::Allocate(size, 0);
    } catch (...) {
        return nullptr;
    }
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete[](void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::size_t) noexcept {
    std::free(p);
}
// free accepts memory from aligned_alloc as well as from malloc, so the alignment is not needed
// here.
void operator delete(void* p, std::align_val_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::align_val_t) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t, std::align_val_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept {
    std::free(p);
}
