/*
 * Opens one recipe's kitchen for a test and gives it a driver, a player acting on that driver, and
 * short ways to ask what is on the screen. A test first brings the game to a moment and then asks,
 * since the helpers read the sprites as they stand when called.
 */
#pragma once

#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <string_view>
#include <vector>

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

  // Whether each picture is shown, and drawn over the one before it.
  testing::AssertionResult drawnInOrder(std::initializer_list<std::string_view> back_to_front) const {
    const std::vector<playtest::ShownSprite> drawn = game.sprites();
    auto after = drawn.begin();
    for (const std::string_view picture : back_to_front) {
      const auto found =
          std::find_if(after, drawn.end(), [&](const auto& shown) { return shown.picture == picture; });
      if (found == drawn.end())
        return testing::AssertionFailure() << picture << " is not drawn over what comes before it";
      // The next search starts just past this find, so other pictures may lie between two named
      // ones, and a picture named twice must be drawn twice.
      after = found + 1;
    }
    return testing::AssertionSuccess();
  }

  playtest::Driver game;
  walkthrough::Player player{game, walkthrough::ofRecipe(kRecipe)};
};
