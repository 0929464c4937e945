/*
 * Answers questions about a stored path by passing it to the host's file path suite, which must be
 * acquired first; only the full path comes from the object itself. A failing suite call throws
 * ai::Error.
 */
#include "host/FilePath.h"

#include "host/Error.h"
#include "host/suites/FilePathSuite.h"

namespace ai {

UnicodeString FilePath::GetFullPath(bool) const {
  return path_;
}

UnicodeString FilePath::GetDirectory() const {
  UnicodeString directory;
  check(sAIFilePath->GetDirectory(path_, directory));
  return directory;
}

UnicodeString FilePath::GetFileNameNoExt() const {
  UnicodeString name;
  check(sAIFilePath->GetFileNameNoExt(path_, name));
  return name;
}

bool FilePath::Exists() const {
  AIBoolean exists = false;
  check(sAIFilePath->Exists(path_, &exists));
  return exists;
}

UnicodeString FilePath::GetAsURL() const {
  UnicodeString url;
  check(sAIFilePath->GetAsURL(path_, url));
  return url;
}

}  // namespace ai
