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

 private:
  void reportMissing(const std::string& name) override { record_("missing", {name}); }

  Recorder record_;
  std::vector<std::string> debug_lines_;
};

}  // namespace playtest
