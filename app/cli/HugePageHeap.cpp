#include "app/cli/HugePageHeap.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>

namespace lumetra::cli {
namespace {

constexpr std::size_t hugePage = std::size_t{2} << 20;
// Below this the few faults saved are not worth a reservation.
constexpr std::size_t smallestReserve = 8 * hugePage;
// Reserved address space costs nothing until it is touched, but stays bounded.
constexpr std::size_t largestReserve = std::size_t{4} << 30;
// glibc's defaults: how many blocks may be mapped on their own, and the padding of each growth.
constexpr int defaultMappedBlocks = 65536;
constexpr int defaultTopPad = 128 * 1024;

char* alignedUp(char* address) {
  const auto value = reinterpret_cast<std::uintptr_t>(address);
  return reinterpret_cast<char*>((value + hugePage - 1) & ~(hugePage - 1));
}

char* alignedDown(char* address) {
  return reinterpret_cast<char*>(reinterpret_cast<std::uintptr_t>(address) & ~(hugePage - 1));
}

}  // namespace

void reserveHugePageHeap(std::size_t bytes) {
  if (bytes < smallestReserve) return;
  bytes = std::min(bytes, largestReserve);
  // Every growth of the heap now adds the reservation, and trimming keeps that much at its top,
  // so the advised stretch stays in the heap. (Large blocks, the file's text among them, are still
  // mapped on their own and go back to the system once freed.)
  if (mallopt(M_TOP_PAD, static_cast<int>(std::min<std::size_t>(bytes, INT32_MAX))) == 0) return;
  char* const before = static_cast<char*>(sbrk(0));
  // A block larger than all free space in the heap makes the heap grow now, so that the whole
  // reservation is one stretch that can be advised; for the moment no block may be mapped on its
  // own instead. (volatile, so that the compiler keeps a pair of calls that does nothing else)
  mallopt(M_MMAP_MAX, 0);
  void* volatile growth = std::malloc(mallinfo2().fordblks + 4096);
  std::free(growth);
  mallopt(M_MMAP_MAX, defaultMappedBlocks);
  char* const after = static_cast<char*>(sbrk(0));
  // Where the system refused the address space, later growths must not ask for it again.
  if (after == before) mallopt(M_TOP_PAD, defaultTopPad);
  char* const start = alignedUp(before);
  char* const end = alignedDown(after);
  if (end > start) madvise(start, static_cast<std::size_t>(end - start), MADV_HUGEPAGE);
}

}  // namespace lumetra::cli
