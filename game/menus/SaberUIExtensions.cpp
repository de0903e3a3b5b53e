/*
 * Both paths end in UIManager's FadeIn and do nothing without an overlay; the deferred one accepts
 * any nonzero alpha, the direct one only a full cover.
 */
#include "game/menus/SaberUIExtensions.h"

#include "game/menus/UIManager.h"

namespace Orvo::UI::SaberUIExtensions {

void TryFadeInOnShow(UIView& view, engine::Subscription& slot) {
    // The callback keeps a reference to slot, so slot must outlive the subscription.
    slot = view.OnShow.Subscribe([&slot] {
        slot.Reset();
        UIManager* ui = UIManager::Instance();
        FullScreenFade* fade = ui ? ui->ScreenFade() : nullptr;
        if (fade && fade->Alpha() != 0) ui->FadeIn({});
    });
}

void FadeInIfFaded(UIView& view, std::function<void()> onComplete) {
    (void)view;
    UIManager* ui = UIManager::Instance();
    FullScreenFade* fade = ui ? ui->ScreenFade() : nullptr;
    if (fade && !fade->IsFading() && fade->IsFaded()) ui->FadeIn(std::move(onComplete));
}

}  // namespace Orvo::UI::SaberUIExtensions
