#pragma once

#include <SDL_mixer.h>

#include <filesystem>

namespace platform {

// The one format in which the game plays: resampling each sound by itself would put a seam in its loop.
inline constexpr int kSampleRate = 44100;
inline constexpr int kSpeakers = 2;

// Opens the mixer on the sound device, in the game's format. False if there is none to be had.
bool openMixer();

// Whether the file is there and starts as an MP3, WAV, Ogg or FLAC file does. Nothing is decoded.
bool beginsLikeSound(const std::filesystem::path& file);

// Sounds as the game loads them, once the mixer is open: an effect decoded whole, music opened to be
// streamed. Null if the file is not there, does not begin like a sound, or does not decode.
Mix_Chunk* loadEffect(const std::filesystem::path& file);
Mix_Music* loadMusic(const std::filesystem::path& file);

}  // namespace platform
