/*
 * Runs a picture book that shows one page at a time above a sliding strip of badges. A press goes
 * through pressTurnButton, which takes turn_lock, to turnTo, which changes page_number and moves
 * the strip, then leaves the new picture to revealPage, at once or after a short delay. The
 * delayed reveal reads page_number when it runs, so the lock has to outlast it.
 */
#include "stepbook/step_book.h"

#include <algorithm>
#include <utility>

#include "engine/actions.h"
#include "engine/engine.h"
#include "shell/ads.h"
#include "shell/globals.h"
#include "shell/tivorad.h"
#include "shell/window.h"

namespace stepbook {
namespace {

using namespace engine::actions;
using engine::Vec2;

constexpr const char* kBookSound = "button_kelvoduna_2.mp3";
constexpr int kSlotCount = 5;
constexpr float kStripY = 70;

constexpr float kRevealDelay = 0.18f;
constexpr float kSlideTime = 0.2f;
constexpr float kTurnTime = 0.3f;
static_assert(kRevealDelay < kTurnTime && kSlideTime < kTurnTime,
              "A turn has to settle before the next begins");

Vec2 slotPlace(int slot) {
  // Slots 0 to 4 stand at x = 256 to 512, which centres the strip on the window's 384.
  return {256 + 64 * static_cast<float>(slot), kStripY};
}

std::string plainBadge(int page) {
  return "notes_N" + std::to_string(page) + ".png";
}

std::string highlightedBadge(int page) {
  return "notes_" + std::to_string(page) + ".png";
}

}  // namespace

StepBook::StepBook(int page_count, std::string picture_prefix)
    : page_count_(page_count), picture_prefix_(std::move(picture_prefix)) {
  shell::Tivorad::hideIconAd();
  shell::popup_close = 1;

  addSprite("Bg.png", {.at = shell::kWindowCentre});
  page_picture = addSprite(numbered(picture_prefix_, 1), {.at = {384, 430}});
  page_picture->setScale({1, 1.1f});
  previous_page_button =
      addButton("notes_Previous_Button.png", {115, kStripY}, [this] { prev_touchEvent(); });
  next_page_button = addButton("notes_Next_Button.png", {651, kStripY}, [this] { next_touchEvent(); });
  addButton("notes_Close_Butoon.png", {661, 770}, cross_touchEvent);
  for (int page = 1; page <= page_count_; ++page) {
    // Every page gets a badge now, all hidden, so several share a slot: pages 1, 6 and 11 start in
    // slot 0. Only revealPage shows them.
    number_badges.push_back(addSprite(
        plainBadge(page), {.at = slotPlace((page - 1) % kSlotCount), .scale = 1.5f, .hidden = true}));
  }

  // This comes last because it uses the buttons, the badges and the page picture made above.
  default_Number();
}

engine::Button* StepBook::addButton(const std::string& picture, Vec2 at, engine::Callback on_press) {
  return add(std::make_unique<engine::Button>(picture, std::move(on_press)), {.at = at});
}

void StepBook::prev_touchEvent() {
  pressTurnButton(*previous_page_button, &StepBook::previous_Number_come);
}

void StepBook::next_touchEvent() {
  pressTurnButton(*next_page_button, &StepBook::next_Number_come);
}

// A scene that is being left hears no more touches, so this cannot pop the kitchen as well.
void StepBook::cross_touchEvent() {
  shell::popup_close = 0;
  engine::audio().resumeEffects();
  engine::playSound(kBookSound);
  engine::scenes().pop();
  shell::showStoredIconAd();
}

void StepBook::pressTurnButton(engine::Button& button, void (StepBook::*turn)()) {
  // Opacity doubles as the enabled state. updateTurnButtons clears a button at its end of the
  // book, so this test is what keeps page_number within 1 to page_count_.
  if (button.opacity() != engine::kOpaque || turn_lock) return;
  turn_lock = true;
  after(kTurnTime, [this] { get_touch(); });
  button.stopActions();
  (this->*turn)();
  engine::playSound(kBookSound);
  button.run(sequence(scaleTo(0.1f, 0.9f), scaleTo(0.1f, 1.f)));
}

void StepBook::default_Number() {
  // The stored step may lie outside this book, so 0 opens page 1 and a step past the end opens the
  // last page.
  page_number = std::clamp(shell::popup_step_count, 1, page_count_);
  for (int slot = 0; slot < kSlotCount; ++slot)
    badge(stripStart(page_number) + slot).setPosition(slotPlace(slot));
  updateTurnButtons();
  revealPage();
}

void StepBook::next_Number_come() {
  const int page = page_number + 1;
  // The strip moves only when its left-most number changes. With 12 pages, going from 2 to 3 keeps
  // it at 1, while going from 3 to 4 moves it to 2 and slides.
  turnTo(page, stripStart(page) != stripStart(page_number));
}

// Going back, the last pages wait for a slide too, although the strip stays where it is.
void StepBook::previous_Number_come() {
  const int page = page_number - 1;
  turnTo(page, page > kSlotCount / 2);
}

void StepBook::turnTo(int page, bool slides) {
  const int old_page = std::exchange(page_number, page);
  updateTurnButtons();
  // The old badge loses its highlight at once, but the new one gains it only in revealPage.
  badge(old_page).setTexture(plainBadge(old_page));
  if (!slides) {
    revealPage();
    return;
  }

  const int start = stripStart(page);
  const int old_start = stripStart(old_page);
  // One badge drops out at the end the strip is leaving. With 12 pages, 5 to 6 moves the start
  // from 3 to 4 and hides badge 3, while 6 to 5 hides badge 8.
  if (start != old_start) badge(start > old_start ? old_start : start + kSlotCount).hide();
  // The badge coming in slides too, but stays hidden until the reveal, when it has nearly reached
  // its slot.
  for (int slot = 0; slot < kSlotCount; ++slot) badge(start + slot).run(moveTo(kSlideTime, slotPlace(slot)));
  after(kRevealDelay, [this] { revealPage(); });
}

void StepBook::updateTurnButtons() {
  previous_page_button->setOpacity(page_number > 1 ? engine::kOpaque : 0);
  next_page_button->setOpacity(page_number < page_count_ ? engine::kOpaque : 0);
}

void StepBook::revealPage() {
  for (int slot = 0; slot < kSlotCount; ++slot) badge(stripStart(page_number) + slot).show();
  badge(page_number).setTexture(highlightedBadge(page_number));
  page_picture->setTexture(numbered(picture_prefix_, page_number));

  // Cleared only after page_picture has taken its texture, because the page just turned to was
  // held here as a neighbour of the old one.
  neighbouring_pages.clear();
  for (const int page : {page_number - 1, page_number + 1}) {
    if (page >= 1 && page <= page_count_) {
      neighbouring_pages.push_back(engine::Engine::current().textures().get(numbered(picture_prefix_, page)));
    }
  }
}

int StepBook::stripStart(int page) const {
  // Keeps the page in the middle slot except near the ends: with 12 pages, page 6 gives 4, page 1
  // gives 1 and page 12 gives 8. A book needs at least five pages, or the clamp's bounds would
  // cross.
  return std::clamp(page - kSlotCount / 2, 1, page_count_ - kSlotCount + 1);
}

}  // namespace stepbook
