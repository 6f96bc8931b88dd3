#pragma once

#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "engine/geometry.h"

// Each recipe as a player sees it: what to touch, and what is to come of it. It knows nothing of the
// kitchens' code.
namespace walkthrough {

enum class Hand {
  kOnTool,  // The hint begins with the fingertip on one of the pictures.
  kBeside,  // It begins where no picture could reach.
  kAbsent,
};

struct Gesture {
  int step = 0;
  // Every picture in the window whose name begins so is touched, in this order, until the step changes.
  std::vector<std::string> pictures;
  std::optional<engine::Vec2> drag_to;
  Hand hand = Hand::kOnTool;
  // For a stage with nothing to see but the hand: the spot that it points at.
  std::optional<engine::Vec2> spot;
};

struct Walkthrough {
  int recipe = 0;
  std::string kitchen;
  std::string book;
  int last_step = 0;
  int pages = 0;
  std::vector<Gesture> gestures;
  // Each picture that comes to rest on the banner, in order.
  std::vector<std::string> instructions;
  // The step at which each credit comes.
  std::vector<int> credits;

  const Gesture* gestureAt(int step) const;
  friend std::ostream& operator<<(std::ostream& out, const Walkthrough& self) { return out << self.kitchen; }
};

Walkthrough lemonSoda();
Walkthrough bananaSmoothie();
Walkthrough chocolateMilkshake();
Walkthrough bananaIceCream();
Walkthrough coconutSalad();
Walkthrough mangoDessert();

// In the order of the recipes.
const std::vector<Walkthrough>& all();
const Walkthrough& ofRecipe(int recipe);

}  // namespace walkthrough
