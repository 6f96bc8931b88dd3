/*
 * Checks the sound that SdlAudio really mixes, by listening where it leaves for the device. The
 * test waves hold 1, 10 or 1000 throughout, so one sample read by level tells what is playing and
 * how loud: 1001 is a hundred tens and a one. SDL's dummy driver lets the mixing run without
 * hardware, and an unknown driver name brings about the case of no device.
 */
#include "platform/sdl/audio.h"

#include <algorithm>
#include <mutex>
#include <optional>

#include "platform/sdl/assets.h"
#include "platform/sdl/fixture.h"
#include "support/eventually.h"

namespace platform {
namespace {

using engine::Playback;
using Samples = std::vector<std::int16_t>;

// Takes down what goes to the sound device for as long as it lives.
class Microphone {
 public:
  Microphone() { Mix_SetPostMix(takeDown, this); }
  // Unhooks the callback before the samples and the mutex it uses are destroyed.
  ~Microphone() { Mix_SetPostMix(nullptr, nullptr); }

  Samples atLeast(std::size_t count) {
    Samples heard;
    EXPECT_TRUE(support::eventually([&] {
      const std::lock_guard lock(mutex_);
      // Copied under the lock, since the mixer adds to heard_ from its own thread. If too little
      // comes in time, the test fails and the shorter copy is returned.
      heard = heard_;
      return heard.size() >= count;
    }));
    return heard;
  }

 private:
  static void takeDown(void* microphone, Uint8* bytes, int length) {
    auto& self = *static_cast<Microphone*>(microphone);
    const std::lock_guard lock(self.mutex_);
    const auto* samples = reinterpret_cast<const std::int16_t*>(bytes);
    self.heard_.insert(self.heard_.end(), samples, samples + length / 2);
  }

  std::mutex mutex_;
  Samples heard_;
};

// Each test sound holds one value throughout, so what is heard is the sum of those that play.
int level() {
  // A fresh microphone hears only what is mixed from now on, so earlier sound does not count.
  return Microphone().atLeast(1).at(0);
}

class AudioTest : public AssetsTest {
 protected:
  AudioTest() {
    for (const std::int16_t value : {1, 10, 1000}) writeWave(std::to_string(value), value);
    copy_file(findAssets() / "mixer.mp3", assets / "mixer.mp3");
  }

  SdlAudio& open(const char* driver) {
    // Must be set before SdlAudio opens the device, as SDL reads the variable then.
    SDL_setenv("SDL_AUDIODRIVER", driver, SDL_TRUE);
    return audio_.emplace(assets.path(), log);
  }

 private:
  void writeWave(const std::string& name, std::int16_t value) {
    constexpr int kFrames = 4096;
    const Handle<SDL_RWops, SDL_RWclose> file(SDL_RWFromFile((assets / name).c_str(), "wb"));
    const auto put = [&](std::string_view tag, std::initializer_list<Uint32> words) {
      SDL_RWwrite(file.get(), tag.data(), 1, tag.size());
      for (const Uint32 word : words) SDL_WriteLE32(file.get(), word);
    };
    // The RIFF size leaves out its own first 8 bytes: 36 for the rest of the headers, plus 4 *
    // 4096 = 16384 of sound.
    put("RIFF", {36 + 4 * kFrames});
    // Two 16-bit fields share a little-endian word, low half first: 0x00020001 is format 1, then 2
    // channels.
    put("WAVEfmt ", {16, 0x0002'0001, 44100, 4 * 44100, 0x0010'0004});  // Stereo, 16 bits.
    put("data", {4 * kFrames});
    for (int sample = 0; sample < 2 * kFrames; ++sample) SDL_WriteLE16(file.get(), value);
  }

