// libFuzzer's entry for the harness function named by LUMETRA_HARNESS: a finding aborts, so
// libFuzzer keeps the input as a crash.
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "fuzz/harness/Harnesses.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  try {
    lumetra::fuzz::LUMETRA_HARNESS({reinterpret_cast<const char*>(data), size});
  } catch (const lumetra::fuzz::Finding& finding) {
    std::fprintf(stderr, "finding: %s\n", finding.what());
    std::abort();
  }
  return 0;
}
