/*
 * Keeps one temporary folder per process, made on first use and removed at exit.
 */
#include "fuzz/harness/ScratchFolder.h"

#include <string>
#include <unistd.h>

namespace lumetra::fuzz {
namespace {

struct Folder {
  // The process id keeps fuzzers running side by side out of each other's files.
  std::filesystem::path path = std::filesystem::temp_directory_path() / ("lumetra-fuzz-" + std::to_string(getpid()));
  Folder() { std::filesystem::create_directories(path); }
  ~Folder() {
    // The overload with an error code does not throw for a failed removal; an exception leaving a
    // destructor would end the program.
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
  }
};

}  // namespace

const std::filesystem::path& scratchFolder() {
  static const Folder folder;
  return folder.path;
}

void clearScratchFolder() {
  for (const auto& entry : std::filesystem::directory_iterator(scratchFolder())) {
    std::filesystem::remove_all(entry.path());
  }
}

}  // namespace lumetra::fuzz
