#pragma once

#include <functional>

#include "engine/core/Event.h"
#include "framework/ui/UIView.h"

namespace Orvo::UI::SaberUIExtensions {

// Once `view` is next shown, fades the full-screen overlay in when it is not clear. The
// one-shot subscription lives in `slot` (a member of the caller), reset when it fires.
void TryFadeInOnShow(UIView& view, engine::Subscription& slot);
// Fades in (calling `onComplete` at the end) when the overlay is covering and not fading;
// otherwise nothing happens and `onComplete` is not called.
void FadeInIfFaded(UIView& view, std::function<void()> onComplete);

}  // namespace Orvo::UI::SaberUIExtensions
