/*
 * Points stderr's descriptor itself at /dev/null, which silences C libraries too, and restores it
 * from a duplicate.
 */
#include "platform/sdl/hush.h"

#include <fcntl.h>
#include <unistd.h>

namespace platform {

Hush::Hush() : real_stderr_(fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0)) {
  const int nowhere = open("/dev/null", O_WRONLY | O_CLOEXEC);
  dup2(nowhere, STDERR_FILENO);
  close(nowhere);
}

Hush::~Hush() {
  dup2(real_stderr_, STDERR_FILENO);
  close(real_stderr_);
}

}  // namespace platform
