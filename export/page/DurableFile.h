// The platform's steps for writing a file durably and giving it its name in one step. Each returns
// a result code (0, or the system's reason as ai::fileErrorCode gives it) and throws nothing; the
// POSIX form is DurableFilePosix.cpp, the Windows form DurableFileWindows.cpp.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>

#include "host/AITypes.h"
#include "host/ResultCodes.h"

namespace CanvasExport::durable {

// A file of a fresh, unused name in the target's folder, open for writing; an existing target's
// permissions are carried over, so the replacement reads as the original did.
struct TemporaryFile {
  std::string path;
  intptr_t handle = -1;
  size_t unsyncedBytes = 0;  // written since the disk was last asked to catch up
  bool isOpen() const { return handle != -1; }
};
AIErr createBeside(const std::string& target, TemporaryFile& file);
AIErr writeAll(TemporaryFile& file, const char* data, size_t size);
// Text, as the platform's text files have it: each line feed becomes the platform's line break
// (CR LF on Windows).
AIErr writeText(TemporaryFile& file, const char* text, size_t size);
// Everything written reaches the disk, then the file is closed.
AIErr finish(TemporaryFile& file);
// Closes the file, if open, and removes it.
void discard(TemporaryFile& file);

// A closed file written by someone else (the host's image service) reaches the disk.
AIErr syncFile(const std::string& path);
// from takes the name to, replacing what had it, and the folder records the change.
AIErr replace(const std::string& from, const std::string& to);
// from takes the name to only when nothing has it; isPublished says whether it did. from is
// gone afterwards either way.
AIErr publishIfAbsent(const std::string& from, const std::string& to, bool& isPublished);
// Creates an empty file of that name unless one exists; isCreated says whether it did.
AIErr createExclusive(const std::string& path, bool& isCreated);
// A second name for an existing file, so that it can be put back after a replace.
AIErr keepAs(const std::string& existing, const std::string& copy);
bool exists(const std::string& path);
// The file a symbolic link leads to, so that a replacement is written there and the link kept;
// any other path as it is.
std::string linkTarget(const std::string& path);
void remove(const std::string& path);

}  // namespace CanvasExport::durable
