#pragma once

namespace shell {

inline constexpr const char* kMusic = "BGM_game_3.mp3";
// What the buttons of the menus and of the prompt sound like.
inline constexpr const char* kMenuSound = "particals sound 2_FINAL.mp3";

void preloadEffects();

}  // namespace shell
