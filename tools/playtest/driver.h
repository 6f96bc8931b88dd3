#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/application.h"
#include "engine/engine.h"
#include "engine/sprite.h"
#include "platform/sdl/assets.h"
#include "platform/sdl/offscreen.h"
#include "playtest/ad_service.h"
#include "playtest/event.h"
#include "playtest/recording_audio.h"
#include "playtest/recording_log.h"

namespace playtest {

// What the game finds when it starts.
struct Setup {
  engine::Size device{768, 1024};
  std::uint64_t seed = 0;
  std::string banner = "0";
  std::string icon = "NO";
  std::filesystem::path assets = platform::findAssets();
  // A real window and real sound, for measuring what they cost. There are then no shots and no sound events.
  platform::Screen* screen = nullptr;
  engine::Audio* audio = nullptr;
};

struct ShownSprite {
  std::string picture;
  engine::Rect box;  // In the window.
  int opacity = 0;
  engine::Sprite* sprite = nullptr;
};

// The real game on the real assets, with no window and a simulated clock. Only one can exist at a time, and
// each starts the game afresh. Points are window points, and input takes no time.
class Driver {
 public:
  static constexpr int kFramesPerSecond = 60;

  explicit Driver(const Setup& setup = {});

  void setDevice(engine::Size frame) { screen_.resize(frame); }
  void setSeed(std::uint64_t seed) { engine_.random() = engine::Random(seed); }
  // What the ad service answers from now on.
  void setBanner(std::string text) { ads_.setBannerAnswer(std::move(text)); }
  void setIcon(std::string text) { ads_.setIconAnswer(std::move(text)); }

  // These replace the running scene at once. A change that the game asks for waits for the next frame.
  void open(int recipe);
  void open(std::unique_ptr<engine::Scene> scene);

  // Steps without drawing. Once the game has ended, time passes and nothing happens.
  void wait(double seconds);
  void frame(double seconds = 1.0 / kFramesPerSecond);

  void down(engine::Vec2 point);
  void move(engine::Vec2 point);
  void up();
  void cancel();
  void tap(engine::Vec2 point);
  void back();
  void background();
  void foreground();

  double time() const { return time_; }
  // The class of the running scene's layer, without its namespaces.
  std::string sceneName() const;
  engine::Layer& layer() const { return scene_->layer(); }
  // Nothing outside a kitchen.
  std::optional<int> stepCount() const;
  int popupStepCount() const;
  // Every sprite and button that is not hidden, in or out of the window, in drawing order.
  std::vector<ShownSprite> sprites() const;
  // The front-most of them that shows the picture.
  std::optional<ShownSprite> find(std::string_view picture) const;

  // Draws the window through the real drawing code.
  platform::Offscreen& draw();
  void shot(const std::filesystem::path& file) { draw().savePng(file); }

  const std::vector<Event>& events() const { return events_; }
  // The first field of each event of one kind: names("sound") is every effect that was started.
  std::vector<std::string> names(std::string_view kind) const;
  void clearEvents() { events_.clear(); }

  const RecordingAudio& audio() const { return audio_; }
  const RecordingLog& log() const { return log_; }
  engine::Application& application() { return application_; }
  engine::Engine& engine() { return engine_; }

 private:
  Recorder recorder();
  void enterSceneNow();
  void noticeScene();

  double time_ = 0;
  std::vector<Event> events_;
  engine::Scene* scene_ = nullptr;

  RecordingLog log_;
  engine::Application& application_;
  platform::Offscreen screen_;
  platform::SdlGraphics graphics_;
  RecordingAudio audio_;
  platform::PlistFiles files_;
  AdService ads_;
  engine::Engine engine_;
};

}  // namespace playtest
