// Every input a fuzzer ever found a fault with, run again through its harness's logic: each must now
// be handled (a document or a clean import error) without a finding.
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>

#include "fuzz/harness/Harnesses.h"

namespace lumetra::fuzz {
namespace {

const std::filesystem::path regressions = std::filesystem::path(LUMETRA_SOURCE_DIR) / "tests/fixtures/fuzz-regressions";

std::string contents(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(FuzzRegressions, EveryFolderNamesAHarness) {
  for (const auto& entry : std::filesystem::directory_iterator(regressions)) {
    if (!entry.is_directory()) continue;
    EXPECT_NE(findHarness(entry.path().filename().string()), nullptr) << entry.path();
  }
}

TEST(FuzzRegressions, EachInputRunsCleanThroughItsHarness) {
  size_t inputs = 0;
  for (const Harness& harness : allHarnesses()) {
    const auto folder = regressions / harness.name;
    if (!std::filesystem::is_directory(folder)) continue;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
      if (!entry.is_regular_file() || entry.path().filename() == "README.md") continue;
      ++inputs;
      const std::string input = contents(entry.path());
      try {
        harness.run(input);
      } catch (const std::exception& error) {
        ADD_FAILURE() << harness.name << "/" << entry.path().filename().string() << ": " << error.what();
      }
    }
  }
  EXPECT_GT(inputs, 0u) << "no regression inputs under " << regressions;
}

}  // namespace
}  // namespace lumetra::fuzz
