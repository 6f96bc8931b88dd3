#pragma once

#include <memory>
#include <vector>

#include "kitchen/kitchen_set_up.h"
#include "kitchen/vocabulary.h"

namespace kitchen {

// What is the same to touch in every kitchen: the start notice with its skip button, the side buttons, the
// notes button, the next button and the back key.
class Controls {
 public:
  Controls(Node& kitchen, const KitchenSetUp& set_up);

  // True if the touch is used up, and no stage is to see it.
  bool touchDown(Vec2 point);
  void backKey();

  bool isNoticeClosed() const { return skip_button->opacity() == kUsedOnce; }
  void bringInNextButton();
  Node& notesButton() const { return *notes_button; }

 private:
  void openNotice();
  void closeNotice();
  void openStepBook() const;
  void leaveForNextRecipe() const;

  Node& kitchen_;
  const KitchenSetUp& set_up_;
  Sprite* notes_button;
  Sprite* level_button;
  Sprite* more_games_button;
  Sprite* next_button;
  Sprite* ingredients_notice;
  Sprite* skip_button;
  std::vector<std::shared_ptr<engine::Texture>> prompt_pictures_;
};

}  // namespace kitchen
