/*
 * Runs the boiling of sago from the unlit stove to the cleared table. The constructor registers
 * lighting, pot and water; the recipe adds its own sago stage at kSago and then calls addCooking()
 * for the last one, though the hints for both are already set here. Each hand-over brings in what
 * the next stage needs, by way of the recipe's callbacks where the next stage is not the stove's.
 * The jug and the stirring spoon are borrowed from Utensils, and the callbacks hold `this`.
 */
#include "kitchen/stations/stove.h"

namespace kitchen {
namespace {

constexpr Vec2 kPlace{258, 340.73f};

}  // namespace

// Members are initialised in the order the header declares them, so `stove` must stay declared
// ahead of the knob and the fire, which are made as its children.
Stove::Stove(Kitchen& kitchen, Utensils& utensils, const SetUp& set_up)
    : kitchen_(kitchen),
      utensils_(utensils),
      first_step_(set_up.first_step),
      stove(kitchen.addSprite("Stove.png", {.at = {-500, kPlace.y}, .z = kUnderToolsZ})),
      stove_knob(stove->addSprite("Off_Button.png", {{196.8f, 97.35f}})),
      stove_fire(stove->addHidden("Fire_Animation_01.png", {204, 249.69f})),
      pot(kitchen.addSprite("Pot_Back_Part.png", {.at = {1000, 405.63f}, .scale = 0.8f, .z = kUnderToolsZ})),
      pot_front(kitchen.addHidden("Pot_Front_Part.png", {258, 511.1f}, 1.2f)) {
  fillPot(set_up);
  addLighting();
  addPot();
  addWater(set_up);
  addHints();
}

void Stove::fillPot(const SetUp& set_up) {
  const auto add_sago = [&] {
    sago_in_pot = pot->addClear(set_up.sago_picture, set_up.sago_at, set_up.sago_scale);
  };
  // Children are drawn in the order they are added. With sago_under_water the order is sago,
  // water, boiling pot; without it, water, sago, boiling pot.
  if (set_up.sago_under_water) add_sago();
  water_in_pot = pot->addClear("Water_In_Pot.png", {204, 209.13f}, 1.35f);
  if (!set_up.sago_under_water) add_sago();
  pot_cooking_anim = pot->addClear("Pot_Animation_01.png", {198, 193.8f}, 1.4f);
}

void Stove::bringIn(float delay) {
  stove->run(sequence(wait(delay), moveTo(0.3f, kPlace), kitchen_.hint()));
}

void Stove::addLighting() {
  const auto light = [this] {
    stove_knob->setPicture("On_Button.png");
    stove_fire->show();
    stove_fire->run(forever(animate(0.2f, numbered("Fire_Animation_", 1, 2))));
    // The flame's animation never ends, so the hand-over cannot be put at the end of it and is
    // asked for separately.
    kitchen_.handOverAfter(0);
  };
  const auto bring_pot = [this] {
    Kitchen::setRandom_Sound();
    kitchen_.clinkAfter({0.3f});
    pot->run(sequence(arrive(0, {669.6f, 405.63f}), kitchen_.hint()));
  };
  kitchen_.addTapStage({.ready = first_step_ + kLight,
                        .targets = {stove_knob, stove},
                        .sound = kPopSound,
                        .on_tap = light,
                        .hand_over = bring_pot});
}

void Stove::addPot() {
  const auto put_on = [this] {
    kitchen_.clinkAfter({0.3f});
    pot->dropMoves();  // What is left of its way in would carry it past the flame.
    pot->run(sequence(arrive(0, {325.2f, 569.69f}), kitchen_.handOver()));
  };
  const auto finish = [this] {
    kitchen_.praise();
    // The front is a sprite of its own with a fixed place on the stove, not a child of the pot. It
    // can show only once the pot has arrived, and it has to be sent away separately in
    // addCooking().
    pot_front->show();
    kitchen_.clinkAfter({0.3f});
    kitchen_.creditAfter(0.2f);
    utensils_.bringJug(0);
  };
  kitchen_.addTapStage({.ready = first_step_ + kPot,
                        .targets = {pot},
                        .sound = kPopSound,
                        .on_tap = put_on,
                        .hand_over = finish});
}

void Stove::addWater(const SetUp& set_up) {
  // The values are copied out of set_up, which is only a reference to the caller's argument and
  // may be gone when the jug is dropped.
  const auto raise = [this, z = set_up.pouring_z] {
    utensils_.jug_pour->setZ(z);
    utensils_.jug_stream->setZ(z);
  };
  const auto finish = [this, bring_sago = set_up.bring_sago] {
    kitchen_.clinkAfter({0.2f, 0.6f});
    // Called without a check, so the recipe must supply it. Unless hints_as_jug_leaves is set, it
    // must also lead to the next hint.
    bring_sago();
  };
  utensils_.add(Utensils::Water{.ready = first_step_ + kWater,
                                .drop_point = {286.8f, 596.73f},
                                .set_down = {500.4f, 662.54f},
                                .jug_at = {421.2f, 780.62f},
                                .stream_at = {312, 638.2f},
                                .layer = water_in_pot,
                                .hints_as_jug_leaves = set_up.hints_as_jug_leaves,
                                .on_drop = raise,
                                .hand_over = finish});
}

void Stove::addCooking(const Cooking& cooking) {
  // Raw water and sago fade out while the boiling picture fades in, 0.3 seconds for both. Then 15
  // frames of 0.22 take 3.3, so the hand-over comes at 3.6 seconds. It is this that ends the
  // stage, not the spoon's route.
  const auto boil = [this] {
    for (Sprite* raw : {water_in_pot, sago_in_pot}) raw->run(fadeTo(0.3f, 0));
    pot_cooking_anim->run(sequence(fadeTo(0.3f, engine::kOpaque),
                                   animate(0.22f, numbered("Pot_Animation_", 1, 15)), kitchen_.handOver()));
  };
  const auto clear_away = [this, cooking] {
    kitchen_.creditAfter(0.2f);
    utensils_.stir_spoon->run(moveTo(0.5f, cooking.spoon_exit));
    // One delay and one distance for all three, so that the pot does not slip off the stove on the
    // way out.
    for (Sprite* used : {pot_front, pot, stove}) used->run(leave(used, 0.5f, -700));
    cooking.bring_next();
  };
  utensils_.add(Utensils::Stir{.ready = first_step_ + kCook,
                               .drop_point = {346.8f, 603.04f},
                               .set_down = {470.8f, 667.94f},
                               .in_use = cooking.in_use,
                               .from = cooking.from,
                               .route = cooking.route,
                               .on_drop = boil,
                               .hand_over = clear_away});
}

void Stove::addHints() {
  constexpr Vec2 kOverPot{304.8f, 575.1f};
  kitchen_.addHints({{first_step_ + kLight, {279.6f, 223.55f}, {277.2f, 242.48f}},
                     {first_step_ + kPot, {633.6f, 265.92f}, {633.6f, 269.52f}},
                     {first_step_ + kWater, Utensils::kHintStart, kOverPot},
                     {first_step_ + kSago, Utensils::kHintStart, kOverPot},
                     {first_step_ + kCook, Utensils::kHintStart, kOverPot}});
}

}  // namespace kitchen
