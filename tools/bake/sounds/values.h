#pragma once

#include <string>
#include <vector>

namespace bake::sounds {

// The values that recipes are written in. Each parser throws on what it cannot read.

std::vector<std::string> split(const std::string& text, char separator);

double parseNumber(const std::string& text);

// The MIDI key of "C4", "F#5" or "Bb3", or a key given by its number.
int parseKey(const std::string& text);

// "220>440>330": values spread evenly from the start of a layer to its end. A note stands for its pitch.
class Curve {
 public:
  explicit Curve(const std::string& text);

  // The value at `progress`, from 0 to 1.
  double at(double progress) const;

 private:
  std::vector<double> points_;
};

}  // namespace bake::sounds
