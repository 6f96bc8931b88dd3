#pragma once

#include <gtest/gtest.h>

#include <string_view>

#include "playtest/driver.h"
#include "support/process.h"
#include "support/virtual_display.h"

namespace support {

// A program of this build.
std::filesystem::path program(const std::string& name);

// The real `sip-and-scoop` in its window. The game tells nobody where it is, so a test takes a headless
// Driver along the same way, and waits until the window looks as the Driver says it should.
class DesktopGame : public VirtualDisplay {
 public:
  explicit DesktopGame(int screen_width = 1280, int screen_height = 1100);

  Process& process() { return process_; }

  // Whether the window looks like the guide's where the guide shows that picture: now, or before long.
  bool shows(playtest::Driver& guide, std::string_view picture) const;
  testing::AssertionResult comesToShow(playtest::Driver& guide, std::string_view picture);

 private:
  Process process_;
};

}  // namespace support
