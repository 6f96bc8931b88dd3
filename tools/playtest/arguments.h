#pragma once

#include <charconv>
#include <limits>
#include <sstream>
#include <stdexcept>
#include <string>

namespace playtest {

// The words of one command. Each method throws if the line does not go on as it expects.
class Arguments {
 public:
  explicit Arguments(const std::string& line) : stream_(line) {}

  // Empty at the end of the line.
  std::string word() {
    std::string word;
    stream_ >> word;
    return word;
  }

  template <typename Number>
  Number number(Number least = std::numeric_limits<Number>::lowest(),
                Number most = std::numeric_limits<Number>::max()) {
    const std::string text = word();
    Number value{};
    const auto [stop, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || stop != text.data() + text.size()) {
      throw std::invalid_argument("a number is expected");
    }
    if (!(least <= value && value <= most)) throw std::invalid_argument(text + " is out of range");
    return value;
  }

  // All that follows the next blank, as it stands.
  std::string rest() {
    std::string text;
    std::getline(stream_.ignore(), text);
    return text;
  }

  void end() {
    if (!word().empty()) throw std::invalid_argument("there are too many words");
  }

 private:
  std::istringstream stream_;
};

}  // namespace playtest
