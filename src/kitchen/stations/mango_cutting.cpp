/*
 * Cuts one mango in three strokes and then lets its cubes be tapped into the bowl. The three cuts
 * share cut() for the knife's movement and finishCut() for the change of sprites, and differ in
 * the points, sounds and sprites they pass. The hand-over at the end of a stroke leads from one to
 * the other. The step count alone decides whether taps reach the cubes, and finish() moves it on
 * before it closes the zoom view.
 */
#include "kitchen/stations/mango_cutting.h"

namespace kitchen {
namespace {

constexpr const char* kWholeMango = "Magno_On_Table.png";
constexpr Vec2 kCuttingPlace{247.2f, 492.17f};
constexpr Vec2 kOnMango{266.4f, 471.44f};

Pieces::SetUp mangoCubes(Callback on_all_collected) {
  return {.pieces = {{"Mango_Cut_In_Bowl_01.png", {348, 569.69f}, {589.2f, 257.8f}},
                     {"Mango_Cut_In_Bowl_02.png", {333.6f, 491.27f}, {606, 201.01f}},
                     {"Mango_Cut_In_Bowl_03.png", {208.8f, 509.3f}, {667.2f, 278.54f}},
                     {"Mango_Cut_In_Bowl_04.png", {214.8f, 432.68f}, {628.8f, 267.72f}}},
          .scale = 1.2f,
          .scale_in_bowl = 1,
          .clink_delay = 0.2f,
          .on_all_collected = std::move(on_all_collected)};
}

}  // namespace

// zoom_ must be built before the sprites and cubes that go into its layer, which the order of the
// members in the class ensures.
MangoCutting::MangoCutting(Kitchen& kitchen, Callback on_done)
    : kitchen_(kitchen),
      on_done_(std::move(on_done)),
      table_mango(kitchen.addSprite(kWholeMango, {.at = {416.4f, 394.82f}, .z = kUnderToolsZ})),
      zoom_(kitchen),
      board_mango(zoom_.layer().addSprite("Mango_On_Chopboard.png", {.at = kCuttingPlace})),
      mango_cut_1(zoom_.layer().addHidden("Mango_Cut_01.png", kCuttingPlace)),
      mango_cut{zoom_.layer().addHidden("Mango_Cut_02.png", {212.4f, 493.07f}),
                zoom_.layer().addHidden("Mango_Cut_03.png", {358.8f, 518.31f})},
      mango_cube(kitchen, zoom_.layer(), mangoCubes([this] { finish(); })) {
  zoom_.layer().setZ(kUnderToolsZ);  // It opens behind the instruction banner.
  // Its pointer is not kept, because no stage moves or hides this second mango.
  zoom_.layer().addSprite(kWholeMango, {.at = {604.8f, 809.46f}});
  addStages();
  addCues();
}

void MangoCutting::addStages() {
  kitchen_.addTapStage(
      {.ready = kOpen, .targets = {table_mango}, .ends_touch = true, .on_tap = [this] { zoom_.open(); }});

  const auto halve = [this] { cut({234, 627.38f}, {{336, 137.01f}}, {0.5f}); };
  const auto show_halved = [this] { finishCut({board_mango}, {mango_cut_1}, 0.2f); };
  zoom_.addCut({.ready = kHalve, .drop_point = kOnMango, .on_drop = halve, .hand_over = show_halved});

  const auto score = [this] { cut({273.6f, 678.76f}, {{368.4f, 136.11f}}, {0.5f}); };
  const auto show_scored = [this] { finishCut({mango_cut_1}, {mango_cut[0], mango_cut[1]}, 0.2f); };
  zoom_.addCut({.ready = kScore, .drop_point = kOnMango, .on_drop = score, .hand_over = show_scored});

  const auto dice = [this] {
    cut({375.6f, 566.08f},
        {{463.2f, 247.89f}, {339.6f, 533.63f}, {410.4f, 177.58f}, {186, 593.13f}, {274.8f, 187.49f}},
        {0.5f, 1.3f, 2.1f});
  };
  const auto show_cubes = [this] {
    // Nothing is passed to be shown, because the cubes belong to mango_cube, which shows them
    // itself.
    finishCut({mango_cut[0], mango_cut[1]}, {}, 0.3f);
    mango_cube.showAll();
    kitchen_.creditAfter(0.2f);
  };
  zoom_.addCut({.ready = kDice, .drop_point = kOnMango, .on_drop = dice, .hand_over = show_cubes});

  kitchen_.addTouchRule([this](Vec2 point) {
    // The third cut hands over like the other two, so collecting has a step value of its own and
    // needs no further flag.
    if (kitchen_.stepCount() == kCollect) mango_cube.collectAt(point);
  });
}

void MangoCutting::addCues() {
  // By the third cut the player knows how.
  for (const int step : {kHalve, kScore}) kitchen_.addHints({{step, {423.6f, 147.83f}, {290.4f, 385.8f}}});
  kitchen_.addHints({{kCollect, {357.6f, 437.18f}, {355.2f, 455.21f}}});
  kitchen_.addInstructions(
      {{kHalve, "Use_Knife_To_Cut_Mango.png"}, {kCollect, "Fill_Cut_Mango_Cubes_In_Bowl.png"}});
}

// `chops` are seconds from the start of the stroke, not gaps between sounds. The knife takes 0.5 s
// for each point in `strokes`: the third cut has five, so it moves for 2.5 s, needs 0.2 s to get
// home and hands over at 2.7 s.
void MangoCutting::cut(Vec2 start, const std::vector<Vec2>& strokes, std::initializer_list<float> chops) {
  Sprite& knife = zoom_.blade();
  playSound(kChoiceSound);
  for (const float time : chops) kitchen_.soundAfter(time, "knife.mp3");
  knife.setPosition(start);
  knife.run(sequence(path(0.5f, strokes), moveTo(0.2f, ZoomView::kKnifeHome), kitchen_.handOver()));
}

void MangoCutting::finishCut(Nodes gone, Nodes come, float hint_delay) {
  hideAll(gone);
  showAll(come);
  zoom_.putKnifeAway();
  kitchen_.praise();
  kitchen_.hintAfter(hint_delay);
}

void MangoCutting::finish() {
  // Leaving kCollect is what stops the touch rule from passing on more taps.
  kitchen_.goToStep(kNextStep);
  kitchen_.praise();
  kitchen_.creditAfter(0.2f);
  table_mango->hide();
  zoom_.close();
  on_done_();
}

}  // namespace kitchen
