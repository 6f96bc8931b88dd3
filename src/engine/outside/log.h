#pragma once

#include <set>
#include <string>

namespace engine {

class Log {
 public:
  virtual ~Log() = default;

  virtual void debug(const std::string& tag, const std::string& text) = 0;

  // Names an asset that cannot be loaded, once however often it is asked for. A file that reads well but is
  // refused comes with the reason, which its name alone would not tell.
  void missing(const std::string& name, const std::string& reason = {}) {
    if (reported_.insert(name).second) reportMissing(name, reason);
  }
  // Something that the game goes without and that is no asset, such as sound.
  virtual void notice(const std::string& text) = 0;

 private:
  virtual void reportMissing(const std::string& name, const std::string& reason) = 0;

  std::set<std::string> reported_;
};

}  // namespace engine
