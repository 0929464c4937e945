// Writes model art as SVG elements in artwork coordinates (y up); the document's root group flips
// them into SVG's downward axis. Each concern lives in its own SvgWriter*.cpp file.
#pragma once
#include <algorithm>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "app/model/Document.h"
#include "app/render/Colour.h"

namespace lumetra::render {

class SvgWriter {
 public:
  // `pixelsPerUnit`: the pixels the document will be drawn with per artwork unit, which the
  // source's filters are drawn for.
  SvgWriter(const model::Document& document, const ColourConverter& colours, double pixelsPerUnit = 1);

  // A standalone document that shows arts, back to front, within viewport (artwork
  // coordinates). The arts are drawn even when hidden themselves; hidden descendants are not.
  std::string write(std::span<const model::Art* const> arts, const model::Rect& viewport);

 private:
  // The walk (SvgWriterArt.cpp).
  void writeArt(const model::Art& art, std::string& out);
  void writeVisibleArt(const model::Art& art, std::string& out);
  void writeContent(const model::Art& art, std::string& out);
  void writeChildren(const model::Art& parent, std::string& out);
  // Calls write(definition art) unless index names no definition or that definition is being
  // written already, so a symbol or pattern that contains itself stops.
  template <class Write>
  void withDefinition(int index, Write&& write) {
    if (index < 0 || index >= static_cast<int>(document_.definitions.size())) return;
    if (std::find(openDefinitions_.begin(), openDefinitions_.end(), index) != openDefinitions_.end()) return;
    openDefinitions_.push_back(index);
    write(*document_.definitions[index].art);
    openDefinitions_.pop_back();
  }

  // Clipping (SvgWriterClip.cpp).
  std::string clipPathId(const model::Art& clip);
  void writeClipGeometry(const model::Art& art, const model::Matrix& transform, std::string& out);

  // Paths and their paint attributes (SvgWriterPath.cpp).
  void writePath(const model::Art& art, std::string& out);  // compound paths too
  void appendFill(std::string& out, bool isFilled, const model::Colour& fill, const model::Matrix& userToArtwork);
  void appendStroke(std::string& out, const model::Stroke& stroke, const model::Matrix& userToArtwork);

  // Colours, gradients and patterns as paint values (SvgWriterPaint.cpp).
  std::string paintValue(const model::Colour& colour, const model::Matrix& userToArtwork);
  std::string gradientId(const model::Colour& colour, const model::Matrix& userToArtwork);
  std::string patternId(const model::Colour& colour, const model::Matrix& userToArtwork);
  Rgb solidColour(const model::Colour& colour) const;

  // Placed and raster images (SvgWriterImage.cpp).
  void writeImage(const model::Art& art, std::string& out);

  // Text frames (SvgWriterText.cpp); a clip writes only the glyph geometry.
  void writeTextFrame(const model::Art& art, const model::Matrix& transform, bool isClip, std::string& out);

  // Opacity, blending, drop shadows and opacity masks (SvgWriterEffects.cpp).
  std::string appearanceAttributes(const model::Art& art);
  std::string dropShadowFilterId(const model::Art& art);
  std::string opacityMaskId(const model::Art& art);

  std::string newId(std::string_view kind);
  void addImportedDefs(const std::string& markup);

  const model::Document& document_;
  const ColourConverter& colours_;
  double pixelsPerUnit_;
  std::string importedDefs_;
  std::unordered_set<std::string> importedDefsSeen_;
  // Imported markup changed to the browser's filter steps, by the number its ids are suffixed with.
  std::unordered_map<std::string, std::size_t> steppedDefs_;
  std::string defs_;
  int idCount_ = 0;
  std::vector<int> openDefinitions_;
  // Pattern tiles already in defs_, by definition index.
  std::vector<std::string> tileIds_;
};

}  // namespace lumetra::render
