/*
 * Forwards a component's calls to its game object, or to the current engine for enabling and
 * routines. The object pointer is used unchecked, so the component must already be attached.
 */
#include "engine/core/Component.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

namespace engine {

Component::~Component() = default;

Transform& Component::transform() const {
    return gameObject_->transform();
}
const std::string& Component::name() const {
    return gameObject_->name;
}
bool Component::CompareTag(std::string_view tag) const {
    return gameObject_->CompareTag(tag);
}

bool Component::isActiveAndEnabled() const {
    return enabled_ && gameObject_->activeInHierarchy();
}

void Component::SetEnabledFlag(bool on) {
    Engine::Current().SetEnabled(*this, on);
}

RoutineHandle Component::StartRoutine(Routine routine) {
    // Destruction-marked components are refused as well, under the same message.
    if (!gameObject_->activeInHierarchy() || IsDestroyMarked()) {
        Debug::LogError("Routine couldn't be started because the game object '" + name() +
                        "' is inactive");
        return {};
    }
    return Engine::Current().routines().Start(*this, std::move(routine));
}

void Component::StopRoutine(RoutineHandle& handle) {
    Engine::Current().routines().Stop(handle);
    // Empties the caller's own handle, so it no longer refers to the stopped routine.
    handle.Reset();
}

void Component::StopAllRoutines() {
    Engine::Current().routines().StopAll(*this);
}

}  // namespace engine
