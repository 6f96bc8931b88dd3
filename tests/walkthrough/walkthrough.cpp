/*
 * Finds a walkthrough by its recipe number and a gesture by its exact step, in lists built once on
 * first use.
 */
#include "walkthrough/walkthrough.h"

#include <algorithm>

namespace walkthrough {

const Gesture* Walkthrough::gestureAt(int step) const {
  const auto found = std::ranges::find(gestures, step, &Gesture::step);
  return found == gestures.end() ? nullptr : &*found;
}

const std::vector<Walkthrough>& all() {
  static const std::vector<Walkthrough> walkthroughs{
      lemonSoda(), bananaSmoothie(), chocolateMilkshake(), bananaIceCream(), coconutSalad(), mangoDessert(),
  };
  return walkthroughs;
}

const Walkthrough& ofRecipe(int recipe) {
  const auto found = std::ranges::find(all(), recipe, &Walkthrough::recipe);
  // For an unknown recipe the index equals the list's size, so at() throws std::out_of_range.
  return all().at(static_cast<std::size_t>(found - all().begin()));
}

}  // namespace walkthrough
