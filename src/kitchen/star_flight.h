#pragma once

#include "kitchen/vocabulary.h"

namespace kitchen {

// The reward for a recipe step: a star swells in the middle of the window and leaps into the notes button.
class StarFlight {
 public:
  StarFlight(Node& kitchen, Node& notes_button);

  void start();

 private:
  void hop();

  Node& kitchen_;
  Node& notes_button_;
  Vec2 button_home_;
  engine::ChainId hop_{};
  Node* star_trail;
  Node* star_image;
  Node* tick_burst;
};

}  // namespace kitchen
