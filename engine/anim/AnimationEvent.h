#pragma once

#include <functional>
#include <string>

namespace engine {

class Component;
class GameObject;

// A call placed at a normalized time of an animator state: when the state's playhead passes
// `time` (once per pass), the handler named `functionName` runs on the components of the
// animator's object.
struct AnimationEvent {
    float time = 0;
    std::string functionName;
    float floatParameter = 0;
    int intParameter = 0;
    std::string stringParameter;
};

// Names one function of a component as a target of animation events. Hold it as a member of
// the component, constructed with the component itself:
//
//   AnimationEventHandler playFX{*this, "playFX", [this](const AnimationEvent& e) {...}};
//
// It registers at construction and unregisters at destruction, so a handler never outlives
// its component. One component may register several names; a name registered twice on one
// component runs both handlers in registration order.
class AnimationEventHandler {
public:
    using Function = std::function<void(const AnimationEvent&)>;

    AnimationEventHandler(Component& owner, std::string name, Function function);
    AnimationEventHandler(Component& owner, std::string name, std::function<void()> function);
    ~AnimationEventHandler();
    AnimationEventHandler(const AnimationEventHandler&) = delete;
    AnimationEventHandler& operator=(const AnimationEventHandler&) = delete;

    const std::string& name() const { return name_; }

    // Runs every handler named `event.functionName` on the components of `target` (in
    // component order; components marked for destruction are skipped). Returns how many ran;
    // an exception from a handler is logged and the others still run.
    static int Dispatch(const GameObject& target, const AnimationEvent& event);

private:
    Component* owner_;
    std::string name_;
    Function function_;
};

}  // namespace engine
