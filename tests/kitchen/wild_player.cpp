/*
 * Makes random touches and interruptions in the midst of a patient player's progress. A rampage is
 * a run of acts with pauses between them; an act may pick a point, a shown thing or the tool of
 * the present gesture, and touches at such points go through down, which refuses the two buttons
 * that leave the kitchen. The choices come from one seeded generator, so adding or reordering a
 * draw changes what a given seed does.
 */
#include "kitchen/wild_player.h"

using engine::Vec2;
using walkthrough::kWindow;

void WildPlayer::rampage() {
  for (std::size_t acts = 5 + random_.below(60); acts > 0; --acts) {
    disturbed_steps_.insert(player_.step());
    act();
    pause();
  }
}

void WildPlayer::act() {
  switch (random_.below(10)) {
    case 0:
      return tap(anyPoint());
    case 1:
      return tap(anyThing());
    case 2: {
      // The point is taken once, so the second tap falls where the first did even if the tool has
      // moved during the pause.
      const Vec2 point = theTool();
      tap(point);
      pause();
      return tap(point);
    }
    case 3:
    case 4:
      return drag();
    case 5:
      return interrupt();
    case 6:
      if (!player_.tap("notes_Close_Butoon")) player_.tap("ExitNo_Button");
      return;
    default:
      // The right thing, far too soon. Under the prompt, a tool could lie where Yes does.
      player_.tap("ExitNo_Button");
      return player_.makeGesture();
  }
}

void WildPlayer::pause() {
  // One time in four no frame passes between two acts. Otherwise there is now and then one long
  // frame of 0.2 to 4 seconds, or else a run of up to 89 short ones.
  if (chance(4)) return;
  if (chance(12)) return game_.frame(random_.between(0.2f, 4));
  for (std::size_t frames = random_.below(chance(3) ? 90 : 15); frames > 0; --frames) {
    game_.frame(random_.between(0.002f, 0.04f));
  }
}

void WildPlayer::down(Vec2 point) {
  for (const playtest::ShownSprite& shown : game_.sprites()) {
    const bool leads_away = shown.picture == "Next_Button.png" || shown.picture == "ExitYes_Button.png";
    if (leads_away && shown.box.contains(point)) return;
  }
  game_.down(point);
}

void WildPlayer::tap(Vec2 point) {
  down(point);
  game_.up();
}

void WildPlayer::drag() {
  down(chance(3) ? anyThing() : theTool());
  for (std::size_t moves = random_.below(4); moves > 0; --moves) {
    game_.move(anyPoint());
    pause();
    if (chance(15)) game_.back();
  }
  if (chance(4)) {
    game_.cancel();
  } else {
    game_.up();
  }
}

void WildPlayer::interrupt() {
  switch (random_.below(4)) {
    case 0:
      return game_.back();
    case 1:
      if (const auto notes = game_.find("notes_Panel_Button.png")) tap(notes->box.centre());
      return;
    case 2:
      game_.background();
      game_.frame(30);
      return game_.foreground();
    default:
      game_.setIcon("YES");
      return game_.setBanner(chance(3) ? "90" : "0");
  }
}

Vec2 WildPlayer::anyPoint() {
  return {random_.between(0, kWindow.max.x), random_.between(0, kWindow.max.y)};
}

Vec2 WildPlayer::anyThing() {
  const std::vector<Vec2> spots = player_.spotsOf("");
  return spots.at(random_.below(spots.size()));
}

Vec2 WildPlayer::theTool() {
  const walkthrough::Gesture* gesture = player_.gesture();
  // With no gesture due, or one without pictures, or no spot found for the chosen picture, some
  // other thing is taken instead.
  if (gesture == nullptr || gesture->pictures.empty()) return anyThing();
  const std::vector<Vec2> spots = player_.spotsOf(gesture->pictures[random_.below(gesture->pictures.size())]);
  return spots.empty() ? anyThing() : spots[random_.below(spots.size())];
}
