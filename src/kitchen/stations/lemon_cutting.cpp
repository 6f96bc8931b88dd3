/*
 * Takes two lemons through the same three cuts with one set of stages. A dropped knife starts a
 * stroke, and the end of the stroke swaps the sprites on the cloth for smaller ones. lemon_index
 * chooses the lemon and the set of pieces in play, while collecting_ points at the set that gets
 * the taps. Once slices_a is collected the step goes back to kHalve; once slices_b is, the zoom
 * view closes and on_done_ runs.
 */
#include "kitchen/stations/lemon_cutting.h"

namespace kitchen {
namespace {

constexpr Vec2 kCuttingPlace{285.6f, 457.92f};
constexpr const char* kSliceSound = "knife_cut.mp3";

// The order matters: splitSlice() shows pieces 2 * index and 2 * index + 1, so slice 1 gives way
// to pieces 2 and 3, which lie where it lay.
Pieces::SetUp lemonPieces(Callback on_all_collected) {
  const std::string left = "Lemon_Small_Slice_01.png";
  const std::string right = "Lemon_Small_Slice_02.png";
  return {.pieces = {{left, {68.4f, 407.44f}, {589.2f, 257.8f}},
                     {right, {141.6f, 412.85f}, {606, 201.01f}},
                     {left, {247.2f, 477.75f}, {628.8f, 267.72f}},
                     {right, {316.8f, 484.06f}, {645.6f, 217.24f}},
                     {left, {408, 537.24f}, {667.2f, 278.54f}},
                     {right, {478.8f, 541.75f}, {684, 217.24f}}},
          .scale = 0.7f,
          .z = kDraggedZ,
          .on_all_collected = std::move(on_all_collected)};
}

}  // namespace

// The cloth sprites and both sets of pieces are made in zoom_'s layer, so zoom_ must stay declared
// ahead of them. The callbacks hold `this`, so the object must stay where it was built.
LemonCutting::LemonCutting(Kitchen& kitchen, Callback on_done)
    : kitchen_(kitchen),
      on_done_(std::move(on_done)),
      zoom_lemon{kitchen.addSprite("ZoomLemon_01.png", {.at = {270.22f, 365.45f}}),
                 kitchen.addSprite("ZoomLemon_02.png", {.at = {563.94f, 369.16f}})},
      zoom_(kitchen),
      cloth_lemon{zoom_.layer().addSprite("Lemon_On_Bluecloth.png", {.at = kCuttingPlace}),
                  zoom_.layer().addSprite("Lemon_On_Bluecloth.png", {.at = {625.2f, 796.84f}})},
      lemon_cut_left{zoom_.layer().addHidden("Lemon_Cut_Left1.png", {182.4f, 468.73f}),
                     zoom_.layer().addHidden("Lemon_Cut_Left2.png", {351.6f, 505.69f})},
      lemon_slice{zoom_.layer().addHidden("Lemon_Slice_01.png", {104.4f, 410.14f}),
                  zoom_.layer().addHidden("Lemon_Slice_02.png", {273.6f, 478.65f}),
                  zoom_.layer().addHidden("Lemon_Slice_03.png", {436.8f, 539.04f})},
      slices_a(kitchen, zoom_.layer(), lemonPieces([this] { bringSecondLemon(); })),
      slices_b(kitchen, zoom_.layer(), lemonPieces([this] { finish(); })) {
  addStages();
  addCues();
}

void LemonCutting::addStages() {
  kitchen_.addTapStage({.ready = kOpen, .targets = {zoom_lemon[0]}, .on_tap = [this] { zoom_.open(); }});

  // lemon_index is read when the cut ends, not when the stage is added, so one stage serves both
  // lemons.
  const auto show_halves = [this] {
    finishCut({cloth_lemon.at(lemon_index)}, {lemon_cut_left[0], lemon_cut_left[1]});
  };
  const auto show_slices = [this] {
    finishCut({lemon_cut_left[0], lemon_cut_left[1]}, {lemon_slice[0], lemon_slice[1], lemon_slice[2]});
  };
  zoom_.addCut({.ready = kHalve, .on_drop = [this] { halve(); }, .hand_over = show_halves});
  zoom_.addCut({.ready = kSlice, .on_drop = [this] { slice(); }, .hand_over = show_slices});
  // There is no hand-over here: dice() ends in finishDicing() instead, and the step stays at the
  // value that collecting shares.
  zoom_.addCut({.ready = kDice, .on_drop = [this] { dice(); }});

  kitchen_.addTouchRule([this](Vec2 point) {
    if (collecting_ != nullptr) collecting_->collectAt(point);
  });
}

void LemonCutting::addCues() {
  for (const int step : {kHalve, kSlice, kDice})
    kitchen_.addHints({{step, {411.6f, 110.87f}, {315.6f, 434.48f}}});
  // The third cut and the collecting share one step value.
  kitchen_.addHints({{.step = kCollect, .from = {97.2f, 320.9f}, .to = {106.8f, 305.58f}, .when = [this] {
                        // A test for null would not do: during the second lemon's third cut
                        // collecting_ still points at slices_a, while currentPieces() is already
                        // slices_b, and the hint must wait.
                        return collecting_ == &currentPieces();
                      }}});
  kitchen_.addInstructions({{kHalve, "Cut_lemon_with_knife.png"}});
}

void LemonCutting::halve() {
  Sprite& knife = zoom_.blade();
  playSound(kChoiceSound);
  kitchen_.soundAfter(0.5f, "knife.mp3");
  knife.setPosition({324, 409.24f});
  knife.run(
      sequence(path(0.5f, {{237.6f, 596.73f}, {351.6f, 256.9f}, ZoomView::kKnifeHome}), kitchen_.handOver()));
}

void LemonCutting::slice() {
  Sprite& knife = zoom_.blade();
  // At 0.5 s a leg, the three downward legs end at 0.5, 1.5 and 2.5 s, together with these sounds.
  for (const float time : {0.5f, 1.5f, 2.5f}) kitchen_.soundAfter(time, kSliceSound);
  knife.setPosition({397.2f, 547.15f});
  knife.run(sequence(
      path(0.5f, {{442.8f, 305}, {210, 521.92f}, {284.4f, 237.07f}, {156, 466.93f}, {226.8f, 227.16f}}),
      moveTo(0.5f, ZoomView::kKnifeHome), kitchen_.handOver()));
}

void LemonCutting::dice() {
  Sprite& knife = zoom_.blade();
  const auto split = [this](std::size_t index) { return call([this, index] { splitSlice(index); }); };
  for (const float time : {0.7f, 1.5f, 2.4f}) kitchen_.soundAfter(time, kSliceSound);
  knife.setPosition({108, 468.73f});
  knife.run(sequence(path(0.5f, {{182.4f, 157.75f}}), split(0),                     //
                     path(0.5f, {{280.8f, 549.86f}, {363.6f, 217.24f}}), split(1),  //
                     path(0.5f, {{448.8f, 607.55f}, {523.2f, 283.04f}}), split(2),  //
                     call([this] { finishDicing(); }), moveTo(0.5f, ZoomView::kKnifeHome)));
}

void LemonCutting::finishCut(Nodes gone, Nodes come) {
  zoom_.putKnifeAway();
  kitchen_.praise();
  hideAll(gone);
  showAll(come);
  kitchen_.hintAfter(0.2f);
}

void LemonCutting::splitSlice(std::size_t index) {
  lemon_slice.at(index)->hide();
  currentPieces().show(2 * index);
  currentPieces().show(2 * index + 1);
}

void LemonCutting::finishDicing() {
  zoom_.putKnifeAway();
  // The collecting hint tests collecting_, so the pointer has to be set by the time that hint is
  // asked for.
  kitchen_.after(0.2f, [this] { collecting_ = &currentPieces(); });
  kitchen_.hintAfter(0.2f);
}

void LemonCutting::bringSecondLemon() {
  kitchen_.praise();
  kitchen_.goToStep(kHalve);
  // From here on the cuts hide cloth_lemon[1] and split into slices_b. The knife's strokes are
  // fixed points, so the second lemon has to move to kCuttingPlace before it is cut.
  lemon_index = 1;
  cloth_lemon[1]->run(sequence(moveTo(0.5f, kCuttingPlace), fadeTo(0.5f, kUsedOnce), kitchen_.hint()));
}

void LemonCutting::finish() {
  // Cleared first, so that taps reach no pieces while the zoom view closes.
  collecting_ = nullptr;
  kitchen_.goToStep(kNextStep);
  kitchen_.praise();
  kitchen_.creditAfter(0.6f);
  zoom_.close(kitchen_.hint());
  for (Sprite* lemon : zoom_lemon) lemon->run(sequence(wait(0.5f), disappear()));
  on_done_();
}

}  // namespace kitchen
