/*
 * Validates a controller in place and resolves its names to hashes and indices, so that later use
 * need not compare strings. Prepare runs a Checker once: parameters come first, because conditions
 * and speed parameters are looked up among them, then each layer, whose states are indexed before
 * its transitions. Entries are erased before any index is recorded, so the stored indices hold as
 * long as the lists are not changed afterwards.
 */
#include "engine/anim/AnimatorController.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <unordered_map>
#include <unordered_set>

#include "engine/core/Log.h"

namespace engine {
namespace {

using ParamType = AnimatorControllerParameterType;
using Mode = AnimatorConditionMode;

// Builds the lookup table for a CRC-32 that takes the low bit first. Entry 128, for example, is
// shifted seven times down to 1, and the eighth step turns it into 0xEDB88320.
std::array<std::uint32_t, 256> MakeCrcTable() {
    std::array<std::uint32_t, 256> table{};
    for (std::uint32_t i = 0; i < 256; ++i) {
        std::uint32_t c = i;
        for (int k = 0; k < 8; ++k)
            c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
        table[i] = c;
    }
    return table;
}

// Equality is limited to ints; a float can only be compared with Greater or Less.
bool ModeFits(Mode mode, ParamType type) {
    switch (mode) {
        case Mode::If:
        case Mode::IfNot:
            return type == ParamType::Bool || type == ParamType::Trigger;
        case Mode::Greater:
        case Mode::Less:
            return type == ParamType::Float || type == ParamType::Int;
        case Mode::Equals:
        case Mode::NotEqual:
            return type == ParamType::Int;
    }
    return false;
}

// Checks one controller, logging each fault with where it was found.
class Checker {
public:
    explicit Checker(AnimatorController& c) : c_(c) {}

    bool Run() {
        CheckParameters();
        // The predicate is true for layers to drop, hence the negation. Later layers move up: if
        // the second of three has no states, the third ends up with index 1.
        std::erase_if(c_.layers,
                      [&](AnimatorControllerLayer& layer) { return !CheckLayer(layer); });
        return ok_;
    }

private:
    void Fail(const std::string& where, std::string_view what) {
        // Set for corrected entries as well as dropped ones, and never set back, so a false result
        // does not mean the controller is unusable.
        ok_ = false;
        Debug::LogError("AnimatorController '" + c_.name + "': " + where + ": " +
                        std::string(what));
    }

    void CheckParameters() {
        std::unordered_set<std::string> seen;
        std::erase_if(c_.parameters, [&](AnimatorControllerParameter& p) {
            // An empty name is caught before the insert; for a repeated one the insert fails, so
            // the first entry stays.
            if (p.name.empty() || !seen.insert(p.name).second) {
                Fail("parameter '" + p.name + "'",
                     p.name.empty() ? "a parameter needs a name; it is dropped"
                                    : "the name is used twice; the second is dropped");
                return true;
            }
            p.nameHash = AnimatorStringToHash(p.name);
            return false;
        });
        // Indexed in a second pass because positions are not final while erase_if is still
        // removing entries. try_emplace keeps the first index if two names share a hash, the same
        // choice a front-to-back search makes.
        for (std::size_t i = 0; i < c_.parameters.size(); ++i)
            parameterIndex_.try_emplace(c_.parameters[i].nameHash, static_cast<int>(i));
    }

    // Lookups by name hash through indexes built once, so checking stays linear in the size
    // of the controller. -1 when there is no such parameter or state.
    static int Lookup(const std::unordered_map<int, int>& index, std::string_view name) {
        auto it = index.find(AnimatorStringToHash(name));
        return it == index.end() ? -1 : it->second;
    }

    // Returns false only when the layer has no usable state left; other faults are repaired or
    // dropped inside it and the layer stays.
    bool CheckLayer(AnimatorControllerLayer& layer) {
        std::string where = "layer '" + layer.name + "'";
        std::unordered_set<std::string> seen;
        std::erase_if(layer.states, [&](AnimatorState& s) {
            if (s.name.empty() || !seen.insert(s.name).second) {
                Fail(where + " state '" + s.name + "'",
                     s.name.empty() ? "a state needs a name; it is dropped"
                                    : "the name is used twice; the second is dropped");
                return true;
            }
            return false;
        });
        if (layer.states.empty()) {
            Fail(where, "a layer needs at least one state; the layer is dropped");
            return false;
        }
        // Starting afresh for each layer confines default states and transition targets to the
        // layer's own states.
        stateIndex_.clear();
        for (std::size_t i = 0; i < layer.states.size(); ++i)
            stateIndex_.try_emplace(AnimatorStringToHash(layer.states[i].name),
                                    static_cast<int>(i));
        // The fallback is set first, so an empty or unknown default state leaves index 0. With
        // states Closed and Open, a default of "Open" gives 1.
        layer.defaultStateIndex = 0;
        if (!layer.defaultState.empty()) {
            int found = Lookup(stateIndex_, layer.defaultState);
            if (found < 0)
                Fail(where, "default state '" + layer.defaultState +
                                "' is not a state of the layer; the first state is used");
            else
                layer.defaultStateIndex = found;
        }
        for (auto& state : layer.states)
            CheckState(layer, state, where + " state '" + state.name + "'");
        CheckTransitions(layer.anyStateTransitions, where + " any state");
        return true;
    }

