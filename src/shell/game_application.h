#pragma once

#include "engine/application.h"
#include "engine/layer.h"

namespace shell {

class GameApplication : public engine::Application {
 public:
  engine::SurfaceFormat surfaceFormat() const override;
  bool launchFinished() override;
  void enterBackground() override;
  void enterForeground() override;

  // Banner fit: keeps the music going, and shrinks the layer, once, out from under the top banner.
  static void GetBannerHeight(engine::Layer& layer);
};

}  // namespace shell
