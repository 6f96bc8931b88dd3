#pragma once

#include <utility>

#include "kitchen/kitchen.h"

namespace kitchen {

// Adds a drag stage whose work is a pour, a stir or anything else with a start() and a finish(). The stage's
// own `on_drop`, if it has one, runs before the start, and its `hand_over` after the finish.
template <typename Work>
void addWork(Kitchen& kitchen, Work work, DragStage stage) {
  stage.on_drop = [&kitchen, work, prepare = std::move(stage.on_drop)] {
    if (prepare) prepare();
    work.start(kitchen);
  };
  stage.hand_over = [&kitchen, work, tidy_up = std::move(stage.hand_over)] {
    work.finish(kitchen);
    tidy_up();
  };
  kitchen.addDragStage(std::move(stage));
}

}  // namespace kitchen
