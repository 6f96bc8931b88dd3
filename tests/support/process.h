#pragma once

#include <sys/types.h>

#include <optional>
#include <string>
#include <vector>

#include "support/scratch_folder.h"

namespace support {

// A program that runs in an empty folder, and does not outlive this.
class Process {
 public:
  explicit Process(std::vector<std::string> command);
  Process(const Process&) = delete;
  Process& operator=(const Process&) = delete;
  ~Process();

  // To its standard input.
  void send(const std::string& text) const;
  // What it has written so far.
  std::string output() const { return readFile(folder_ / "output"); }
  std::string errors() const { return readFile(folder_ / "errors"); }
  bool isRunning();
  // Ends its input and waits for its status: -1 if it crashes or goes on running.
  int finish();

 private:
  ScratchFolder folder_;
  int input_ = -1;
  pid_t id_ = 0;
  std::optional<int> status_;
};

}  // namespace support
