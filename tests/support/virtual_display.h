#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/geometry.h"
#include "platform/sdl/offscreen.h"
#include "support/process.h"

struct _XDisplay;

namespace support {

// The pixels of a box, row by row.
using Look = std::vector<engine::Color>;

Look lookAt(platform::Offscreen& screen, const engine::Rect& box);
// From 0 to 1.
double shareAlike(const Look& a, const Look& b);

// An X server of its own, with one window on it: what a player would see there, and do.
// Points and boxes are those of the game's 768 x 1024 window, whatever size it is shown at.
class VirtualDisplay {
 public:
  explicit VirtualDisplay(int width = 1280, int height = 1100);
  VirtualDisplay(const VirtualDisplay&) = delete;
  VirtualDisplay& operator=(const VirtualDisplay&) = delete;
  ~VirtualDisplay();

  // The value for DISPLAY.
  const std::string& name() const { return name_; }

  // In pixels; nothing while no window is shown.
  engine::Size windowSize() const;
  // Empty while no window is shown.
  Look look(const engine::Rect& box) const;
  // The window's icon, as it gives it to the desktop: rows of ARGB pixels. Empty if it gives none.
  struct Icon {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels;
  };
  Icon icon() const;
  // The share, 0 to 1, of the box in which the window looks like `expected`, which is of the window's size.
  double likeness(platform::Offscreen& expected, const engine::Rect& box) const;

  void down(engine::Vec2 point) const;
  void move(engine::Vec2 point) const;
  void up() const;
  void tap(engine::Vec2 point) const;
  // By xdotool's name for it, such as "Escape".
  void pressKey(const std::string& key) const;
  void resizeWindow(int width, int height) const;
  // As its close button does.
  void closeWindow() const;

 private:
  unsigned long window() const;
  void xdotool(const std::vector<std::string>& arguments) const;

  Process server_;
  std::string name_;
  _XDisplay* connection_ = nullptr;
};

}  // namespace support
