/*
 * Turns the set-ups for stirring, pouring water and adding dry sago into drag stages that all work
 * on one set of sprites. Because those sprites are used again by later stages, whatever differs
 * between vessels, such as positions, is set when the tool is dropped and not when the stage is
 * added. Each hand-over tidies up here first and then calls the station's own, which brings in the
 * next tool.
 */
#include "kitchen/stations/utensils.h"

#include "kitchen/stations/work.h"

namespace kitchen {
namespace {

constexpr Vec2 kJugHome{621.6f, 392.11f};
// Where the spoon first comes to rest. Its drag stage has kSpoonHome as home, so after a missed
// drop it settles there instead.
constexpr Vec2 kStirSpoonArrival{634.8f, 439.89f};
constexpr Vec2 kParkedSpoon{1000, 349.75f};

}  // namespace

// kitchen_ is declared after the sprites and so is initialised last; the sprites have to be made
// through the parameter.
Utensils::Utensils(Kitchen& kitchen)
    : stir_spoon_in_use(kitchen.addSprite("Big_Spoon_Use_Sieve.png", {kParkedSpoon, 1.1f})),
      jug_pour(kitchen.addSprite("Water_Jug_Fall_In_Bowl.png", {.hidden = true})),
      jug_stream(kitchen.addSprite("Water_Jug_Fall_In_Bowl_Animation_01.png", {.hidden = true})),
      water_jug(kitchen.addSprite("Water_Jug.png", {{1000, 405.63f}})),
      sago_small_bowl(kitchen.addSprite("Sago_Small_Bowl_Front.png", {{1000, kSmallBowlPlace.y}})),
      sago_spoon(kitchen.addSprite("Sago_Spoon_Empty.png", {kParkedSpoon, 0.7f})),
      stir_spoon(kitchen.addSprite("Big_Spoon_Seive.png", {kParkedSpoon})),
      kitchen_(kitchen) {}

void Utensils::add(const Stir& stir) {
  Sprite* in_use = stir.in_use != nullptr ? stir.in_use : stir_spoon_in_use;
  const auto start = [this, stir, in_use] {
    loopSound("mix.mp3");
    stir_spoon->hide();
    // Moved while hidden, so that the spoon is already in its place when the hand-over shows it
    // again.
    stir_spoon->setPosition(stir.set_down);
    in_use->show();
    in_use->setPosition(stir.from);
    in_use->run(stir.route);
    stir.on_drop();
  };
  const auto finish = [this, in_use, tidy_up = stir.hand_over] {
    kitchen_.hushAndPraise();
    in_use->hide();
    stir_spoon->show();
    kitchen_.clinkAfter({0.3f});
    tidy_up();
  };
  kitchen_.addDragStage({.ready = stir.ready,
                         .tool = stir_spoon,
                         .home = kSpoonHome,
                         .drop_point = stir.drop_point,
                         .z = kAboveSparklesZ,
                         .on_drop = start,
                         .hand_over = finish});
}

void Utensils::add(const Water& water) {
  // addWork() runs this before the pour starts, so the tilted jug and its stream are in place
  // before they are seen.
  const auto tilt = [this, water] {
    jug_pour->setPosition(water.jug_at);
    jug_stream->setPosition(water.stream_at);
    if (water.on_drop) water.on_drop();
  };
  const auto finish = [this, water] {
    kitchen_.creditAfter(0.2f);
    Action exit = whisk(water_jug, 0.3f, 500);
    // Without the flag no hint is given here, and the station's hand-over has to lead to the next
    // one.
    water_jug->run(water.hints_as_jug_leaves ? sequence(std::move(exit), kitchen_.hint()) : std::move(exit));
    water.hand_over();
  };
  addWork(kitchen_,
          StreamPour{.bottle = water_jug,
                     .set_down = water.set_down,
                     .tilted = jug_pour,
                     .stream = jug_stream,
                     .frames = numbered("Water_Jug_Fall_In_Bowl_Animation_", 1, 2),
                     .rounds = 3,
                     .sound = kWaterSound,
                     .layers = {water.layer}},
          {.ready = water.ready,
           .tool = water_jug,
           .home = kJugHome,
           .drop_point = water.drop_point,
           .z = kAboveSparklesZ,
           .on_drop = tilt,
           .hand_over = finish});
}

void Utensils::add(const DrySago& sago) {
  const auto finish = [this, bring_next = sago.hand_over] {
    kitchen_.hushAndPraise();
    kitchen_.creditAfter(0.2f);
    for (Sprite* used : {sago_small_bowl, sago_spoon}) used->run(leave(used, 0, 700));
    bring_next();
  };
  kitchen_.addDragStage({.ready = sago.ready,
                         .tool = sago_spoon,
                         .home = sago.home,
                         .drop_point = sago.drop_point,
                         .z = kAboveSparklesZ,
                         .on_pick = [this] { sago_spoon->setPicture("Sago_Spoon_In_Bowl_01.png"); },
                         .on_drop = [this, sago] { pourSago(sago); },
                         .hand_over = finish});
}

// Particles and the fading in of the sago both last 1.8 seconds, and so do the spoon's frames: 3 x
// 2 x 0.3. The hand-over therefore comes as the spoon turns empty. The spoon is parked at a scale
// of 0.7 and grows to full size for the pour.
void Utensils::pourSago(const DrySago& sago) {
  constexpr float kSeconds = 1.8f;
  kitchen_.addParticles("Sabudana.plist", sago.particles_at, kSeconds);
  loopSound("pour_seeds.mp3");
  sago_spoon->setScale(1);
  sago_spoon->setPosition(sago.over_vessel);
  sago.layer->run(sequence(fadeTo(kSeconds, engine::kOpaque), kitchen_.handOver()));
  // The way home begins while the hand-over is carrying the spoon off; together they end out of sight.
  sago_spoon->run(sequence(repeat(3, animate(0.3f, numbered("Sago_Spoon_In_Bowl_", 2, 3))),
                           animate(0.3f, {"Sago_Spoon_Empty.png"}), moveTo(0.3f, kSpoonHome)));
}

void Utensils::bringJug(float delay) {
  water_jug->run(sequence(arrive(delay, kJugHome), kitchen_.hint()));
}

void Utensils::bringStirSpoon(float delay) {
  stir_spoon->run(sequence(arrive(delay, kStirSpoonArrival), kitchen_.hint()));
}

void Utensils::bringStirSpoonAfresh(float delay) {
  // A finished stir leaves the spoon wherever its station sent it. Starting from the arrival's own
  // height, 439.89, keeps the slide level; from kParkedSpoon it would climb by about 90.
  stir_spoon->setPosition({kParkedSpoon.x, kStirSpoonArrival.y});
  bringStirSpoon(delay);
}

}  // namespace kitchen
