#pragma once

// Replaces the program's operator new and delete to count heap allocations while
// `heapcounter::counting` is on. Include it in exactly one source file of a program. The
// sanitizer build keeps its own allocator and counts nothing.

#include <cstdlib>
#include <new>

namespace heapcounter {

inline bool counting = false;
inline long allocations = 0;

inline void* Allocate(std::size_t size) {
    if (counting) ++allocations;
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}

}  // namespace heapcounter

#if !defined(__SANITIZE_ADDRESS__)
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

void* operator new(std::size_t size) {
    return heapcounter::Allocate(size);
}
void* operator new[](std::size_t size) {
    return heapcounter::Allocate(size);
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
#endif
