// Pitch-synchronous overlap-add: the speech is cut into grains, one for each pulse of the vocal cords, and
// the grains are laid down again closer together or further apart. The vowels keep their colour.

#include "intonation.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>

namespace bake::sounds {
namespace {

constexpr int kShortestPeriod = kSampleRate / 245;
constexpr int kLongestPeriod = kSampleRate / 125;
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
    for (int i = centre - kLongestPeriod / 2; i < centre + kLongestPeriod / 2; ++i) {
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
      const int reach = !grains.empty() && grains.back().voiced ? 1 : *period;
      centre += std::clamp(pulseNear(speech, centre, *period) - centre, -reach, reach);
    }
    grains.push_back(
        {.centre = centre, .period = period.value_or(kUnvoicedStep), .voiced = period.has_value()});
  }
  return grains;
}

Samples cutGrain(const Samples& speech, int centre, int reach) {
  Samples grain;
  for (int i = -reach; i < reach; ++i) {
    grain.push_back(sampleAt(speech, centre + i) * (1 + std::cos(std::numbers::pi * i / reach)) / 2);
  }
  return grain;
}

}  // namespace

Samples intone(const Samples& speech, const Curve& melody, const Curve& stretch) {
  const std::vector<Grain> grains = grainsOf(speech);
  Samples spoken;
  for (double read = 0, write = 0; read < speech.size();) {
    const auto distance = [&](const Grain& grain) { return std::abs(grain.centre - read); };
    const Grain& grain = *std::ranges::min_element(grains, {}, distance);
    const double progress = read / speech.size();
    const double spacing =
        grain.voiced ? kSampleRate / std::clamp(melody.at(progress), 50.0, 1000.0) : grain.period;

    // A grain that reaches no further than its new neighbours keeps the old pitch from showing through.
    const int reach = std::min(grain.period, static_cast<int>(spacing));
    const int centre = grain.voiced ? grain.centre : static_cast<int>(read);
    mixInto(spoken, cutGrain(speech, centre, reach), std::lround(write) + kLongestPeriod - reach);
    write += spacing;
    read += grain.voiced ? spacing / std::max(stretch.at(progress), 0.1) : spacing;
  }
  trimStart(spoken, 0);
  return spoken;
}

}  // namespace bake::sounds
