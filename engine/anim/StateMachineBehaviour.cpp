/*
 * Keeps one process-wide table from behaviour type name to reader. It is built on first use, so
 * static initialisers may register, and a pointer from the lookup stays valid through later
 * registrations.
 */
#include "engine/anim/StateMachineBehaviour.h"

#include <map>

namespace engine {
namespace {

std::map<std::string, StateMachineBehaviourReader, std::less<>>& Readers() {
    static std::map<std::string, StateMachineBehaviourReader, std::less<>> readers;
    return readers;
}

}  // namespace

void RegisterStateMachineBehaviour(std::string type, StateMachineBehaviourReader reader) {
    Readers()[std::move(type)] = std::move(reader);
}

const StateMachineBehaviourReader* FindStateMachineBehaviour(std::string_view type) {
    auto& readers = Readers();
    auto it = readers.find(type);
    return it == readers.end() ? nullptr : &it->second;
}

}  // namespace engine
