/*
 * Looks up an art kind's debug name in one table, with the kind's number as the index.
 */
#include "export/art/ArtKindNames.h"

#include <iterator>

namespace CanvasExport {
namespace {

// Order matters: kGroupArt must stay at index 1, and an entry inserted midway would rename all
// kinds after it.
constexpr const char* artKindNames[] = {
    "kUnknownArt",
    "kGroupArt",
    "kPathArt",
    "kCompoundPathArt",
    "kTextArtUnsupported",
    "kTextPathArtUnsupported",
    "kTextRunArtUnsupported",
    "kPlacedArt",
    "kMysteryPathArt",
    "kRasterArt",
    "kPluginArt",
    "kMeshArt",
    "kTextFrameArt",
    "kSymbolArt",
    "kForeignArt",
    "kLegacyTextArt",
};

}  // namespace

const char* artKindName(int kind) {
  if (kind < 0 || kind >= static_cast<int>(std::size(artKindNames))) return "kUnknownArt";
  return artKindNames[kind];
}

}  // namespace CanvasExport
