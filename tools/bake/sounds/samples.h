#pragma once

#include <cstddef>
#include <vector>

namespace bake::sounds {

constexpr int kSampleRate = 44100;

// One channel of sound, full scale at 1.
using Samples = std::vector<float>;

std::size_t samplesIn(double seconds);
double fromDecibels(double decibels);

double peak(const Samples& samples);

// The RMS of the loudest fifth of a second, about as long as the ear takes to judge loudness.
double loudness(const Samples& samples);

void amplify(Samples& samples, double gain);

// Ducks briefly round every peak above `ceiling`.
void limit(Samples& samples, double ceiling);

// Adds `part` to `mix` from sample `start` on, lengthening the mix if need be.
void mixInto(Samples& mix, const Samples& part, std::size_t start);

// As a tape played `speed` times as fast: shorter and higher together.
Samples atSpeed(const Samples& samples, double speed);

// Cuts off the end from where it stays below `floor`, a fraction of the peak, and fades what is left.
void trimEnd(Samples& samples, double floor);
void trimStart(Samples& samples, double floor);

// Winds the sound round a loop of `length` samples, so that what rings past the end sounds at the start.
Samples woundRound(const Samples& samples, std::size_t length);

}  // namespace bake::sounds
