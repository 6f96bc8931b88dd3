#include "kitchen/recipes/banana_smothies.h"

#include "kitchen/stations/two_spoons.h"
#include "kitchen/stations/work.h"
#include "stepbook/books.h"

namespace kitchen {
namespace {

enum Step {
  kBanana = BananaCutting::kNextStep,
  kOrange = 10,
  kBlueberry = 13,
  kStrawberry = 16,
  kYoghurt = 19,
  kIce = 22,
  kWater = 25,
  kBlend = 28,
  kPour = kBlend + Blender::kNextStep,
  kDone = kPour + ServingGlass::kServed,
};

constexpr const char* kTitle = "Banana_Smoothie_Drinks.png";
constexpr const char* kEmptySpoon = "Spoon_empty.png";

constexpr Vec2 kSpoonDrop{426, 721.13f};
constexpr Vec2 kYoghurtSpoonHome{708, 448.9f};
constexpr Vec2 kIceSpoonHome{498, 314.59f};
constexpr Vec2 kWaterHome{168, 460.85f};

}  // namespace

BananaSmothies::BananaSmothies()
    : Kitchen({.recipe = 2,
               .step_book = stepbook::bananaScheck_list::createScene,
               .card = "Banana_Ingredients.png",
               .first_instruction = kTitle,
               .hand_at = BananaCutting::kHandBob.first,
               .hand_bob = BananaCutting::kHandBob,
               .finale_at = {443, 546}}),
      cutting_(*this, [this] { setTable(); }),
      blender_(*this, {.first_step = kBlend,
                       .blend_frames =
                           inOrder("Ingredient_Animation_", {1, 2, 3, 4, 5, 6, 7, 1, 2, 3, 4, 5, 6, 7, 8, 9}),
                       .blend = {.at = {129.6f, 274.03f}},
                       .jug = "banana_Smoothie_on_Table.png",
                       .credits_blending = true,
                       .on_jug_out = [this] { glass_.bringIn(); }}),
      glass_(*this, blender_,
             {.ready = kPour,
              .drink = "Banana_Smoothie_In_Glass.png",
              .tilted_jug = "Banana_Smoothie_Fall_In_Glass.png",
              .stream = "Banana_Smoothie_Fall_In_Glass_",
              .jug_leave_delay = 0.8f}) {
  buildLayers();
  buildTools();
  blender_.addRaisedFront();
  addCues();

  addFruit();
  addYoghurt();
  addIce();
  addWater();
}

void BananaSmothies::buildLayers() {
  banana_in_mixer = blender_.addLayer("Banana_In_Mixture.png", {126, 233.46f});
  blueberry_in_mixer = blender_.addLayer("Blueberry_in_Mixture.png", {126, 252.39f});
  orange_in_mixer = blender_.addLayer("Orange_In_Mixture.png", {126, 252.39f});
  strawberry_in_mixer = blender_.addLayer("Strawberry_In_Mixture.png", {130.8f, 273.13f});
  yoghurt_in_mixer = blender_.addLayer("Youghurt_In_Mixture.png", {121.2f, 249.69f});
  ice_in_mixer = blender_.addLayer("Ice_In_Mixture.png", {142.8f, 273.13f});
  water_in_mixer = blender_.addLayer("Water_In_Mixture.png", {127.2f, 272.23f});
}

void BananaSmothies::buildTools() {
  water_pour = addHidden("Water_Bottle_Drop_In_Mixture.png", {247.2f, 778.9f});
  water_stream = addHidden("Water_Animtaion_01.png", {415.2f, 701.38f}, 1.5f);

  banana_bowl = addHidden("Bananan_Bowl_on_Table.png", {650.2f, 390.68f});
  orange_bowl = addHidden("Orange_Bowl_on_Table.png", {502.8f, 249.69f});
  blueberry_bowl = addHidden("Blueberry_Bowl_on_Table.png", {201.6f, 283.94f});
  strawberry_bowl = addHidden("Strawberry_Bowl_on_Table.png", {190.8f, 443.49f});

  yoghurt_bowl = addSprite("Youghurt_Bowl_on_Table.png", {.at = {1020, 390.68f}});
  yoghurt_spoon = addSprite(kEmptySpoon, {.at = {-100, kYoghurtSpoonHome.y}});
  crush_ice_bowl = addSprite("Crush_Ice_Bowl_on_Table.png", {.at = {1020, 249.69f}});
  ice_spoon = addSprite(kEmptySpoon, {.at = {-100, kIceSpoonHome.y}});
  water_bottle = addSprite("Water_Bottle_on_Table.png", {.at = {-100, kWaterHome.y}});
}

void BananaSmothies::addCues() {
  addHints({{kBanana, {667.2f, 338.03f}, {464.4f, 663.44f}},
            {kOrange, {549.6f, 218.14f}, {453.6f, 668.85f}},
            {kBlueberry, {232.8f, 234.37f}, {444, 657.13f}},
            {kStrawberry, {217.2f, 390.31f}, {445.2f, 674.25f}},
            {kYoghurt, {693.6f, 376.79f}, {451.2f, 663.44f}},
            {kIce, {484.8f, 233.46f}, {447.6f, 663.44f}},
            {kWater, {213.6f, 543.94f}, {441.6f, 663.44f}}});
  addInstructions({{kBanana, "Add_2_banana_in_mixture.png"},
                   {kOrange, "Add_half_orange_in_mixture.png"},
                   {kBlueberry, "Add_some_Blueberry_in_mixture.png"},
                   {kStrawberry, "Add_some_Strawberry_in_mixture.png"},
                   {.step = kYoghurt, .picture = "Add_some_youghurt_in_mixture.png", .once = true},
                   {.step = kIce, .picture = "Add_some_ice_in_mixture.png", .once = true},
                   {kWater, "Add_half_water_in_mixture.png"},
                   {kBlend, "ingredients_in_mixture.png"},
                   {kPour, "Add_banana_smoothie_in_glass.png"},
                   {kDone, kTitle}});
}

void BananaSmothies::setTable() {
  blender_.appearAfter(0.5f);
  showAllAfter(0.5f, {banana_bowl, orange_bowl, blueberry_bowl, strawberry_bowl});
}

void BananaSmothies::addFruit() {
  blender_.addFruit(kBanana, banana_bowl, "Bananan_Fall_In_Mixture.png", "Banana.plist", banana_in_mixer);
  blender_.addFruit(kOrange, orange_bowl, "Orange_Fall_In_Glass.png", "Orange.plist", orange_in_mixer);
  blender_.addFruit(kBlueberry, blueberry_bowl, "Blueberry_Fall_In_Mixture.png", "Bleackberry.plist",
                    blueberry_in_mixer);
  blender_.addFruit(kStrawberry, strawberry_bowl, "Strawberry_Fall_In_Mixture.png", "Strawberry.plist",
                    strawberry_in_mixer, [this] { replaceFruitBowls(); });
}

void BananaSmothies::replaceFruitBowls() {
  clearOut({{banana_bowl, 0.7f, 800},
            {orange_bowl, 0.8f, 800},
            {blueberry_bowl, 0.9f, -900},
            {strawberry_bowl, 1, -900}});
  crush_ice_bowl->run(arrive(1.6f, {421.2f, 257.8f}, backOut));
  ice_spoon->run(arrive(1.6f, kIceSpoonHome, backOut));
  yoghurt_bowl->run(arrive(1.7f, {650.2f, 390.68f}, backOut));
  yoghurt_spoon->run(arrive(1.6f, kYoghurtSpoonHome, backOut));
  water_bottle->run(sequence(arrive(1.8f, kWaterHome, backOut), hint()));
}

void BananaSmothies::addYoghurt() {
  const DragStage stage{.ready = kYoghurt,
                        .tool = yoghurt_spoon,
                        .home = kYoghurtSpoonHome,
                        .drop_point = kSpoonDrop,
                        .on_pick = [this] { yoghurt_spoon->setPicture("Youghurt_Spoon_Animation.png"); },
                        .on_drop = [this] { tipYoghurt(); },
                        .hand_over = [this] { yoghurt_spoon->setPicture(kEmptySpoon); }};
  addTwoSpoons(*this, {.stage = stage, .credit_delay = 0.2f});
}

void BananaSmothies::tipYoghurt() {
  constexpr float kSeconds = 2;
  addParticles("yogert.plist", {.at = {474, 743}, .global_z = 1}, kSeconds);
  loopSound("pour_seeds.mp3");
  yoghurt_spoon->setPosition({506.4f, 778});
  yoghurt_spoon->setRotation(-20);
  yoghurt_in_mixer->run(fadeTo(kSeconds, engine::kOpaque));
  handOverAfter(kSeconds);
}

void BananaSmothies::addIce() {
  const SpoonPour pour{ice_spoon, {506.4f, 768}, crushedIceFrames(), ice_in_mixer};
  DragStage stage = pour.stage(*this, kIce, kSpoonDrop, kFullIceSpoon);
  stage.home = kIceSpoonHome;
  addTwoSpoons(*this, {.stage = stage});
}

void BananaSmothies::addWater() {
  const StreamPour pour{.bottle = water_bottle,
                        .set_down = {353.2f, 594.93f},
                        .tilted = water_pour,
                        .stream = water_stream,
                        .frames = numbered("Water_Animtaion_", 1, 3),
                        .rounds = 2,
                        .sound = "maker_pouring_water_to_glass.mp3",
                        .layers = {water_in_mixer}};
  const auto finish = [this] {
    water_bottle->run(moveTo(0.5f, kWaterHome));
    creditAfter(0.5f);
    clearTable();
  };
  addWork(*this, pour,
          {.ready = kWater,
           .tool = water_bottle,
           .home = kWaterHome,
           .drop_point = {440.4f, 721.13f},
           .hand_over = finish});
}

void BananaSmothies::clearTable() {
  clearOut({{yoghurt_bowl, 0.6f, 1200},
            {yoghurt_spoon, 0.6f, 1200},
            {crush_ice_bowl, 0.7f, 1200},
            {ice_spoon, 0.7f, 1200},
            {water_bottle, 0.8f, -900}});
  blender_.lowerFront();
  blender_.bringLidAfter(1.3f);
}

}  // namespace kitchen
