#pragma once

#include <gmock/gmock.h>

#include <cmath>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "engine/actions.h"
#include "engine/fakes.h"
#include "engine/sprite.h"

namespace engine {

inline std::ostream& operator<<(std::ostream& out, Vec2 point) {
  return out << '(' << point.x << ", " << point.y << ')';
}

inline auto isAt(float x, float y) {
  constexpr float kTolerance = 0.01f;
  return testing::FieldsAre(testing::FloatNear(x, kTolerance), testing::FloatNear(y, kTolerance));
}

// An engine that has been running an empty scene for a while.
class EngineFixture : public testing::Test, protected fakes::World {
 protected:
  static constexpr float kFrame = 1.f / 60;

  EngineFixture() {
    scenes().replace(makeScene<Layer>());
    play(0.1f);
  }

  static Scene& scene() { return *scenes().running(); }
  static Layer& layer() { return scene().layer(); }

  void play(float seconds) {
    for (long frames = std::lround(seconds / kFrame); frames > 0; --frames) engine.step(kFrame);
  }

  // The pictures of a frame, back to front.
  std::vector<std::string> drawn() {
    engine.draw();
    std::vector<std::string> names;
    for (const Quad& quad : screen.frame)
      names.push_back(dynamic_cast<fakes::Picture&>(*quad.texture).name());
    return names;
  }

  // A callback that adds `text` to what has happened.
  Callback note(std::string text) {
    return [this, text = std::move(text)] { happened_ += text; };
  }
  // Since the last time of asking.
  std::string happened() { return std::exchange(happened_, {}); }

 private:
  std::string happened_;
};

}  // namespace engine
