/*
 * Collects the outline of one shaped glyph as contours of cubic curves. HarfBuzz walks the glyph
 * and calls back for each piece, and the callbacks scale the points and append them to a Drawing
 * passed through the data pointer. Lines and quadratic pieces are turned into cubics, so callers
 * handle one kind of curve. The glyph's position in the text is not applied.
 */
#include "app/text/GlyphOutline.h"

#include "app/text/FontFaces.h"

namespace lumetra::text {
namespace {

struct Drawing {
  double scale = 1;
  std::vector<Contour> contours;
  OutlinePoint current;

  OutlinePoint at(float x, float y) const { return {x * scale, y * scale}; }
  void add(OutlinePoint c1, OutlinePoint c2, OutlinePoint end) {
    // A curve needs a contour opened by a move; without one it is dropped, though the current
    // point still advances.
    if (!contours.empty()) contours.back().curves.push_back({c1, c2, end});
    current = end;
  }
};

Drawing& drawing(void* data) {
  return *static_cast<Drawing*>(data);
}

hb_draw_funcs_t* drawFunctions() {
  // Built on the first call and shared by later ones, which works because the callbacks keep their
  // state in the Drawing and not in the table.
  static hb_draw_funcs_t* functions = [] {
    hb_draw_funcs_t* f = hb_draw_funcs_create();
    hb_draw_funcs_set_move_to_func(
        f,
        [](hb_draw_funcs_t*, void* data, hb_draw_state_t*, float x, float y, void*) {
          Drawing& d = drawing(data);
          d.contours.push_back({d.at(x, y), {}});
          d.current = d.at(x, y);
        },
        nullptr, nullptr);
    hb_draw_funcs_set_line_to_func(
        f,
        [](hb_draw_funcs_t*, void* data, hb_draw_state_t*, float x, float y, void*) {
          Drawing& d = drawing(data);
          d.add(d.current, d.at(x, y), d.at(x, y));
        },
        nullptr, nullptr);
    // A quadratic piece is the cubic with its control point two thirds of the way along.
    hb_draw_funcs_set_quadratic_to_func(
        f,
        [](hb_draw_funcs_t*, void* data, hb_draw_state_t*, float cx, float cy, float x, float y, void*) {
          Drawing& d = drawing(data);
          const OutlinePoint p0 = d.current, q = d.at(cx, cy), p = d.at(x, y);
          // From (0, 0) to (6, 0) with control point (3, 3), the cubic's control points are (2, 2)
          // and (4, 2).
          d.add({p0.x + 2 * (q.x - p0.x) / 3, p0.y + 2 * (q.y - p0.y) / 3},
                {p.x + 2 * (q.x - p.x) / 3, p.y + 2 * (q.y - p.y) / 3}, p);
        },
        nullptr, nullptr);
    hb_draw_funcs_set_cubic_to_func(
        f,
        [](hb_draw_funcs_t*, void* data, hb_draw_state_t*, float c1x, float c1y, float c2x, float c2y, float x, float y,
           void*) {
          Drawing& d = drawing(data);
          d.add(d.at(c1x, c1y), d.at(c2x, c2y), d.at(x, y));
        },
        nullptr, nullptr);
    hb_draw_funcs_make_immutable(f);
    return f;
  }();
  return functions;
}

}  // namespace

std::vector<Contour> glyphOutline(const ShapedGlyph& glyph, double size) {
  if (glyph.font == nullptr) return {};
  Drawing drawing;
  // With 1000 units per em and size 16 the scale is 0.016, so a point at 500 units lands at 8.
  drawing.scale = size / unitsPerEm(glyph.font);
  hb_font_get_glyph_shape(glyph.font, glyph.glyph, drawFunctions(), &drawing);
  return std::move(drawing.contours);
}

}  // namespace lumetra::text
