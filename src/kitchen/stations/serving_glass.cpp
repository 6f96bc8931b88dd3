/*
 * Pours the finished drink from the blender's jug into a glass and ends the recipe. The
 * constructor prepares the pour and its drag stage, bringIn() slides the glass in, and serve()
 * runs at the hand-over to clear the jug away and bring in the next button.
 */
#include "kitchen/stations/serving_glass.h"

namespace kitchen {
namespace {

constexpr Vec2 kFrontPlace{448.8f, 420.96f};
constexpr Vec2 kBackPlace{463.2f, 572.39f};
constexpr float kParkedX = 1050;

}  // namespace

// The drink is added clear rather than hidden, because the pour brings it in by raising its
// opacity. The stage's callbacks hold `this`, so the glass must stay where it was built.
ServingGlass::ServingGlass(Kitchen& kitchen, const Blender& blender, SetUp set_up)
    : kitchen_(kitchen),
      set_up_(std::move(set_up)),
      drink_in_glass(kitchen.addClear(set_up_.drink, {459.6f, 439.89f})),
      glass_front(kitchen.addHidden("banana_Glass_Front.png", {kParkedX, kFrontPlace.y})),
      glass_back(kitchen.addHidden("banana_Glass_Back.png", {kParkedX, kBackPlace.y})) {
  Sprite* smoothie_pour = kitchen.addHidden(set_up_.tilted_jug, {258, 737.35f});
  Sprite* smoothie_stream = kitchen.addHidden(numbered(set_up_.stream, 1), {426, 587.72f}, 1.5f);
  const StreamPour pour = blender.jugPour(smoothie_pour, smoothie_stream, set_up_.stream, drink_in_glass);
  kitchen.addDragStage({.ready = set_up_.ready,
                        .tool = pour.bottle,
                        .home = Blender::kJugHome,
                        .drop_point = {487.2f, 596.73f},
                        .on_drop = [this, pour] { pour.start(kitchen_); },
                        .hand_over = [this, pour] { serve(pour); }});
  kitchen.addHints({{set_up_.ready, {228, 466.93f}, {495.6f, 535.44f}}});
}

void ServingGlass::bringIn() {
  constexpr float kDelay = 1.3f;
  showAllAfter(kDelay, {glass_front, glass_back});
  glass_front->run(arrive(kDelay, kFrontPlace));
  glass_back->run(arrive(kDelay, kBackPlace));
  kitchen_.creditAfter(0.5f);
  kitchen_.hintAfter(kDelay);
}

void ServingGlass::serve(const StreamPour& pour) {
  engine::audio().stopEffects();
  kitchen_.setEndParticle();
  kitchen_.bringInNextButton();
  // The jug was hidden during the pour and has to show again before clearOut(), or it would leave
  // unseen.
  pour.standUp();
  clearOut({{pour.bottle, set_up_.jug_leave_delay, -1000}});
  // With no final picture, the two glass parts and the drink stay as they are.
  if (!set_up_.final_glass.empty()) {
    hideAll({glass_front, glass_back, drink_in_glass});
    kitchen_.addSprite(set_up_.final_glass, {.at = kFrontPlace});
  }
  kitchen_.creditAfter(0.5f);
  kitchen_.instructionAfter(0.5f);
}

}  // namespace kitchen
