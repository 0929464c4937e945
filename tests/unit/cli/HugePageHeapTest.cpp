// The heap reservation for large imports: the heap really grows by it and is advised for huge
// pages (a compiler that drops the growing allocation, or an allocator that maps it apart from
// the heap, leaves nothing advised).
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <string>

#include "app/cli/HugePageHeap.h"

namespace {

// Bytes of heap mappings whose flags carry "hg" (advised for huge pages), from /proc/self/smaps.
std::size_t hugePageAdvisedHeapBytes() {
  std::ifstream smaps("/proc/self/smaps");
  std::size_t advised = 0, size = 0;
  bool isHeap = false;
  for (std::string line; std::getline(smaps, line);) {
    // A mapping starts with its address range; the lines about it start with a "Key:".
    if (const std::string first = line.substr(0, line.find(' ')); !first.ends_with(':')) {
      unsigned long from = 0, to = 0;
      std::sscanf(first.c_str(), "%lx-%lx", &from, &to);
      size = to - from;
      isHeap = line.ends_with("[heap]");
    } else if (first == "VmFlags:" && isHeap) {
      std::istringstream flags(line.substr(8));
      for (std::string flag; flags >> flag;)
        if (flag == "hg") advised += size;
    }
  }
  return advised;
}

TEST(HugePageHeapTest, ALargeReservationIsAdvisedInTheHeap) {
  if (!std::filesystem::exists("/sys/kernel/mm/transparent_hugepage")) GTEST_SKIP() << "no transparent huge pages";
  const std::size_t before = hugePageAdvisedHeapBytes();
  lumetra::cli::reserveHugePageHeap(std::size_t{64} << 20);
  EXPECT_GE(hugePageAdvisedHeapBytes(), before + (std::size_t{60} << 20));
}

}  // namespace
