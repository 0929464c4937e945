#pragma once
// Opens an SVG file as a host document.

#include <filesystem>
#include <string>

#include "app/model/Document.h"
#include "app/model/FileAccess.h"
#include "app/svg/document/Diagnostics.h"
#include "app/svg/document/ImportError.h"

namespace lumetra::svg {

// Throws ImportError (file, line, column) when the file is not a readable SVG
// document; what can only be partly shown goes to the diagnostics as warnings. Image files are
// read from the document's folder and below, and from the folders `files` allows. The art is
// shaped for the page format given, which the document records.
model::Document importSvg(const std::filesystem::path& path, Diagnostics& diagnostics, model::FileAccess files = {},
                          model::PageFormat format = model::PageFormat::Specified);
// The same for SVG text already in memory; `path` names it and resolves image files.
model::Document importSvgText(std::string text, const std::filesystem::path& path, Diagnostics& diagnostics,
                              model::FileAccess files = {}, model::PageFormat format = model::PageFormat::Specified);

}  // namespace lumetra::svg
