/*
 * Replays one drag stage by wrapping its hand-over: the first time, the wrapper sets the kitchen
 * back to the stage's own step, and the second time it credits and moves on.
 */
#include "kitchen/stations/two_spoons.h"

#include <memory>

namespace kitchen {
namespace {

void finishSpoonful(Kitchen& kitchen, const TwoSpoons& spoons, int& spoonfuls) {
  const DragStage& stage = spoons.stage;
  const bool is_first = spoonfuls++ == 0;
  if (spoons.marks_tool) stage.tool->setOpacity(is_first ? kUsedOnce : kUsedUp);
  kitchen.hushAndPraise();
  if (stage.hand_over) stage.hand_over();
  if (is_first || spoons.goes_home) stage.tool->run(moveTo(0.5f, stage.home));

  if (is_first) {
    kitchen.goToStep(stage.ready);
    kitchen.hintAfter(0.5f);
    return;
  }
  kitchen.creditAfter(spoons.credit_delay);
  if (spoons.hint_delay) kitchen.hintAfter(*spoons.hint_delay);
  if (spoons.after_second) spoons.after_second();
}

}  // namespace

void addTwoSpoons(Kitchen& kitchen, const TwoSpoons& spoons) {
  DragStage stage = spoons.stage;
  // The count is shared so that every copy of this callback sees the same one. `spoons` keeps the
  // original hand-over, which the wrapper calls.
  stage.hand_over = [&kitchen, spoons, spoonfuls = std::make_shared<int>(0)] {
    finishSpoonful(kitchen, spoons, *spoonfuls);
  };
  kitchen.addDragStage(std::move(stage));
}

}  // namespace kitchen
