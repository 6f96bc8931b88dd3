/*
 * Runs a program as a child in a scratch folder, fed through a pipe and with its output and errors
 * going to files there. `isRunning` collects the exit status, and `finish` and the destructor
 * build on it.
 */
#include "support/process.h"

#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <csignal>
#include <utility>

#include "support/eventually.h"

namespace support {

Process::Process(std::vector<std::string> command) {
  std::vector<char*> arguments;
  for (std::string& word : command) arguments.push_back(word.data());
  // execvp needs a null at the end. The pointers lead into `command`, which lives until then.
  arguments.push_back(nullptr);

  std::array<int, 2> pipe_ends{};
  // With O_CLOEXEC the program does not inherit the writing end, which would keep its own input
  // from ever ending.
  if (pipe2(pipe_ends.data(), O_CLOEXEC) != 0 || (id_ = fork()) < 0) {
    throw std::runtime_error("cannot start " + command.front());
  }
  if (id_ == 0) {
    prctl(PR_SET_PDEATHSIG, SIGTERM);  // Not even a test that crashes leaves it behind.
    if (chdir(folder_.path().c_str()) == 0) {
      dup2(pipe_ends[0], STDIN_FILENO);
      dup2(creat("output", S_IRWXU), STDOUT_FILENO);
      dup2(creat("errors", S_IRWXU), STDERR_FILENO);
      execvp(arguments.front(), arguments.data());
    }
    // Reached when the folder or the program cannot be opened. Unlike exit, it runs none of the
    // test program's own clean-up.
    _exit(127);
  }
  close(pipe_ends[0]);
  input_ = pipe_ends[1];
}

Process::~Process() {
  if (isRunning()) kill(id_, SIGTERM);
  finish();
  if (isRunning()) kill(id_, SIGKILL);
}

void Process::send(const std::string& text) const {
  if (write(input_, text.data(), text.size()) < 0) throw std::runtime_error("cannot send " + text);
}

bool Process::isRunning() {
  int status = 0;
  // A child can be waited for only once, so the status is kept.
  if (!status_ && waitpid(id_, &status, WNOHANG) == id_)
    status_ = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return !status_;
}

int Process::finish() {
  // Comes before the wait, since a program that reads to the end of its input would otherwise not
  // stop.
  if (input_ >= 0) close(std::exchange(input_, -1));
  return eventually([this] { return !isRunning(); }) ? *status_ : -1;
}

}  // namespace support
