#include "synth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "values.h"

namespace bake::sounds {
namespace {

using std::numbers::pi;

// Without a shape a layer is struck: it rises within `attack` and dies away over its length.
Samples enveloped(Samples samples, const Line& layer) {
  const double length = samples.size();
  if (layer.has("shape")) {
    const Curve shape(layer.text("shape"));
    for (std::size_t i = 0; i < samples.size(); ++i) samples[i] *= shape.at(i / length);
    return samples;
  }
  const double attack = layer.amount("attack", 0.002) * kSampleRate + 1;
  for (std::size_t i = 0; i < samples.size(); ++i) {
    const double rise = std::sin(pi / 2 * std::min(i / attack, 1.0));
    samples[i] *= rise * rise * std::exp(-4 * (i / length)) * (1 - i / length);
  }
  return samples;
}

}  // namespace

Samples tone(const Line& layer) {
  const Curve pitch(layer.text("pitch"));
  Samples samples(samplesIn(layer.amount("length")));
  const double length = samples.size();
  for (const std::string& partial : split(layer.text("partials", "1:1"), ',')) {
    const std::vector<std::string> pair = split(partial, ':');
    if (pair.size() != 2) layer.fail("a partial is written ratio:strength, not '" + partial + "'");
    const double ratio = parseNumber(pair[0]);
    const double strength = parseNumber(pair[1]);
    double phase = 0;
    for (std::size_t i = 0; i < samples.size(); ++i) {
      samples[i] += strength * std::sin(phase);
      phase += 2 * pi * ratio * pitch.at(i / length) / kSampleRate;
    }
  }
  return enveloped(std::move(samples), layer);
}

Samples noise(const Line& layer, Dice& dice) {
  const Curve pitch(layer.text("pitch"));
  const double damping = 1 / std::max(layer.amount("focus", 1), 0.1);
  Samples samples(samplesIn(layer.amount("length")));
  const double length = samples.size();
  for (float& sample : samples) sample = dice.between(-1, 1);

  // Two state-variable band-pass filters in a row: one alone leaves too much hiss above the band.
  for (int stage = 0; stage < 2; ++stage) {
    double band_state = 0;
    double low_state = 0;
    const auto step = [&](std::size_t i) {
      const double tuning = std::tan(pi * std::min(pitch.at(i / length) / kSampleRate, 0.45));
      const double band =
          (band_state + tuning * (samples[i] - low_state)) / (1 + tuning * (tuning + damping));
      band_state = 2 * band - band_state;
      low_state += 2 * tuning * band;
      return band * damping;
    };
    // A first lap settles the filter, so that steady noise runs from its end into its start.
    for (std::size_t i = 0; i < samples.size(); ++i) step(i);
    for (std::size_t i = 0; i < samples.size(); ++i) samples[i] = step(i);
  }
  return enveloped(std::move(samples), layer);
}

}  // namespace bake::sounds
