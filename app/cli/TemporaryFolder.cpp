/*
 * Makes and removes a uniquely named folder, and writes files so that a reader finds the old
 * content or the new, not a part.
 */
#include "app/cli/TemporaryFolder.h"

#include <cerrno>
#include <cstring>
#include <stdexcept>
#include <unistd.h>

#include "export/page/DurableFile.h"
#include "host/FileErrors.h"
#include "host/ResultCodes.h"

namespace lumetra::cli {
namespace fs = std::filesystem;

TemporaryFolder::TemporaryFolder(const std::string& prefix) {
  std::error_code error;
  // mkdtemp writes the chosen name over the six X characters, so it needs a buffer it may change,
  // and the result is read from there.
  std::string pattern = (fs::temp_directory_path(error) / (prefix + "XXXXXX")).string();
  if (mkdtemp(pattern.data()) == nullptr)
    throw std::runtime_error(pattern + ": cannot make a temporary folder: " + std::strerror(errno));
  path_ = pattern;
}

TemporaryFolder::~TemporaryFolder() {
  std::error_code error;
  fs::remove_all(path_, error);
}

void writeFileWhole(const fs::path& file, std::string_view bytes) {
  namespace durable = CanvasExport::durable;
  durable::TemporaryFile temporary;
  AIErr error = durable::createBeside(file.string(), temporary);
  // Each step runs only if those before it succeeded. The rename comes last, so a failure up to
  // then leaves the existing file as it was.
  if (error == 0) error = durable::writeAll(temporary, bytes.data(), bytes.size());
  if (error == 0) error = durable::finish(temporary);
  if (error == 0) error = durable::replace(temporary.path, file.string());
  if (error != 0) {
    durable::discard(temporary);
    const std::string reason = ai::fileErrorReason(error);
    throw std::runtime_error(
        file.string() + ": cannot write the file: " + (reason.empty() ? "host code " + resultCodeText(error) : reason));
  }
}

}  // namespace lumetra::cli
