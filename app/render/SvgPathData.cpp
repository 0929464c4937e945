/*
 * Writes the outlines of model paths as SVG path data. Each call appends to the same string, so
 * the members of a compound path become successive subpaths of one outline, each starting with its
 * own M.
 */
#include "app/render/SvgPathData.h"

#include "app/render/SvgSyntax.h"

namespace lumetra::render::svg {
namespace {

void appendPoint(std::string& out, model::Point point) {
  appendNumber(out, point.x);
  out += ' ';
  appendNumber(out, point.y);
}

void appendSegment(std::string& out, const model::Segment& from, const model::Segment& to) {
  // With both handles on their anchors the curve is straight: (0, 0) to (10, 0) gives "M0 0L10 0".
  if (from.out == from.anchor && to.in == to.anchor) {
    out += 'L';
    appendPoint(out, to.anchor);
    return;
  }
  out += 'C';
  appendPoint(out, from.out);
  out += ' ';
  appendPoint(out, to.in);
  out += ' ';
  appendPoint(out, to.anchor);
}

}  // namespace

void appendPathData(std::string& out, const model::Art& path) {
  const auto& segments = path.segments;
  if (segments.empty() || path.isGuide) return;
  out += 'M';
  appendPoint(out, segments[0].anchor);
  for (size_t i = 1; i < segments.size(); ++i)
    appendSegment(out, segments[i - 1], segments[i]);
  if (path.isClosed) {
    // Z alone would close with a straight line, so the possibly curved segment back to the start
    // is written first.
    appendSegment(out, segments.back(), segments.front());
    out += 'Z';
  }
}

void appendMemberPathData(std::string& out, const model::Art& compound) {
  for (const auto& member : compound.children) {
    // Hiding a group or nested compound path leaves out everything inside it.
    if (member->isHidden) continue;
    if (member->kind == model::ArtKind::Path) {
      appendPathData(out, *member);
    } else {
      appendMemberPathData(out, *member);
    }
  }
}

}  // namespace lumetra::render::svg
