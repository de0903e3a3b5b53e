#pragma once

#include <utility>
#include <vector>

namespace engine {

// An empty vector for one call's scratch list that keeps the capacity earlier calls gave it,
// so a steady frame builds its lists without touching the heap. Each live ScratchVector owns
// its own vector (re-entrant calls take another one); on destruction it is cleared and goes
// back to a per-thread pool of spares.
template <typename T>
class ScratchVector {
public:
    ScratchVector() : items_(Take()) {}
    ~ScratchVector() {
        items_.clear();
        Spares().push_back(std::move(items_));
    }
    ScratchVector(const ScratchVector&) = delete;
    ScratchVector& operator=(const ScratchVector&) = delete;

    std::vector<T>& operator*() { return items_; }
    std::vector<T>* operator->() { return &items_; }

private:
    static std::vector<std::vector<T>>& Spares() {
        thread_local std::vector<std::vector<T>> spares;
        return spares;
    }
    static std::vector<T> Take() {
        auto& spares = Spares();
        if (spares.empty()) return {};
        std::vector<T> taken = std::move(spares.back());
        spares.pop_back();
        return taken;
    }

    std::vector<T> items_;
};

}  // namespace engine
