/*
 * Plays a kitchen by looking up the gesture for the present step, finding its pictures among the
 * visible sprites and touching them. `play()` is the loop behind both goals: it clears away
 * whatever covers the kitchen, waits for a gesture to be due, then makes it. All time passes
 * through the game's frames, so nothing depends on the clock.
 */
#include "walkthrough/player.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace walkthrough {

using engine::Rect;
using engine::Vec2;

bool Player::playUntil(int target) {
  return play([&] { return step() >= target; });
}

// The step must equal the last one exactly, and both the page count and the visible button have to
// agree before this is over.
bool Player::finish() {
  return play([&] {
    return step() == recipe_.last_step && game_.popupStepCount() >= recipe_.pages &&
           !spotsOf("Next_Button").empty();
  });
}

// Each round closes an open book or exit prompt first, since either could catch the touches meant
// for the kitchen. It then allows up to 15 seconds for a gesture to fall due, and a round without
// one still uses up a try.
bool Player::play(const std::function<bool()>& done) {
  constexpr int kMostTries = 80;
  constexpr double kLongestWork = 15;
  const auto is_waiting = [&] { return done() || gesture() != nullptr; };

  for (int tries = 0; tries < kMostTries; ++tries) {
    game_.frame(0);  // A book that has only just been asked for opens.
    if (tap("notes_Close_Butoon")) game_.frame();
    tap("ExitNo_Button");
    if (!waitFor(kLongestWork, is_waiting)) {
      // A cancelled touch leaves its tool in the air until any other touch ends.
      game_.tap(kWindow.centre());
      continue;
    }
    if (waitFor(1, done)) return true;
    tap("notes_Skip_Button");
    // Together with the second waited above, this makes up the looking time: 1 + 4 = 5 seconds.
    // The hint is skipped in between.
    if (waitFor(kLookingTime - 1, done)) return true;
    if (gesture() != nullptr && watcher_.before_gesture) watcher_.before_gesture(*gesture());
    makeGesture();
  }
  return false;
}

void Player::wait(double seconds) {
  waitFor(seconds, [] { return false; });
}

// Asks `done` before each frame and stops without running another, which lets `playUntil` end in
// the very frame of the change. With 0 seconds no frame runs and the answer is simply the present
// one.
bool Player::waitFor(double seconds, const std::function<bool()>& done) {
  for (long frames = std::lround(seconds * playtest::Driver::kFramesPerSecond); frames > 0 && !done();
       --frames) {
    game_.frame();
    if (watcher_.each_frame) watcher_.each_frame();
  }
  return done();
}

void Player::makeGesture() {
  const Gesture* gesture = recipe_.gestureAt(step());
  if (gesture == nullptr) return;
  if (gesture->spot) touch(toWindow(*gesture->spot), *gesture);
  for (const std::string& picture : gesture->pictures) {
    for (const Vec2 spot : spotsOf(picture)) {
      // A touch may move the recipe on, and the remaining spots belong to the old step, so the
      // step is checked again before each one.
      if (step() == gesture->step) touch(spot, *gesture);
    }
    // Where the step stays, the next picture may be one that this touch is only now bringing out.
    if (step() == gesture->step && &picture != &gesture->pictures.back()) wait(2);
  }
}

void Player::touch(Vec2 spot, const Gesture& gesture) {
  game_.down(spot);
  if (gesture.drag_to) game_.move(toWindow(*gesture.drag_to));
  game_.up();
}

// Where several pictures match, the last in the sprite list is touched.
bool Player::tap(std::string_view picture) {
  const std::vector<Vec2> spots = spotsOf(picture);
  if (!spots.empty()) game_.tap(spots.back());
  return !spots.empty();
}

std::vector<Vec2> Player::spotsOf(std::string_view picture) const {
  constexpr float kFingertip = 10;
  std::vector<Vec2> spots;
  for (const playtest::ShownSprite& shown : game_.sprites()) {
    const Rect part{{std::max(shown.box.min.x, kWindow.min.x), std::max(shown.box.min.y, kWindow.min.y)},
                    {std::min(shown.box.max.x, kWindow.max.x), std::min(shown.box.max.y, kWindow.max.y)}};
    // A box wholly outside the window gives a negative size here and is dropped. One reaching from
    // x = -50 to 5 shows only 5 units, less than a fingertip, and is dropped too.
    const bool shows = shown.opacity > 0 && std::min(part.size().width, part.size().height) >= kFingertip;
    if (shows && shown.picture.starts_with(picture)) spots.push_back(part.centre());
  }
  return spots;
}

// Recognises the instruction by its height on the banner and its scale, not by its picture. The
// result refers to the game's own sprite, so it must not be kept beyond that sprite's life.
const engine::Sprite& Player::instruction() const {
  for (const playtest::ShownSprite& shown : game_.sprites()) {
    const engine::Sprite& sprite = *shown.sprite;
    if (std::abs(sprite.position().y - 37.86f) < 0.01f && sprite.scale().x == 0.8f) return sprite;
  }
  throw std::logic_error("the banner has no instruction on it");
}

}  // namespace walkthrough
