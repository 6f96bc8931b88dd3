#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/layer.h"
#include "engine/sprite.h"

namespace shell {

// The quit-level prompt: a layer over a paused kitchen that asks whether to leave the recipe.
class Exit_PopUp_Ad_View : public engine::Layer {
 public:
  // Hides the icon ad, pauses the effects, the clock and the music, plays `sound` and adds a new prompt.
  static void openOver(engine::Node& kitchen, const std::string& sound);
  // For a kitchen to hold while the prompt may open: its first opening then has nothing to decode.
  static std::vector<std::shared_ptr<engine::Texture>> loadPictures();

  Exit_PopUp_Ad_View();

 private:
  engine::Button* addButton(const std::string& picture, engine::Vec2 at, engine::Callback on_press);

  void Yes_touchEvent();
  void No_touchEvent();
  static void More_touchEvent();

  engine::Button* bg_button = nullptr;
  engine::Sprite* panel = nullptr;
  engine::Button* yes_button = nullptr;
  engine::Button* no_button = nullptr;
  engine::Button* more_games_button = nullptr;
};

}  // namespace shell