    void CheckState(const AnimatorControllerLayer& layer, AnimatorState& s,
                    const std::string& where) {
        s.nameHash = AnimatorStringToHash(s.name);
        // State Open on layer "Base Layer" is hashed as "Base Layer.Open".
        s.fullPathHash = AnimatorStringToHash(layer.name + "." + s.name);
        if (!std::isfinite(s.length) || s.length < 0) {
            Fail(where, "length must be a number of seconds of 0 or more; 0 is used");
            s.length = 0;
        }
        if (!std::isfinite(s.speed)) {
            Fail(where, "speed must be a number; 1 is used");
            s.speed = 1;
        }
        // Stays -1 when no usable speed parameter is named.
        s.speedParameterIndex = -1;
        if (!s.speedParameter.empty()) {
            int p = Lookup(parameterIndex_, s.speedParameter);
            // The test for -1 must come first, as it keeps the lookup from indexing with a
            // negative number.
            if (p < 0 || c_.parameters[p].type != ParamType::Float)
                Fail(where, "speed parameter '" + s.speedParameter +
                                "' is not a float parameter; it is ignored");
            else
                s.speedParameterIndex = p;
        }
        std::erase_if(s.events, [&](AnimationEvent& e) {
            if (e.functionName.empty()) {
                Fail(where, "an animation event needs a function name; it is dropped");
                return true;
            }
            // Written as a negated range test so that NaN, which fails both comparisons, is caught
            // too.
            if (!(e.time >= 0 && e.time <= 1)) {
                Fail(where, "event '" + e.functionName +
                                "': time must be a normalized time from 0 to 1; it is clamped");
                // 1.5 becomes 1 and -0.2 becomes 0; NaN and both infinities also become 0.
                e.time = std::isfinite(e.time) && e.time > 1 ? 1.0f : 0.0f;
            }
            return false;
        });
        CheckTransitions(s.transitions, where);
    }

    // Serves a state's own transitions and the layer's any-state ones, and needs stateIndex_
    // filled for the layer at hand.
    void CheckTransitions(std::vector<AnimatorStateTransition>& list, const std::string& where) {
        std::erase_if(list, [&](AnimatorStateTransition& t) {
            std::string at = where + " transition to '" + t.destinationState + "'";
            t.destinationIndex = Lookup(stateIndex_, t.destinationState);
            if (t.destinationIndex < 0) {
                Fail(at, "the destination is not a state of the layer; the transition is dropped");
                return true;
            }
            // One bad condition drops the whole transition; removing just the condition would let
            // the transition be taken more readily than its data says.
            for (auto& cond : t.conditions)
                if (!CheckCondition(cond, at)) return true;
            if (!std::isfinite(t.duration) || t.duration < 0) {
                Fail(at, "duration must be a number of seconds of 0 or more; 0 is used");
                t.duration = 0;
            }
            if (!std::isfinite(t.exitTime) || t.exitTime < 0) {
                Fail(at, "exit time must be a normalized time of 0 or more; 0 is used");
                t.exitTime = 0;
            }
            // Replaced without a log entry, so this alone does not make Prepare return false.
            // Negative offsets are kept.
            if (!std::isfinite(t.offset)) t.offset = 0;
            return false;
        });
    }

    bool CheckCondition(AnimatorCondition& cond, const std::string& where) {
        // Also stored for later use, so that the condition need not be looked up by name again.
        cond.parameterIndex = Lookup(parameterIndex_, cond.parameter);
        if (cond.parameterIndex < 0) {
            Fail(where, "condition on unknown parameter '" + cond.parameter +
                            "'; the transition is dropped");
            return false;
        }
        if (!ModeFits(cond.mode, c_.parameters[cond.parameterIndex].type)) {
            Fail(where, "condition on '" + cond.parameter +
                            "' uses a mode its type does not allow; the transition is dropped");
            return false;
        }
        return true;
    }

    AnimatorController& c_;
    bool ok_ = true;
    std::unordered_map<int, int> parameterIndex_;  // name hash to index, first of each hash
    std::unordered_map<int, int> stateIndex_;      // of the layer being checked
};

}  // namespace

int AnimatorStringToHash(std::string_view name) {
    // Built on the first call and shared by all later ones.
    static const auto table = MakeCrcTable();
    std::uint32_t crc = 0xFFFFFFFFu;
    for (unsigned char ch : name)
        crc = table[(crc ^ ch) & 0xFFu] ^ (crc >> 8);
    // Hashes with the top bit set come out negative, so the sign says nothing about validity:
    // 0x80000000 becomes -2147483648.
    return static_cast<int>(crc ^ 0xFFFFFFFFu);
}

// Hashes the names anew instead of reading nameHash, so it also works before Prepare. Only the
// short name is compared, not the full path.
int AnimatorControllerLayer::FindState(int nameHash) const {
    for (std::size_t i = 0; i < states.size(); ++i)
        if (AnimatorStringToHash(states[i].name) == nameHash) return static_cast<int>(i);
    return -1;
}

// Works before Prepare too, for the same reason, at the cost of hashing names on every call.
int AnimatorController::FindParameter(int nameHash) const {
    for (std::size_t i = 0; i < parameters.size(); ++i)
        if (AnimatorStringToHash(parameters[i].name) == nameHash) return static_cast<int>(i);
    return -1;
}

bool AnimatorController::Prepare() {
    // Entries added after the first call are neither checked nor resolved.
    if (prepared_) return prepareResult_;
    prepared_ = true;
    prepareResult_ = Checker(*this).Run();
    return prepareResult_;
}

}  // namespace engine
