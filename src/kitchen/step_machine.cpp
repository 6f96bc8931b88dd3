/*
 * Runs a recipe as one rising step count. A touch, a drop or a hand-over acts only if a stage or
 * callback is filed under the present count, and then moves the count on. A drag is stored twice,
 * as a tap that picks the tool up and as the record that drag() and touchUp() look up while it is
 * held. The drags share one drop target, which pick() places anew.
 */
#include "kitchen/step_machine.h"

#include <algorithm>

namespace kitchen {
namespace {

constexpr Vec2 kParked{2000, 2000};

void callIfSet(const Callback& callback) {
  if (callback) callback();
}

}  // namespace

StepMachine::StepMachine(Node& kitchen, HintHand& hand)
    : kitchen_(kitchen),
      hand_(hand),
      drop_target(kitchen.addSprite("Big_Spoon.png",
                                    {.at = {272.4f, 515}, .scale = 0, .rotation = 90, .z = kHandZ})) {}

void StepMachine::add(DragStage stage) {
  // With ready 3, picking up makes the count 4, the drop makes it 5, and a hand-over filed under 5
  // makes it 6. A map's elements stay where they are, so the tap may keep a reference to this one.
  const DragStage& added = drags_[stage.ready + 1] = std::move(stage);
  add(TapStage{.ready = added.ready,
               .targets = {added.handle != nullptr ? added.handle : added.tool},
               .on_tap = [this, &added] { pick(added); }});
  if (added.hand_over) addHandOver(added.ready + 2, added.hand_over);
}

void StepMachine::add(TapStage stage) {
  const TapStage& added = taps_[stage.ready] = std::move(stage);
  if (added.hand_over) addHandOver(added.ready + 1, added.hand_over);
}

void StepMachine::touchDown(Vec2 point) {
  for (const auto& [ready, stage] : taps_) {
    if (step_count != ready || !accepts(stage, point)) continue;
    if (stage.sound != nullptr) playSound(stage.sound);
    // Raised before on_tap, so a callback that sets the step has the last word. The loop goes on
    // by rising ready value, so the same touch can also take the next stage unless ends_touch is
    // set.
    ++step_count;
    hand_.stop();
    callIfSet(stage.on_tap);
    if (stage.ends_touch) return;
  }
  for (const auto& rule : touch_rules_) rule(point);
}

bool StepMachine::accepts(const TapStage& stage, Vec2 point) const {
  return (!stage.when || stage.when()) &&
         std::ranges::any_of(stage.targets, [&](const Node* target) { return hits(*target, point); });
}

void StepMachine::pick(const DragStage& stage) {
  // The end of an earlier return would put the tool away while it is in the player's hand.
  stage.tool->stop(returns_[stage.tool]);
  drop_target->setPosition(stage.drop_point);
  callIfSet(stage.on_pick);
}

const DragStage* StepMachine::pickedStage() const {
  const auto found = drags_.find(step_count);
  return found == drags_.end() ? nullptr : &found->second;
}

void StepMachine::drag(Vec2 point) {
  const DragStage* stage = pickedStage();
  if (stage == nullptr) return;
  stage->tool->setZ(stage->z);
  stage->tool->setPosition(point);
  callIfSet(stage->on_drag);
  // What counts is the target's position inside the tool's box, not the finger's.
  if (!hits(*stage->tool, drop_target->position())) return;

  // A tool that was snatched on its way in must not slide on while it pours.
  stage->tool->dropMoves();
  if (stage->parks_target) drop_target->setPosition(kParked);
  ++step_count;
  stage->on_drop();
}

void StepMachine::touchUp() {
  const DragStage* stage = pickedStage();
  if (stage == nullptr) return;
  // Let go before the drop, the count falls back from 4 to 3, so the tool can be picked up again.
  step_count = stage->ready;
  playSound(kClinkSound);
  // Moves add up, so any that is still under way would carry the tool past its home.
  stage->tool->dropMoves();
  returns_[stage->tool] = stage->tool->run(
      sequence(moveTo(stage->return_seconds, stage->home), call([stage] { callIfSet(stage->on_return); })));
}

void StepMachine::handOver() {
  const auto found = hand_overs_.find(step_count);
  if (found == hand_overs_.end()) return;
  ++step_count;
  found->second();
}

}  // namespace kitchen
