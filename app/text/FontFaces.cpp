/*
 * Opens each font file through HarfBuzz at most once and keeps the result in a function-local map
 * for the rest of the process. The map owns the fonts, so callers hold borrowed pointers they must
 * not destroy. Metrics come back in font units, and callers divide by unitsPerEm to reach a text
 * size.
 */
#include "app/text/FontFaces.h"

#include <map>
#include <memory>

namespace lumetra::text {
namespace {

struct FontDeleter {
  void operator()(hb_font_t* font) const { hb_font_destroy(font); }
};

}  // namespace

hb_font_t* fontFor(const FontFile& file) {
  static std::map<FontFile, std::unique_ptr<hb_font_t, FontDeleter>> fonts;
  if (const auto found = fonts.find(file); found != fonts.end()) return found->second.get();
  hb_font_t* font = nullptr;
  hb_blob_t* blob = hb_blob_create_from_file_or_fail(file.path.c_str());
  if (blob != nullptr) {
    hb_face_t* face = hb_face_create(blob, static_cast<unsigned>(file.index));
    if (hb_face_get_glyph_count(face) > 0) {
      font = hb_font_create(face);
      // Unhinted advances in font units: the page's browser positions text the same way.
      const int units = static_cast<int>(hb_face_get_upem(face));
      hb_font_set_scale(font, units, units);
    }
    // The font holds a reference to the face and the face one to the blob, so a created font
    // outlives these releases.
    hb_face_destroy(face);
    hb_blob_destroy(blob);
  }
  // A failure is stored as null, so an unreadable file is not opened again.
  fonts.emplace(file, std::unique_ptr<hb_font_t, FontDeleter>(font));
  return font;
}

double unitsPerEm(hb_font_t* font) {
  return hb_face_get_upem(hb_font_get_face(font));
}

}  // namespace lumetra::text
