#pragma once

#include <string>
#include <vector>

#include "kitchen/controls.h"
#include "kitchen/hint_hand.h"
#include "kitchen/instruction_banner.h"
#include "kitchen/kitchen_set_up.h"
#include "kitchen/star_flight.h"
#include "kitchen/step_machine.h"
#include "shell/screen.h"

namespace kitchen {

// What all six kitchens share. A recipe adds its scene, its hint and instruction rows, and its stages.
//
// A stage's work ends in the hand-over chain: ToolHelper tidies up and rewards, indicator_mange points at the
// next tool, and TextCome names it. Each link reads `step_count` when it runs, by which time a quick player
// may be further on.
class Kitchen : public shell::Screen {
 public:
  // The recipe's rows.
  void addDragStage(DragStage stage) { machine_.add(std::move(stage)); }
  void addTapStage(TapStage stage) { machine_.add(std::move(stage)); }
  // One that needs no touch. Like a stage's, it finds `step_count` already moved on by one.
  void addHandOver(int step, Callback hand_over) { machine_.addHandOver(step, std::move(hand_over)); }
  // Hears every touch that no button or stage has used up, whatever the step.
  void addTouchRule(std::function<void(Vec2)> rule) { machine_.addTouchRule(std::move(rule)); }
  void addHints(const std::vector<Hint>& hints) { hand_.add(hints); }
  void addInstructions(const std::vector<Instruction>& instructions) { banner_.add(instructions); }

  int stepCount() const { return machine_.step(); }
  void goToStep(int step) { machine_.setStep(step); }
  // Where the node is drawn, hidden or not.
  bool hits(const Node* node, Vec2 point) const { return machine_.hits(*node, point); }
  // The target of a stage that takes a tap anywhere: the whole window, whatever the background loaded as.
  const Node* anywhere() const { return window_; }

  // The hand-over chain, as actions to end a chain with.
  Action handOver();
  Action hint();
  Action instruction();
  void handOverAfter(float seconds) { run(sequence(wait(seconds), handOver())); }
  void hintAfter(float seconds) { run(sequence(wait(seconds), hint())); }
  void instructionAfter(float seconds) { run(sequence(wait(seconds), instruction())); }
  void stopHint() { hand_.stop(); }
  void showInstruction(const std::string& picture) { banner_.show(picture); }

  void soundAfter(float seconds, const std::string& name) { run(sequence(wait(seconds), sound(name))); }
  // One clink of a thing being put down, at each of these times from now.
  void clinkAfter(std::initializer_list<float> times);

  // The rewards.
  static void setRandom_Sound();
  void setParticles();
  void setEndParticle();
  // A word of praise and a burst of sparkles.
  void praise();
  // The same, after silencing the looped sound of the stage's work.
  void hushAndPraise();
  // Turns a page of the step book.
  void creditAfter(float seconds);
  void bringInNextButton() { controls_.bringInNextButton(); }

 protected:
  explicit Kitchen(KitchenSetUp set_up);

 private:
  void touchDown(Vec2 point);
  void ToolHelper();
  void indicator_mange();
  void TextCome();
  void Star_Checklist();

  KitchenSetUp set_up_;
  Sprite* background;
  const Node* window_;
  InstructionBanner banner_;
  HintHand hand_;
  StepMachine machine_;
  Controls controls_;
  StarFlight star_flight_;
};

}  // namespace kitchen
