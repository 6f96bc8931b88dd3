#pragma once

#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "playtest/recording_log.h"
#include "support/scratch_folder.h"

namespace platform {

// An assets folder for a test to fill, and the names of the files that were found wanting.
class AssetsTest : public testing::Test {
 protected:
  support::ScratchFolder assets;
  std::vector<std::string> missing;
  playtest::RecordingLog log{[this](auto /*kind*/, auto fields) { missing.push_back(fields.front()); }};
};

}  // namespace platform
