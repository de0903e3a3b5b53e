#pragma once

// Counts every heap allocation of the test program. Include it in exactly one source file of
// a program: it replaces the global operator new and delete (the replaced pair keeps new and
// delete matched; GCC cannot see that through the replacement). The sanitizer build keeps its
// own allocator, so there the replacement is left out and tests that count skip.

#include <atomic>
#include <cstdlib>
#include <new>

namespace heapcounter {

inline std::atomic<long> allocations{0};

}  // namespace heapcounter

#if !defined(__SANITIZE_ADDRESS__)
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

void* operator new(std::size_t size) {
    ++heapcounter::allocations;
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}
#endif
