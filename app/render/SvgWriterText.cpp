// Text frames: one <text> per glyph run, placed as the exporter places its fillText calls.
#include <cctype>
#include <string_view>

#include "app/render/MatrixMath.h"
#include "app/render/SvgSyntax.h"
#include "app/render/SvgWriter.h"

namespace lumetra::render {
namespace {

std::string lowered(std::string_view text) {
  std::string out;
  for (const char c : text) {
    if (c != ' ' && c != '-' && c != '_') out += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  }
  return out;
}

// CSS weight and slant from a style name such as "Bold Italic" or "Semibold".
void appendFontStyle(std::string& out, std::string_view styleName) {
  const std::string style = lowered(styleName);
  auto has = [&style](std::string_view word) { return style.find(word) != std::string::npos; };
  const char* weight = nullptr;
  if (has("thin") || has("hairline"))
    weight = "100";
  else if (has("extralight") || has("ultralight"))
    weight = "200";
  else if (has("semibold") || has("demibold"))
    weight = "600";
  else if (has("extrabold") || has("ultrabold"))
    weight = "800";
  else if (has("black") || has("heavy"))
    weight = "900";
  else if (has("bold"))
    weight = "700";
  else if (has("medium"))
    weight = "500";
  else if (has("light"))
    weight = "300";
  if (weight != nullptr) svg::appendAttribute(out, "font-weight", weight);
  if (has("italic"))
    svg::appendAttribute(out, "font-style", "italic");
  else if (has("oblique"))
    svg::appendAttribute(out, "font-style", "oblique");
}

// A CSS string, so a family name cannot end the property value.
std::string quotedFamily(std::string_view family) {
  std::string out = "'";
  for (const char c : family) {
    if (c == '\'' || c == '\\') out += '\\';
    if (c != '\n' && c != '\r') out += c;
  }
  return out + "'";
}

// Glyph space (y down, baseline at 0) to artwork: the flip, the run's matrix and scales, the
// first glyph's origin and the frame's matrix, in the exporter's order.
model::Matrix runPlacement(const model::GlyphRun& run, const model::Matrix& frame) {
  return yFlip.then(run.matrix)
      .then(scaling(run.horizontalScale, run.verticalScale))
      .then(translation(run.origin.x, run.origin.y))
      .then(frame);
}

}  // namespace

void SvgWriter::writeTextFrame(const model::Art& art, const model::Matrix& transform, bool isClip, std::string& out) {
  const model::Matrix frame = art.text->matrix.then(transform);
  for (const model::TextLine& line : art.text->lines) {
    for (const model::GlyphRun& run : line.runs) {
      if (run.characters.empty() || !(run.fontSize > 0)) continue;
      const model::Matrix placement = runPlacement(run, frame);
      out += "<text xml:space=\"preserve\"";
      svg::appendMatrixAttribute(out, "transform", placement);
      svg::appendAttribute(out, "font-family", quotedFamily(run.fontFamily) + ", sans-serif");
      svg::appendAttribute(out, "font-size", run.fontSize);
      appendFontStyle(out, run.fontStyle);
      if (!isClip) {
        appendFill(out, run.isFilled, run.fill, placement);
        if (run.isStroked) {
          model::Stroke stroke;
          stroke.colour = run.stroke;
          stroke.width = run.strokeWidth;
          stroke.cap = run.lineCap;
          stroke.join = run.lineJoin;
          appendStroke(out, stroke, placement);
        }
      }
      out += '>';
      svg::appendEscaped(out, run.characters);
      out += "</text>";
    }
  }
}

}  // namespace lumetra::render
