#pragma once

#include "walkthrough/player.h"

namespace benchmarks {

// From the splash to the first kitchen.
void passMenus(playtest::Driver& game, const walkthrough::Player::Watcher& watcher);
// From the first kitchen round to it again: every recipe, the quit prompt over its dish, and all its pages.
// Both throw if they get stuck.
void playRound(playtest::Driver& game, const walkthrough::Player::Watcher& watcher);

void finishOrThrow(walkthrough::Player& player);
void tapOrThrow(walkthrough::Player& player, const std::string& picture);

}  // namespace benchmarks
