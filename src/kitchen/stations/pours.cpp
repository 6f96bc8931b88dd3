/*
 * Plays the pours: a tumble from a bowl, a stream from a bottle and the emptying of a spoon.
 * start() sets off sound, pictures and the layer's fade together and hands over when the time is
 * up; for bowls and bottles, finish() then ends the sound and puts the upright picture back. The
 * stage() functions tie these calls to a drag and keep copies of the pour, so the struct itself
 * may be temporary, but the sprites and the kitchen must outlive the stage.
 */
#include "kitchen/stations/pours.h"

namespace kitchen {
namespace {

constexpr float kFrameSeconds = 0.3f;

void fadeIn(const std::vector<Sprite*>& layers, double seconds) {
  for (Sprite* layer : layers) layer->run(fadeTo(static_cast<float>(seconds), engine::kOpaque));
}

TumblePour tumbleOf(const BowlPour& pour) {
  return {.bowl = pour.bowl,
          .set_down = {607.2f, 587.72f},
          .emptied = "emtybowl.png",
          .tilted = pour.tilted,
          .particles = pour.particles,
          .particles_at = {pour.particles_at},
          .seconds = 3,
          .layers = pour.layers};
}

}  // namespace

void TumblePour::start(Kitchen& kitchen) const {
  kitchen.addParticles(particles, particles_at, seconds);
  loopSound(sound);
  // The bowl is moved just before it is hidden, so that finish() can show it in the right place.
  bowl->setPosition(set_down);
  bowl->hide();
  tilted->show();
  fadeIn(layers, seconds);
  kitchen.handOverAfter(seconds);
}

void TumblePour::finish(Kitchen& kitchen) const {
  kitchen.hushAndPraise();
  tilted->hide();
  bowl->setPicture(emptied);
  bowl->show();
}

void BowlPour::start(Kitchen& kitchen) const {
  // The shift is relative to where the picture stands, so each start moves it another 40 to the
  // left.
  tilted->setPosition(tilted->position() - Vec2{40, 0});
  tumbleOf(*this).start(kitchen);
}

void BowlPour::finish(Kitchen& kitchen) const {
  tumbleOf(*this).finish(kitchen);
  bowl->run(moveTo(0.5f, home));
}

DragStage BowlPour::stage(Kitchen& kitchen, int ready, Vec2 drop_point, Callback then) const {
  // Without a `then` the stage must ask for the next hint itself, or none would follow the pour.
  if (!then) then = [&kitchen] { kitchen.hintAfter(0.2f); };
  const auto hand_over = [&kitchen, pour = *this, then] {
    pour.finish(kitchen);
    kitchen.creditAfter(0.2f);
    then();
  };
  return {.ready = ready,
          .tool = bowl,
          .home = home,
          .drop_point = drop_point,
          .on_drop = [&kitchen, pour = *this] { pour.start(kitchen); },
          .hand_over = hand_over};
}

void StreamPour::start(Kitchen& kitchen) const {
  loopSound(sound);
  bottle->setPosition(set_down);
  bottle->hide();
  showAll({tilted, stream});
  Action flow = sequence(repeat(rounds, animate(frame_seconds, frames)), disappear(), wait(linger));
  // The duration has to be read before `flow` is moved into the sequence below. It includes
  // `linger`: eight frames at 0.3 s with a linger of 1 s give a fade of 3.4 s.
  fadeIn(layers, flow.duration());
  stream->run(sequence(std::move(flow), kitchen.handOver()));
}

void StreamPour::standUp() const {
  hideAll({tilted, stream});
  bottle->show();
}

void StreamPour::finish(Kitchen& kitchen) const {
  kitchen.hushAndPraise();
  standUp();
}

DragStage StreamPour::stage(Kitchen& kitchen, int ready, Vec2 drop_point) const {
  // Read when the stage is made, so the bottle must already stand where it is to return.
  const Vec2 home = bottle->position();
  const auto hand_over = [&kitchen, pour = *this, home] {
    pour.finish(kitchen);
    kitchen.creditAfter(0.2f);
    kitchen.clinkAfter({0.2f});
    pour.bottle->run(sequence(moveTo(0.3f, home), kitchen.hint()));
  };
  return {.ready = ready,
          .tool = bottle,
          .home = home,
          .drop_point = drop_point,
          .on_drop = [&kitchen, pour = *this] { pour.start(kitchen); },
          .hand_over = hand_over};
}

void SpoonPour::start(Kitchen& kitchen) const {
  loopSound("pour_seeds.mp3");
  spoon->setPosition(over_vessel);
  Action tipping = animate(kFrameSeconds, frames);
  // Five frames of sugar at 0.3 s give a fade of 1.5 s, unless fade_seconds is set. As above, the
  // duration is read before the move.
  fadeIn({layer}, fade_seconds ? *fade_seconds : tipping.duration());
  spoon->run(sequence(std::move(tipping), kitchen.handOver()));
}

DragStage SpoonPour::stage(Kitchen& kitchen, int ready, Vec2 drop_point, const std::string& filled) const {
  return {.ready = ready,
          .tool = spoon,
          .home = spoon->position(),
          .drop_point = drop_point,
          .on_pick = [tool = spoon, filled] { tool->setPicture(filled); },
          .on_drop = [&kitchen, pour = *this] { pour.start(kitchen); }};
}

std::vector<std::string> milkFrames() {
  std::vector<std::string> frames;
  // Frames 3 to 5 come twice, which lengthens the stream without starting it afresh.
  for (const int frame : {1, 2, 3, 4, 5, 3, 4, 5}) frames.push_back(numbered("Milk_Animation_", frame));
  return frames;
}

std::vector<std::string> sugarFrames() {
  std::vector<std::string> frames = numbered("Sugar_Spoon_Animation_", 1, 4);
  frames.emplace_back("Spoon_empty.png");
  return frames;
}

std::vector<std::string> crushedIceFrames() {
  std::vector<std::string> frames = inOrder("Crush_Ice_Spoon_Animation_", {2, 3, 4, 2, 3, 4});
  frames.emplace_back("Spoon_empty.png");
  return frames;
}

}  // namespace kitchen