  std::optional<SdlAudio> audio_;
};

TEST_F(AudioTest, PausingHoldsOnlyTheEffectsThatArePlayingAndNoneIsLost) {
  SdlAudio& audio = open("dummy");
  for (int effect = 0; effect < 100; ++effect) audio.playEffect("10", Playback::kLoop);
  EXPECT_EQ(level(), 1000);
  audio.pauseEffects();
  audio.playEffect("1", Playback::kLoop);
  EXPECT_EQ(level(), 1);
  audio.resumeEffects();
  EXPECT_EQ(level(), 1001);

  audio.pauseEffects();
  audio.stopEffects();
  audio.resumeEffects();
  EXPECT_EQ(level(), 0);

  audio.playEffect("10", Playback::kOnce);
  EXPECT_TRUE(support::eventually([] { return level() == 0; }));
}

TEST_F(AudioTest, MusicAndEffectsHaveTheirOwnPauseAndVolume) {
  SdlAudio& audio = open("dummy");
  audio.loopMusic("1000");
  audio.setMusicVolume(0.5f);
  audio.setEffectsVolume(1.1f);
  audio.playEffect("10", Playback::kLoop);
  // 1000 at half is 500, and the effect adds 10, not 11: a volume of 1.1 counts as 1.
  EXPECT_EQ(level(), 510);

  audio.pauseMusic();
  audio.setEffectsVolume(0.5f);
  EXPECT_FALSE(audio.isMusicPlaying());
  EXPECT_EQ(level(), 5);

  // Starting music again lifts its pause but keeps its volume of a half, hence 500 below.
  audio.loopMusic("1000");
  audio.pauseEffects();
  EXPECT_TRUE(audio.isMusicPlaying());
  EXPECT_EQ(level(), 500);

  audio.stopMusic();
  audio.resumeMusic();
  EXPECT_FALSE(audio.isMusicPlaying());
  EXPECT_EQ(level(), 0);
}

TEST_F(AudioTest, AnMp3LoopsWithoutAGapAsAnEffectAndAsMusic) {
  SdlAudio& audio = open("dummy");
  const auto round = audio.samplesOf("mixer.mp3");
  ASSERT_FALSE(round.empty());
  Samples join(round.end() - 500, round.end());
  join.insert(join.end(), round.begin(), round.begin() + 2000);
  EXPECT_EQ(std::ranges::search_n(join, 20, 0).size(), 0) << "the decoder pads the sound with silence";

  const auto joinIsHeard = [&] {
    // Listening may begin anywhere in the round, so one whole round and two joins more are taken,
    // to be sure of holding a complete join.
    const Samples heard = Microphone().atLeast(round.size() + 2 * join.size());
    return !std::ranges::search(heard, join, [](int a, int b) { return std::abs(a - b) <= 2; }).empty();
  };
  audio.playEffect("mixer.mp3", Playback::kLoop);
  EXPECT_TRUE(joinIsHeard());
  audio.stopEffects();
  audio.loopMusic("mixer.mp3");
  EXPECT_TRUE(joinIsHeard());
}

TEST_F(AudioTest, NamesEachBadSoundOnce) {
  assets.write("words", "This is no sound.");
  assets.write("hollow", "ID3 and then no sound at all.");
  assets.write("cut", "RIFF");
  SdlAudio& audio = open("dummy");
  for (const char* name : {"absent", "words", "hollow", "cut"}) {
    // Preloading, an effect and music each ask for the bad sound, yet it must be named once.
    audio.preloadEffect(name);
    audio.preloadNext();
    EXPECT_THAT(missing, testing::Contains(name));
    audio.playEffect(name, Playback::kLoop);
    audio.loopMusic(name);
    EXPECT_EQ(level(), 0);
  }
  EXPECT_THAT(missing, testing::ElementsAre("absent", "words", "hollow", "cut"));
}

TEST_F(AudioTest, WithoutADeviceAllIsSilentAndSaidOnceAndOnlyBadSoundsAreNamed) {
  SdlAudio& audio = open("no such driver");
  audio.playEffect("mixer.mp3", Playback::kLoop);
  audio.playEffect("absent", Playback::kOnce);
  audio.loopMusic("mixer.mp3");
  for (const auto use : {&SdlAudio::pauseEffects, &SdlAudio::resumeEffects, &SdlAudio::stopEffects,
                         &SdlAudio::pauseMusic, &SdlAudio::resumeMusic, &SdlAudio::stopMusic}) {
    (audio.*use)();
  }
  audio.setEffectsVolume(1);
  audio.setMusicVolume(1);
  EXPECT_TRUE(audio.samplesOf("mixer.mp3").empty());
  // mixer.mp3 exists, so it is not blamed for the silence.
  EXPECT_THAT(missing, testing::ElementsAre("absent"));
  EXPECT_THAT(log.remarks(),
              testing::ElementsAre("cannot open a sound device: the game plays without sound"));
}

}  // namespace
}  // namespace platform
