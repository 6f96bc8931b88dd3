/*
 * Turns the short texts that recipes hold into numbers, and curves into values over time. A curve
 * is cut at '>' and its points become plain numbers, notes first passing through parseKey to a
 * frequency; at() then blends between neighbours. Text that cannot be read ends in a
 * std::runtime_error.
 */
#include "values.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <sstream>
#include <stdexcept>
#include <string_view>

namespace bake::sounds {
namespace {

constexpr std::string_view kOctave = "C D EF G A B";  // each letter at its semitone

// A lone letter is no note, as the octave is required: "A" goes on to parseNumber and throws.
bool isNote(const std::string& text) {
  return text.size() > 1 && kOctave.find(text[0]) != std::string_view::npos;
}

}  // namespace

std::vector<std::string> split(const std::string& text, char separator) {
  std::vector<std::string> parts;
  std::istringstream stream(text);
  for (std::string part; std::getline(stream, part, separator);) parts.push_back(part);
  return parts;
}

double parseNumber(const std::string& text) {
  double number = 0;
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, number);
  if (error != std::errc{} || stop != end || !std::isfinite(number)) {
    throw std::runtime_error("'" + text + "' is not a number");
  }
  return number;
}

int parseKey(const std::string& text) {
  if (!isNote(text)) return static_cast<int>(parseNumber(text));
  const int accidental = (text[1] == '#') - (text[1] == 'b');
  const int octave = static_cast<int>(parseNumber(text.substr(accidental == 0 ? 1 : 2)));
  // "Bb3" gives 12 * (3 + 1) + 11 - 1 = 58.
  return 12 * (octave + 1) + static_cast<int>(kOctave.find(text[0])) + accidental;
}

Curve::Curve(const std::string& text) {
  for (const std::string& point : split(text, '>')) {
    points_.push_back(isNote(point) ? 440 * std::exp2((parseKey(point) - 69) / 12.0) : parseNumber(point));
    if (points_.back() < 0) throw std::runtime_error("'" + text + "' goes below zero");
  }
  if (points_.empty()) throw std::runtime_error("a value is missing");
}

double Curve::at(double progress) const {
  const std::size_t last = points_.size() - 1;
  // With three points, progress 0.75 gives place 1.5, halfway from the second to the third. At
  // progress 1 both indices are the last one.
  const double place = std::clamp(progress, 0.0, 1.0) * last;
  const auto before = static_cast<std::size_t>(place);
  return std::lerp(points_[before], points_[std::min(before + 1, last)], place - before);
}

}  // namespace bake::sounds
