/*
 * Turns the problems gathered while options were read into lines of text for the user. A layer's
 * report gives its own lines, and exportWarnings joins those of all layers with the warnings of
 * the document and its pictures.
 */
#include "export/document/Warnings.h"

#include "export/document/Document.h"

namespace CanvasExport {
namespace {

// A title on one line: control characters would split the warning or move the terminal.
std::string oneLine(const std::string& text) {
  // Each control character becomes one space, so the length stays. The cast matters where char is
  // signed: bytes of 0x80 and above would be negative there, and pass as control characters.
  std::string line;
  for (const char c : text)
    line += (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) ? ' ' : c;
  return line;
}

}  // namespace

std::vector<std::string> layerWarnings(const LayerReport& report) {
  std::vector<std::string> lines;
  // The report's layer must be set, as its name starts each line.
  const std::string layer = "layer \"" + oneLine(report.layer->name) + "\": ";
  for (const OptionReport& option : report.options) {
    for (const std::string& problem : option.problems)
      lines.push_back(layer + "\"" + option.key + ": " + option.value + "\": " + problem);
  }
  for (const std::string& token : report.malformed)
    lines.push_back(layer + "\"" + oneLine(token) + "\" is not one key and one value; ignored");
  return lines;
}

std::string differentSupportScriptWarning(const std::string& path) {
  return path +
         " is not the support script this version writes; it is kept, and the page may not run with it "
         "(export with --replace-support-script to write this version's)";
}

std::vector<std::string> exportWarnings(const Document& document) {
  std::vector<std::string> lines;
  for (const LayerReport& report : document.layerReports) {
    for (std::string& line : layerWarnings(report))
      lines.push_back(std::move(line));
  }
  lines.insert(lines.end(), document.warnings.begin(), document.warnings.end());
  // Picture warnings come last, after the document's own.
  const std::vector<std::string>& pictures = document.resources->pictures.warnings();
  lines.insert(lines.end(), pictures.begin(), pictures.end());
  return lines;
}

}  // namespace CanvasExport
