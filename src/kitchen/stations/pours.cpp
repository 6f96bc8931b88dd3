#include "kitchen/stations/pours.h"

namespace kitchen {
namespace {

constexpr float kFrameSeconds = 0.3f;

void fadeIn(const std::vector<Sprite*>& layers, double seconds) {
  for (Sprite* layer : layers) layer->run(fadeTo(static_cast<float>(seconds), engine::kOpaque));
}

}  // namespace

void BowlPour::start(Kitchen& kitchen) const {
  constexpr float kSeconds = 3;
  tilted->setPosition(tilted->position() - Vec2{40, 0});
  kitchen.addParticles(particles, {.at = particles_at}, kSeconds);
  loopSound("maker_pouring_powder.mp3");
  bowl->hide();
  tilted->show();
  fadeIn(layers, kSeconds);
  kitchen.handOverAfter(kSeconds);
}

void BowlPour::finish(Kitchen& kitchen) const {
  kitchen.hushAndPraise();
  tilted->hide();
  bowl->setPicture("emtybowl.png");
  bowl->setPosition({607.2f, 587.72f});
  bowl->show();
  bowl->run(moveTo(0.5f, home));
}

DragStage BowlPour::stage(Kitchen& kitchen, int ready, Vec2 drop_point, Callback then) const {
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
  Action flow = repeat(rounds, animate(kFrameSeconds, frames));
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

void SpoonPour::start(Kitchen& kitchen) const {
  loopSound("pour_seeds.mp3");
  spoon->setPosition(over_vessel);
  Action tipping = animate(kFrameSeconds, frames);
  fadeIn({layer}, tipping.duration());
  spoon->run(sequence(std::move(tipping), kitchen.handOver()));
}

std::vector<std::string> crushedIceFrames() {
  std::vector<std::string> frames;
  for (const int frame : {2, 3, 4, 2, 3, 4}) frames.push_back(numbered("Crush_Ice_Spoon_Animation_", frame));
  frames.emplace_back("Spoon_empty.png");
  return frames;
}

}  // namespace kitchen
