/*
 * Builds the bowl from a back and a front picture, stirs a mix in it, and describes the pours of
 * the ingredients that go in. The make functions add the sprites and return a pour, which does
 * nothing until its start() is called. Stirring, cream, condensed milk and pieces are timed to the
 * same 2.4 s.
 */
#include "kitchen/stations/mixing_bowl.h"

namespace kitchen {
namespace {

constexpr Vec2 kPlace{419, 419};
// This must match the spoon's route in add(): two rounds of four legs at 0.3 s make 2.4 s.
constexpr float kWorkSeconds = 2.4f;

}  // namespace

MixingBowl::MixingBowl(Kitchen& kitchen, Utensils& utensils)
    : mix_bowl_back(kitchen.addSprite("Bowl_Back_Part.png", {{1200, kPlace.y}})),
      mix_bowl_front(kitchen.addHidden("Bowl_Front_Part.png", kPlace)),
      kitchen_(kitchen),
      utensils_(utensils) {}

// on_drop is left empty here, for the caller to fill in.
DragStage MixingBowl::stage(int ready, Sprite* tool, Vec2 home, Vec2 drop_point, Callback hand_over) {
  return {.ready = ready,
          .tool = tool,
          .home = home,
          .drop_point = drop_point,
          .z = kAboveSparklesZ,
          .hand_over = std::move(hand_over)};
}

// The back part slides in from the right; the front part already stands at kPlace and is merely
// uncovered 0.6 s later.
void MixingBowl::bringIn() {
  kitchen_.clinkAfter({0.3f, 0.9f, 1, 1.1f, 1.2f});
  mix_bowl_back->run(arrive(0.1f, kPlace));
  showAllAfter(0.6f, {mix_bowl_front});
}

void MixingBowl::add(const Mix& mix) {
  // `mix` is copied, because the stage runs long after the caller's reference may have gone.
  const auto blend = [this, mix] {
    for (Sprite* layer : mix.layers) layer->run(fadeTo(0.3f, 0));
    // The frames share the time equally, so eight frames get 0.3 s each. The list must not be
    // empty, as its size is the divisor.
    const float frame_seconds = kWorkSeconds / static_cast<float>(mix.frames.size());
    mix.mixture->run(sequence(appear(), animate(frame_seconds, mix.frames), kitchen_.handOver()));
  };
  const auto finish = [this, bring_next = mix.hand_over] {
    utensils_.stir_spoon->run(leave(utensils_.stir_spoon, 0, 700));
    bring_next();
  };
  utensils_.add(
      Utensils::Stir{.ready = mix.ready,
                     .drop_point = {388, 521},
                     .set_down = {635, 519},
                     .from = {534, 521},
                     .route = repeat(2, path(0.3f, {{382, 519}, {534, 521}, {464, 545}, {450, 500}})),
                     .on_drop = blend,
                     .hand_over = finish});
}

StreamPour MixingBowl::makeCream(Vec2 parked, Sprite* layer) {
  // Eight frames at the default 0.3 s last 2.4 s. A change in their number changes the length of
  // the pour and of the layer's fade.
  const auto frames = inOrder("Heavy_Cream_Fall_In_Bowl_Animation_", {1, 2, 3, 1, 2, 3, 2, 3});
  return {.bottle = kitchen_.addSprite("Heavy_Cream_Bowl_On_Table.png", {parked}),
          .set_down = {575, 475},
          .tilted = kitchen_.addHidden("Heavy_Cream_Fall_In_Bowl.png", {478, 683}),
          .stream = kitchen_.addHidden(frames.front(), {410, 534}),
          .frames = frames,
          .sound = kTumbleSound,
          .layers = {layer}};
}

StreamPour MixingBowl::makeCondensedMilk(Sprite* layer) {
  // Four frames in two rounds at 0.3 s also come to 2.4 s.
  const auto frames = numbered("Condensed_Milk_Fall_In_Bowl_Animation_", 1, 4);
  return {.bottle = kitchen_.addSprite("Condensed_Milk_Close_On_Table.png", {kParkedRight}),
          .set_down = {516, 601},
          .tilted = kitchen_.addHidden("Condensed_Milk_Fall_In_Bowl.png", {352, 746}),
          .stream = kitchen_.addHidden(frames.front(), {440, 547}),
          .frames = frames,
          .rounds = 2,
          .sound = kWaterSound,
          .layers = {layer}};
}

TumblePour MixingBowl::makeSago(Vec2 particles_at, Sprite* layer) {
  return makePieces({.full = "Sago_Filter_Bowl.png",
                     .tilted = "Sago_Filter_Boiled_Fall_In_Bowl.png",
                     .emptied = "44Sago_Filter_Bowl_Empty.png",
                     .parked = kParkedRight,
                     .particles = "Sugar.plist",
                     .particles_at = particles_at},
                    layer);
}

TumblePour MixingBowl::makePieces(const PieceBowl& bowl, Sprite* layer) {
  return {.bowl = kitchen_.addSprite(bowl.full, {bowl.parked}),
          .set_down = {546, 591},
          .emptied = bowl.emptied,
          .tilted = kitchen_.addHidden(bowl.tilted, {512, 627}),
          .particles = bowl.particles,
          .particles_at = {bowl.particles_at},
          .seconds = kWorkSeconds,
          .layers = {layer}};
}

}  // namespace kitchen
