#pragma once

#include <string>
#include <vector>

#include "engine/label.h"
#include "playtest/driver.h"

// What the tests of the shell and of the step books look at and do.
namespace watching {

// The void calls that reached the ad service, each followed by its arguments.
inline std::vector<std::string> adCalls(const playtest::Driver& game) {
  std::vector<std::string> calls;
  for (const playtest::Event& event : game.events()) {
    if (event.kind != "java") continue;
    const std::string& arguments = event.fields.at(1);
    calls.push_back(event.fields.at(0) + (arguments.empty() ? "" : " " + arguments));
  }
  return calls;
}

// Empty while no label shows.
inline std::string labelText(playtest::Driver& game) {
  for (const auto& shown : game.engine().scenes().running()->drawingOrder()) {
    if (const auto* label = dynamic_cast<engine::Label*>(shown.node)) return label->text();
  }
  return "";
}

inline engine::Vec2 centreOf(const playtest::Driver& game, const std::string& picture) {
  return game.find(picture).value().box.centre();
}

inline void tapOn(playtest::Driver& game, const std::string& picture) {
  game.tap(centreOf(game, picture));
}

}  // namespace watching
