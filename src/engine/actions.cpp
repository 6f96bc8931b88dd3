/*
 * Builds each action from links, whose `change` callback a chain calls with the progress before
 * and now. Three helpers give the shapes: `instant` ignores the progress, `tween` overwrites a
 * property with a blend, and `travel` adds the difference since the last call. What depends on the
 * node is read when a link begins, not when the action is built, so the links before it in a
 * sequence count. Longer actions come from joining parts at the current end of a whole.
 */
#include "engine/actions.h"

#include <cmath>

#include "engine/sprite.h"

namespace engine::actions {
namespace {

template <typename Change>
Action instant(Change change) {
  return Action(Link{.change = [change = std::move(change)](Node& node, Progress) { change(node); }});
}

// Takes a property of the node from the value that it has when the link begins to `target`.
template <typename Value, typename Get, typename Set>
Action tween(float seconds, Easing easing, Value target, Get get, Set set) {
  return Action(Link{.duration = seconds,
                     .easing = easing,
                     .change = [=, from = Value{}](Node& node, Progress progress) mutable {
                       // `from` lives in the closure and is read again whenever the link begins,
                       // so each round of an endless action starts from the value the node has
                       // then. The cast lets the integer opacity be blended as a float.
                       if (progress.beginning) from = static_cast<Value>(std::invoke(get, node));
                       // From 200 to 0, a progress of 0.25 sets 150. As this overwrites, of two
                       // tweens on one property the one played last in a frame wins.
                       std::invoke(set, node, from * (1 - progress.now) + target * progress.now);
                     }});
}

// `displacement` says, when the link begins, how far it leads; `lift` how high above that line it runs.
template <typename Displacement, typename Lift>
Action travel(float seconds, Easing easing, Displacement displacement, Lift lift) {
  return Action(Link{.duration = seconds,
                     .easing = easing,
                     .moves_node = true,
                     .change = [=, way = Vec2{}](Node& node, Progress progress) mutable {
                       if (progress.beginning) way = displacement(node);
                       // Only the change in lift is added, so the rises sum to lift(1) - lift(0).
                       // A lift that is equal at both ends leaves the node on its line.
                       const Vec2 rise{0, lift(progress.now) - lift(progress.before)};
                       node.setPosition(node.position() + way * (progress.now - progress.before) + rise);
                     }});
}

auto wayTo(Vec2 target) {
  return [target](const Node& node) { return target - node.position(); };
}

float level(float /*progress*/) {
  return 0;
}

}  // namespace

Action wait(float seconds) {
  return Action(seconds);
}

Action call(Callback callback) {
  return instant([callback = std::move(callback)](Node&) { callback(); });
}

Action appear() {
  return instant([](Node& node) { node.show(); });
}

Action disappear() {
  return instant([](Node& node) { node.hide(); });
}

Action moveTo(float seconds, Vec2 target, Easing easing) {
  return travel(seconds, easing, wayTo(target), level);
}

Action moveBy(float seconds, Vec2 offset, Easing easing) {
  const auto displacement = [offset](const Node&) { return offset; };
  return travel(seconds, easing, displacement, level);
}

Action jumpTo(float seconds, Vec2 target, float height, int jumps) {
  return travel(seconds, linear, wayTo(target), [=](float progress) {
    // `arc` is the share of the current jump. With 2 jumps of height 100, progress 0.25 gives arc
    // 0.5 and a lift of 100, the top; 0.5 gives arc 0, back on the line. At progress 1 it is 0
    // again, so the node lands on `target`.
    const float arc = std::fmod(progress * static_cast<float>(jumps), 1.f);
    return 4 * height * arc * (1 - arc);
  });
}

Action scaleTo(float seconds, float scale, Easing easing) {
  return scaleTo(seconds, Vec2{scale, scale}, easing);
}

Action scaleTo(float seconds, Vec2 scale, Easing easing) {
  // `setScale` is overloaded, so its bare address could not be deduced as `Set`; the lambda picks
  // the Vec2 one.
  return tween(seconds, easing, scale, &Node::scale, [](Node& node, Vec2 value) { node.setScale(value); });
}

Action fadeTo(float seconds, int opacity) {
  return tween(seconds, linear, static_cast<float>(opacity), &Node::opacity,
               [](Node& node, float value) { node.setOpacity(static_cast<int>(std::lround(value))); });
}

Action rotateTo(float seconds, float degrees) {
  // Restates the present angle as the equal one within 180 degrees of the target. From 350 to 10
  // it gives -10, so the node turns 20 degrees on and not 340 back.
  const auto nearest_equal_angle = [degrees](const Node& node) {
    return degrees + std::remainder(node.rotation() - degrees, 360.f);
  };
  return tween(seconds, linear, degrees, nearest_equal_angle, &Node::setRotation);
}

Action rotateBy(float seconds, float degrees) {
  return Action(Link{.duration = seconds, .change = [degrees](Node& node, Progress progress) {
                       node.setRotation(node.rotation() + degrees * (progress.now - progress.before));
                     }});
}

Action become(const std::string& picture) {
  // The cast to a reference throws std::bad_cast when the action is played on a node that is not a
  // Sprite.
  return instant([picture](Node& node) { dynamic_cast<Sprite&>(node).setPicture(picture); });
}

Action animate(float seconds_each, const std::vector<std::string>& pictures) {
  Action whole;
  for (const std::string& picture : pictures) {
    // The wait follows the last picture too, so in a loop that one is held as long as the others.
    whole = sequence(std::move(whole), become(picture), wait(seconds_each));
  }
  return whole;
}

Action repeat(int times, const Action& action) {
  Action whole;
  // Each round starts where the whole ends so far. With `times` at 0 or below the action stays
  // empty.
  for (int round = 0; round < times; ++round) whole.include(action, whole.duration());
  return whole;
}

std::string numbered(const std::string& prefix, int number) {
  return prefix + (number < 10 ? "0" : "") + std::to_string(number) + ".png";
}

std::vector<std::string> numbered(const std::string& prefix, int first, int last) {
  std::vector<std::string> names;
  for (int number = first; number <= last; ++number) names.push_back(numbered(prefix, number));
  return names;
}

}  // namespace engine::actions
