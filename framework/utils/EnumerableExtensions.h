#pragma once

#include <cstddef>
#include <map>
#include <optional>
#include <stdexcept>
#include <vector>

#include "engine/core/Random.h"

namespace Brightforge::Utils {

struct EnumerableExtensions {
    // For each element in order, each action in order.
    template <typename Range, typename... Actions>
    static void ForEach(const Range& enumeration, Actions&&... actions) {
        for (const auto& element : enumeration)
            (actions(element), ...);
    }

    // The first element with the greatest key. Throws std::invalid_argument("source") for an
    // absent source and std::logic_error("Sequence is empty.") for an empty one.
    template <typename T, typename Selector>
    static const T& MaxObject(const std::vector<T>* source, Selector selector) {
        if (!source) throw std::invalid_argument("source");
        if (source->empty()) throw std::logic_error("Sequence is empty.");
        const T* best = &source->front();
        auto bestKey = selector(*best);
        for (const T& element : *source) {
            auto key = selector(element);
            if (bestKey < key) {
                best = &element;
                bestKey = key;
            }
        }
        return *best;
    }
};

struct ArrayExtensions {
    // A uniformly random element; the empty value for an empty array.
    template <typename T>
    static T Random(const std::vector<T>& array) {
        if (array.empty()) return T{};
        return array[static_cast<std::size_t>(
            engine::Random::Range(0, static_cast<int>(array.size())))];
    }
};

struct ListExtensions {
    // In place, from the back: swaps item n-1 with a uniformly picked k in 0..n-1. Uses a
    // generator of its own seeded from the clock when first used.
    template <typename T>
    static void Shuffle(std::vector<T>& list) {
        engine::RandomGenerator& rng = Generator();
        for (std::size_t n = list.size(); n > 1; --n) {
            auto k = static_cast<std::size_t>(rng.Range(0, static_cast<int>(n)));
            std::swap(list[k], list[n - 1]);
        }
    }

private:
    static engine::RandomGenerator& Generator();
};

struct DictionaryExtensions {
    template <typename Map>
    static Map Clone(const Map& dict) {
        return Map(dict);
    }
};

}  // namespace Brightforge::Utils
