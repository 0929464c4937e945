#if defined(_WIN32)
#include <cerrno>
#include <random>

#define WIN32_LEAN_AND_MEAN
#include <windows.h>

#include "export/page/DurableFile.h"
#include "export/page/LineBreaks.h"
#include "host/FileErrors.h"
#include "host/FilePath.h"

namespace CanvasExport::durable {
namespace {

// The system's reason in the terms the result codes have for it.
int systemErrorOf(DWORD error) {
  switch (error) {
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL: return ENOSPC;
    case ERROR_FILE_TOO_LARGE: return EFBIG;
    case ERROR_ACCESS_DENIED:
    case ERROR_SHARING_VIOLATION:
    case ERROR_LOCK_VIOLATION: return EACCES;
    case ERROR_WRITE_PROTECT: return EROFS;
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND:
    case ERROR_INVALID_DRIVE:
    case ERROR_BAD_NETPATH: return ENOENT;
    case ERROR_DIRECTORY: return ENOTDIR;
    case ERROR_FILENAME_EXCED_RANGE: return ENAMETOOLONG;
    case ERROR_FILE_EXISTS:
    case ERROR_ALREADY_EXISTS: return EEXIST;
    case ERROR_CRC:
    case ERROR_READ_FAULT:
    case ERROR_WRITE_FAULT:
    case ERROR_IO_DEVICE: return EIO;
    default: return EINVAL;
  }
}

AIErr lastError() {
  return ai::fileErrorCode(systemErrorOf(GetLastError()));
}

// The host's 8-bit paths are UTF-8; Windows names files in UTF-16.
std::wstring wide(const std::string& path) {
  const std::u16string text = ai::FilePath(ai::UnicodeString(path)).GetFullPath().as_UTF16();
  return std::wstring(text.begin(), text.end());
}

HANDLE handleOf(const TemporaryFile& file) {
  return reinterpret_cast<HANDLE>(file.handle);  // -1 is INVALID_HANDLE_VALUE too
}

size_t lastSeparator(const std::string& path) {
  return path.find_last_of("\\/");
}

std::string folderOf(const std::string& path) {
  const size_t separator = lastSeparator(path);
  return separator == std::string::npos ? "." : path.substr(0, separator);
}

std::string nameOf(const std::string& path) {
  const size_t separator = lastSeparator(path);
  return separator == std::string::npos ? path : path.substr(separator + 1);
}

std::string randomSuffix() {
  static std::mt19937_64 generator{std::random_device{}() ^ static_cast<uint64_t>(GetCurrentProcessId())};
  static constexpr char letters[] = "abcdefghijklmnopqrstuvwxyz0123456789";
  std::string suffix(8, 'x');
  for (char& c : suffix)
    c = letters[generator() % (sizeof letters - 1)];
  return suffix;
}

// Others may read the file, and rename or delete it, while it is open here.
HANDLE createNew(const std::string& path, DWORD attributes) {
  return CreateFileW(wide(path).c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_DELETE, nullptr, CREATE_NEW,
                     attributes, nullptr);
}

bool isNameTaken(DWORD error) {
  return error == ERROR_FILE_EXISTS || error == ERROR_ALREADY_EXISTS;
}

}  // namespace

// The replacement gets the folder's inherited permissions, as the file it replaces had them.
AIErr createBeside(const std::string& target, TemporaryFile& file) {
  for (int attempt = 0; attempt < 100; ++attempt) {
    // Hidden, and named after its target, so that a leftover of a killed export says what it was.
    const std::string path = folderOf(target) + "\\." + nameOf(target) + "." + randomSuffix() + ".tmp";
    const HANDLE handle = createNew(path, FILE_ATTRIBUTE_HIDDEN);
    if (handle == INVALID_HANDLE_VALUE && isNameTaken(GetLastError())) continue;
    if (handle == INVALID_HANDLE_VALUE) return lastError();
    file.path = path;
    file.handle = reinterpret_cast<intptr_t>(handle);
    return kNoErr;
  }
  return ai::fileErrorCode(EEXIST);
}

AIErr writeAll(TemporaryFile& file, const char* data, size_t size) {
  while (size > 0) {
    const DWORD piece = size > (1u << 30) ? (1u << 30) : static_cast<DWORD>(size);
    DWORD written = 0;
    if (!WriteFile(handleOf(file), data, piece, &written, nullptr)) return lastError();
    data += written;
    size -= written;
  }
  return kNoErr;
}

AIErr writeText(TemporaryFile& file, const char* text, size_t size) {
  // One buffer for all the pieces of an export: the page comes in buffer-sized pieces.
  static std::string withCrLf;
  withCrLf.clear();
  appendWithCrLf(withCrLf, text, size);
  return writeAll(file, withCrLf.data(), withCrLf.size());
}

AIErr finish(TemporaryFile& file) {
  const HANDLE handle = handleOf(file);
  file.handle = -1;
  const AIErr flushed = FlushFileBuffers(handle) ? kNoErr : lastError();
  const AIErr closed = CloseHandle(handle) ? kNoErr : lastError();
  // Hidden only while it is not finished: the name it takes is an ordinary file.
  const std::wstring path = wide(file.path);
  const DWORD attributes = GetFileAttributesW(path.c_str());
  if (attributes != INVALID_FILE_ATTRIBUTES) SetFileAttributesW(path.c_str(), attributes & ~FILE_ATTRIBUTE_HIDDEN);
  return flushed != kNoErr ? flushed : closed;
}

void discard(TemporaryFile& file) {
  if (file.isOpen()) CloseHandle(handleOf(file));
  file.handle = -1;
  if (!file.path.empty()) DeleteFileW(wide(file.path).c_str());
  file.path.clear();
}

AIErr syncFile(const std::string& path) {
  const HANDLE handle = CreateFileW(wide(path).c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_DELETE, nullptr,
                                    OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (handle == INVALID_HANDLE_VALUE) return lastError();
  const AIErr error = FlushFileBuffers(handle) ? kNoErr : lastError();
  CloseHandle(handle);
  return error;
}

// Write-through: the call returns once the new name is on disk.
AIErr replace(const std::string& from, const std::string& to) {
  const bool isMoved =
      MoveFileExW(wide(from).c_str(), wide(to).c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH);
  return isMoved ? kNoErr : lastError();
}

// Without MOVEFILE_REPLACE_EXISTING the move takes the name only when nothing has it.
AIErr publishIfAbsent(const std::string& from, const std::string& to, bool& isPublished) {
  isPublished = MoveFileExW(wide(from).c_str(), wide(to).c_str(), MOVEFILE_WRITE_THROUGH);
  const DWORD moveError = isPublished ? ERROR_SUCCESS : GetLastError();
  if (!isPublished) DeleteFileW(wide(from).c_str());
  if (isPublished || isNameTaken(moveError)) return kNoErr;
  return ai::fileErrorCode(systemErrorOf(moveError));
}

AIErr createExclusive(const std::string& path, bool& isCreated) {
  const HANDLE handle = createNew(path, FILE_ATTRIBUTE_NORMAL);
  isCreated = handle != INVALID_HANDLE_VALUE;
  if (isCreated) return CloseHandle(handle) ? kNoErr : lastError();
  return isNameTaken(GetLastError()) ? kNoErr : lastError();
}

// A second name where the filesystem has them (NTFS), a copy where it has not (FAT).
AIErr keepAs(const std::string& existing, const std::string& copy) {
  if (CreateHardLinkW(wide(copy).c_str(), wide(existing).c_str(), nullptr)) return kNoErr;
  return CopyFileW(wide(existing).c_str(), wide(copy).c_str(), TRUE) ? kNoErr : lastError();
}

bool exists(const std::string& path) {
  return GetFileAttributesW(wide(path).c_str()) != INVALID_FILE_ATTRIBUTES;
}

// Links on Windows need rights most users lack; a page path is taken as it is.
std::string linkTarget(const std::string& path) {
  return path;
}

void remove(const std::string& path) {
  DeleteFileW(wide(path).c_str());
}

}  // namespace CanvasExport::durable
#endif
