/*
 * Holds the single current engine and runs its frames. `step` applies scene changes first, then
 * advances the running scene, and only afterwards destroys removed nodes and trims textures.
 * `draw` has the scene fill the canvas and hands the quads that were kept to the graphics.
 */
#include "engine/engine.h"

#include <algorithm>
#include <cassert>

namespace engine {
namespace {

Engine* current_engine = nullptr;

}  // namespace

Engine::Engine(const Outside& outside)
    : outside_(outside),
      random_(outside.random_seed),
      textures_(outside.graphics),
      window_size_(outside.graphics.frameSize()) {
  assert(current_engine == nullptr);
  current_engine = this;
}

Engine::~Engine() {
  current_engine = nullptr;
}

Engine& Engine::current() {
  assert(current_engine != nullptr);
  return *current_engine;
}

void Engine::startFrameLoop() {
  frame_loop_running_ = true;
  frames_of_lost_time_ = 1;
}

void Engine::step(float seconds) {
  if (!frame_loop_running_) return;

  // Time in the background is not game time, and nor is the time to build a scene or to draw it first.
  const bool scene_changed = scenes_.applyChanges();
  // Caps this step and the next at one frame interval: a gap of 0.8 seconds counts as 1/60 by
  // default.
  if (scene_changed) frames_of_lost_time_ = 2;
  if (frames_of_lost_time_ > 0) {
    --frames_of_lost_time_;
    seconds = std::min(seconds, frame_interval_);
  }

  if (Scene* scene = scenes_.running()) {
    if (!clock_paused_) scene->advance(seconds);
    scene->forgetRemovedNodes();
  }
  // Destruction waits until the scene has advanced, because a node may have been removed from
  // inside its own callback.
  removed_nodes_.clear();
  if (scene_changed || textures_.hasGrownSinceTrim()) textures_.trim();
}

void Engine::draw() {
  if (!frame_loop_running_) return;
  canvas_.clear(window_size_);
  if (Scene* scene = scenes_.running()) scene->draw(canvas_);
  graphics().draw(canvas_.quads(), window_size_);
}

}  // namespace engine
