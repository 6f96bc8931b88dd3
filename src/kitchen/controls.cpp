/*
 * Builds a kitchen's common buttons and start notice, and turns touches into their actions. The
 * constructor opens the notice at once, while the side buttons and the next button wait at x -300.
 * Closing the notice brings in the side buttons; the next button comes when bringInNextButton is
 * called. Leaving the recipe or opening the step book goes through the scene stack, which makes
 * the change later, so the current callback can finish.
 */
#include "kitchen/controls.h"

#include "kitchen/depths.h"
#include "shell/exit_popup_ad_view.h"
#include "shell/globals.h"
#include "shell/idle_actions.h"
#include "shell/kitchens.h"
#include "shell/loading_ad.h"
#include "shell/sounds.h"
#include "shell/tivorad.h"

namespace kitchen {
namespace {

using shell::kMenuSound;

constexpr Vec2 kLevelButtonPlace{61.2f, 790.54f};
constexpr Vec2 kMoreGamesButtonPlace{61.2f, 676.96f};

Sprite* addWaitingButton(Node& kitchen, const std::string& picture, Vec2 place) {
  return kitchen.addSprite(picture, {.at = {-300, place.y}, .z = kButtonZ});
}

}  // namespace

Controls::Controls(Node& kitchen, const KitchenSetUp& set_up)
    : kitchen_(kitchen),
      set_up_(set_up),
      notes_button(
          kitchen.addSprite("notes_Panel_Button.png", {.at = {704.4f, 51.38f}, .global_z = kRewardGlobalZ})),
      level_button(addWaitingButton(kitchen, "Level_Screen_Buton.png", kLevelButtonPlace)),
      more_games_button(addWaitingButton(kitchen, shell::kMoreGamesPicture, kMoreGamesButtonPlace)),
      next_button(addWaitingButton(kitchen, "Next_Button.png", set_up.next_button_to)),
      ingredients_notice(kitchen.addSprite(set_up.card, {.at = set_up.card_at, .scale = 0, .z = kNoticeZ})),
      skip_button(
          kitchen.addSprite("notes_Skip_Button.png", {.at = set_up.skip_at, .z = kNoticeZ, .hidden = true})),
      prompt_pictures_(shell::Exit_PopUp_Ad_View::loadPictures()) {
  next_button->run(shell::rocking(7, 0.7f));
  openNotice();
}

bool Controls::touchDown(Vec2 point) {
  const auto hit = [point](const Node* button) {
    // A hidden button cannot be hit, so the skip button works only while it shows.
    return button->isVisible() && button->box().contains(point);
  };
  if (hit(more_games_button)) {
    shell::Tivorad::showMoreApps();
    playSound(kMenuSound);
  }
  if (hit(level_button)) shell::Exit_PopUp_Ad_View::openOver(kitchen_, kMenuSound);
  if (hit(next_button)) leaveForNextRecipe();
  // Only this touch is used up; after any other button the stages still see the point.
  if (hit(skip_button)) {
    closeNotice();
    return true;
  }
  // Opening the book sets popup_close to 1, so it cannot open again until that is back at 0.
  if (hit(notes_button) && shell::popup_close == 0) openStepBook();
  return false;
}

void Controls::backKey() {
  if (shell::open_check == 0) shell::Exit_PopUp_Ad_View::openOver(kitchen_, kChoiceSound);
}

void Controls::bringInNextButton() {
  next_button->run(moveTo(0.8f, set_up_.next_button_to));
}

void Controls::openNotice() {
  skip_button->run(shell::pulsing());
  ingredients_notice->run(scaleTo(0.5f, 0.8f));
  kitchen_.run(sound(kPopUpSound));
  showAllAfter(0.5f, {skip_button});
}

void Controls::closeNotice() {
  // This opacity is the mark that isNoticeClosed looks for; hiding the button alone would not set
  // it.
  skip_button->setOpacity(kUsedOnce);
  skip_button->hide();
  level_button->run(arrive(0.5f, kLevelButtonPlace));
  more_games_button->run(arrive(0.5f, kMoreGamesButtonPlace));
  playSound("general_click.mp3");
  ingredients_notice->run(together(scaleTo(0.5f, 0), sound("close_popup.mp3")));
}

void Controls::openStepBook() const {
  shell::popup_close = 1;
  // Paused before the touch sound starts, since pausing stops only effects already playing.
  engine::audio().pauseEffects();
  playSound(kTouchSound);
  engine::scenes().push(set_up_.step_book());
}

void Controls::leaveForNextRecipe() const {
  // Wraps from the last recipe to the first: with a count of 10, recipe 3 leads to 4 and recipe 10
  // to 1.
  shell::level_count = set_up_.recipe % shell::kRecipeCount + 1;
  playSound(kMenuSound);
  engine::scenes().replace(shell::Loading_AD::createScene());
}

}  // namespace kitchen
