#include "playtest/sound_judge.h"

#include <stdexcept>

#include "platform/sdl/handles.h"
#include "platform/sdl/sound_file.h"

namespace playtest {

SoundJudge::SoundJudge() {
  // Only for as long as it takes to choose: a hint would otherwise outlast the judge.
  SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
  audio_.emplace(SDL_INIT_AUDIO);
  SDL_ResetHint(SDL_HINT_AUDIODRIVER);
  if (!audio_->isRunning() || !platform::openMixer()) {
    throw std::runtime_error("cannot open a silent sound device to judge the sounds by");
  }
}

SoundJudge::~SoundJudge() {
  Mix_CloseAudio();
}

bool SoundJudge::loads(const std::filesystem::path& file, Use use) const {
  if (use == Use::kEffect)
    return platform::Handle<Mix_Chunk, Mix_FreeChunk>(platform::loadEffect(file)) != nullptr;
  return platform::Handle<Mix_Music, Mix_FreeMusic>(platform::loadMusic(file)) != nullptr;
}

}  // namespace playtest
