#include "playtest/recording_audio.h"

#include <algorithm>

#include "platform/sdl/sound_file.h"

namespace playtest {
namespace {

void moveAll(std::vector<std::string>& from, std::vector<std::string>& to) {
  to.insert(to.end(), from.begin(), from.end());
  from.clear();
}

}  // namespace

void RecordingAudio::preloadEffect(const std::string& name) {
  check(name);
  preloaded_.push_back(name);
}

void RecordingAudio::playEffect(const std::string& name, engine::Playback playback) {
  check(name);
  const bool loops = playback == engine::Playback::kLoop;
  if (loops) playing_loops_.push_back(name);
  record_("sound", {name, loops ? "loop" : "once"});
}

void RecordingAudio::pauseEffects() {
  moveAll(playing_loops_, paused_loops_);
}

void RecordingAudio::resumeEffects() {
  moveAll(paused_loops_, playing_loops_);
}

void RecordingAudio::stopEffects() {
  playing_loops_.clear();
  paused_loops_.clear();
}

void RecordingAudio::setEffectsVolume(float volume) {
  effects_volume_ = std::clamp(volume, 0.f, 1.f);
}

void RecordingAudio::loopMusic(const std::string& name) {
  check(name);
  music_ = name;
  ++music_starts_;
  music_state_ = MusicState::kPlaying;
}

void RecordingAudio::pauseMusic() {
  if (music_state_ == MusicState::kPlaying) music_state_ = MusicState::kPaused;
}

void RecordingAudio::resumeMusic() {
  if (music_state_ == MusicState::kPaused) music_state_ = MusicState::kPlaying;
}

void RecordingAudio::setMusicVolume(float volume) {
  music_volume_ = std::clamp(volume, 0.f, 1.f);
}

void RecordingAudio::check(const std::string& name) {
  if (checked_.insert(name).second && !platform::beginsLikeSound(folder_ / name)) log_.missing(name);
}

}  // namespace playtest
