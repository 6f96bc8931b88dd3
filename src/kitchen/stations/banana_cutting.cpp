/*
 * Leads the player through peeling, cutting and collecting a banana, twice over, and then calls
 * on_done_. The steps are the same in both rounds, so tool_phase tells which round it is and the
 * banana's opacity tells how far it is peeled. Collecting the first set of slices sends the step
 * back to kPeel; collecting the second ends the station.
 */
#include "kitchen/stations/banana_cutting.h"

namespace kitchen {
namespace {

constexpr Vec2 kCuttingPlace{265.2f, 478.65f};
constexpr const char* kWholeBanana = "ZoomBigBanana_01.png";

// The close-up banana's opacity.
constexpr int kWhole = kUnused;
// These values double as state: peel() and its conditions read them back from the sprite, so no
// other effect may change its opacity.
constexpr int kHalfPeeled = kUsedOnce;
constexpr int kPeeled = kUsedUp;

// Called once for each banana; the two sets differ only in what happens when all slices are
// collected.
Pieces::SetUp bananaSlices(Callback on_all_collected) {
  const auto slice = [](int number) { return numbered("Banana_Cut_Small_Slice_", number); };
  return {.pieces = {{slice(1), {442.8f, 583.21f}, {589.2f, 257.8f}},
                     {slice(2), {400.8f, 512.9f}, {606, 201.01f}},
                     {slice(3), {306, 434.48f}, {628.8f, 267.72f}},
                     {slice(4), {180, 403.83f}, {645.6f, 217.24f}},
                     {slice(5), {79.2f, 453.41f}, {667.2f, 278.54f}}},
          .scale = 0.9f,
          .clink_delay = 0.2f,
          .on_all_collected = std::move(on_all_collected)};
}

}  // namespace

// zoom_ must be declared before the bananas and slices, which are placed on its layer, because
// declaration order decides what is built first.
BananaCutting::BananaCutting(Kitchen& kitchen, Callback on_done)
    : kitchen_(kitchen),
      on_done_(std::move(on_done)),
      banana_on_table(kitchen.addSprite("Banana_on_Table.png", {.at = {424.8f, 442.59f}})),
      zoom_(kitchen),
      zoom_banana{zoom_.layer().addSprite(kWholeBanana, {.at = kCuttingPlace}),
                  zoom_.layer().addSprite(kWholeBanana, {.at = {609.6f, 845.61f}})},
      slices_a(kitchen, zoom_.layer(), bananaSlices([this] { bringSecondBanana(); })),
      slices_b(kitchen, zoom_.layer(), bananaSlices([this] { finish(); })) {
  zoom_.layer().addSprite("Banana_on_Bluecloth.png", {.at = {609.6f, 835.61f}});
  addStages();
  addCues();
}

void BananaCutting::addStages() {
  kitchen_.addTapStage(
      {.ready = kOpen, .targets = {banana_on_table}, .ends_touch = true, .on_tap = [this] { open(); }});

  const auto can_peel = [this] {
    // The first mark is set by open() and reaches its exact value 1.1 seconds after the tap. The
    // second test shuts out further taps once the peel is off.
    return banana_on_table->opacity() == kUsedOnce && banana().opacity() != kPeeled;
  };
  const auto finish_peeling = [this] {
    kitchen_.praise();
    kitchen_.hintAfter(0);
  };
  // The target is fixed here, so the second round reuses this sprite with a fresh picture.
  kitchen_.addTapStage({.ready = kPeel,
                        .targets = {&banana()},
                        .when = can_peel,
                        .sound = "Button_Click.mp3",
                        .ends_touch = true,
                        .on_tap = [this] { peel(); },
                        .hand_over = finish_peeling});

  zoom_.addCut({.ready = kCut, .on_drop = [this] { cut(); }, .hand_over = [this] { showSlices(); }});

  kitchen_.addTouchRule([this](Vec2 point) {
    if (tool_phase == Phase::kFirstSlices) slices_a.collectAt(point);
    if (tool_phase == Phase::kSecondSlices) slices_b.collectAt(point);
  });
}

void BananaCutting::addCues() {
  kitchen_.addHints({{.step = kPeel, .from = {300, 408.34f}, .to = {300, 380}, .back_to = Vec2{300, 390}},
                     {kCut, {411.6f, 110.87f}, {315.6f, 425.48f}},
                     {kCollect, {206.4f, 330.82f}, {195.6f, 349.75f}}});
  // kPeel is entered again for the half-peeled banana; this shows the instruction only for a whole
  // one.
  const auto is_whole = [this] { return banana().opacity() == kWhole; };
  kitchen_.addInstructions(
      {{.step = kPeel, .picture = "Tap_on_Banana.png", .when = is_whole}, {kCut, "Cut_with_knife.png"}});
}

void BananaCutting::open() {
  // Peeling waits for this mark, and so for the view to be fully open.
  banana_on_table->run(sequence(wait(1), fadeTo(0.1f, kUsedOnce)));
  zoom_.open();
}

// Peeling takes two taps. The first returns to kPeel so that the stage can be tapped again; the
// second hands over, which leads on to cutting.
void BananaCutting::peel() {
  if (banana().opacity() == kWhole) {
    banana().setOpacity(kHalfPeeled);
    banana().setPicture("ZoombigBanana_02.png");
    kitchen_.goToStep(kPeel);
    kitchen_.hintAfter(0);
  } else {
    banana().setOpacity(kPeeled);
    banana().setPicture("Banana_03.png");
    kitchen_.handOverAfter(0);
  }
}

void BananaCutting::cut() {
  playSound(kChoiceSound);
  // One sound for each of the four strokes, 1.1 seconds apart; four cuts give the five slices. The
  // times are separate from the path, so keep them matched.
  for (const float time : {0.6f, 1.7f, 2.8f, 3.9f}) kitchen_.soundAfter(time, "knife_cut.mp3");
  const auto stroke = [](Vec2 top, Vec2 bottom) { return path(0.5f, {top, bottom}); };
  zoom_.blade().run(
      sequence(stroke({433.2f, 566.08f}, {506.4f, 337.13f}), stroke({349.2f, 480.45f}, {435.6f, 252.39f}),
               stroke({254.4f, 431.77f}, {308.4f, 184.79f}), stroke({139.2f, 437.18f}, {168, 204.62f}),
               moveTo(0.3f, ZoomView::kKnifeHome), kitchen_.handOver()));
}

void BananaCutting::showSlices() {
  zoom_.putKnifeAway();
  kitchen_.praise();
  banana().hide();
  // Any phase but the first banana counts as the second. Credit is given only then, once the
  // cutting is done for both.
  if (tool_phase == Phase::kFirstBanana) {
    tool_phase = Phase::kFirstSlices;
    slices_a.showAll();
  } else {
    tool_phase = Phase::kSecondSlices;
    slices_b.showAll();
    kitchen_.creditAfter(0.2f);
  }
  kitchen_.hintAfter(0.2f);
}

void BananaCutting::bringSecondBanana() {
  tool_phase = Phase::kSecondBanana;
  kitchen_.goToStep(kPeel);
  kitchen_.praise();
  banana().setPicture(kWholeBanana);
  // The banana is still hidden while its opacity returns to whole, which makes it peelable again.
  // It appears after 0.1 + 0.4 seconds, just as the other sprite arrives at the same place in 0.5;
  // that one then fades out on top of the change.
  banana().run(sequence(fadeTo(0.1f, kWhole), wait(0.4f), appear()));
  zoom_banana[1]->run(
      sequence(moveTo(0.5f, kCuttingPlace), fadeTo(0.5f, kUsedOnce), disappear(), kitchen_.hint()));
}

void BananaCutting::finish() {
  tool_phase = Phase::kDone;
  // The step moves on before on_done_() runs, so whatever the callback brings in finds the next
  // step already set.
  kitchen_.goToStep(kNextStep);
  kitchen_.praise();
  kitchen_.creditAfter(0.2f);
  banana_on_table->hide();
  zoom_.close(kitchen_.hint());
  on_done_();
}

}  // namespace kitchen
