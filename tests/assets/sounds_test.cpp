// The baked sounds, heard as the game's own audio code decodes them.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <set>
#include <vector>

#include "platform/sdl/assets.h"
#include "platform/sdl/audio.h"
#include "platform/sdl/console_log.h"
#include "platform/sdl/sound_file.h"

namespace {

using platform::SdlAudio;
using Wave = std::vector<double>;

const std::string kMusic = "BGM_game_3.mp3";
constexpr double kMusicVolume = 0.3;
const std::set<std::string> kVoices = {"amezing.mp3",   "awesome.mp3", "fantastic.mp3",
                                       "great.mp3",     "perfect.mp3", "welldone.mp3",
                                       "wonderful.mp3", "wow.mp3",     "last_cheer.mp3"};

double peakOf(const Wave& wave) {
  const auto [lowest, highest] = std::ranges::minmax(wave);
  // Takes the deeper of trough and crest, so a wave between -0.8 and 0.5 gives 0.8. The wave must
  // not be empty.
  return std::max(-lowest, highest);
}

// In dB, over the loudest of its fifths of a second.
double loudnessOf(const Wave& wave) {
  constexpr std::size_t kWindow = platform::kSampleRate / 5;
  // The leading zeros let the subtraction below work for windows that begin before the first
  // sample. A sound shorter than a fifth of a second is therefore averaged as if silence came
  // before it.
  Wave energy_before(kWindow, 0);
  for (double sample : wave) energy_before.push_back(energy_before.back() + sample * sample);
  double most = 0;
  for (std::size_t i = 0; i < wave.size(); ++i)
    most = std::max(most, energy_before[i + kWindow] - energy_before[i]);
  // A wave that stays at 0.1 or -0.1 has a mean square of 0.01, which gives -20 dB. Pure silence
  // gives minus infinity and fails the lower limits below.
  return 10 * std::log10(most / kWindow);
}

class SoundsTest : public testing::Test {
 protected:
  // Set before any fixture builds its SdlAudio, so the tests need no sound device.
  static void SetUpTestSuite() { setenv("SDL_AUDIODRIVER", "dummy", 1); }

  Wave decode(const std::string& name) {
    const auto samples = audio_.samplesOf(name);
    const double volume = name == kMusic ? kMusicVolume : 1;
    Wave left;
    // Samples of the speakers are interleaved, so this step picks the first speaker alone.
    // Dividing by 32768 brings 16-bit values into the range -1 to 1.
    for (std::size_t i = 0; i < samples.size(); i += platform::kSpeakers)
      left.push_back(volume * samples[i] / 32768);
    return left;
  }

  const std::filesystem::path folder_ = platform::findAssets();
  platform::ConsoleLog log_;
  // Declared after the folder and the log because it is constructed from both.
  SdlAudio audio_{folder_, log_};
};

TEST_F(SoundsTest, EverySoundIsHeardAndTheVoiceCarriesOverTheRestWithoutClipping) {
  int count = 0;
  double voice_peak = 0;
  double effect_peak = 0;
  for (const auto& file : std::filesystem::directory_iterator(folder_)) {
    if (file.path().extension() != ".mp3") continue;
    ++count;
    const std::string name = file.path().filename();
    const Wave wave = decode(name);
    // Stops the test here, since front and peakOf below need at least one sample.
    ASSERT_FALSE(wave.empty()) << name;

    const bool is_voice = kVoices.contains(name);
    EXPECT_GT(loudnessOf(wave), is_voice ? -16 : -30) << name;
    EXPECT_LT(loudnessOf(wave), is_voice ? -12 : -21) << name;
    EXPECT_LT(std::abs(wave.front()), 0.01) << name << " starts with a click";
    double& highest = is_voice ? voice_peak : effect_peak;
    // The music is left out of the effects' peak because its own is added separately at the end.
    if (name != kMusic) highest = std::max(highest, peakOf(wave));
  }
  // The count also catches a sound that was added or lost, so it changes along with the folder.
  ASSERT_EQ(count, 53);
  // The worst case is the loudest voice, the loudest effect and the music all peaking on the same
  // sample. Their sum has to stay below full scale, which is 1.
  EXPECT_LT(voice_peak + effect_peak + peakOf(decode(kMusic)), 1);
}

TEST_F(SoundsTest, LoopsHaveNeitherGapNorClick) {
  const std::pair<std::string, double> loops[] = {
      {kMusic, 64},
      {"drop3.mp3", 1.2},
      {"Effect_water.mp3", 2},
      {"maker_pouring_powder.mp3", 2},
      {"maker_pouring_water_to_glass.mp3", 1.8},
      {"mix.mp3", 1.2},
      {"mixer.mp3", 1.5},
      {"NFF-clock-tick.mp3", 1},
      {"pour_milk.mp3", 1.8},
      {"pour_seeds.mp3", 1.5},
      {"spreading_soap.mp3", 0.8},
      {"washing_powder.mp3", 1.5},
  };
  for (const auto& [name, seconds] : loops) {
    const Wave wave = decode(name);
    // Any of the encoder's delay or padding left in would make it longer.
    ASSERT_EQ(std::ssize(wave), std::lround(seconds * platform::kSampleRate)) << name;

    // The step across the seam is like the steps within 10 ms on either side of it.
    double steepest = 0.001;
    // Looks at the first and last 10 ms together. The starting value of 0.001 keeps a near-silent
    // seam from being held to a limit of zero.
    for (std::size_t i = 1; i < platform::kSampleRate / 100; ++i) {
      const std::size_t from_end = wave.size() - i;
      steepest = std::max(
          {steepest, std::abs(wave[i] - wave[i - 1]), std::abs(wave[from_end] - wave[from_end - 1])});
    }
    // A loop plays the first sample straight after the last, so their difference is the step at
    // the seam. If the steepest neighbouring step is 0.02, anything under 0.03 passes.
    EXPECT_LT(std::abs(wave.front() - wave.back()), 1.5 * steepest) << name;
  }
}

}  // namespace
