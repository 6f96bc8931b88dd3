#pragma once

#include "engine/outside/java.h"
#include "playtest/event.h"

namespace playtest {

// Plays the Java side: gives the answers that it is told to, and records the void calls.
class AdService : public engine::Java {
 public:
  explicit AdService(Recorder record) : record_(std::move(record)) {}

  void setBannerAnswer(std::string text) { banner_answer_ = std::move(text); }
  void setIconAnswer(std::string text) { icon_answer_ = std::move(text); }

  void callVoid(const engine::JavaMethod& method, std::span<const int> arguments) override;
  std::string callString(const engine::JavaMethod& method) override;

 private:
  Recorder record_;
  std::string banner_answer_;
  std::string icon_answer_;
};

}  // namespace playtest
