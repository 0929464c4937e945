// Tells when any of a set of files is saved, once per burst of changes: an editor's save is often
// several writes, a rename or a delete and create, and it should cost one export.
#pragma once
#include <filesystem>
#include <functional>
#include <vector>

typedef struct _GFileMonitor GFileMonitor;

namespace lumetra::cli {

class FileWatch {
 public:
  // `saved` runs on the GLib main loop once the files have been quiet for `quietMilliseconds`.
  FileWatch(std::function<void()> saved, unsigned quietMilliseconds);
  ~FileWatch();
  FileWatch(const FileWatch&) = delete;
  FileWatch& operator=(const FileWatch&) = delete;

  // Watches these files from now on, instead of the earlier set. A file that does not exist is
  // watched for its creation.
  void watch(const std::vector<std::filesystem::path>& files);

 private:
  static void changed(GFileMonitor*, void* file, void* otherFile, int event, void* self);
  static int quiet(void* self);
  void stopMonitors();

  std::function<void()> saved_;
  unsigned quietMilliseconds_;
  unsigned timer_ = 0;
  std::vector<std::filesystem::path> files_;
  std::vector<GFileMonitor*> monitors_;
};

}  // namespace lumetra::cli
