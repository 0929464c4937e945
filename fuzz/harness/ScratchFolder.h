// A folder of this process's own for the files an input names or an export writes.
#pragma once
#include <filesystem>

namespace lumetra::fuzz {

// Created on first use, emptied by clearScratchFolder, removed when the process ends.
const std::filesystem::path& scratchFolder();
void clearScratchFolder();

}  // namespace lumetra::fuzz
