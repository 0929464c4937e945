// The parts of `lumetra export` that its other forms (embedded, batch, watch) build on.
#pragma once
#include <filesystem>

#include "app/cli/Commands.h"

namespace lumetra::cli {

// The page the request names: -o, or INPUT with .html; absolute.
std::filesystem::path pagePathFor(const ExportRequest& request);
// Reports the error when the page is the input itself (or a link to it).
bool wouldOverwriteInput(const ExportRequest& request, const std::filesystem::path& page);
// Imports the input and lets the plug-in write the page at `page`, reporting every error;
// prints nothing on success. Returns the exit code; on success `linkedFiles`, when given, receives
// the files the drawing links.
int writePageFile(const ExportRequest& request, const std::filesystem::path& page,
                  std::vector<std::string>* linkedFiles = nullptr);
// `--embed` and `-o -`: one self-contained page.
int runEmbeddedExport(const ExportRequest& request);

}  // namespace lumetra::cli
