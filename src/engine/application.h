#pragma once

#include "engine/outside/log.h"

namespace engine {

// The bits a pixel that the application asks of its drawing surface.
struct SurfaceFormat {
  int red = 0;
  int green = 0;
  int blue = 0;
  int alpha = 0;
  int depth = 0;
  int stencil = 0;
  int samples = 0;
};

// The game as its host sees it. The host calls `nativeStart`, asks for the surface format, makes the
// surface and the Engine, and then calls `launchFinished`.
class Application {
 public:
  virtual ~Application() = default;

  virtual SurfaceFormat surfaceFormat() const = 0;
  virtual bool launchFinished() = 0;
  virtual void enterBackground() = 0;
  virtual void enterForeground() = 0;
};

// The start hook. The game defines it, and owns the application that it returns.
Application& nativeStart(Log& log);

}  // namespace engine
