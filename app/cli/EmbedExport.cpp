// `lumetra export --embed` and `-o -`: the page and its files made in a private folder, then put
// together as one file: the support script inline, every bitmap as a data: URL.
#include <fstream>
#include <iostream>
#include <iterator>

#include "app/cli/Browser.h"
#include "app/cli/Commands.h"
#include "app/cli/ExportSteps.h"
#include "app/cli/PageText.h"
#include "app/cli/TemporaryFolder.h"
#include "app/render/DataUrl.h"
#include "app/render/FileUrl.h"

namespace lumetra::cli {
namespace {
namespace fs = std::filesystem;

// Larger pictures than this are left as links: a page of gigabytes helps no one.
constexpr std::uintmax_t maxEmbeddedBytes = std::uintmax_t(256) << 20;

std::string readText(const fs::path& file) {
  std::ifstream stream(file, std::ios::binary);
  std::string text{std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>()};
  if (!stream && !stream.eof()) throw std::runtime_error(file.string() + ": cannot read the file");
  return text;
}

// A source the plug-in wrote: a PNG's name in the page's folder, or a linked file's file: URL.
std::string embeddedSource(std::string_view source, const fs::path& folder, std::vector<std::string>& warnings) {
  const std::optional<std::string> linked = render::pathOfFileUrl(source);
  const std::string file = linked ? *linked : (folder / std::string(source)).string();
  const auto bytes = render::readFileBytes(file, maxEmbeddedBytes);
  const std::string type = bytes ? render::sniffImageType(*bytes) : std::string();
  if (type.empty()) {
    warnings.push_back(file + ": " + (bytes ? "not an image the browser shows" : "cannot be read or is too large") +
                       "; the page links it instead of holding it");
    return std::string(source);
  }
  return render::dataUrl(type, *bytes);
}

std::string embeddedPage(const fs::path& page, std::vector<std::string>& warnings) {
  const fs::path folder = page.parent_path();
  std::string text = replaceImageSources(
      readText(page), [&](std::string_view source) { return embeddedSource(source, folder, warnings); });
  const fs::path script = folder / "LumetraAnimation.js";
  if (std::error_code error; fs::exists(script, error)) {
    if (auto inlined = inlineSupportScript(text, readText(script))) text = std::move(*inlined);
  }
  return text;
}

// The name the page would have on disk, which gives it its title.
std::string pageName(const ExportRequest& request) {
  if (request.output != standardStream) return pagePathFor(request).filename().string();
  if (request.input == standardStream) return "untitled.html";
  return fs::path(request.input).filename().replace_extension(".html").string();
}

}  // namespace

int runEmbeddedExport(const ExportRequest& request) {
  const bool isToStandardOutput = request.output == standardStream;
  const fs::path target = isToStandardOutput ? fs::path() : pagePathFor(request);
  if (!isToStandardOutput && wouldOverwriteInput(request, target)) return exitFailure;
  try {
    // A fresh folder: the support script is the plug-in's own, never one left by an older export.
    const TemporaryFolder staging("lumetra-embed-");
    ExportRequest inner = request;
    inner.mayOpen = false;
    const fs::path page = staging.path() / pageName(request);
    if (const int result = writePageFile(inner, page); result != exitSuccess) return result;
    std::vector<std::string> warnings;
    const std::string text = embeddedPage(page, warnings);
    for (const std::string& warning : warnings)
      reportWarning(warning);
    if (isToStandardOutput) {
      std::cout.write(text.data(), std::streamsize(text.size()));
      std::cout.flush();
      if (!std::cout) throw std::runtime_error("cannot write the page to stdout");
      return exitSuccess;
    }
    writeFileWhole(target, text);
  } catch (const std::exception& error) {
    reportError(error.what());
    return exitFailure;
  }
  std::cout << target.string() << "\n";
  if (request.mayOpen) openInBrowser(target.string());
  return exitSuccess;
}

}  // namespace lumetra::cli
