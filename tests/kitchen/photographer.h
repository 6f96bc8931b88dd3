#pragma once

#include <cstdlib>
#include <filesystem>
#include <string>

#include "playtest/driver.h"

// For looking at the art in play. With SHOTS=folder in the environment, the table of plays writes a
// screenshot of every stage there, both waiting and in action.
class Photographer {
 public:
  Photographer(playtest::Driver& game, int recipe) : game_(game), recipe_(recipe) {}

  void shoot(const std::string& moment) {
    if (folder_ == nullptr) return;
    std::filesystem::create_directories(folder_);
    const std::string name = std::to_string(recipe_ * 1000 + ++shots_) + "-step" +
                             std::to_string(game_.stepCount().value_or(0)) + "-" + moment + ".png";
    game_.shot(std::filesystem::path(folder_) / name);
  }

  void beforeGesture() {
    shoot("waiting");
    frames_to_action_ = kFramesIntoAction;
  }

  void eachFrame() {
    if (--frames_to_action_ == 0) shoot("action");
  }

 private:
  static constexpr int kFramesIntoAction = 65;

  playtest::Driver& game_;
  int recipe_;
  const char* folder_ = std::getenv("SHOTS");
  int shots_ = 0;
  int frames_to_action_ = 0;
};
