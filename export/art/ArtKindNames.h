// The debug names of the host's art kinds.
#pragma once

namespace CanvasExport {

// Kinds the host may add later read as "kUnknownArt".
const char* artKindName(int kind);

}  // namespace CanvasExport
