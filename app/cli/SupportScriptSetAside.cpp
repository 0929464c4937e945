/*
 * Moves the old script to a hidden name and later either deletes it or moves it back; a non-empty
 * aside_ means that it is still set aside.
 */
#include "app/cli/SupportScriptSetAside.h"

#include <string>
#include <unistd.h>

#include "export/functions/SupportScript.h"

namespace lumetra::cli {
namespace fs = std::filesystem;

SupportScriptSetAside::SupportScriptSetAside(const fs::path& page, bool isWanted) {
  const fs::path script = page.parent_path() / CanvasExport::supportScriptFileName;
  std::error_code error;
  if (!isWanted || !fs::is_regular_file(script, error)) return;
  const fs::path aside = page.parent_path() /
                         ("." + std::string(CanvasExport::supportScriptFileName) + ".old-" + std::to_string(getpid()));
  fs::rename(script, aside);  // throws with the reason when the folder does not allow it
  // Set only after the rename has succeeded, so the other methods act only on a file that was
  // really moved.
  script_ = script;
  aside_ = aside;
}

SupportScriptSetAside::~SupportScriptSetAside() {
  if (aside_.empty()) return;
  std::error_code error;
  fs::rename(aside_, script_, error);
}

void SupportScriptSetAside::finish() {
  if (aside_.empty()) return;
  std::error_code error;
  // Without a new script aside_ stays set, and the destructor moves the old one back.
  if (fs::is_regular_file(script_, error)) {
    fs::remove(aside_, error);
    aside_.clear();
  }
}

}  // namespace lumetra::cli
