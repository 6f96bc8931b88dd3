#pragma once

#include <map>
#include <vector>

#include "kitchen/hint_hand.h"
#include "kitchen/stages.h"

namespace kitchen {

// Turns the records of a recipe's stages into the tap, the drag, the drop, the return and the hand-over.
class StepMachine {
 public:
  StepMachine(Node& kitchen, HintHand& hand);

  void add(DragStage stage);
  void add(TapStage stage);
  void addHandOver(int step, Callback hand_over) { hand_overs_[step] = std::move(hand_over); }
  void addTouchRule(std::function<void(Vec2)> rule) { touch_rules_.push_back(std::move(rule)); }

  int step() const { return step_count; }
  void setStep(int step) { step_count = step; }

  // Points are in the kitchen's space.
  bool hits(const Node& node, Vec2 point) const { return node.boxIn(&kitchen_).contains(point); }
  void touchDown(Vec2 point);
  void drag(Vec2 point);
  void touchUp();
  void handOver();

 private:
  bool accepts(const TapStage& stage, Vec2 point) const;
  void pick(const DragStage& stage);
  const DragStage* pickedStage() const;

  Node& kitchen_;
  HintHand& hand_;
  Sprite* drop_target;
  int step_count = 0;

  std::map<int, TapStage> taps_;    // By ready value. Picking a tool up is one of them.
  std::map<int, DragStage> drags_;  // By picked value.
  std::map<int, Callback> hand_overs_;
  std::vector<std::function<void(Vec2)>> touch_rules_;
  std::map<const Node*, engine::ChainId> returns_;
};

}  // namespace kitchen
