#include "playtest/recording_audio.h"

#include <algorithm>
#include <cstdint>
#include <map>
#include <system_error>
#include <tuple>

namespace playtest {
namespace {

// A file as it stands, and how it is used.
using Judged =
    std::tuple<std::filesystem::path, SoundJudge::Use, std::filesystem::file_time_type, std::uintmax_t>;

Judged judgedAs(const std::filesystem::path& file, SoundJudge::Use use) {
  std::error_code unknown;
  return {file, use, last_write_time(file, unknown), file_size(file, unknown)};
}

void moveAll(std::vector<std::string>& from, std::vector<std::string>& to) {
  to.insert(to.end(), from.begin(), from.end());
  from.clear();
}

}  // namespace

void RecordingAudio::preloadEffect(const std::string& name) {
  check(name, SoundJudge::Use::kEffect);
  preloaded_.push_back(name);
}

void RecordingAudio::playEffect(const std::string& name, engine::Playback playback) {
  check(name, SoundJudge::Use::kEffect);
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
  check(name, SoundJudge::Use::kMusic);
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

void RecordingAudio::check(const std::string& name, SoundJudge::Use use) {
  // Judging decodes the whole file, and the wild player starts the game thousands of times in one process, so
  // each verdict is kept for as long as the file stays as it was.
  static std::map<Judged, bool> verdicts;
  if (!checked_.insert(name).second) return;
  const auto [verdict, is_new] = verdicts.try_emplace(judgedAs(folder_ / name, use));
  if (is_new) {
    if (!judge_) judge_.emplace();
    verdict->second = judge_->loads(folder_ / name, use);
  }
  if (!verdict->second) log_.missing(name);
}

}  // namespace playtest
