/*
 * Arithmetic on whole sounds: measuring, levelling, mixing, changing speed, trimming and looping.
 * Gains and floors are plain factors, which fromDecibels makes out of decibels, and samplesIn
 * turns seconds into counts. Most changes are made in place, while atSpeed and woundRound return a
 * new sound.
 */
#include "samples.h"

#include <algorithm>
#include <cmath>

namespace bake::sounds {

// `seconds` must not be negative, since the result is unsigned. 0.2 gives 8820.
std::size_t samplesIn(double seconds) {
  return static_cast<std::size_t>(std::lround(seconds * kSampleRate));
}

double fromDecibels(double decibels) {
  return std::pow(10.0, decibels / 20);
}

double peak(const Samples& samples) {
  float highest = 0;
  for (float sample : samples) highest = std::max(highest, std::abs(sample));
  return highest;
}

// Keeps a running sum of squares over the last 8820 samples, adding the newest and taking away the
// one that drops out, so the sound is gone through only once.
double loudness(const Samples& samples) {
  const std::size_t window = samplesIn(0.2);
  double energy = 0;
  double most = 0;
  for (std::size_t i = 0; i < samples.size(); ++i) {
    energy += samples[i] * samples[i];
    if (i >= window) energy -= samples[i - window] * samples[i - window];
    most = std::max(most, energy);
  }
  // A sound shorter than the window is still divided by the whole window and so counts as quieter:
  // 2205 samples at full scale give 0.5, not 1.
  return std::sqrt(most / window);
}

void amplify(Samples& samples, double gain) {
  for (float& sample : samples) sample *= gain;
}

// Each sample first gets the gain it needs, 1 if it is below the ceiling. The forward pass then
// slows the return after a peak and the backward pass eases into it beforehand. Both only lower
// gains, so the ceiling still holds. A peak at twice the ceiling needs 0.5, and at 1/882 a sample
// the gain takes 441 samples, 10 ms, on either side.
void limit(Samples& samples, double ceiling) {
  const double recovery = 1.0 / samplesIn(0.02);
  std::vector<double> gains;
  for (float sample : samples) gains.push_back(ceiling / std::max<double>(std::abs(sample), ceiling));
  for (std::size_t i = 1; i < gains.size(); ++i) gains[i] = std::min(gains[i], gains[i - 1] + recovery);
  for (std::size_t i = gains.size(); i > 1; --i)
    gains[i - 2] = std::min(gains[i - 2], gains[i - 1] + recovery);
  for (std::size_t i = 0; i < gains.size(); ++i) samples[i] *= gains[i];
}

void mixInto(Samples& mix, const Samples& part, std::size_t start) {
  mix.resize(std::max(mix.size(), start + part.size()));
  for (std::size_t i = 0; i < part.size(); ++i) mix[start + i] += part[i];
}

// `speed` must be above zero, or the loop would not end. At speed 1.5 the second sample is read at
// place 1.5, halfway between samples 1 and 2; beyond the last sample counts as zero.
Samples atSpeed(const Samples& samples, double speed) {
  Samples played;
  for (double place = 0; place < samples.size(); place += speed) {
    const auto before = static_cast<std::size_t>(place);
    const double next = before + 1 < samples.size() ? samples[before + 1] : 0;
    played.push_back(std::lerp(samples[before], next, place - before));
  }
  return played;
}

void trimEnd(Samples& samples, double floor) {
  const double quiet = peak(samples) * floor;
  while (!samples.empty() && std::abs(samples.back()) <= quiet) samples.pop_back();
  const std::size_t fade = std::min(samplesIn(0.01), samples.size());
  // Counts from the end, so the very last sample becomes exactly zero.
  for (std::size_t i = 0; i < fade; ++i) samples[samples.size() - 1 - i] *= static_cast<float>(i) / fade;
}

void trimStart(Samples& samples, double floor) {
  // Turned round, the start is the end, so the same cut and fade serve both.
  std::ranges::reverse(samples);
  trimEnd(samples, floor);
  std::ranges::reverse(samples);
}

Samples woundRound(const Samples& samples, std::size_t length) {
  Samples loop(length);
  // With a length of 100, sample 250 is added at 50. `length` must not be zero; finished refuses
  // that.
  for (std::size_t i = 0; i < samples.size(); ++i) loop[i % length] += samples[i];

  // A loop may begin anywhere; beginning next to zero spares it a click when it is first played.
  const auto nearby = loop.begin() + std::min(samplesIn(0.005), length);
  const auto size = [](float sample) { return std::abs(sample); };
  // Rotating keeps the samples in their cyclic order, so the seam is as smooth as before.
  std::rotate(loop.begin(), std::ranges::min_element(loop.begin(), nearby, {}, size), loop.end());
  return loop;
}

}  // namespace bake::sounds
