/*
 * Plays sound through SDL_mixer. An effect is decoded on its first use, by preloadNext(),
 * playEffect() or samplesOf(), and is then kept by name in one map, while music has a single slot.
 * Without a device load() gives null, so the play calls end early and the others do nothing.
 */
#include "platform/sdl/audio.h"

#include <algorithm>
#include <cmath>

#include "platform/sdl/sound_file.h"

namespace platform {
namespace {

constexpr int kAllChannels = -1;
constexpr int kAnyChannel = -1;
constexpr int kEndless = -1;

int mixerVolume(float volume) {
  // Volumes outside 0 to 1 are clamped; 0.5 becomes 64 of the mixer's 128.
  return static_cast<int>(std::lround(std::clamp(volume, 0.f, 1.f) * MIX_MAX_VOLUME));
}

}  // namespace

SdlAudio::SdlAudio(std::filesystem::path folder, engine::Log& log) : folder_(std::move(folder)), log_(log) {
  has_device_ = subsystem_.isRunning() && openMixer();
  if (!has_device_) log_.notice("cannot open a sound device: the game plays without sound");
  Mix_MasterVolume(MIX_MAX_VOLUME);  // The mixer remembers it from one opening to the next.
}

SdlAudio::~SdlAudio() {
  // Music and effects must be freed while the mixer is still open, so this comes before it is
  // closed.
  music_.reset();
  effects_.clear();
  if (has_device_) Mix_CloseAudio();
  Mix_Quit();
}

template <typename Sound>
Sound* SdlAudio::load(const std::string& name, Sound* (*loader)(const std::filesystem::path&)) {
  const std::filesystem::path file = folder_ / name;
  // Without a device nothing is decoded, so only what is plainly no sound can be named.
  Sound* sound = has_device_ ? loader(file) : nullptr;
  if (sound == nullptr && (has_device_ || !beginsLikeSound(file))) log_.missing(name);
  return sound;
}

Mix_Chunk* SdlAudio::effect(const std::string& name) {
  const auto [place, is_new] = effects_.try_emplace(name);
  // A failed load stays in the map as null, so a missing effect is looked for and reported once,
  // not at each play.
  if (is_new) place->second.reset(load(name, loadEffect));
  return place->second.get();
}

std::span<const std::int16_t> SdlAudio::samplesOf(const std::string& name) {
  const Mix_Chunk* chunk = effect(name);
  if (chunk == nullptr) return {};
  // The length is in bytes: 400 bytes are 200 samples, or 100 left and right pairs. The span
  // points into the stored effect.
  return {reinterpret_cast<const std::int16_t*>(chunk->abuf), chunk->alen / sizeof(std::int16_t)};
}

bool SdlAudio::preloadNext() {
  if (to_preload_.empty()) return false;
  // The name is used before pop() destroys it. An effect that was already played costs only a
  // look-up here.
  effect(to_preload_.front());
  to_preload_.pop();
  return true;
}

void SdlAudio::playEffect(const std::string& name, engine::Playback playback) {
  Mix_Chunk* chunk = effect(name);
  if (chunk == nullptr) return;
  // Paused effects keep their channels, so no fixed number is always enough.
  const int channels = Mix_AllocateChannels(kAllChannels);
  // Asking for -1 channels only reports their number. If all 8 are taken, 16 are made, so that the
  // new effect finds a free one.
  if (Mix_Playing(kAllChannels) == channels) Mix_AllocateChannels(2 * channels);
  Mix_PlayChannel(kAnyChannel, chunk, playback == engine::Playback::kLoop ? kEndless : 0);
}

void SdlAudio::pauseEffects() {
  if (has_device_) Mix_Pause(kAllChannels);
}

void SdlAudio::resumeEffects() {
  if (has_device_) Mix_Resume(kAllChannels);
}

void SdlAudio::stopEffects() {
  if (has_device_) Mix_HaltChannel(kAllChannels);
}

void SdlAudio::setEffectsVolume(float volume) {
  if (has_device_) Mix_MasterVolume(mixerVolume(volume));
}

void SdlAudio::loopMusic(const std::string& name) {
  // The new music is loaded before the old is freed, which also stops it; if loading fails,
  // silence follows.
  music_.reset(load(name, loadMusic));
  if (music_ && Mix_PlayMusic(music_.get(), kEndless) != 0) {
    music_.reset();
    log_.missing(name);
  }
}

void SdlAudio::pauseMusic() {
  if (music_) Mix_PauseMusic();
}

void SdlAudio::resumeMusic() {
  if (music_) Mix_ResumeMusic();
}

void SdlAudio::setMusicVolume(float volume) {
  if (has_device_) Mix_VolumeMusic(mixerVolume(volume));
}

}  // namespace platform
