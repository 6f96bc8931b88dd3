#include "engine/easing.h"

#include <cmath>
#include <numbers>

namespace engine {
namespace {

// Overshoots by a tenth of the way.
constexpr float kOvershoot = 1.70158f;

float drawBack(float t, float overshoot) {
  return t * t * (t + overshoot * (t - 1));
}

// Runs `ease_in` over the first half, and its mirror image over the second.
template <typename EaseIn>
float inThenOut(float t, EaseIn ease_in) {
  return t < 0.5f ? ease_in(2 * t) / 2 : 1 - ease_in(2 - 2 * t) / 2;
}

}  // namespace

float linear(float t) {
  return t;
}

float backIn(float t) {
  return drawBack(t, kOvershoot);
}

float backOut(float t) {
  return 1 - backIn(1 - t);
}

float backInOut(float t) {
  // Each half covers only half the way, so it needs more to overshoot by the same tenth.
  return inThenOut(t, [](float half) { return drawBack(half, kOvershoot * 1.525f); });
}

float elasticInOut(float t) {
  constexpr float kPeriod = 0.3f;
  return inThenOut(t, [](float half) {
    const float to_go = 1 - half;
    return std::exp2(-10 * to_go) * std::cos(2 * std::numbers::pi_v<float> * to_go / kPeriod);
  });
}

}  // namespace engine
