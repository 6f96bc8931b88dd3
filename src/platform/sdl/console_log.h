/*
 * Writes log messages to the standard error stream, a line for each call, and adds the reason for
 * a failed load only where one is given.
 */
#pragma once

#include <iostream>

#include "engine/outside/log.h"

namespace platform {

class ConsoleLog : public engine::Log {
 public:
  void debug(const std::string& tag, const std::string& text) override {
    std::cerr << tag << ": " << text << '\n';
  }
  void notice(const std::string& text) override { std::cerr << text << '\n'; }

 private:
  void reportMissing(const std::string& name, const std::string& reason) override {
    std::cerr << "cannot load " << name << (reason.empty() ? "" : ": " + reason) << '\n';
  }
};

}  // namespace platform
