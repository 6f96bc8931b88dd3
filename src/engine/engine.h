#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/canvas.h"
#include "engine/outside/audio.h"
#include "engine/outside/files.h"
#include "engine/outside/graphics.h"
#include "engine/outside/java.h"
#include "engine/outside/log.h"
#include "engine/random.h"
#include "engine/scene_stack.h"
#include "engine/texture_cache.h"

namespace engine {

// All that the game knows of the world, apart from the time that is handed to `step`.
struct Outside {
  Graphics& graphics;
  Audio& audio;
  Files& files;
  Java& java;
  Log& log;
  std::uint64_t random_seed = 0;
};

// The host makes one, hands the running scene its input, and calls `step` and `draw` once a frame.
class Engine {
 public:
  explicit Engine(const Outside& outside);
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;
  ~Engine();

  static Engine& current();

  Graphics& graphics() const { return outside_.graphics; }
  Audio& audio() const { return outside_.audio; }
  Files& files() const { return outside_.files; }
  Java& java() const { return outside_.java; }
  Log& log() const { return outside_.log; }
  Random& random() { return random_; }
  TextureCache& textures() { return textures_; }
  SceneStack& scenes() { return scenes_; }

  // The size in points that is stretched over the device's frame, without letterboxing.
  Size windowSize() const { return window_size_; }
  void setWindowSize(Size size) { window_size_ = size; }
  float frameInterval() const { return frame_interval_; }
  void setFrameInterval(float seconds) { frame_interval_ = seconds; }

  // A paused clock holds actions and particles. Drawing and input go on.
  void pauseClock() { clock_paused_ = true; }
  void resumeClock() { clock_paused_ = false; }
  // While the frame loop is stopped, `step` and `draw` do nothing.
  void stopFrameLoop() { frame_loop_running_ = false; }
  void startFrameLoop();
  bool isFrameLoopRunning() const { return frame_loop_running_; }
  // Asks the host to end the application.
  void end() { ended_ = true; }
  bool hasEnded() const { return ended_; }

  // `seconds` is the real time since the last step.
  void step(float seconds);
  void draw();

  // For the time between frames: gets one picture that has been loaded but not yet drawn ready, so that
  // its first drawing costs the frame nothing. Says whether there was one.
  bool prepareNextPicture() { return textures_.prepareNext(); }

  void releaseAfterFrame(std::unique_ptr<Node> node) { removed_nodes_.push_back(std::move(node)); }

 private:
  Outside outside_;
  Random random_;
  TextureCache textures_;
  SceneStack scenes_;
  Canvas canvas_;
  std::vector<std::unique_ptr<Node>> removed_nodes_;
  Size window_size_;
  float frame_interval_ = 1.f / 60;
  int frames_of_lost_time_ = 0;
  bool clock_paused_ = false;
  bool frame_loop_running_ = true;
  bool ended_ = false;
};

// What nearly every screen asks of the engine.
inline Audio& audio() {
  return Engine::current().audio();
}

inline SceneStack& scenes() {
  return Engine::current().scenes();
}

inline void playSound(const std::string& name) {
  audio().playEffect(name, Playback::kOnce);
}

inline void loopSound(const std::string& name) {
  audio().playEffect(name, Playback::kLoop);
}

}  // namespace engine
