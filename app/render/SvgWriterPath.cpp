// Paths and compound paths with their fill and stroke.
#include <algorithm>
#include <cmath>

#include "app/render/SvgPathData.h"
#include "app/render/SvgSyntax.h"
#include "app/render/SvgWriter.h"

namespace lumetra::render {
namespace {

constexpr const char* capNames[] = {"butt", "round", "square"};
constexpr const char* joinNames[] = {"miter", "round", "bevel"};

// SVG draws a dash array with a negative entry or a zero sum as no stroke at all; the host solid.
bool isDrawableDash(const std::vector<double>& dashes) {
  double sum = 0;
  for (const double dash : dashes) {
    if (!(dash >= 0) || !std::isfinite(dash)) return false;
    sum += dash;
  }
  return sum > 0;
}

}  // namespace

void SvgWriter::writePath(const model::Art& art, std::string& out) {
  // A clipping path is neither filled nor stroked.
  if (art.style.isClip) return;
  std::string data;
  if (art.kind == model::ArtKind::CompoundPath) {
    // The members are one outline painted with the compound path's style.
    svg::appendMemberPathData(data, art);
  } else {
    svg::appendPathData(data, art);
  }
  if (data.empty()) return;
  out += "<path";
  svg::appendAttribute(out, "d", data);
  appendFill(out, art.style.isFilled, art.style.fill, {});
  if (art.style.isEvenOdd) out += " fill-rule=\"evenodd\"";
  if (art.style.isStroked) appendStroke(out, art.style.stroke, {});
  out += "/>";
}

void SvgWriter::appendFill(std::string& out, bool isFilled, const model::Colour& fill,
                           const model::Matrix& userToArtwork) {
  svg::appendAttribute(out, "fill", isFilled ? paintValue(fill, userToArtwork) : "none");
}

void SvgWriter::appendStroke(std::string& out, const model::Stroke& stroke, const model::Matrix& userToArtwork) {
  if (!(stroke.width > 0)) return;
  const std::string paint = paintValue(stroke.colour, userToArtwork);
  if (paint == "none") return;
  svg::appendAttribute(out, "stroke", paint);
  svg::appendAttribute(out, "stroke-width", stroke.width);
  if (stroke.cap > 0 && stroke.cap < 3) svg::appendAttribute(out, "stroke-linecap", capNames[stroke.cap]);
  if (stroke.join > 0 && stroke.join < 3) svg::appendAttribute(out, "stroke-linejoin", joinNames[stroke.join]);
  if (stroke.join == 0) svg::appendAttribute(out, "stroke-miterlimit", std::max(1.0, stroke.miterLimit));
  if (isDrawableDash(stroke.dashes)) {
    std::string dashes;
    for (const double dash : stroke.dashes) {
      if (!dashes.empty()) dashes += ' ';
      svg::appendNumber(dashes, dash);
    }
    svg::appendAttribute(out, "stroke-dasharray", dashes);
    if (stroke.dashOffset != 0) svg::appendAttribute(out, "stroke-dashoffset", stroke.dashOffset);
  }
}

}  // namespace lumetra::render
