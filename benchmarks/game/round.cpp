/*
 * Plays the game by script for the benchmarks, tapping pictures by name and waiting between taps.
 * `passMenus` must come first, as `playRound` expects the first recipe's kitchen to be open. A
 * failed tap or an unfinished recipe throws, so that no figure rests on a game that got stuck.
 */
#include "game/round.h"

#include <stdexcept>

namespace benchmarks {
namespace {

using walkthrough::Player;

void tapAndWait(Player& player, const std::string& picture, double seconds) {
  tapOrThrow(player, picture);
  player.wait(seconds);
}

}  // namespace

void passMenus(playtest::Driver& game, const Player::Watcher& watcher) {
  Player player(game, walkthrough::all().front(), watcher);
  player.wait(9);
  tapAndWait(player, "quarvel_play", 3);
  tapAndWait(player, "mainPlay_Button", 3);
  tapAndWait(player, "levelQuellta_Drink1", 1);
}

void playRound(playtest::Driver& game, const Player::Watcher& watcher) {
  for (const walkthrough::Walkthrough& recipe : walkthrough::all()) {
    Player player(game, recipe, watcher);
    finishOrThrow(player);
    player.wait(Player::kLookingTime);

    tapAndWait(player, "Level_Screen_Buton", 0.5);
    tapAndWait(player, "ExitNo_Button", 0.5);

    tapAndWait(player, "notes_Panel_Button", 0.5);
    // One tap fewer than there are pages: three pages take two taps.
    for (int page = recipe.pages; page > 1; --page) tapAndWait(player, "notes_Previous_Button", 0.5);
    tapAndWait(player, "notes_Close_Butoon", 0.5);

    // Leads on to the kitchen that the loop's next pass plays, so the recipes must be taken in the
    // order of `all()`.
    tapAndWait(player, "Next_Button", 8);
    game.clearEvents();
  }
}

void finishOrThrow(Player& player) {
  if (!player.finish()) throw std::runtime_error("stuck at step " + std::to_string(player.step()));
}

void tapOrThrow(Player& player, const std::string& picture) {
  if (!player.tap(picture)) throw std::runtime_error("there is no " + picture + " to tap");
}

}  // namespace benchmarks
