/*
 * Gives ForcePush and SaberThrow a power that refuses to cast, but only where BasePower::Create
 * cannot already build that kind, so a registered class stays in place.
 */
#include "app/StandInPowers.h"

#include <memory>

#include "game/content/BasePower.h"

namespace {

using Orvo::Libraries::BasePower;

class StandInPower : public BasePower {
public:
    bool CanCast() override { return false; }
    engine::Routine CR_Channel() override { co_return; }
};

}  // namespace

void RegisterStandInPowerKinds() {
    for (const char* kind : {"ForcePush", "SaberThrow"})
        if (!BasePower::Create(kind))
            BasePower::RegisterKind(kind, [] { return std::make_shared<StandInPower>(); });
}
