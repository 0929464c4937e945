#include "export/art/LineDash.h"

#include <algorithm>

#include "export/page/PageStream.h"
#include "export/page/TextUtilities.h"

namespace CanvasExport {
namespace {

// A dash array with a negative entry, or whose entries add up to nothing, draws a solid line, as
// in SVG; the canvas would ignore such an array and keep the dashes in force.
AIDashStyle drawable(const AIDashStyle& dash) {
  const int count = std::clamp(dash.length, 0, static_cast<int>(std::size(dash.array)));
  double total = 0;
  for (int i = 0; i < count; ++i) {
    if (!(dash.array[i] >= 0)) return {};
    total += dash.array[i];
  }
  if (!(total > 0)) return {};
  AIDashStyle result;
  result.length = count;
  std::copy_n(dash.array, count, result.array);
  result.offset = dash.offset;
  return result;
}

bool sameDashes(const AIDashStyle& a, const AIDashStyle& b) {
  return a.length == b.length && std::equal(a.array, a.array + a.length, b.array);
}

}  // namespace

void writeLineDash(Canvas& canvas, const AIDashStyle& dash, int depth) {
  if (!pageFormat.drawsDashes()) {
    if (dash.length != 0) pageStream << "\n" << indent(depth) << "// This artwork uses an unsupported dash style";
    return;
  }
  const AIDashStyle wanted = drawable(dash);
  AIDashStyle& inForce = canvas.currentState().lineDash;
  const std::string lead = "\n" + indent(depth) + canvas.contextName;
  if (!sameDashes(wanted, inForce)) {
    Statement statement;
    statement << lead << ".setLineDash([";
    for (int i = 0; i < wanted.length; ++i)
      statement << (i ? ", " : "") << coordinate(wanted.array[i]);
    statement << "]);";
    inForce.length = wanted.length;
    std::copy_n(wanted.array, wanted.length, inForce.array);
  }
  // The offset only counts under dashes: a solid line leaves the one in force as it is.
  if (wanted.length != 0 && wanted.offset != inForce.offset) {
    Statement statement;
    statement << lead << ".lineDashOffset = " << coordinate(wanted.offset) << ";";
    inForce.offset = wanted.offset;
  }
}

}  // namespace CanvasExport
