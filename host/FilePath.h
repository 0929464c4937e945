// The kit's file-path wrapper: a path text whose questions are answered by the host's
// "AI File Path Suite", so the exporter never touches the file system's naming rules itself.
#pragma once
#include "host/UnicodeString.h"

namespace ai {

class FilePath {
 public:
  FilePath() = default;
  explicit FilePath(const UnicodeString& path) : path_(path) {}

  // The full path (the display form is the same text for our host).
  UnicodeString GetFullPath(bool displayName = false) const;
  // The folder part, ending with the platform's separator.
  UnicodeString GetDirectory() const;
  UnicodeString GetFileNameNoExt() const;
  bool Exists() const;
  // The file: URL, percent-encoded.
  UnicodeString GetAsURL() const;

 private:
  UnicodeString path_;
};

}  // namespace ai
