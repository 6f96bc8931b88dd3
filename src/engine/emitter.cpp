/*
 * Turns the keys and texts of a particle file into an Emitter, or into nothing at the first fault.
 * `read` looks each key up in a table of pointers to the emitter's own fields, and `parse` writes
 * the number straight through the pointer. Once all keys are in, the values are checked together,
 * since the limit on particles depends on both rate and life.
 */
#include "engine/emitter.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <map>
#include <sstream>

namespace engine {
namespace {

// A damaged file must not be able to fill the memory or stall a frame.
constexpr float kMostParticles = 5000;

std::vector<std::string> words(const std::string& text) {
  std::istringstream stream(text);
  std::vector<std::string> found;
  for (std::string word; stream >> word;) found.push_back(word);
  return found;
}

template <typename Number, typename... Base>
bool parse(std::string_view text, Number& number, Base... base) {
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number, base...);
  // The whole text has to be the number, so "1.5x" fails. std::from_chars accepts "inf" and "nan",
  // which is why finiteness is checked too.
  return error == std::errc{} && end == text.data() + text.size() && std::isfinite(number);
}

// On failure `colors` keeps the words read so far; `read` then drops the whole emitter.
bool parseColors(const std::string& text, std::vector<Color>& colors) {
  for (const std::string& word : words(text)) {
    unsigned rgb = 0;
    // The length is checked because `parse` would also take fewer digits. "#ff8000" becomes 255,
    // 128, 0.
    if (word.size() != 7 || word[0] != '#' || !parse(word.substr(1), rgb, 16)) return false;
    colors.push_back({static_cast<std::uint8_t>(rgb >> 16), static_cast<std::uint8_t>(rgb >> 8),
                      static_cast<std::uint8_t>(rgb)});
  }
  return true;
}

// The pointers lead into `emitter`, so they hold only while it exists and stays where it is.
std::map<std::string, float*> numbersOf(Emitter& emitter) {
  std::map<std::string, float*> numbers{{"duration", &emitter.duration},  {"rate", &emitter.rate},
                                        {"gravityX", &emitter.gravity.x}, {"gravityY", &emitter.gravity.y},
                                        {"growth", &emitter.growth},      {"fadeIn", &emitter.fade_in},
                                        {"fadeOut", &emitter.fade_out}};
  const std::map<std::string, Varied*> varied{{"life", &emitter.life},   {"x", &emitter.x},
                                              {"y", &emitter.y},         {"direction", &emitter.direction},
                                              {"speed", &emitter.speed}, {"size", &emitter.size},
                                              {"spin", &emitter.spin},   {"rotation", &emitter.rotation}};
  for (const auto& [key, value] : varied) {
    numbers[key] = &value->mean;
    // A varied value answers to two keys, such as "life" and "lifeSpread".
    numbers[key + "Spread"] = &value->spread;
  }
  return numbers;
}

}  // namespace

std::optional<Emitter> Emitter::read(const Properties& properties) {
  Emitter emitter;
  const auto numbers = numbersOf(emitter);
  for (const auto& [key, text] : properties) {
    if (key == "pictures") {
      emitter.pictures = words(text);
    } else if (key == "colors") {
      if (!parseColors(text, emitter.colors)) return std::nullopt;
    } else if (!numbers.contains(key) || !parse(text, *numbers.at(key))) {
      return std::nullopt;
    }
  }
  // Guarantees at least one colour to whoever picks from the list.
  if (emitter.colors.empty()) emitter.colors.emplace_back();

  // A negative spread covers the same range as a positive one, so its size is what counts.
  const float longest_life = emitter.life.mean + std::abs(emitter.life.spread);
  const bool emits = !emitter.pictures.empty() && emitter.rate > 0 && emitter.life.mean > 0;
  // Rate times longest life bounds how many live at once: 1000 a second for up to 4 seconds
  // passes, 1500 does not. Taking at least 1 second also holds the rate itself to the limit when
  // lives are short.
  if (!emits || emitter.rate * std::max(longest_life, 1.f) > kMostParticles) return std::nullopt;
  return emitter;
}

}  // namespace engine
