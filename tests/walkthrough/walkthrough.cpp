#include "walkthrough/walkthrough.h"

#include <algorithm>

namespace walkthrough {

const Gesture* Walkthrough::gestureAt(int step) const {
  const auto found = std::ranges::find(gestures, step, &Gesture::step);
  return found == gestures.end() ? nullptr : &*found;
}

const std::vector<Walkthrough>& all() {
  static const std::vector<Walkthrough> walkthroughs{
      lemonSoda(),
      bananaSmoothie(),
      chocolateMilkshake(),
  };
  return walkthroughs;
}

}  // namespace walkthrough
