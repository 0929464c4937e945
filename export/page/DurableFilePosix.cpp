/*
 * Implements the durable file steps with POSIX calls. New content goes to a hidden file beside its
 * target: createBeside opens it, writeAll fills it, finish syncs and closes it, and replace or
 * publishIfAbsent gives it the final name. Being in the same folder keeps the rename within one
 * filesystem, where it is a single step. After a failure the caller uses discard, which works
 * whether or not finish has already closed the file. System errors go through errno, so it has to
 * be read before another call can change it.
 */
#if !defined(_WIN32)
#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <random>
#include <sys/stat.h>
#include <unistd.h>

#include "export/page/DurableFile.h"
#include "host/FileErrors.h"

namespace CanvasExport::durable {
namespace {

AIErr lastError() {
  return ai::fileErrorCode(errno);
}

std::string folderOf(const std::string& path) {
  const size_t slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
}

std::string nameOf(const std::string& path) {
  const size_t slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

// The rename itself is durable only once the folder's entry is on disk too.
AIErr syncFolderOf(const std::string& path) {
  const int folder = ::open(folderOf(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (folder < 0) return lastError();
  const bool isSynced = ::fsync(folder) == 0 || errno == EINVAL;  // some filesystems cannot sync folders
  // The error is taken before the close below, which may overwrite errno.
  const AIErr error = isSynced ? kNoErr : lastError();
  ::close(folder);
  return error;
}

std::string randomSuffix() {
  static std::mt19937_64 generator{std::random_device{}() ^ static_cast<uint64_t>(::getpid())};
  static constexpr char letters[] = "abcdefghijklmnopqrstuvwxyz0123456789";
  std::string suffix(8, 'x');
  for (char& c : suffix)
    c = letters[generator() % (sizeof letters - 1)];
  return suffix;
}

}  // namespace

AIErr createBeside(const std::string& target, TemporaryFile& file) {
  struct stat original {};
  // Only a regular file passes on its permissions; a missing target or a folder leaves the new
  // file with the default ones.
  const bool isReplacing = ::stat(target.c_str(), &original) == 0 && S_ISREG(original.st_mode);
  for (int attempt = 0; attempt < 100; ++attempt) {
    // Hidden, and named after its target, so that a leftover of a killed export says what it was.
    const std::string path = folderOf(target) + "/." + nameOf(target) + "." + randomSuffix() + ".tmp";
    // O_EXCL makes the open fail if the name exists, so a file of another process is never opened;
    // a taken name leads to another random suffix, up to 100 times.
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0 && errno == EEXIST) continue;
    if (fd < 0) return lastError();
    // The mode given to open is narrowed by the process's umask, while fchmod sets the bits
    // exactly: a target of 0664 stays 0664 even under a umask of 022. A failure here does not stop
    // the export.
    if (isReplacing) static_cast<void>(::fchmod(fd, original.st_mode & 07777));
    file.path = path;
    file.handle = fd;
    return kNoErr;
  }
  return ai::fileErrorCode(EEXIST);
}

AIErr writeAll(TemporaryFile& file, const char* data, size_t size) {
  while (size > 0) {
    const ssize_t written = ::write(static_cast<int>(file.handle), data, size);
    // A signal arrived before anything was written; the same bytes are tried again.
    if (written < 0 && errno == EINTR) continue;
    if (written < 0) return lastError();
    // A write may take fewer bytes than asked for: if 300 of 1000 are taken, the loop goes on with
    // the remaining 700.
    data += written;
    size -= static_cast<size_t>(written);
    file.unsyncedBytes += static_cast<size_t>(written);
  }
#if defined(__linux__)
  // A large page starts on its way to the disk while the rest is written, so the final fsync has
  // little left to wait for.
  if (file.unsyncedBytes >= (size_t{4} << 20)) {
    ::sync_file_range(static_cast<int>(file.handle), 0, 0, SYNC_FILE_RANGE_WRITE);
    // The count starts again, so the next request comes after another 4 MiB. That request only
    // starts the writing; finish still has to sync.
    file.unsyncedBytes = 0;
  }
#endif
  return kNoErr;
}

AIErr writeText(TemporaryFile& file, const char* text, size_t size) {
  return writeAll(file, text, size);
}

AIErr finish(TemporaryFile& file) {
  const int fd = static_cast<int>(file.handle);
  // Cleared before the close, so that a discard after a failed finish removes the file without
  // closing the descriptor a second time.
  file.handle = -1;
  const AIErr synced = ::fsync(fd) == 0 ? kNoErr : lastError();
  const AIErr closed = ::close(fd) == 0 ? kNoErr : lastError();
  return synced != kNoErr ? synced : closed;
}

void discard(TemporaryFile& file) {
  if (file.isOpen()) ::close(static_cast<int>(file.handle));
  file.handle = -1;
  if (!file.path.empty()) ::unlink(file.path.c_str());
  file.path.clear();
}

AIErr syncFile(const std::string& path) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return lastError();
  const AIErr error = ::fsync(fd) == 0 ? kNoErr : lastError();
  ::close(fd);
  return error;
}

AIErr replace(const std::string& from, const std::string& to) {
  if (::rename(from.c_str(), to.c_str()) != 0) return lastError();
  return syncFolderOf(to);
}

AIErr createExclusive(const std::string& path, bool& isCreated) {
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
  isCreated = fd >= 0;
  if (isCreated) return ::close(fd) == 0 ? kNoErr : lastError();
  // A name already taken is not an error: the caller sees kNoErr with isCreated false.
  return errno == EEXIST ? kNoErr : lastError();
}

// A second name is created only if the name is free, which a rename cannot promise. Where the
// filesystem has no second names, the name is claimed empty first and then filled by a rename.
AIErr publishIfAbsent(const std::string& from, const std::string& to, bool& isPublished) {
  isPublished = ::link(from.c_str(), to.c_str()) == 0;
  // Saved at once, as the calls that follow may change errno; it means something only when the
  // link failed.
  const int linkError = errno;
  AIErr error = isPublished || linkError == EEXIST ? kNoErr : ai::fileErrorCode(linkError);
  if (!isPublished && (linkError == EPERM || linkError == EOPNOTSUPP || linkError == EMLINK)) {
    error = createExclusive(to, isPublished);
    // The rename replaces the empty file just created, so the name was never free for another
    // process in between.
    if (isPublished && error == kNoErr && ::rename(from.c_str(), to.c_str()) != 0) error = lastError();
  }
  ::unlink(from.c_str());
  if (isPublished && error == kNoErr) return syncFolderOf(to);
  // The name was claimed but not filled; removing it leaves no empty file behind.
  if (isPublished) ::unlink(to.c_str());
  isPublished = false;
  return error;
}

AIErr keepAs(const std::string& existing, const std::string& copy) {
  return ::link(existing.c_str(), copy.c_str()) == 0 ? kNoErr : lastError();
}

bool exists(const std::string& path) {
  return ::access(path.c_str(), F_OK) == 0;
}

std::string linkTarget(const std::string& path) {
  struct stat link {};
  if (::lstat(path.c_str(), &link) != 0 || !S_ISLNK(link.st_mode)) return path;
  char* resolved = ::realpath(path.c_str(), nullptr);
  // A link whose target does not exist cannot be resolved, so its own path is returned.
  if (resolved == nullptr) return path;
  std::string target(resolved);
  std::free(resolved);
  return target;
}

void remove(const std::string& path) {
  ::unlink(path.c_str());
}

}  // namespace CanvasExport::durable
#endif
