// The plug-in's version and maker, as the page header and the support script name them.
#pragma once

namespace CanvasExport {

inline constexpr const char* versionText = "1.4";
inline constexpr const char* makerName = "Corvantis";
inline constexpr const char* makerAddress = "https://www.corvantis.example";

}  // namespace CanvasExport
