/*
 * Plays the second half of the recipe, in which ingredients go into one mixing bowl and are
 * stirred three times. Each ingredient has a clear layer inside the bowl that its pour brings out,
 * and each mix takes the layers added since the mix before it and turns them into the shared
 * mix_anim. Control passes through the hand-overs, which send away the empty vessel and then bring
 * in, or merely point at, the next one. The layers have to exist before the stages are registered,
 * because the stages keep the pointers they are given.
 */
#include "kitchen/recipes/coconut_salad.h"
#include "kitchen/stations/work.h"

namespace kitchen {
namespace {

// A home is used twice, as the place a sprite slides to and as the home of its drag stage. Using
// one constant for both keeps them equal.
constexpr Vec2 kMeatSpoonHome{691, 469};
constexpr Vec2 kBottleHome{213, 350};
constexpr Vec2 kMilkHome{127, 389};
constexpr Vec2 kJelloHome{161, 303};
constexpr Vec2 kRightPlace = MixingBowl::kRightPlace;
// Of the front of the bowl while the banana falls, and so of the bottle that stands before it.
constexpr int kBowlFrontZ = 1;

constexpr const char* kEmptyMeatSpoon = "Young_Coconut_Empty_Spoon.png";
constexpr const char* kMixture = "bukoAll_Mix_Ingredients_Animation_";

}  // namespace

// Builds the bowl's contents first and the stages after them. The pours and mixes copy the layer
// pointers when they are registered, so a layer created later than its stage would reach it
// uninitialised.
void CoconutSalad::addMixing() {
  Sprite* bowl = bowl_.mix_bowl_back;
  coconut_meat_in_bowl = bowl->addClear("Young_Coconut_Meat_In_Bowl.png", {181, 73});
  banana_in_bowl = bowl->addClear("saladBanana_In_Bowl.png", {179, 100});
  coconut_water_in_bowl = bowl->addClear("saladCoconut_Water_In_Bowl.png", {187, 68}, 0.9f);
  evaporated_milk_in_bowl = bowl->addClear("Evaporated_Milk_In_Bowl.png", {179, 82});
  condensed_milk_in_bowl = bowl->addClear("Condensed_Milk_In_Bowl.png", {181, 53});
  // One sprite serves all three mixes. Jello and syrup are added after it, since they are poured
  // onto a mixture that is already showing.
  mix_anim = bowl->addHidden(numbered(kMixture, 1), {152, 81});
  bowl->addClear(numbered(kMixture, 5), {152, 81});  // Stays clear, and so is never seen.
  filtered_sago_in_bowl = bowl->addClear("Sago_Filter_In_Bowl.png", {195, 93});
  jello_in_bowl = bowl->addClear("saladMix_Jello_In_Bowl.png", {195, 93});
  rose_syrup_in_bowl = bowl->addClear("Rose_Syrup_In_Bowl.png", {181, 53});

  addMeat();
  addBanana();
  addMilk();  // Its bowl stands behind the bottle.
  addCoconutWater();
  addCondensedMilk();
  addBoiledSago();
  addJello();
  addSyrup();
  addMixes();
  addMixingHints();
}

void CoconutSalad::addMixingHints() {
  // These four tools have homes of their own, so each hint names its start and its target. The
  // four in the loop below have kRightPlace as their home and can share the bowl's ready-made
  // hint.
  addHints({{kMeat, {683, 482}, {461, 331}},
            {kCoconutWater, {250, 437}, {459, 391}},
            {kMilk, {146, 388}, {448, 401}},
            {kJello, {172, 319}, {457, 372}}});
  for (const int step : {kBanana, kCondensedMilk, kBoiledSago, kSyrup})
    addHints({MixingBowl::hintFromRight(step)});
  for (const int step : {kFirstMix, kSecondMix, kThirdMix})
    addHints({{step, Utensils::kHintStart, {404.8f, 425.1f}}});
}

// Called by the sieve when it is done. The times rise from 0.5 to 0.8, so the table fills piece by
// piece; the coconut bowl and its spoon share 0.8 and come as a pair. The hint follows the spoon,
// the first tool to be used.
void CoconutSalad::bringIngredients() {
  bowl_.bringIn();
  banana_bowl->run(arrive(0.5f, kRightPlace));
  coconut_water_bottle->run(arrive(0.6f, kBottleHome));
  milk_bowl->run(arrive(0.7f, kMilkHome));
  coconut_meat_bowl->run(arrive(0.8f, {669, 444}));
  coconut_spoon->run(sequence(arrive(0.8f, kMeatSpoonHome), hint()));
}

// Written out by hand instead of using a ready-made pour, because the tool is a spoon that fills
// from a bowl left standing. It therefore has to start and stop its own sound, and send off both
// bowl and spoon.
void CoconutSalad::addMeat() {
  coconut_meat_bowl = addSprite("Young_Coconut_Meat_Bowl_On_Table.png", {{1200, 523}});
  coconut_spoon = addSprite(kEmptyMeatSpoon, {{1200, 465}});
  const auto pour = [this] {
    // Particles, fade and spoon pictures share this one duration. The hand-over follows the fade,
    // so the stage ends 1.8 seconds after the drop, when the layer is fully opaque.
    constexpr float kSeconds = 1.8f;
    addParticles("Noodles.plist", {.at = {453, 511}, .global_z = 2}, kSeconds);
    loopSound("pour_seeds.mp3");
    coconut_spoon->setPosition({473, 535});
    coconut_meat_in_bowl->run(sequence(fadeTo(kSeconds, engine::kOpaque), handOver()));
    coconut_spoon->run(animate(kSeconds, {"Young_Coconut_Fall_In_Bowl_Spoon.png", kEmptyMeatSpoon}));
  };
  const auto finish = [this] {
    // Ends the sound that pour set looping; without it the seeds would be heard into the next
    // step.
    hushAndPraise();
    creditAfter(0.2f);
    clinkAfter({0.3f});
    // The banana bowl is already on the table, so there is nothing to bring in, and the hint
    // simply waits until the coconut bowl is gone.
    coconut_meat_bowl->run(sequence(leave(coconut_meat_bowl, 0, 700), hint()));
    coconut_spoon->run(sequence(leave(coconut_spoon, 0, 700), disappear()));
  };
  addDragStage({.ready = kMeat,
                .tool = coconut_spoon,
                .home = kMeatSpoonHome,
                .drop_point = {432, 444},
                .z = kAboveSparklesZ,
                .on_pick = [this] { coconut_spoon->setPicture("yogurt_sp_full.png"); },
                .on_drop = pour,
                .hand_over = finish});
}

void CoconutSalad::addBanana() {
  banana_bowl = addSprite("Bananan_Bowl_on_Table.png", {MixingBowl::kParkedRight});
  const auto finish = [this] {
    creditAfter(0.2f);
    clinkAfter({0.3f});
    // Undoes the raise made on the drop. The front stands at 1 only while slices are falling.
    bowl_.mix_bowl_front->setZ(0);
    banana_bowl->run(sequence(leave(banana_bowl, 0, 700), hint()));
  };
  addWork(*this,
          TumblePour{.bowl = banana_bowl,
                     .set_down = {642, 471},
                     .emptied = "emtybowl.png",
                     .tilted = addHidden("Banana_Fall_In_Bowl.png", {554, 576}),
                     .particles = "Banana.plist",
                     .particles_at = {{505, 550}},
                     .seconds = 3,
                     .layers = {banana_in_bowl}},
          {.ready = kBanana,
           .tool = banana_bowl,
           .home = kRightPlace,
           .drop_point = {428, 443},
           // The slices, added last, are to fall behind the front of the bowl.
           .on_drop = [this] { bowl_.mix_bowl_front->setZ(kBowlFrontZ); },
           .hand_over = finish});
}

void CoconutSalad::addCoconutWater() {
  coconut_water_bottle = addSprite("Coconut_Buko_Water.png", {.at = {-1000, 223}, .z = kBowlFrontZ});
  // The stream is created hidden on the last of these frames, number 3, and the pour then plays
  // all three from the list.
  const auto frames = numbered("Coconut_Buko_Water_Animtaion_", 1, 3);
  const auto finish = [this] {
    creditAfter(0.5f);
    clinkAfter({0.3f});
    coconut_water_bottle->run(sequence(leave(coconut_water_bottle, 0, -500), hint()));
  };
  addWork(*this,
          StreamPour{.bottle = coconut_water_bottle,
                     .set_down = {224, 594.93f},
                     .tilted = addHidden("Coconut_Buko_Water_Fall_In_Bowl.png", {274, 493}),
                     .stream = addHidden(frames.back(), {432, 438}),
                     .frames = frames,
                     .rounds = 2,
                     .sound = "maker_pouring_water_to_glass.mp3",
                     .layers = {coconut_water_in_bowl}},
          {.ready = kCoconutWater,
           .tool = coconut_water_bottle,
           .home = kBottleHome,
           .drop_point = {440, 438},
           .hand_over = finish});
}

// The mixing bowl creates the sprites for this pour, and milk_bowl merely points at the one it
// made. It has to be set before the stage is registered, since the stage is given the pointer as
// its tool.
void CoconutSalad::addMilk() {
  const StreamPour pour = bowl_.makeCream({-1000, 371}, evaporated_milk_in_bowl);
  milk_bowl = pour.bottle;
  // Like the coconut water's, its stream waits on its last frame.
  pour.stream->setPicture(pour.frames.back());
  const auto finish = [this] {
    // The full bowl is swapped for an empty one just before it leaves, so the milk does not seem
    // to go away with it.
    milk_bowl->setPicture(kEmptyCreamBowl);
    creditAfter(0.2f);
    clinkAfter({0.3f, 0.8f});
    milk_bowl->run(leave(milk_bowl, 0, -900));
    condensed_milk_can->run(sequence(arrive(0.5f, kRightPlace), hint()));
  };
  addWork(*this, pour, MixingBowl::stage(kMilk, milk_bowl, kMilkHome, {424, 446}, finish));
}

// The hand-over brings two vessels. Only the sago is needed next and gets the hint; the jello
// comes along early and stands at kJelloHome until the first mix is done.
void CoconutSalad::addCondensedMilk() {
  const StreamPour pour = bowl_.makeCondensedMilk(condensed_milk_in_bowl);
  condensed_milk_can = pour.bottle;
  const auto finish = [this] {
    creditAfter(0.2f);
    clinkAfter({0.2f, 0.6f, 1.2f});
    condensed_milk_can->run(whisk(condensed_milk_can, 0.3f, 500));
    filtered_sago_bowl->run(sequence(arrive(0.5f, kRightPlace), hint()));
    // addMixes relies on this arrival: its first hand-over points at the jello without bringing
    // it.
    jello_bowl->run(arrive(0.6f, kJelloHome));
  };
  addWork(*this, pour,
          MixingBowl::stage(kCondensedMilk, condensed_milk_can, kRightPlace, {433, 446}, finish));
}

// The first mix follows directly, so the hand-over exchanges the empty bowl for the stirring
// spoon.
void CoconutSalad::addBoiledSago() {
  const TumblePour pour = bowl_.makeSago({481, 590}, filtered_sago_in_bowl);
  filtered_sago_bowl = pour.bowl;
  const auto finish = [this] { swapForSpoon(filtered_sago_bowl, 0.2f); };
  addWork(*this, pour, MixingBowl::stage(kBoiledSago, filtered_sago_bowl, kRightPlace, {431, 446}, finish));
}

// The jello stands on the left, unlike the sago before it, so both can be on the table together.
// It is parked at x -1000 to come in from that side.
void CoconutSalad::addJello() {
  const TumblePour pour = bowl_.makePieces({.full = "Mix_Jello_Bowl_On_Table.png",
                                            .tilted = "Mix_Jello_Fall_In_Bowl.png",
                                            .emptied = "33Mango_In_Bowl_Empty.png",
                                            .parked = {-1000, 371},
                                            .particles = "Jelly.plist",
                                            .particles_at = {487, 597}},
                                           jello_in_bowl);
  jello_bowl = pour.bowl;
  const auto finish = [this] { swapForSpoon(jello_bowl, 0.2f); };
  addWork(*this, pour, MixingBowl::stage(kJello, jello_bowl, kJelloHome, {433, 446}, finish));
}

void CoconutSalad::addSyrup() {
  rose_syrup_bowl = addSprite("Rose_Syrup_Bowl_On_Table.png", {{1000, 284}});
  // The order of the pictures is spelled out: two full runs of 1, 2, 3 and then 2, 3 once more,
  // eight in all. The stream waits on the first of them.
  const auto frames = inOrder("Rose_Syrup_Fall_In_Bowl_Animation_", {1, 2, 3, 1, 2, 3, 2, 3});
  const auto finish = [this] {
    // The picture has to change before swapForSpoon sets the bowl moving.
    rose_syrup_bowl->setPicture(kEmptyCreamBowl);
    swapForSpoon(rose_syrup_bowl, 0.3f);
  };
  addWork(*this,
          StreamPour{.bottle = rose_syrup_bowl,
                     .set_down = {516, 601},
                     .tilted = addHidden("Rose_Syrup_Fall_In_Bowl.png", {494, 611}),
                     .stream = addHidden(frames.front(), {432, 480}),
                     .frames = frames,
                     .sound = kWaterSound,
                     .layers = {rose_syrup_in_bowl}},
          MixingBowl::stage(kSyrup, rose_syrup_bowl, kRightPlace, {424, 446}, finish));
}

// Shared by sago, jello and syrup, the three pours that are each followed by a mix. The first
// clink time varies with the caller; the second, at 0.8, is fixed, as the spoon comes in the same
// way each time.
void CoconutSalad::swapForSpoon(Sprite* bowl, float clink_delay) {
  creditAfter(0.2f);
  clinkAfter({clink_delay, 0.8f});
  bowl->run(leave(bowl, 0, -900));
  utensils_.bringStirSpoonAfresh(0.5f);
}

// Each mix names just the layers poured since the last one: six for the first, then the jello,
// then the syrup. The picture numbers move on in the same way, from 1-3 to 4-6 to 7-10, so the
// mixture changes with each stirring and never falls back to an earlier look.
void CoconutSalad::addMixes() {
  const auto point_at_jello = [this] {
    creditAfter(0.2f);
    hintAfter(0.5f);
  };
  bowl_.add({.ready = kFirstMix,
             .layers = {coconut_meat_in_bowl, banana_in_bowl, coconut_water_in_bowl, evaporated_milk_in_bowl,
                        condensed_milk_in_bowl, filtered_sago_in_bowl},
             .mixture = mix_anim,
             .frames = inOrder(kMixture, {1, 2, 3, 1, 2, 3}),
             .hand_over = point_at_jello});

  const auto bring_syrup = [this] {
    clinkAfter({0.8f});
    rose_syrup_bowl->run(sequence(arrive(0.5f, {635, 284}), hint()));
  };
  // This mix starts on picture 5 and ends on 6, having passed through 4 twice. The last number in
  // a list is the picture the animation finishes on.
  bowl_.add({.ready = kSecondMix,
             .layers = {jello_in_bowl},
             .mixture = mix_anim,
             .frames = inOrder(kMixture, {5, 6, 4, 5, 4, 6}),
             .hand_over = bring_syrup});

  const auto bring_glass = [this] {
    clinkAfter({0.8f, 0.9f});
    // The layers and the mixture are children of the back part, so moving the two halves by the
    // same 700 takes everything away at once and makes room for the glass.
    for (Sprite* part : {bowl_.mix_bowl_front, bowl_.mix_bowl_back}) part->run(leave(part, 0, 700));
    glass_.bringIn(0.5f, 0.6f);
  };
  bowl_.add({.ready = kThirdMix,
             .layers = {rose_syrup_in_bowl},
             .mixture = mix_anim,
             .frames = inOrder(kMixture, {7, 8, 9, 10, 9, 10}),
             .hand_over = bring_glass});
}

}  // namespace kitchen
