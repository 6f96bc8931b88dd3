#pragma once

#include <filesystem>
#include <optional>

#include "platform/sdl/subsystem.h"

namespace playtest {

// Tells which sounds the game would go without on a machine with a sound device, by loading each as the game
// does there. It opens SDL's device that plays nothing, so that it needs none and is never heard.
class SoundJudge {
 public:
  enum class Use { kEffect, kMusic };

  // Throws if not even a silent device is to be had.
  SoundJudge();
  SoundJudge(const SoundJudge&) = delete;
  SoundJudge& operator=(const SoundJudge&) = delete;
  ~SoundJudge();

  bool loads(const std::filesystem::path& file, Use use) const;

 private:
  std::optional<platform::Subsystem> audio_;
};

}  // namespace playtest
