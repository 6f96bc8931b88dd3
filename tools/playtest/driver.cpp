/*
 * Starts the game on recording and offscreen services and plays it by simulated frames and
 * touches. Whatever the log, the audio and the ad service report goes through recorder() into
 * events_, stamped with time_. Input goes straight to scene_, a borrowed pointer to the running
 * scene, so each step and each replacement ends in noticeScene(), which refreshes it and adds a
 * scene event on a change.
 */
#include "playtest/driver.h"

#include <cxxabi.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <typeinfo>

#include "kitchen/kitchen.h"
#include "shell/globals.h"
#include "shell/kitchens.h"

namespace playtest {
namespace {

std::string className(const std::type_info& type) {
  const std::unique_ptr<char, void (*)(void*)> demangled(
      abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), std::free);
  const std::string name = demangled.get();
  // "kitchen::Kitchen" becomes "Kitchen". Without a colon rfind gives npos, and npos + 1 is 0, so
  // the whole name stays.
  return name.substr(name.rfind(':') + 1);
}

}  // namespace

// Members are built in the order of the header: log_ comes before the application that is given
// it, and engine_ last, after the services that it is given. A recorder can already be called
// meanwhile, as time_, events_ and the null scene_ come before them all.
Driver::Driver(const Setup& setup)
    : log_(recorder()),
      application_(engine::nativeStart(log_)),
      screen_(setup.device),
      graphics_(setup.screen != nullptr ? *setup.screen : screen_, setup.assets, log_),
      audio_(setup.assets, log_, recorder()),
      files_(setup.assets),
      ads_(recorder()),
      engine_({graphics_, setup.audio != nullptr ? *setup.audio : audio_, files_, ads_, log_, setup.seed}) {
  // The answers go in before launchFinished(), so that they are ready if the game asks while it
  // launches.
  setBanner(setup.banner);
  setIcon(setup.icon);
  if (!application_.launchFinished()) throw std::runtime_error("the game did not launch");
  enterSceneNow();
}

void Driver::open(int recipe) {
  // A prompt or a book that goes with the old scene can no longer close itself.
  shell::open_check = shell::popup_close = 0;
  engine_.resumeClock();
  shell::openKitchen(recipe);
  enterSceneNow();
}

void Driver::open(std::unique_ptr<engine::Scene> scene) {
  engine_.scenes().replace(std::move(scene));
  enterSceneNow();
}

void Driver::wait(double seconds) {
  // Rounded to whole frames: 0.1 seconds are 6 frames, and 0.005 are none.
  for (long frames = std::lround(seconds * kFramesPerSecond); frames > 0; --frames) frame();
}

void Driver::frame(double seconds) {
  // Time moves first, so events in this step carry the time at its end, and it goes on even after
  // the game has ended.
  time_ += seconds;
  if (engine_.hasEnded()) return;
  engine_.step(static_cast<float>(seconds));
  noticeScene();
}

void Driver::down(engine::Vec2 point) {
  if (!engine_.hasEnded()) scene_->touchDown(point);
}

void Driver::move(engine::Vec2 point) {
  if (!engine_.hasEnded()) scene_->touchMove(point);
}

void Driver::up() {
  if (!engine_.hasEnded()) scene_->touchUp();
}

void Driver::cancel() {
  scene_->touchCancel();
}

void Driver::tap(engine::Vec2 point) {
  down(point);
  up();
}

void Driver::back() {
  if (!engine_.hasEnded()) scene_->backKey();
}

void Driver::background() {
  cancel();
  application_.enterBackground();
}

void Driver::foreground() {
  application_.enterForeground();
}

std::string Driver::sceneName() const {
  const engine::Layer& running = layer();
  return className(typeid(running));
}

std::optional<int> Driver::stepCount() const {
  const auto* running = dynamic_cast<const kitchen::Kitchen*>(&layer());
  return running != nullptr ? std::optional(running->stepCount()) : std::nullopt;
}

int Driver::popupStepCount() const {
  return shell::popup_step_count;
}

std::vector<ShownSprite> Driver::sprites() const {
  std::vector<ShownSprite> sprites;
  for (const engine::Scene::Shown& shown : scene_->drawingOrder()) {
    if (auto* sprite = dynamic_cast<engine::Sprite*>(shown.node)) {
      const auto box = engine::Rect::enclosing(shown.to_window.apply(engine::Rect::of(sprite->size())));
      sprites.push_back({sprite->picture(), box, sprite->opacity(), sprite});
    }
  }
  return sprites;
}

std::optional<ShownSprite> Driver::find(std::string_view picture) const {
  const std::vector<ShownSprite> shown = sprites();
  // The last one drawn lies in front, so the search runs backwards.
  const auto found = std::ranges::find(shown.rbegin(), shown.rend(), picture, &ShownSprite::picture);
  return found == shown.rend() ? std::nullopt : std::optional(*found);
}

platform::Offscreen& Driver::draw() {
  engine_.draw();
  return screen_;
}

std::vector<std::string> Driver::names(std::string_view kind) const {
  std::vector<std::string> names;
  for (const Event& event : events_) {
    if (event.kind == kind) names.push_back(event.fields.front());
  }
  return names;
}

Recorder Driver::recorder() {
  // The closure keeps this, so the driver must stay at its address while a service holds it.
  return [this](std::string kind, std::vector<std::string> fields) {
    // A scene is announced before anything that it does in its first frame.
    if (scene_ != nullptr) noticeScene();
    events_.push_back({time_, std::move(kind), std::move(fields)});
  };
}

void Driver::enterSceneNow() {
  engine_.scenes().applyChanges();
  noticeScene();
}

void Driver::noticeScene() {
  if (engine_.scenes().running() == scene_) return;
  // scene_ is set before sceneName(), which reads the layer through it.
  scene_ = engine_.scenes().running();
  events_.push_back({time_, "scene", {sceneName()}});
}

}  // namespace playtest
