#pragma once

#include <SDL_mixer.h>

#include <cstdint>
#include <filesystem>
#include <map>
#include <queue>
#include <span>

#include "engine/outside/audio.h"
#include "engine/outside/log.h"
#include "platform/sdl/handles.h"
#include "platform/sdl/subsystem.h"

namespace platform {

// Effects are decoded whole and music is streamed. Without a sound device everything is silent.
class SdlAudio : public engine::Audio {
 public:
  SdlAudio(std::filesystem::path folder, engine::Log& log);
  SdlAudio(const SdlAudio&) = delete;
  SdlAudio& operator=(const SdlAudio&) = delete;
  ~SdlAudio() override;

  // An effect as it is played, left and right in turn. Empty if it cannot be.
  std::span<const std::int16_t> samplesOf(const std::string& name);

  // Decoding every effect at launch would hold up the first frame, so preloading only queues one, and the
  // host has one decoded between each two frames. An effect that is played sooner is decoded then.
  void preloadEffect(const std::string& name) override { to_preload_.push(name); }
  // False if none was left.
  bool preloadNext();

  void playEffect(const std::string& name, engine::Playback playback) override;
  void pauseEffects() override;
  void resumeEffects() override;
  void stopEffects() override;
  void setEffectsVolume(float volume) override;

  void loopMusic(const std::string& name) override;
  void pauseMusic() override;
  void resumeMusic() override;
  void stopMusic() override { music_.reset(); }
  bool isMusicPlaying() const override { return music_ && Mix_PausedMusic() == 0; }
  void setMusicVolume(float volume) override;

 private:
  Mix_Chunk* effect(const std::string& name);
  template <typename Sound>
  Sound* load(const std::string& name, Sound* (*loader)(const std::filesystem::path&));

  std::filesystem::path folder_;
  engine::Log& log_;
  Subsystem subsystem_{SDL_INIT_AUDIO};
  bool has_device_ = false;
  std::queue<std::string> to_preload_;
  std::map<std::string, Handle<Mix_Chunk, Mix_FreeChunk>> effects_;
  Handle<Mix_Music, Mix_FreeMusic> music_;
};

}  // namespace platform
