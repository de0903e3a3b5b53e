/*
 * Holds the top-level tweens and moves them once a frame. New tweens wait in added_ until
 * LateUpdate takes them into tweens_, so the walked list does not grow under the loop. Killed or
 * nested tweens are skipped wherever they are met and swept out before and after the walk. Kill
 * and Any work on a snapshot of both lists.
 */
#include "engine/tween/TweenManager.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/tween/TweenCore.h"

namespace engine {
namespace {

bool Gone(const std::shared_ptr<detail::TweenCore>& t) {
    // A tween adopted by a sequence is driven by it, and moving it here as well would advance it
    // twice.
    return !t->active() || t->nested();
}

}  // namespace

TweenManager* TweenManager::Current() {
    if (!Engine::HasCurrent()) {
        Debug::LogError("Tween: no engine is running; the tween is not made");
        return nullptr;
    }
    return &Engine::Current().GetSubsystem<TweenManager>();
}

TweenManager::~TweenManager() {
    for (auto& t : tweens_)
        t->Silence();
    for (auto& t : added_)
        t->Silence();
}

void TweenManager::Add(std::shared_ptr<detail::TweenCore> tween) {
    // Overwrites whatever the tween held, so a tween's own auto-kill choice has to be set after
    // this call.
    tween->autoKill = defaultAutoKill;
    added_.push_back(std::move(tween));
}

void TweenManager::LateUpdate() {
    std::erase_if(added_, Gone);
    tweens_.insert(tweens_.end(), added_.begin(), added_.end());
    added_.clear();
    // By index: tweens made now go to `added_`, so the list only changes after the walk.
    for (std::size_t i = 0; i < tweens_.size(); ++i) {
        // Holds a reference of its own, so the tween outlives whatever its callbacks do during the
        // update.
        std::shared_ptr<detail::TweenCore> t = tweens_[i];
        if (Gone(t)) continue;
        float dt = t->unscaled ? Time::unscaledDeltaTime() : Time::deltaTime();
        // An exception ends this tween's update only, and the walk goes on.
        Engine::Guard([&] { t->Update(dt); });
    }
    std::erase_if(tweens_, Gone);
}

std::vector<std::shared_ptr<detail::TweenCore>> TweenManager::Live() const {
    std::vector<std::shared_ptr<detail::TweenCore>> out;
    for (const auto* list : {&tweens_, &added_})
        for (auto& t : *list)
            if (!Gone(t)) out.push_back(t);
    return out;
}

int TweenManager::Kill(const std::function<bool(const detail::TweenCore&)>& match, bool complete) {
    int count = 0;
    for (auto& t : Live()) {
        // The callbacks of an earlier kill may have killed this one too; it is then not counted.
        if (!t->active() || !match(*t)) continue;
        t->Kill(complete);
        ++count;
    }
    return count;
}

bool TweenManager::Any(const std::function<bool(const detail::TweenCore&)>& match) const {
    auto live = Live();
    return std::any_of(live.begin(), live.end(), [&](auto& t) { return match(*t); });
}

int TweenManager::ActiveCount() const {
    return static_cast<int>(Live().size());
}

}  // namespace engine
