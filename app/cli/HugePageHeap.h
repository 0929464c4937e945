// Lets the heap that an import is about to fill use transparent huge pages.
#pragma once
#include <cstddef>

namespace lumetra::cli {

// Grows the heap by about `bytes` at once and asks the kernel to back that stretch with huge
// pages. A large document's model is built in many small blocks, and touching each fresh
// 4 KiB page for the first time cost about a sixth of an export. Only a hint: where the
// kernel or the allocator declines, everything works as before.
void reserveHugePageHeap(std::size_t bytes);

}  // namespace lumetra::cli
