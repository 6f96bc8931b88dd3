#include "kitchen/recipes/chocolate_smoothies.h"

#include "kitchen/stations/two_spoons.h"
#include "stepbook/books.h"

namespace kitchen {
namespace {

enum Step {
  kOpenCocoa = 0,
  kCocoa = 1,
  kSugar = 4,
  kMilk = 7,
  kSyrup = 10,
  kIce = 13,
  kBlend = 16,
  kPour = kBlend + Blender::kNextStep,
  kDone = kPour + ServingGlass::kServed,
};

constexpr const char* kEmptySpoon = "Spoon_empty.png";

constexpr Vec2 kJarMouth{421, 715};
constexpr Vec2 kSpoonOverJar{476.4f, 768};
constexpr Vec2 kCocoaSpoonHome{699, 649};
// In the cocoa jar's own space.
constexpr Vec2 kLidOn{91, 206};
constexpr Vec2 kLidOff{798, 522};

std::vector<std::string> twice(const std::vector<std::string>& frames) {
  std::vector<std::string> both = frames;
  both.insert(both.end(), frames.begin(), frames.end());
  return both;
}

}  // namespace

ChocolateSmoothies::ChocolateSmoothies()
    : Kitchen({.recipe = 3,
               .step_book = stepbook::ChocolateCheckList::createScene,
               .hides_icon_ad = true,
               .card = "Chocolate_Ingredients.png",
               .first_instruction = "Take_One_Mango_(500gm).png",
               .first_instruction_slides_in = false,
               .hand_at = {675, 551},
               .hand_bob = KitchenSetUp::Bob{{674, 557}, {675, 551}},
               .finale_at = {466, 549}}),
      blender_(*this, {.first_step = kBlend,
                       .hidden = false,
                       .blend_frames = twice(numbered("c1_Ingredients_Animation_", 1, 9)),
                       .blend = {.at = {123, 260}, .scale = 0.98f},
                       .jug = "Chocolate_Milkshake_on_Table.png",
                       .credits_lid_off = true,
                       .on_jug_out = [this] { glass_.bringIn(); }}),
      glass_(*this, blender_,
             {.ready = kPour,
              .drink = "Chocolate_Milkshake_In_Small_Glass.png",
              .tilted_jug = "Chocolate_Milkshake_Fall_In_Glass.png",
              .stream = "Chocoalte_Milkshake_Fall_In_Glass_",
              .final_glass = "Chocolate_Milkshake_Glass_On_Table.png"}) {
  buildLayers();
  buildTable();
  blender_.addRaisedFront({401, 625}, kOverVesselsZ);
  addCues();

  addCocoa();
  addSugar();
  addMilk();
  addSyrup();
  addIce();
}

void ChocolateSmoothies::buildLayers() {
  constexpr Vec2 kInJar{128, 241};
  cocoa_in_mixer = blender_.addLayer("Cocoa_Powder_In_Mixture.png", kInJar);
  sugar_in_mixer = blender_.addLayer("Sugar_Powder_Back_In_Mixture.png", kInJar);
  milk_in_mixer = blender_.addLayer("Milk_In_Mixture.png", kInJar);
  syrup_in_mixer = blender_.addLayer("Chocolate_Syrup_In_Mixture.png", kInJar);
  ice_in_mixer = blender_.addLayer("Ice_Crush_In_Mixture.png", {125, 269});
}

void ChocolateSmoothies::buildTable() {
  cocoa_jar = addSprite("Cocoa_Powder_on_Table.png", {.at = {648, 522}});
  cocoa_lid = cocoa_jar->addSprite("chocalateTop.png", {.at = kLidOn});
  cocoa_spoon = addSprite(kEmptySpoon, {.at = {1000, kCocoaSpoonHome.y}});
  sugar_powder = addSprite("Sugar_Powder_on_Table.png", {.at = {598, 304}});
  sugar_spoon = addSprite(kEmptySpoon, {.at = {648, 362}});
  milk_pack = addSprite("Milk_on_Table.png", {.at = {361, 279}});
  milk_pour = addHidden("Milk_Fall_In_Mixture.png", {509, 788});
  milk_stream = addHidden("Milk_Animation_05.png", {406, 692});
  syrup_pour = addHidden("Chocolate_Syrup_Fall_In_Mixture.png", {257, 739});
  syrup_stream = addHidden("Syrup_Animation_02.png", {403, 709}, 1.1f);
  crush_ice_bowl = addSprite("Crush_Ice_Bowl_on_Table.png", {.at = {230, 477}});
  ice_spoon = addSprite(kEmptySpoon, {.at = {285, 506}, .scale = 0.9f});
  syrup_bottle = addSprite("Chocolate_Syrup_on_Table.png", {.at = {185, 358}});
}

void ChocolateSmoothies::addCues() {
  addHints({{kCocoa, {678, 553}, {453, 668}},
            {kSugar, {631, 280}, {447, 674}},
            {kMilk, {401, 306}, {451, 662}},
            {kSyrup, {209, 416}, {446, 670}},
            {kIce, {279, 427}, {441, 665}}});
  addInstructions({{.step = kCocoa, .picture = "2_tbsp_cocoa_powder.png", .once = true},
                   {.step = kSugar, .picture = "2_tbsp_sugar_powder.png", .once = true},
                   {kMilk, "2_cup_milk.png"},
                   {kSyrup, "Add_some_chocolate_syrup.png"},
                   {.step = kIce, .picture = "Add_some_ice_crush.png", .once = true},
                   {kBlend, "Let_It_blending_In_Mixture.png"},
                   {kPour, "Drop_Chocolate_Milkshake_In_glass.png"},
                   {kDone, "Chocolate_milkshake.png"}});
}

DragStage ChocolateSmoothies::behindGlass(DragStage stage) {
  stage.on_drop = [this, pour = stage.on_drop] {
    blender_.raiseFront();
    pour();
  };
  stage.hand_over = [this, finish = stage.hand_over] {
    blender_.lowerFront();
    if (finish) finish();
  };
  return stage;
}

void ChocolateSmoothies::addCocoa() {
  addTapStage(
      {.ready = kOpenCocoa, .targets = {cocoa_jar}, .ends_touch = true, .on_tap = [this] { openCocoa(); }});

  SpoonPour pour{.spoon = cocoa_spoon,
                 .over_vessel = kSpoonOverJar,
                 .frames = twice(numbered("Cocoa_Powder_Spoon_", 1, 2)),
                 .layer = cocoa_in_mixer,
                 .fade_seconds = 2.1f};
  pour.frames.emplace_back(kEmptySpoon);
  DragStage spoonful = pour.stage(*this, kCocoa, {432, 716}, "cocoaPsp.png");
  spoonful.home = kCocoaSpoonHome;
  const DragStage stage = behindGlass(std::move(spoonful));
  const auto put_away = [this] { putCocoaAway(); };
  addTwoSpoons(*this,
               {.stage = stage, .goes_home = false, .hint_delay = std::nullopt, .after_second = put_away});
}

void ChocolateSmoothies::openCocoa() {
  clinkAfter({0.2f, 1});
  cocoa_lid->run(moveTo(0.5f, kLidOff));
  cocoa_spoon->run(sequence(arrive(0.5f, kCocoaSpoonHome), hint()));
}

void ChocolateSmoothies::putCocoaAway() {
  clinkAfter({0.8f});
  cocoa_spoon->run(leave(cocoa_spoon, 0, 500));
  cocoa_lid->run(sequence(arrive(0.5f, kLidOn), hint()));
}

void ChocolateSmoothies::addSugar() {
  const SpoonPour pour{sugar_spoon, kSpoonOverJar, sugarFrames(), sugar_in_mixer};
  const DragStage stage = behindGlass(pour.stage(*this, kSugar, kJarMouth, "Sugar_Spoon.png"));
  addTwoSpoons(*this, {.stage = stage, .after_second = [this] { clinkAfter({0.3f}); }});
}

void ChocolateSmoothies::addMilk() {
  const StreamPour pour{.bottle = milk_pack,
                        .set_down = {564, 779},
                        .tilted = milk_pour,
                        .stream = milk_stream,
                        .frames = milkFrames(),
                        .sound = kWaterSound,
                        .layers = {milk_in_mixer}};
  addDragStage(behindGlass(pour.stage(*this, kMilk, kJarMouth)));
}

void ChocolateSmoothies::addSyrup() {
  const StreamPour pour{.bottle = syrup_bottle,
                        .set_down = {514, 779},
                        .tilted = syrup_pour,
                        .stream = syrup_stream,
                        .frames = numbered("Syrup_Animation_", 1, 2),
                        .rounds = 3,
                        .sound = kWaterSound,
                        .layers = {syrup_in_mixer},
                        .linger = 0.2f};
  addDragStage(behindGlass(pour.stage(*this, kSyrup, kJarMouth)));
}

void ChocolateSmoothies::addIce() {
  const SpoonPour pour{ice_spoon, {501, 778}, crushedIceFrames(), ice_in_mixer};
  const DragStage stage = behindGlass(pour.stage(*this, kIce, {437, 715}, kFullIceSpoon));
  addTwoSpoons(*this, {.stage = stage, .hint_delay = std::nullopt, .after_second = [this] { clearTable(); }});
}

void ChocolateSmoothies::clearTable() {
  clinkAfter({0.8f, 0.9f, 1, 1.1f, 1.2f});
  clearOut({{cocoa_jar, 0.5f, 800},
            {sugar_powder, 0.6f, 800},
            {sugar_spoon, 0.6f, 800},
            {milk_pack, 0.7f, 800},
            {syrup_bottle, 0.8f, -900},
            {crush_ice_bowl, 0.9f, -900},
            {ice_spoon, 0.9f, -900}});
  blender_.bringLidAfter(1.2f);
}

}  // namespace kitchen
