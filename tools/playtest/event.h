#pragma once

#include <functional>
#include <string>
#include <vector>

namespace playtest {

// Something that a player would notice, or that reached the outside:
//   "scene"    the class name
//   "sound"    the file name; "once" or "loop"
//   "java"     the method; its arguments, separated by blanks
//   "missing"  the file name
struct Event {
  double time = 0;
  std::string kind;
  std::vector<std::string> fields;
};

// Notes an event at the present time.
using Recorder = std::function<void(std::string kind, std::vector<std::string> fields)>;

}  // namespace playtest
