#include "support/desktop_game.h"

#include "support/eventually.h"

namespace support {
namespace {

// Leaves room for particles, and for a picture that rocks or pulses.
constexpr double kAlike = 0.85;
// The graphics driver and D-Bus never give back all that they take. The headless tests watch for our leaks.
constexpr const char* kIgnoreLeaks = "LSAN_OPTIONS=detect_leaks=0";

}  // namespace

std::filesystem::path program(const std::string& name) {
  return platform::findAssets().parent_path() / name;
}

DesktopGame::DesktopGame(int screen_width, int screen_height)
    : VirtualDisplay(screen_width, screen_height),
      process_({"env", "DISPLAY=" + name(), "SDL_VIDEODRIVER=x11", "SDL_AUDIODRIVER=dummy", kIgnoreLeaks,
                program("sip-and-scoop")}) {
  if (!eventually([this] { return windowSize().width > 0 || !process_.isRunning(); }) ||
      !process_.isRunning()) {
    throw std::runtime_error("the game opened no window: " + process_.errors());
  }
}

bool DesktopGame::shows(playtest::Driver& guide, std::string_view picture) const {
  return likeness(guide.draw(), guide.find(picture).value().box) >= kAlike;
}

testing::AssertionResult DesktopGame::comesToShow(playtest::Driver& guide, std::string_view picture) {
  platform::Offscreen& expected = guide.draw();
  const engine::Rect box = guide.find(picture).value().box;
  if (eventually([&] { return likeness(expected, box) >= kAlike || !process_.isRunning(); }) &&
      process_.isRunning()) {
    return testing::AssertionSuccess();
  }
  return testing::AssertionFailure() << "the window never showed " << picture << '\n' << process_.errors();
}

}  // namespace support
