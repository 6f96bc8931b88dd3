#pragma once

#include <gmock/gmock.h>

#include <cmath>

#include "walkthrough/player.h"

namespace engine {

inline void PrintTo(Vec2 point, std::ostream* out) {
  *out << '(' << point.x << ", " << point.y << ')';
}

}  // namespace engine

MATCHER_P2(IsAt, x, y, "") {
  return std::abs(arg.x - static_cast<float>(x)) < 0.1f && std::abs(arg.y - static_cast<float>(y)) < 0.1f;
}

// One kitchen, open, with a player before it.
template <int kRecipe>
class KitchenFixture : public testing::Test {
 protected:
  KitchenFixture() { game.open(kRecipe); }

  engine::Vec2 placeOf(std::string_view picture) const { return game.find(picture).value().box.centre(); }
  bool isShown(std::string_view picture) const { return game.find(picture).has_value(); }

  playtest::Driver game;
  walkthrough::Player player{game, walkthrough::ofRecipe(kRecipe)};
};
