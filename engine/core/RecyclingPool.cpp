#include "engine/core/RecyclingPool.h"

#include <new>

#if defined(__SANITIZE_ADDRESS__)
#define BF_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define BF_ASAN 1
#endif
#endif
#ifdef BF_ASAN
#include <sanitizer/asan_interface.h>
#endif

namespace engine {

namespace {

// Each block starts with a header holding its bucket; the caller's memory follows it.
constexpr std::size_t kHeader = alignof(std::max_align_t);
constexpr std::size_t kGranule = 64;
constexpr std::size_t kBuckets = 64;  // blocks up to 4 KiB
constexpr std::size_t kFromHeap = kBuckets;

// A waiting block: its header, then the next waiting block of its bucket.
struct FreeBlock {
    std::size_t bucket;
    FreeBlock* next;
};
static_assert(sizeof(FreeBlock) <= kHeader);

// Under AddressSanitizer a waiting block's memory reads as freed, so a use after free is
// still caught.
void Poison(void* raw, std::size_t bucket, bool poisoned) {
#ifdef BF_ASAN
    char* memory = static_cast<char*>(raw) + kHeader;
    const std::size_t size = (bucket + 1) * kGranule - kHeader;
    if (poisoned)
        ASAN_POISON_MEMORY_REGION(memory, size);
    else
        ASAN_UNPOISON_MEMORY_REGION(memory, size);
#else
    (void)raw, (void)bucket, (void)poisoned;
#endif
}

// Trivially destructible, so it stays readable while the thread's other objects die.
struct Lists {
    FreeBlock* heads[kBuckets];
    std::size_t waiting;
    bool closed;  // the thread is ending: blocks go back to the heap
};
thread_local constinit Lists threadLists{};

void Drain() noexcept {
    Lists& lists = threadLists;
    for (FreeBlock*& head : lists.heads) {
        while (head) {
            FreeBlock* next = head->next;
            Poison(head, head->bucket, false);
            ::operator delete(head);
            head = next;
        }
    }
    lists.waiting = 0;
}

// Empties the lists when the thread ends.
struct Closer {
    ~Closer() {
        Drain();
        threadLists.closed = true;
    }
};

// The thread's lists, set to be emptied when the thread ends.
Lists& Mine() {
    thread_local Closer closer;
    (void)closer;
    return threadLists;
}

std::size_t& HeaderOf(void* raw) {
    return *static_cast<std::size_t*>(raw);
}

}  // namespace

void* RecyclingPool::Allocate(std::size_t size) {
    Lists& lists = Mine();
    const std::size_t bucket = (size + kHeader - 1) / kGranule;
    void* raw;
    if (bucket >= kBuckets || lists.closed) {
        raw = ::operator new(size + kHeader);
        HeaderOf(raw) = kFromHeap;
    } else if (FreeBlock* head = lists.heads[bucket]) {
        lists.heads[bucket] = head->next;
        --lists.waiting;
        raw = head;
        HeaderOf(raw) = bucket;
        Poison(raw, bucket, false);
    } else {
        raw = ::operator new((bucket + 1) * kGranule);
        HeaderOf(raw) = bucket;
    }
    return static_cast<char*>(raw) + kHeader;
}

void RecyclingPool::Free(void* block) noexcept {
    if (!block) return;
    void* raw = static_cast<char*>(block) - kHeader;
    const std::size_t bucket = HeaderOf(raw);
    Lists& lists = Mine();
    if (bucket == kFromHeap || lists.closed) {
        ::operator delete(raw);
        return;
    }
    Poison(raw, bucket, true);
    auto* node = static_cast<FreeBlock*>(raw);
    node->next = lists.heads[bucket];
    lists.heads[bucket] = node;
    ++lists.waiting;
}

void RecyclingPool::Release() noexcept {
    Drain();
}

std::size_t RecyclingPool::Waiting() noexcept {
    return threadLists.waiting;
}

}  // namespace engine
