/*
 * Runs an X server without a screen, and lets a test see and operate the program in it. Looking
 * goes through an Xlib connection: the pixels under a box are read from the window and compared
 * with the same box in a picture drawn offscreen. Mouse, keys and resizing go through xdotool, a
 * new process for each action. Points and boxes come in the game's units and are turned into
 * window pixels here, and the window is looked up afresh for each use, as it may come and go.
 */
#include "support/virtual_display.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <numeric>

#include "platform/sdl/pixels.h"
#include "shell/window.h"
#include "support/eventually.h"

// Last, as their macros take common words.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace support {
namespace {

using std::to_string;

// The game counts y up from the bottom and the window counts it down from the top, hence 1 -
// share. The far edge is held inside: in a window 800 wide, a share of 1 gives pixel 799. The
// window must be at least one pixel each way.
SDL_Point pixelAt(engine::Vec2 point, engine::Size window) {
  const auto along = [](float share, float length) {
    return static_cast<int>(std::clamp(share * length, 0.f, length - 1));
  };
  return {along(point.x / shell::kWindowSize.width, window.width),
          along(1 - point.y / shell::kWindowSize.height, window.height)};
}

// The top left corner has the smallest x but the largest y. Both corners belong to the area, hence
// the + 1: from 10 to 19 is 10 pixels, and even an empty box gives one.
SDL_Rect pixelsIn(const engine::Rect& box, engine::Size window) {
  const SDL_Point first = pixelAt({box.min.x, box.max.y}, window);
  const SDL_Point last = pixelAt({box.max.x, box.min.y}, window);
  return {first.x, first.y, last.x - first.x + 1, last.y - first.y + 1};
}

// Allows each channel to be off by up to 8, so that small differences in drawing do not count.
bool looksAlike(engine::Color a, engine::Color b) {
  constexpr int kRounding = 8;
  return std::max({std::abs(a.red - b.red), std::abs(a.green - b.green), std::abs(a.blue - b.blue)}) <=
         kRounding;
}

}  // namespace

// Goes row by row from the top, in the same order as VirtualDisplay::look, because shareAlike
// compares by position.
Look lookAt(platform::Offscreen& screen, const engine::Rect& box) {
  const SDL_Rect area = pixelsIn(box, screen.size());
  Look seen;
  for (int y = 0; y < area.h; ++y) {
    for (int x = 0; x < area.w; ++x) seen.push_back(screen.pixel(area.x + x, area.y + y));
  }
  return seen;
}

double shareAlike(const Look& a, const Look& b) {
  // Also covers a window that could not be read, whose look is empty.
  if (a.size() != b.size()) return 0;
  const int alike = std::inner_product(a.begin(), a.end(), b.begin(), 0, std::plus{}, looksAlike);
  return alike / static_cast<double>(a.size());
}

VirtualDisplay::VirtualDisplay(int width, int height)
    : server_({"Xvfb", "-displayfd", "1", "-nolisten", "tcp", "-noreset", "-screen", "0",
               to_string(width) + 'x' + to_string(height) + "x24"}) {
  // The server picks a free number, and prints it once it is ready.
  if (eventually([this] { return server_.output().ends_with('\n') || !server_.isRunning(); })) {
    // The wait is for the line's end, as half of "12" would name another display. ":12" and a
    // newline lose the newline; if the server stopped without a word, the ":" goes instead and the
    // empty name fails below.
    name_ = ':' + server_.output();
    name_.pop_back();
  }
  if (name_.empty() || (connection_ = XOpenDisplay(name_.c_str())) == nullptr) {
    throw std::runtime_error("cannot start Xvfb: " + server_.errors());
  }
  // A window may go between two questions about it, which would otherwise end the test program.
  XSetErrorHandler([](Display*, XErrorEvent*) { return 0; });
}

VirtualDisplay::~VirtualDisplay() {
  // The members go after this, so the connection closes while the server still runs.
  XCloseDisplay(connection_);
}

unsigned long VirtualDisplay::window() const {
  Window unused = None;
  Window* children = nullptr;
  unsigned count = 0;
  XQueryTree(connection_, DefaultRootWindow(connection_), &unused, &unused, &children, &count);
  const platform::Handle<Window, XFree> owner(children);
  // Takes the first child of the root that can be seen, or None. If a child goes in the meantime,
  // its attributes stay zero, which means unmapped, and it is passed over.
  for (const Window child : std::span(children, count)) {
    XWindowAttributes attributes{};
    XGetWindowAttributes(connection_, child, &attributes);
    if (attributes.map_state == IsViewable) return child;
  }
  return None;
}

