#pragma once

#include "framework/singletons/SingletonComponent.h"

namespace Orvo::Powers {

// Shell of the power manager: whether powers may be cast now. Casting itself comes with the
// powers.
class PowerManager : public Brightforge::Utils::SingletonComponent<PowerManager> {
public:
    bool AllowCasting = true;
};

}  // namespace Orvo::Powers
