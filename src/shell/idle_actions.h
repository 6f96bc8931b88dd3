#pragma once

#include "engine/actions.h"

// What buttons and pictures do to catch the eye while they wait.
namespace shell {

// To `degrees`, then to the other side, each in `seconds`.
inline engine::EndlessAction rocking(float degrees, float seconds) {
  using namespace engine::actions;
  return forever(rotateTo(seconds, degrees), rotateTo(seconds, -degrees));
}

inline engine::EndlessAction pulsing() {
  using namespace engine::actions;
  return forever(scaleTo(0.3f, 0.8f), scaleTo(0.3f, 1.f));
}

}  // namespace shell
