/*
 * Starts each new layer with empty bounds instead of unset ones.
 */
#include "export/functions/Layer.h"

#include "export/page/TextUtilities.h"

namespace CanvasExport {

Layer::Layer() : layerBounds(emptyBounds()) {}

}  // namespace CanvasExport
