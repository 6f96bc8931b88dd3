// Pitch-synchronous overlap-add: the speech is cut into grains, one for each pulse of the vocal cords, and
// the grains are laid down again closer together or further apart. Vowels and timing stay as they were.

#include "intonation.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>

namespace bake::sounds {
namespace {

constexpr int kShortestPeriod = kSampleRate / 270;
constexpr int kLongestPeriod = kSampleRate / 140;
constexpr int kUnvoicedStep = kSampleRate / 250;
constexpr double kVoicedLikeness = 0.6;

struct Grain {
  int centre;
  int period;
  bool voiced;
};

float sampleAt(const Samples& samples, int index) {
  return index >= 0 && index < std::ssize(samples) ? samples[index] : 0;
}

// How soon the wave round `centre` repeats; nothing in a hiss or a pause.
std::optional<int> periodAt(const Samples& speech, int centre) {
  std::optional<int> period;
  double best = kVoicedLikeness;
  for (int lag = kShortestPeriod; lag <= kLongestPeriod; ++lag) {
    double product = 0;
    double energy = 0;
    double later_energy = 0;
    for (int i = centre - kLongestPeriod; i < centre + kLongestPeriod; ++i) {
      const double now = sampleAt(speech, i);
      const double later = sampleAt(speech, i + lag);
      product += now * later;
      energy += now * now;
      later_energy += later * later;
    }
    if (const double likeness = product / std::sqrt(energy * later_energy + 1e-12); likeness > best) {
      best = likeness;
      period = lag;
    }
  }
  return period;
}

int pulseNear(const Samples& speech, int centre, int period) {
  int pulse = centre;
  for (int i = centre - period / 2; i < centre + period / 2; ++i) {
    if (sampleAt(speech, i) > sampleAt(speech, pulse)) pulse = i;
  }
  return pulse;
}

std::vector<Grain> grainsOf(const Samples& speech) {
  std::vector<Grain> grains;
  for (int centre = 0; centre < std::ssize(speech); centre += grains.back().period) {
    const std::optional<int> period = periodAt(speech, centre);
    if (period) {
      // Within a vowel the centre only leans towards the pulse: a jump would be heard as a croak.
      const int reach = !grains.empty() && grains.back().voiced ? 2 : *period;
      centre += std::clamp(pulseNear(speech, centre, *period) - centre, -reach, reach);
    }
    grains.push_back(
        {.centre = centre, .period = period.value_or(kUnvoicedStep), .voiced = period.has_value()});
  }
  return grains;
}

}  // namespace

Samples intone(const Samples& speech, const Curve& melody) {
  const std::vector<Grain> grains = grainsOf(speech);
  Samples sung(speech.size() + 4 * kLongestPeriod);
  for (double place = 0; place < speech.size();) {
    const Grain& grain = *std::ranges::min_element(
        grains, {}, [&](const Grain& candidate) { return std::abs(candidate.centre - place); });
    const double pitch = std::max(melody.at(place / speech.size()), 50.0);
    const double spacing = grain.voiced ? kSampleRate / pitch : grain.period;
    const int target = static_cast<int>(std::lround(place));
    const int source = grain.voiced ? grain.centre : target;
    // Grains no wider than two of the new periods keep the old pitch from showing through.
    const int half = std::min(grain.period, static_cast<int>(spacing));
    for (int i = std::max(-half, -target); i < half; ++i) {
      sung[target + i] += sampleAt(speech, source + i) * (1 + std::cos(std::numbers::pi * i / half)) / 2;
    }
    place += spacing;
  }
  return sung;
}

}  // namespace bake::sounds
