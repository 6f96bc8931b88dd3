/*
 * Splits recipe text into a keyword, words and settings, and keeps track of which settings are
 * used. append cuts the text into tokens and add sorts them. The getters note each key they look
 * up in asked_for_, which rejectUnreadSettings compares with the settings once the reader is done.
 * Errors go through fail, which puts the line's place in front.
 */
#include "line.h"

#include <cctype>
#include <utility>

#include "values.h"

namespace bake::sounds {

Line::Line(std::string place, const std::string& text) : place_(std::move(place)) {
  append(text);
}

void Line::append(const std::string& text) {
  std::string token;
  bool quoted = false;
  // The added space ends the last token. Quotation marks are dropped and only keep spaces from
  // splitting, so `say "hello there" pitch="300 400"` gives `say`, `hello there` and `pitch=300
  // 400`.
  for (char letter : text + ' ') {
    if (letter == '"') {
      quoted = !quoted;
    } else if (quoted || !std::isspace(static_cast<unsigned char>(letter))) {
      token += letter;
    } else if (!token.empty()) {
      add(std::exchange(token, {}));
    }
  }
  if (quoted) fail("a quotation mark is missing");
}

void Line::add(const std::string& token) {
  // Only the first equals sign divides, so the value may contain more of them.
  const std::size_t equals = token.find('=');
  if (keyword_.empty()) {
    keyword_ = token;
  } else if (equals == std::string::npos) {
    words_.push_back(token);
  } else if (!settings_.emplace(token.substr(0, equals), token.substr(equals + 1)).second) {
    fail("'" + token.substr(0, equals) + "' is set twice");
  }
}

const std::string& Line::onlyWord() const {
  if (words_.size() != 1) fail("'" + keyword_ + "' takes one text in quotation marks");
  return words_.front();
}

std::string Line::text(const std::string& key, const std::optional<std::string>& fallback) const {
  asked_for_.insert(key);
  if (has(key)) return settings_.at(key);
  if (!fallback) fail("'" + keyword_ + "' needs the setting '" + key + "'");
  return *fallback;
}

double Line::number(const std::string& key, std::optional<double> fallback) const {
  // text() is skipped only when the setting is absent, so one that is present is still noted as
  // asked for.
  return fallback && !has(key) ? *fallback : parseNumber(text(key));
}

double Line::amount(const std::string& key, std::optional<double> fallback) const {
  const double value = number(key, fallback);
  if (value < 0) fail("'" + key + "' cannot be negative");
  return value;
}

void Line::fail(const std::string& message) const {
  throw SourceError(place_ + ": " + message);
}

void Line::rejectUnreadSettings() const {
  for (const auto& [key, value] : settings_) {
    if (!asked_for_.contains(key)) fail("'" + keyword_ + "' has no use for the setting '" + key + "'");
  }
}

}  // namespace bake::sounds
