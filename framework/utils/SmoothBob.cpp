/*
 * Start records the position and draws a phase; Update then sets the position from both,
 * overwriting moves made elsewhere.
 */
#include "framework/utils/SmoothBob.h"

#include <cmath>

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace Brightforge::Utils {
namespace {
constexpr float kTwoPi = 6.2831855f;
// Ten pi spans whole sine cycles when frequency is a multiple of 0.2, so wrapping causes no jump.
constexpr float kWrap = 31.415928f;
}  // namespace

void SmoothBob::Start() {
    current_ = engine::Random::Range(0.0f, kTwoPi);
    startVal_ = transform().position();
}

void SmoothBob::Update() {
    transform().SetPosition(startVal_ +
                            engine::Vector3(0, amplitude * std::sin(frequency * current_), 0));
    current_ = std::fmod(current_ + engine::Time::smoothDeltaTime(), kWrap);
    if (current_ < 0) current_ += kWrap;
}

}  // namespace Brightforge::Utils
