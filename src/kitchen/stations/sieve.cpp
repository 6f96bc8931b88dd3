/*
 * Plays the straining of boiled sago as four stages, which the constructor registers with the
 * kitchen at steps counted from first_step_. A tap stage takes up two steps and a drag stage
 * three, hence the starts at 0, 2, 5 and 8. The stages are chained by their hand-overs: what
 * tidies up after one also brings in the tool for the next, and the last leads back to the recipe.
 * The registered callbacks hold `this`, so the object must stay where it was built while the
 * kitchen can still call them.
 */
#include "kitchen/stations/sieve.h"

#include "kitchen/stations/work.h"

namespace kitchen {
namespace {

constexpr Vec2 kPotHome{649.6f, 405.63f};
constexpr const char* kFirstDrip = "Sago_Boiled_Bowl_Liquid_Filter_Animation_01.png";
// The hyphen before the extension keeps inOrder() from building this name, so both drips are
// written out in full.
constexpr const char* kSecondDrip = "Sago_Boiled_Bowl_Liquid_Filter_Animation_02-.png";

}  // namespace

Sieve::Sieve(Kitchen& kitchen, Utensils& utensils, const SetUp& set_up)
    : kitchen_(kitchen), utensils_(utensils), first_step_(set_up.first_step) {
  // The sprites must exist first: the stages below copy their pointers into the set-ups, and
  // before build() those pointers are uninitialised.
  build();
  addTaking();
  addDraining();
  addRinsing();
  addFiltering(set_up.spoon_exit);
  kitchen.addHandOver(first_step_ + kCleared, set_up.bring_next);
  addCues(set_up.hints_at_sieve);
}

void Sieve::build() {
  boiled_bowl_back = kitchen_.addSprite("Sago_Boiled_Bowl_Back.png", {{-500, 396.62f}});
  boiled_sago_in_bowl = boiled_bowl_back->addClear("Sago_Boiled_In_Bowl.png", {135.6f, 116.28f});
  bowl_filter_anim = boiled_bowl_back->addHidden(kFirstDrip, {163.2f, 145.04f});
  bowl_filter_anim->setScale({1.2f, 1});
  boiled_bowl_front = kitchen_.addHidden("Sago_Boiled_Bowl_Front.png", {289.2f, 397.52f});

  sieve = kitchen_.addSprite("Sieve.png", {{1000, 396.62f}});
  // Sago and water are children of the sieve at one and the same spot, so they travel with it and
  // filter() can swap one for the other without a jump.
  sieve_sago = sieve->addClear("Sieve_Sago_Boiled_Animation_01.png", {275, 172});
  water_in_sieve = sieve->addClear("Water_In_Sieve.png", {275, 172});

  pot_pour_front = kitchen_.addHidden("Pot_Sago_Boiled_Front_Part.png", {460, 721});
  pot_pour_anim = kitchen_.addHidden("Pot_Sago_Boiled_Fall_In_Sieve_Animation_01.png", {372, 541});
  boiled_pot = kitchen_.addSprite("BoiledBowel.png", {{1300, kPotHome.y}, 0.8f});
}

void Sieve::bringIn() {
  boiled_bowl_back->run(arrive(0.5f, {290.4f, 396.62f}));
  kitchen_.instructionAfter(0.3f);
  sieve->run(sequence(arrive(3, {569.6f, 355.63f}), kitchen_.hint()));
  // Due at 2.7 seconds, just before the sieve sets off at 3.
  kitchen_.instructionAfter(2.7f);
}

void Sieve::addTaking() {
  const auto put_on_bowl = [this] {
    boiled_bowl_front->show();
    kitchen_.clinkAfter({0.3f});
    sieve->dropMoves();  // What is left of its way in would carry it past the bowl.
    sieve->run(sequence(arrive(0, {271.2f, 487.66f}), kitchen_.handOver()));
  };
  const auto bring_pot = [this] {
    kitchen_.praise();
    kitchen_.clinkAfter({0.3f});
    boiled_pot->run(sequence(arrive(0, kPotHome), kitchen_.hint()));
  };
  kitchen_.addTapStage({.ready = first_step_ + kTake,
                        .targets = {sieve},
                        .sound = kPopSound,
                        .on_tap = put_on_bowl,
                        .hand_over = bring_pot});
}

void Sieve::addDraining() {
  // addWork() runs this after the pour's own finish(), so what is done here to the stream and the
  // pot has the last word.
  const auto finish = [this] {
    pot_pour_anim->show();  // Its last frame, the stream that has run out, stays.
    boiled_pot->setPicture("Pot_Back_Part.png");
    kitchen_.creditAfter(0.2f);
    kitchen_.clinkAfter({0.3f, 1.1f});
    boiled_pot->run(leave(boiled_pot, 0, 800));
    // Matched to the second clink above: the jug sets off at 0.8 and clinks 0.3 later, at 1.1, the
    // same lag as the pot has in addTaking().
    utensils_.bringJug(0.8f);
  };
  addWork(kitchen_,
          StreamPour{.bottle = boiled_pot,
                     .set_down = {481, 578},
                     .tilted = pot_pour_front,
                     .stream = pot_pour_anim,
                     .frames = inOrder("Pot_Sago_Boiled_Fall_In_Sieve_Animation_", {1, 2, 1, 2, 1, 2, 3}),
                     .sound = "mix.mp3",
                     .layers = {sieve_sago}},
          {.ready = first_step_ + kDrain,
           .tool = boiled_pot,
           .home = kPotHome,
           .drop_point = {351, 511},
           .z = kAboveSparklesZ,
           .hand_over = finish});
}

void Sieve::addRinsing() {
  const auto finish = [this] {
    kitchen_.clinkAfter({0.2f, 0.8f});
    utensils_.bringStirSpoon(0.3f);
  };
  // The stream sprite is shared with the other pours, and this station does not put its old z
  // back. A pour that needs another z has to set it in its own `on_drop`, as the stove does.
  utensils_.add(Utensils::Water{.ready = first_step_ + kRinse,
                                .drop_point = {392, 502},
                                .set_down = {500.4f, 612.54f},
                                .jug_at = {415, 723},
                                .stream_at = {312, 568.2f},
                                .layer = water_in_sieve,
                                .on_drop = [this] { utensils_.jug_stream->setZ(kDraggedZ); },
                                .hand_over = finish});
}

void Sieve::addFiltering(Vec2 spoon_exit) {
  const auto clear_away = [this, spoon_exit] {
    kitchen_.creditAfter(0.2f);
    kitchen_.clinkAfter({0.8f, 1.8f});
    utensils_.stir_spoon->run(moveTo(0.5f, spoon_exit));
    sieve->run(leave(sieve, 0.5f, -700));
    boiled_bowl_back->run(leave(boiled_bowl_back, 0.7f, -700));
    // Both halves of the bowl get the same delay and distance so that they leave as one; only one
    // of them may hand over, or the step would be counted twice.
    boiled_bowl_front->run(sequence(leave(boiled_bowl_front, 0.7f, -700), kitchen_.handOver()));
  };
  utensils_.add(
      Utensils::Stir{.ready = first_step_ + kFilter,
                     .drop_point = {388, 521},
                     .set_down = {473, 590},
                     .from = {389, 601},
                     .route = repeat(2, path(0.3f, {{259, 604}, {389, 601}, {324, 633}, {320, 581}})),
                     .on_drop = [this] { filter(); },
                     .hand_over = clear_away});
}

// The seconds given to animate() are for one frame. The drip runs 5 x 2 x 0.24 = 2.4 seconds, as
// long as the sago takes to appear in the bowl, and the sieve's frames 2 x 5 x 0.24 = 2.4. The
// water's sprite plays the sago's frames, so it stands in for the sago that fades at the start;
// its own fade of 0.5 puts the hand-over at 2.9.
void Sieve::filter() {
  sieve_sago->run(fadeTo(0.3f, 0));
  boiled_sago_in_bowl->run(fadeTo(2.4f, engine::kOpaque));
  bowl_filter_anim->run(
      sequence(appear(), repeat(5, animate(0.24f, {kFirstDrip, kSecondDrip})), disappear()));
  water_in_sieve->run(
      sequence(repeat(2, animate(0.24f, inOrder("Sieve_Sago_Boiled_Animation_", {1, 2, 4, 5, 6}))),
               fadeTo(0.5f, 0), kitchen_.handOver()));
}

void Sieve::addCues(bool hints_at_sieve) {
  if (hints_at_sieve) kitchen_.addHints({{first_step_ + kTake, {633.6f, 265.92f}, {633.6f, 269.52f}}});
  kitchen_.addHints({{first_step_ + kDrain, {633, 310}, {317, 448}},
                     {.step = first_step_ + kRinse,
                      .from = Utensils::kHintStart,
                      .to = {304.8f, 575.1f},
                      .back_to = Vec2{624, 258.37f}},
                     {first_step_ + kFilter, Utensils::kHintStart, {304.8f, 485.1f}}});
  // Two instructions share this step. Each is used once, so the two calls in bringIn() take them
  // in the order listed here: the bowl, then the sieve.
  kitchen_.addInstructions({{.step = first_step_ + kTake, .picture = "Take_One_Bowl.png", .once = true},
                            {.step = first_step_ + kTake, .picture = "Take_A_Sieve.png", .once = true},
                            {first_step_ + kDrain, "Drop_Sago_Into_Bowl.png"},
                            {first_step_ + kRinse, "Add_2_Cup_Water_Into_Sieve.png"},
                            {first_step_ + kFilter, "Use_Spoon_To_Filter_Sago_In_Bowl.png"}});
}

}  // namespace kitchen
