// The folders a document may read files from: the drawing's own folder and those below it, and any
// the user allows. A drawing from elsewhere must not carry a private file into a page that is then
// published.
#pragma once
#include <filesystem>
#include <string>
#include <vector>

#include "app/model/Document.h"

namespace lumetra::model {

class FileAccess {
 public:
  void allow(const std::filesystem::path& folder);
  // Whether the file, after links are followed, is inside an allowed folder.
  bool mayRead(const std::filesystem::path& file) const;

 private:
  std::vector<std::filesystem::path> folders_;  // canonical
};

// The warning for such a file, after its name.
constexpr const char* outsideTheFolder = "is outside the drawing's folder; left out (--allow-files DIR reads from DIR)";

// Unlinks the placed images whose files the access does not allow, so nothing of them is read or
// drawn; returns their file names.
std::vector<std::string> leaveOutFilesOutside(Document& document, const FileAccess& access);

}  // namespace lumetra::model
