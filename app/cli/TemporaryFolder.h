// A private folder under the system's temporary folder, removed with everything in it.
#pragma once
#include <filesystem>
#include <string>

namespace lumetra::cli {

class TemporaryFolder {
 public:
  // Throws std::runtime_error when the folder cannot be made.
  explicit TemporaryFolder(const std::string& prefix);
  ~TemporaryFolder();
  TemporaryFolder(const TemporaryFolder&) = delete;
  TemporaryFolder& operator=(const TemporaryFolder&) = delete;

  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

// Writes the file whole or not at all: a temporary file beside it, brought to disk and renamed over
// it at the end.
// Throws std::runtime_error naming the file.
void writeFileWhole(const std::filesystem::path& file, std::string_view bytes);

}  // namespace lumetra::cli
