#pragma once

#include <optional>

#include "kitchen/kitchen.h"

namespace kitchen {

// A stage that is played twice and credited once. Each spoonful is praised; after the first, the spoon goes
// home and the hand points at it again.
struct TwoSpoons {
  DragStage stage;  // Its hand-over, if it has one, tidies up after each spoonful.

  // What follows the second spoonful.
  bool goes_home = true;
  float credit_delay = 0.5f;
  std::optional<float> hint_delay = 0.5f;  // None where `after_second` leads to the next hint.
  Callback after_second;
  // Whether the tool's opacity shows how many spoonfuls it has given, as the kitchens mark their spoons.
  bool marks_tool = true;
};

void addTwoSpoons(Kitchen& kitchen, const TwoSpoons& spoons);

}  // namespace kitchen
