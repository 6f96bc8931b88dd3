#pragma once

#include <map>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

namespace bake::sounds {

// A mistake in a recipe that already says where it is.
struct SourceError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// One line of a recipe: a keyword, then words and key=value settings in any order.
class Line {
 public:
  // `place` is "file:line", for messages.
  Line(std::string place, const std::string& text);

  void append(const std::string& text);

  const std::string& place() const { return place_; }
  const std::string& keyword() const { return keyword_; }
  const std::vector<std::string>& words() const { return words_; }
  const std::string& onlyWord() const;

  // A setting without a fallback must be given.
  bool has(const std::string& key) const { return settings_.contains(key); }
  std::string text(const std::string& key, const std::optional<std::string>& fallback = {}) const;
  double number(const std::string& key, std::optional<double> fallback = {}) const;
  double amount(const std::string& key, std::optional<double> fallback = {}) const;  // not negative

  [[noreturn]] void fail(const std::string& message) const;

  // Runs `use`, which reads this line, and blames the line for whatever goes wrong. A setting that `use`
  // never asks for is a mistake too: most likely it is misspelt.
  auto read(auto use) const {
    try {
      auto result = use();
      rejectUnreadSettings();
      return result;
    } catch (const SourceError&) {
      throw;
    } catch (const std::exception& error) {
      fail(error.what());
    }
  }

 private:
  void add(const std::string& token);
  void rejectUnreadSettings() const;

  std::string place_;
  std::string keyword_;
  std::vector<std::string> words_;
  std::map<std::string, std::string> settings_;
  mutable std::set<std::string> asked_for_;
};

}  // namespace bake::sounds
