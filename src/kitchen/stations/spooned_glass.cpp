/*
 * Fills a glass by playing a single drag stage twice. Picking up the spoon fills it, dropping it
 * runs pour(), and the end of the stream leads to finishSpoonful(), which either sets the kitchen
 * back to the same step or clears the bowl and spoon away. glass_pour_count tells the two rounds
 * apart. The recipe calls bringIn() to start and serve() to end.
 */
#include "kitchen/stations/spooned_glass.h"

#include "kitchen/stations/mixing_bowl.h"

namespace kitchen {
namespace {

constexpr Vec2 kSpoonHome{658, 343};
constexpr const char* kEmptySpoon = "NewSpoon_Empty.png";

}  // namespace

// The argument has been moved from by the time the body runs, so everything below reads set_up_.
SpoonedGlass::SpoonedGlass(Kitchen& kitchen, SetUp set_up) : kitchen_(kitchen), set_up_(std::move(set_up)) {
  glass_front = kitchen.addSprite("Glass_Fron_Part.png", {{1200, 441}});
  drink_in_glass = glass_front->addSprite(set_up_.drink, {.at = {124, 173}, .z = -1, .opacity = 0});
  glass_front->addSprite("Glass_Back_Part.png", {{124, 259}});  // The lip, over the drink and the glass.
  drinks_bowl = kitchen.addSprite(set_up_.bowl, {MixingBowl::kParkedRight});
  drink_spoon = kitchen.addSprite(kEmptySpoon, {MixingBowl::kParkedRight});
  drink_spoon_pour = kitchen.addHidden(set_up_.tilted_spoon, {453, 692});
  drink_stream = kitchen.addHidden(numbered(set_up_.stream, 1), {419, 585});
  final_glass = kitchen.addHidden(set_up_.dish, {394, 474});

  // No `on_return` is given, so a spoon that misses the glass goes home still full; only
  // finishSpoonful() changes its picture back.
  kitchen.addDragStage({.ready = set_up_.ready,
                        .tool = drink_spoon,
                        .home = kSpoonHome,
                        .drop_point = {452, 569},
                        .z = kAboveSparklesZ,
                        .on_pick = [this] { drink_spoon->setPicture(set_up_.full_spoon); },
                        .on_drop = [this] { pour(); },
                        .hand_over = [this] { finishSpoonful(); }});
  kitchen.addHints({MixingBowl::hintFromRight(set_up_.ready)});
}

void SpoonedGlass::bringIn(float bowl_delay, float glass_delay) {
  drinks_bowl->run(arrive(bowl_delay, MixingBowl::kRightPlace));
  drink_spoon->run(arrive(bowl_delay, kSpoonHome));
  glass_front->run(sequence(arrive(glass_delay, {397, 441}), kitchen_.hint()));
}

void SpoonedGlass::pour() {
  loopSound(kTumbleSound);
  // The count goes up only after the pour, so it is 0 for the first spoonful, which stops at half
  // opacity, and 1 for the second. The fade ends at 2.4 seconds, within the stream's 4 x 2 x 0.4 =
  // 3.2.
  drink_in_glass->run(fadeTo(2.4f, glass_pour_count == 0 ? engine::kOpaque / 2 : engine::kOpaque));
  drink_spoon->hide();
  drink_spoon->setPosition({567, 605});
  showAll({drink_stream, drink_spoon_pour});
  drink_stream->run(sequence(repeat(4, animate(0.4f, numbered(set_up_.stream, 1, 2))), kitchen_.handOver()));
}

void SpoonedGlass::finishSpoonful() {
  kitchen_.hushAndPraise();
  hideAll({drink_stream, drink_spoon_pour});
  drink_spoon->setPicture(kEmptySpoon);
  drink_spoon->show();
  // Going back to `ready` arms the drag again; without it the next hand-over would be the
  // recipe's, with the glass half full.
  if (++glass_pour_count == 1) {
    kitchen_.goToStep(set_up_.ready);
    kitchen_.clinkAfter({0.3f});
    drink_spoon->run(sequence(arrive(0, kSpoonHome), kitchen_.hint()));
    return;
  }
  kitchen_.creditAfter(0.2f);
  kitchen_.clinkAfter({0.4f});
  drink_spoon->run(whisk(drink_spoon, 0.7f, 1000));
  drinks_bowl->run(sequence(whisk(drinks_bowl, 0.7f, 1000), kitchen_.handOver()));
}

void SpoonedGlass::serve() {
  kitchen_.instructionAfter(0);
  kitchen_.bringInNextButton();
  kitchen_.setEndParticle();
  glass_front->hide();
  final_glass->show();
}

}  // namespace kitchen
