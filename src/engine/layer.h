#pragma once

#include "engine/node.h"

namespace engine {

// A node as large as the window. It stays at its position whatever its anchor, and scales about that anchor.
class Layer : public Node {
 public:
  Layer();

 private:
  Vec2 origin() const override { return {}; }
};

}  // namespace engine
