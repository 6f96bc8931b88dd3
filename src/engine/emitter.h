#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/outside/files.h"
#include "engine/outside/graphics.h"

namespace engine {

// Each particle draws its own value, from mean - spread to mean + spread.
struct Varied {
  float mean = 0;
  float spread = 0;
};

// What a particle file says. assets/particles/README.md explains the keys.
struct Emitter {
  std::vector<std::string> pictures;
  std::vector<Color> colors;
  float duration = 0;
  float rate = 0;
  Varied life;
  Varied x;
  Varied y;
  Varied direction;
  Varied speed;
  Vec2 gravity;
  Varied size;
  float growth = 1;
  Varied rotation;
  Varied spin;
  float fade_in = 0;
  float fade_out = 0;

  // Nothing if a key is unknown, a value makes no sense, or there is nothing to emit.
  static std::optional<Emitter> read(const Properties& properties);
};

}  // namespace engine
