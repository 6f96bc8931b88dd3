#pragma once

#include <initializer_list>
#include <string>
#include <vector>

#include "engine/actions.h"
#include "engine/engine.h"
#include "engine/sprite.h"

// The words that every kitchen is written in.
namespace kitchen {

using namespace engine::actions;
using engine::Action, engine::Callback, engine::Node, engine::Sprite, engine::Vec2;
using engine::loopSound, engine::playSound;

using Condition = std::function<bool()>;
using Nodes = std::initializer_list<Node*>;

inline constexpr const char* kTouchSound = "button_touch.mp3";
// A thing being put down on the table.
inline constexpr const char* kClinkSound = "general_tools_back_to_place.mp3";
inline constexpr const char* kPopUpSound = "pop_up_open.mp3";
inline constexpr const char* kPopSound = "bubble_pop.mp3";
inline constexpr const char* kChoiceSound = "coloring_selected.mp3";

// A sprite that is used twice keeps count in its opacity, where the eye cannot see it.
inline constexpr int kUnused = 255;
inline constexpr int kUsedOnce = 254;
inline constexpr int kUsedUp = 253;

// Plays a sound once.
Action sound(const std::string& name);
// Moves to each point in turn.
Action path(float seconds_each, const std::vector<Vec2>& points);
// inOrder("Fire_", {2, 1}) is "Fire_02.png", "Fire_01.png".
std::vector<std::string> inOrder(const std::string& prefix, std::initializer_list<int> numbers);

void showAll(Nodes nodes);
void hideAll(Nodes nodes);
void showAllAfter(float seconds, Nodes nodes);

// Waits, then moves in half a second to `distance` right of where the node stands now (negative: left).
Action leave(const Node* node, float delay, float distance, engine::Easing easing = engine::linear);
// Moves at once, in that time, to `distance` right of where the node stands now.
Action whisk(const Node* node, float seconds, float distance);
// Waits, then moves to its place in half a second.
Action arrive(float delay, Vec2 place, engine::Easing easing = engine::linear);

struct Exit {
  Node* node;
  float delay;
  float distance;
};

// Clears used things off the table, one after another, each drawing back before it leaves.
void clearOut(std::initializer_list<Exit> exits);

}  // namespace kitchen
