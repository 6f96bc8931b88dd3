/*
 * Opens the mixer and loads effects and music for it, checking a file's first four bytes before
 * SDL_mixer is given its path.
 */
#include "platform/sdl/sound_file.h"

#include <array>
#include <fstream>
#include <string_view>

#include "platform/sdl/hush.h"

namespace platform {
namespace {

// 23 ms: a tap is heard at once, and a busy machine still keeps up.
constexpr int kBufferLength = 1024;

}  // namespace

bool openMixer() {
  const Hush hush;
  return Mix_OpenAudioDevice(kSampleRate, AUDIO_S16SYS, kSpeakers, kBufferLength, nullptr, 0) == 0;
}

bool beginsLikeSound(const std::filesystem::path& file) {
  // Zeros stay wherever nothing is read, so a missing or empty file matches none of the
  // signatures.
  std::array<char, 4> bytes{};
  std::ifstream(file, std::ios::binary).read(bytes.data(), bytes.size());
  const std::string_view start(bytes.data(), bytes.size());
  // An MP3 frame starts with eleven set bits: ff fb passes, as fb & e0 is e0.
  const bool is_mp3_frame = start[0] == '\xff' && (start[1] & 0xe0) == 0xe0;
  return is_mp3_frame || start.starts_with("ID3") || start == "RIFF" || start == "OggS" || start == "fLaC";
}

Mix_Chunk* loadEffect(const std::filesystem::path& file) {
  if (!beginsLikeSound(file)) return nullptr;
  const Hush hush;
  return Mix_LoadWAV(file.c_str());
}

Mix_Music* loadMusic(const std::filesystem::path& file) {
  if (!beginsLikeSound(file)) return nullptr;
  const Hush hush;
  return Mix_LoadMUS(file.c_str());
}

}  // namespace platform
