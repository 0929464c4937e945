// The animation support script "LumetraAnimation.js" that animated pages load. It is kept as the
// file scripts/LumetraAnimation.js beside this header, byte for byte as the exporter writes it,
// and embedded when the plug-in is built (cmake/EmbedText.cmake).
#pragma once
#include <string_view>

namespace CanvasExport {

inline constexpr const char* supportScriptFileName = "LumetraAnimation.js";

extern const std::string_view supportScript;

}  // namespace CanvasExport
