#pragma once

#include <filesystem>
#include <optional>
#include <set>

#include "engine/outside/audio.h"
#include "engine/outside/log.h"
#include "playtest/event.h"
#include "playtest/sound_judge.h"

namespace playtest {

// Makes no sound, but knows what would be heard, and names each sound that the game would go without where
// it has a sound device. An effect played once is taken to be over at once.
class RecordingAudio : public engine::Audio {
 public:
  enum class MusicState { kStopped, kPlaying, kPaused };

  RecordingAudio(std::filesystem::path folder, engine::Log& log, Recorder record)
      : folder_(std::move(folder)), log_(log), record_(std::move(record)) {}

  const std::vector<std::string>& preloaded() const { return preloaded_; }
  const std::vector<std::string>& playingLoops() const { return playing_loops_; }
  const std::vector<std::string>& pausedLoops() const { return paused_loops_; }
  float effectsVolume() const { return effects_volume_; }
  // The music that was last started, and how often any has been.
  const std::string& music() const { return music_; }
  int musicStarts() const { return music_starts_; }
  MusicState musicState() const { return music_state_; }
  float musicVolume() const { return music_volume_; }

  void preloadEffect(const std::string& name) override;
  void playEffect(const std::string& name, engine::Playback playback) override;
  void pauseEffects() override;
  void resumeEffects() override;
  void stopEffects() override;
  void setEffectsVolume(float volume) override;

  void loopMusic(const std::string& name) override;
  void pauseMusic() override;
  void resumeMusic() override;
  void stopMusic() override { music_state_ = MusicState::kStopped; }
  bool isMusicPlaying() const override { return music_state_ == MusicState::kPlaying; }
  void setMusicVolume(float volume) override;

 private:
  void check(const std::string& name, SoundJudge::Use use);

  std::filesystem::path folder_;
  engine::Log& log_;
  Recorder record_;
  std::optional<SoundJudge> judge_;  // Opened with the first sound, which spares what needs none.
  std::set<std::string> checked_;
  std::vector<std::string> preloaded_;
  std::vector<std::string> playing_loops_;
  std::vector<std::string> paused_loops_;
  float effects_volume_ = 1;
  std::string music_;
  int music_starts_ = 0;
  MusicState music_state_ = MusicState::kStopped;
  float music_volume_ = 1;
};

}  // namespace playtest
