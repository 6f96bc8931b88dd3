#include "kitchen/recipes/banana_ice_cream_view.h"

#include "kitchen/stations/pours.h"
#include "kitchen/stations/two_spoons.h"
#include "kitchen/stations/work.h"
#include "stepbook/books.h"

namespace kitchen {
namespace {

enum Step { kBanana = BananaCutting::kNextStep, kMilkPowder = 10, kMilk = 13, kSkimMilk = 16, kBlend = 19 };

// Each station takes over where the one before it ends.
static_assert(int{kBlend} + Blender::kNextStep == IceCreamBowl::kFirstStep);
static_assert(IceCreamBowl::kNextStep == Fridge::kFirstStep);
static_assert(Fridge::kNextStep == ConeFilling::kFirstStep);

constexpr Vec2 kJarMouth{421, 715};
constexpr Vec2 kInJar{128, 241};
constexpr Vec2 kSkimMilkHome{128, 354};
constexpr float kSlowReturn = 0.5f;

DragStage returningSlowly(DragStage stage) {
  stage.return_seconds = kSlowReturn;
  return stage;
}

}  // namespace

BAnanaIceCreamView::BAnanaIceCreamView()
    : Kitchen({.recipe = 4,
               .step_book = stepbook::BAnanaICecream_checkList::createScene,
               .card = "Banana_Ice_Cream_Ingredients.png",
               .card_at = {384, 502},
               .first_instruction = "Tap_on_Banana.png",
               .hand_at = BananaCutting::kHandBob.first,
               .hand_bob = BananaCutting::kHandBob,
               .next_button_to = {686, 900}}),
      cutting_(*this, [this] { setTable(); }),
      blender_(*this, {.first_step = kBlend,
                       .blend_frames = inOrder("BIIngredients_Animation_", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11,
                                                                            8, 9, 10, 11, 8, 9, 10, 11}),
                       .blend = {.at = {128, 279}},
                       .jug = "Banana_Chocolate_on_Table.png",
                       .lid_ends_touch = true,
                       .hand_global_z = 5,
                       .leave_delay = 0,
                       .on_jug_out = [this] { bringBowl(); }}),
      bowl_(*this, blender_),
      fridge_(*this, bowl_.bowl()),
      cone_(*this, bowl_.bowl(), bowl_.wrap(), [this] { decoration_.bringIn(); }),
      decoration_(*this, ConeFilling::kNextStep, cone_.stand()) {
  buildTools();
  blender_.addRaisedFront();
  addCues();

  addBanana();
  addMilkPowder();
  addMilk();
  addSkimMilk();
}

void BAnanaIceCreamView::buildTools() {
  banana_bowl = addHidden("Bananan_Bowl_on_Table.png", {650.2f, 410.68f});
  sugar_powder = addHidden("Sugar_Powder_on_Table.png", {550, 242});
  sugar_spoon = addHidden("Spoon_empty.png", {598, 287});
  milk_pack = addHidden("Milk_on_Table.png", {277, 289});
  skim_milk_bowl = addHidden("Milk_Skim_Bowl_on_Table.png", kSkimMilkHome);
}

void BAnanaIceCreamView::addCues() {
  addHints({{kBanana, {667.2f, 338.03f}, {464.4f, 663.44f}},
            {kMilkPowder, {549.6f, 218.14f}, {453.6f, 668.85f}},
            {kMilk, {320, 304}, {444, 667}},
            {kSkimMilk, {159, 354}, {444, 664}}});
  addInstructions({{BananaCutting::kCollect, "Drop_Banana_Piece_In_Bowl.png"},
                   {kBanana, "Add_2_banana_in_mixture.png"},
                   {.step = kMilkPowder, .picture = "2_Tbsp_Milk_Powder.png", .once = true},
                   {kMilk, "1_Cup_Milk.png"},
                   {kSkimMilk, "1_Cup_Milk_Skim.png"},
                   {kBlend, "Ingredients_It_Till_10_Min.png"},
                   {int{kBlend} + Blender::kJugOut, "Drop_Blend_In_Side.png"}});
}

void BAnanaIceCreamView::setTable() {
  blender_.appearAfter(0.5f);
  showAllAfter(0.5f, {banana_bowl, sugar_powder, sugar_spoon, milk_pack, skim_milk_bowl});
}

void BAnanaIceCreamView::addBanana() {
  blender_.addFruit(kBanana, banana_bowl, "Bananan_Fall_In_Mixture.png", "Banana.plist",
                    blender_.addLayer("Banana_In_Mixture.png", {126, 233.46f}));
}

void BAnanaIceCreamView::addMilkPowder() {
  const SpoonPour pour{.spoon = sugar_spoon,
                       .over_vessel = {476.4f, 768},
                       .frames = sugarFrames(),
                       .layer = blender_.addLayer("Sugar_Powder_Back_In_Mixture.png", kInJar)};
  addTwoSpoons(*this, {.stage = returningSlowly(pour.stage(*this, kMilkPowder, kJarMouth, "Sugar_Spoon.png")),
                       .after_second = [this] { clinkAfter({0.3f}); }});
}

void BAnanaIceCreamView::addMilk() {
  const StreamPour pour{.bottle = milk_pack,
                        .set_down = {564, 779},
                        .tilted = addHidden("Milk_Fall_In_Mixture.png", {509, 788}),
                        .stream = addHidden("Milk_Animation_05.png", {406, 692}),
                        .frames = milkFrames(),
                        .sound = kWaterSound,
                        .layers = {blender_.addLayer("Milk_In_Mixture.png", kInJar)}};
  addDragStage(returningSlowly(pour.stage(*this, kMilk, kJarMouth)));
}

void BAnanaIceCreamView::addSkimMilk() {
  const StreamPour pour{.bottle = skim_milk_bowl,
                        .set_down = {607.2f, 587.72f},
                        .tilted = addHidden("Milk_Skim_Bowl_Fall_In_Mixture.png", {537, 811}),
                        .stream = addHidden("Milk_Skim_Animation_01.png", {417, 671}),
                        .frames = inOrder("Milk_Skim_Animation_", {1, 2, 3, 1, 2, 3, 2, 3}),
                        .sound = "washing_powder.mp3",
                        .layers = {blender_.addLayer("Milk_Skim_In_Mixture.png", {123, 242})},
                        .frame_seconds = 0.375f};
  const auto finish = [this] {
    skim_milk_bowl->setPicture("11Heavy_Cream_Bowl_On_Table_Empty.png");
    skim_milk_bowl->run(moveTo(0.5f, kSkimMilkHome));
    creditAfter(0.2f);
    clearTable();
  };
  addWork(*this, pour,
          {.ready = kSkimMilk,
           .tool = skim_milk_bowl,
           .home = kSkimMilkHome,
           .drop_point = Blender::kMouth,
           .return_seconds = kSlowReturn,
           .hand_over = finish});
}

void BAnanaIceCreamView::clearTable() {
  clinkAfter({0.8f, 0.9f, 1, 1.1f, 1.9f});
  clearOut({{banana_bowl, 0.5f, 800},
            {sugar_powder, 0.6f, 800},
            {sugar_spoon, 0.6f, 800},
            {milk_pack, 0.7f, 800},
            {skim_milk_bowl, 0.8f, -900}});
  blender_.bringLidAfter(1.2f);
}

void BAnanaIceCreamView::bringBowl() {
  creditAfter(0.3f);
  bowl_.bringIn();
}

}  // namespace kitchen
