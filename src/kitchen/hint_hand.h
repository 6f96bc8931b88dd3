#pragma once

#include <optional>
#include <vector>

#include "kitchen/vocabulary.h"

namespace kitchen {

// The gesture that shows what to do at a step. Its points are those of the hand's centre.
struct Hint {
  int step = 0;
  Vec2 from;
  Vec2 to;
  float rotation = 0;
  std::optional<Vec2> back_to;  // Where the later sweeps begin, if not at `from`.
  std::optional<int> global_z;  // Stays on the hand for the hints that follow.
  Condition when;
};

class HintHand {
 public:
  // Hidden, until it bobs or shows a hint.
  HintHand(Node& kitchen, Vec2 place);

  void add(const std::vector<Hint>& hints) { hints_.insert(hints_.end(), hints.begin(), hints.end()); }
  // The small nod over the first thing to touch.
  void bob(Vec2 first, Vec2 second);
  // Shows the hint of that step in place of the running one. False if the step has none.
  bool point(int step);
  void stop();

 private:
  Sprite* hint_hand;
  std::vector<Hint> hints_;
};

}  // namespace kitchen