engine::Size VirtualDisplay::windowSize() const {
  // Stays zero while there is no window, which is how DesktopGame can wait for one to open.
  XWindowAttributes attributes{};
  XGetWindowAttributes(connection_, window(), &attributes);
  return {static_cast<float>(attributes.width), static_cast<float>(attributes.height)};
}

Look VirtualDisplay::look(const engine::Rect& box) const {
  const SDL_Rect area = pixelsIn(box, windowSize());
  XImage* image = XGetImage(connection_, window(), area.x, area.y, area.w, area.h, AllPlanes, ZPixmap);
  // Happens when the window has gone or has become too small for the area; it then counts as
  // unlike.
  if (image == nullptr) return {};

  Look seen;
  for (int y = 0; y < area.h; ++y) {
    for (int x = 0; x < area.w; ++x) seen.push_back(platform::colorOf(XGetPixel(image, x, y)));
  }
  XDestroyImage(image);
  return seen;
}

VirtualDisplay::Icon VirtualDisplay::icon() const {
  Atom type = None;
  int format = 0;
  unsigned long count = 0;
  unsigned long left = 0;
  unsigned char* data = nullptr;
  XGetWindowProperty(connection_, window(), XInternAtom(connection_, "_NET_WM_ICON", False), 0, LONG_MAX / 4,
                     False, XA_CARDINAL, &type, &format, &count, &left, &data);
  const platform::Handle<unsigned char, XFree> owner(data);
  // The width, the height and the pixels of each size in turn, each in a long; the first is enough.
  const std::span values(reinterpret_cast<const unsigned long*>(data), data != nullptr ? count : 0);
  // No icon, or one cut short, gives an empty Icon. One of 32 by 32 needs 2 + 1024 values.
  if (values.size() < 2 || values.size() < 2 + values[0] * values[1]) return {};
  Icon icon{.width = static_cast<int>(values[0]), .height = static_cast<int>(values[1])};
  for (const unsigned long pixel : values.subspan(2, values[0] * values[1]))
    icon.pixels.push_back(static_cast<std::uint32_t>(pixel));
  return icon;
}

double VirtualDisplay::likeness(platform::Offscreen& expected, const engine::Rect& box) const {
  // The same box covers different pixels in another size, so nothing is compared until the sizes
  // agree.
  return windowSize() == expected.size() ? shareAlike(look(box), lookAt(expected, box)) : 0;
}

void VirtualDisplay::down(engine::Vec2 point) const {
  // The button goes down wherever the pointer is, so the pointer has to get there first.
  move(point);
  xdotool({"mousedown", "1"});
}

void VirtualDisplay::move(engine::Vec2 point) const {
  const SDL_Point pixel = pixelAt(point, windowSize());
  xdotool({"mousemove", "--window", to_string(window()), to_string(pixel.x), to_string(pixel.y)});
}

void VirtualDisplay::up() const {
  xdotool({"mouseup", "1"});
}

void VirtualDisplay::tap(engine::Vec2 point) const {
  down(point);
  up();
}

void VirtualDisplay::pressKey(const std::string& key) const {
  // Focus comes first, since no window manager runs here to give it to the window.
  xdotool({"windowfocus", to_string(window()), "key", key});
}

void VirtualDisplay::resizeWindow(int width, int height) const {
  xdotool({"windowsize", to_string(window()), to_string(width), to_string(height)});
}

void VirtualDisplay::closeWindow() const {
  // Sends the message that a window manager sends for its close button, so that the program can
  // end by itself.
  XEvent request{.xclient = {.type = ClientMessage,
                             .window = window(),
                             .message_type = XInternAtom(connection_, "WM_PROTOCOLS", False),
                             .format = 32}};
  request.xclient.data.l[0] = static_cast<long>(XInternAtom(connection_, "WM_DELETE_WINDOW", False));
  XSendEvent(connection_, request.xclient.window, False, NoEventMask, &request);
  // XSendEvent only puts the request in a queue; this sends it off.
  XFlush(connection_);
}

void VirtualDisplay::xdotool(const std::vector<std::string>& arguments) const {
  std::vector<std::string> command{"env", "DISPLAY=" + name_, "xdotool"};
  command.insert(command.end(), arguments.begin(), arguments.end());
  Process tool(command);
  // Waits for the tool to end, so that actions reach the window in the order of the calls.
  if (tool.finish() != 0) throw std::runtime_error("xdotool failed: " + tool.errors());
}

}  // namespace support
