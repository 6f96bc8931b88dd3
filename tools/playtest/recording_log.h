/*
 * Keeps the game's log lines in memory for a test to read, and turns a missing file into an event.
 * Debug lines and notices cause no event.
 */
#pragma once

#include "engine/outside/log.h"
#include "playtest/event.h"

namespace playtest {

class RecordingLog : public engine::Log {
 public:
  explicit RecordingLog(Recorder record) : record_(std::move(record)) {}

  void debug(const std::string& tag, const std::string& text) override {
    debug_lines_.push_back(tag + ": " + text);
  }
  const std::vector<std::string>& debugLines() const { return debug_lines_; }
  void notice(const std::string& text) override { remarks_.push_back(text); }
  // The notices, and why each refused file was refused, after its name.
  const std::vector<std::string>& remarks() const { return remarks_; }

 private:
  void reportMissing(const std::string& name, const std::string& reason) override {
    record_("missing", {name});
    // The event holds the name alone; the reason goes to the remarks, and an empty one adds none.
    if (!reason.empty()) remarks_.push_back(name + ": " + reason);
  }

  Recorder record_;
  std::vector<std::string> debug_lines_;
  std::vector<std::string> remarks_;
};

}  // namespace playtest
