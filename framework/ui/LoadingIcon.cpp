#include "framework/ui/LoadingIcon.h"

namespace Brightforge::UI {

void LoadingIcon::SetActive(bool isActive) {
    if (engine::Animator* a = animator.Get()) a->SetBool(ACTIVE_PARAM, isActive);
}

}  // namespace Brightforge::UI
