#include "kitchen/kitchen.h"

#include <array>

#include "engine/particle_system.h"
#include "shell/globals.h"
#include "shell/tivorad.h"

namespace kitchen {

Kitchen::Kitchen(KitchenSetUp set_up)
    : set_up_(std::move(set_up)),
      background(addSprite("Bg.png", {.at = shell::kWindowCentre, .z = kBackgroundZ})),
      // Taps anywhere land on a layer, as large as the window, and not on the background, which is as large
      // as whatever picture loaded as Bg.png.
      window_(add(std::make_unique<engine::Layer>())),
      banner_(*this, set_up_.first_instruction),
      hand_(*this, set_up_.hand_at),
      machine_(*this, hand_),
      controls_(*this, set_up_),
      star_flight_(*this, controls_.notesButton()) {
  if (set_up_.hides_icon_ad) shell::Tivorad::hideIconAd();
  watchBanner();
  addSprite("Table.png", {.at = {386.47f, 249.04f}, .z = kTableZ});
  if (set_up_.first_instruction_slides_in) banner_.slideInFirst();
  if (set_up_.hand_bob) hand_.bob(set_up_.hand_bob->first, set_up_.hand_bob->second);
  placeIconAd({93.8676f, 940.7501f}, {93.867599f, 929.750122f}, kAdFrameZ);

  listenForBackKey([this] { controls_.backKey(); });
  listenForTouches({.down =
                        [this](Vec2 point) {
                          touchDown(point);
                          return true;
                        },
                    // The back key can open the prompt under a finger that is still dragging.
                    .move =
                        [this](Vec2 point) {
                          if (shell::open_check == 0) machine_.drag(point);
                        },
                    .up = [this] { machine_.touchUp(); }});
  shell::popup_step_count = 1;
}

void Kitchen::touchDown(Vec2 point) {
  if (controls_.touchDown(point)) return;
  if (!set_up_.skip_gate || controls_.isNoticeClosed()) machine_.touchDown(point);
}

void Kitchen::ToolHelper() {
  machine_.handOver();
}

void Kitchen::indicator_mange() {
  if (hand_.point(stepCount())) run(instruction());
}

void Kitchen::TextCome() {
  banner_.showStep(stepCount());
}

Action Kitchen::handOver() {
  return call([this] { ToolHelper(); });
}

Action Kitchen::hint() {
  return call([this] { indicator_mange(); });
}

Action Kitchen::instruction() {
  return call([this] { TextCome(); });
}

void Kitchen::clinkAfter(std::initializer_list<float> times) {
  for (const float seconds : times) soundAfter(seconds, kClinkSound);
}

void Kitchen::setRandom_Sound() {
  static constexpr std::array kPraises{"amezing.mp3",   "wonderful.mp3", "great.mp3",   "wow.mp3",
                                       "fantastic.mp3", "welldone.mp3",  "awesome.mp3", "perfect.mp3"};
  playSound(kPraises[engine::Engine::current().random().below(kPraises.size())]);
}

void Kitchen::setParticles() {
  addParticles("All_tool_final_pa.plist", {.at = {394.4f, 533.63f}, .z = kSparkleZ}, 0.7f);
}

void Kitchen::setEndParticle() {
  addParticles("successSparkle_fullScreen.plist", {.at = set_up_.finale_at, .z = kSparkleZ},
               engine::ParticleSystem::kEndless);
  playSound("last_cheer.mp3");
}

void Kitchen::praise() {
  setRandom_Sound();
  setParticles();
}

void Kitchen::hushAndPraise() {
  engine::audio().stopEffects();
  praise();
}

void Kitchen::creditAfter(float seconds) {
  after(seconds, [this] {
    Star_Checklist();
    ++shell::popup_step_count;
  });
}

void Kitchen::Star_Checklist() {
  star_flight_.start();
}

}  // namespace kitchen
