#pragma once

#include <string>

namespace engine {

enum class Playback { kOnce, kLoop };

// A sound that cannot be loaded is reported to the log and stays silent. Volumes clamp to 0..1.
class Audio {
 public:
  virtual ~Audio() = default;

  virtual void preloadEffect(const std::string& name) = 0;
  virtual void playEffect(const std::string& name, Playback playback) = 0;
  // Pauses the effects now playing; one started afterwards is heard.
  virtual void pauseEffects() = 0;
  virtual void resumeEffects() = 0;
  virtual void stopEffects() = 0;
  virtual void setEffectsVolume(float volume) = 0;

  // From its beginning, without end.
  virtual void loopMusic(const std::string& name) = 0;
  virtual void pauseMusic() = 0;
  virtual void resumeMusic() = 0;
  virtual void stopMusic() = 0;
  virtual bool isMusicPlaying() const = 0;
  virtual void setMusicVolume(float volume) = 0;
};

}  // namespace engine
