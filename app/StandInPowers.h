#pragma once

// Registers a stand-in class for each built-in power kind that no module has registered, so
// the power library loads every built-in power and the player record gets its power records.
// A stand-in has the shared power fields only and never finds anything to act on.
void RegisterStandInPowerKinds();
