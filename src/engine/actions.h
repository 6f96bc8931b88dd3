#pragma once

#include <concepts>
#include <string>
#include <utility>
#include <vector>

#include "engine/action.h"
#include "engine/geometry.h"

// The words that timed behaviour is written in:
//
//   jug->run(sequence(wait(0.5f), moveTo(0.5f, kHome, backOut), call([this] { showHint(); })));
namespace engine::actions {

using engine::backIn, engine::backInOut, engine::backOut, engine::elasticInOut;

Action wait(float seconds);
Action call(Callback callback);
Action appear();
Action disappear();

// A move or a jump works out its displacement when it begins and adds a share of it each frame, so two at
// once add up, and placing the node meanwhile does not stop them.
Action moveTo(float seconds, Vec2 target, Easing easing = linear);
Action moveBy(float seconds, Vec2 offset, Easing easing = linear);
Action jumpTo(float seconds, Vec2 target, float height, int jumps = 1);

Action scaleTo(float seconds, float scale, Easing easing = linear);
Action scaleTo(float seconds, Vec2 scale, Easing easing = linear);
Action fadeTo(float seconds, int opacity);
// Takes the short way round, and ends on `degrees` whatever else has turned the node meanwhile.
Action rotateTo(float seconds, float degrees);
Action rotateBy(float seconds, float degrees);

// For a sprite: takes that picture, at its own size.
Action become(const std::string& picture);
// For a sprite: becomes each picture in turn. The last one stays.
Action animate(float seconds_each, const std::vector<std::string>& pictures);

template <std::same_as<Action>... Actions>
Action sequence(Actions... parts) {
  Action whole;
  (whole.include(std::move(parts), whole.duration()), ...);
  return whole;
}

// Lasts as long as its longest part.
template <std::same_as<Action>... Actions>
Action together(Actions... parts) {
  Action whole;
  (whole.include(std::move(parts), 0), ...);
  return whole;
}

Action repeat(int times, const Action& action);

template <std::same_as<Action>... Actions>
EndlessAction forever(Actions... parts) {
  return {sequence(std::move(parts)...)};
}

// numbered("Fire_", 1, 2) is "Fire_01.png", "Fire_02.png".
std::string numbered(const std::string& prefix, int number);
std::vector<std::string> numbered(const std::string& prefix, int first, int last);

}  // namespace engine::actions
