// `lumetra export --replace-support-script`: an existing support script beside the page is set
// aside during the export, so that the plug-in, which keeps an existing one, writes this version's.
#pragma once
#include <filesystem>

namespace lumetra::cli {

class SupportScriptSetAside {
 public:
  // Does nothing unless isWanted and the page's folder holds a support script.
  SupportScriptSetAside(const std::filesystem::path& page, bool isWanted);
  // Puts the old script back unless finish() found a new one in its place.
  ~SupportScriptSetAside();
  SupportScriptSetAside(const SupportScriptSetAside&) = delete;
  SupportScriptSetAside& operator=(const SupportScriptSetAside&) = delete;

  // After a good export: the old script goes when a new one was written, and comes back when the
  // page needed none.
  void finish();

 private:
  std::filesystem::path script_;
  std::filesystem::path aside_;
};

}  // namespace lumetra::cli
