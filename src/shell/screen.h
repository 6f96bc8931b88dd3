#pragma once

#include <functional>

#include "engine/layer.h"
#include "engine/scene.h"
#include "engine/sprite.h"
#include "shell/window.h"

namespace shell {

inline constexpr const char* kMoreGamesPicture = "More_Games_Button.png";

// The layer of a scene that shares the window with the ads.
class Screen : public engine::Layer {
 protected:
  // Fits the layer under the top banner, now and every second: the banner may come late.
  void watchBanner();
  // Adds the ad frame and shows the icon ad over it, as far as the ad service is ready for them.
  void placeIconAd(engine::Vec2 centre, engine::Vec2 frame, int z = 0);
  // For a screen that cares only where a finger comes down.
  void listenForTaps(std::function<void(engine::Vec2)> on_tap);
};

}  // namespace shell
