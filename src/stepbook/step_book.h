#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/layer.h"
#include "engine/sprite.h"

namespace stepbook {

// A recipe's picture book, pushed over its kitchen: one page a step, over a strip of five numbered badges.
// It opens at the step that the player has reached.
class StepBook : public engine::Layer {
 protected:
  StepBook(int page_count, std::string picture_prefix);

 private:
  engine::Button* addButton(const std::string& picture, engine::Vec2 at, engine::Callback on_press);

  void prev_touchEvent();
  void next_touchEvent();
  static void cross_touchEvent();
  void pressTurnButton(engine::Button& button, void (StepBook::*turn)());
  void get_touch() { turn_lock = false; }

  void default_Number();
  void next_Number_come();
  void previous_Number_come();
  void turnTo(int page, bool slides);
  void updateTurnButtons();
  void revealPage();

  // The number of the left-most badge of the strip while `page` is shown.
  int stripStart(int page) const;
  engine::Sprite& badge(int page) const { return *number_badges[page - 1]; }

  int page_count_;
  std::string picture_prefix_;

  engine::Button* previous_page_button = nullptr;
  engine::Button* next_page_button = nullptr;
  std::vector<engine::Sprite*> number_badges;
  engine::Sprite* page_picture = nullptr;
  // The pages either side of the one shown, loaded ahead so that a turn has nothing to decode.
  std::vector<std::shared_ptr<engine::Texture>> neighbouring_pages;
  bool turn_lock = false;
  int page_number = 0;
};

}  // namespace stepbook
