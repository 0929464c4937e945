// The names a layer or symbol may not take as its script function, and the rule that renames it:
// the page's own identifiers, the support and debug scripts' globals, script reserved words, the
// browser globals a page cannot redeclare or calls itself, and the locals of the generated functions
// that call draw and symbol functions.
#pragma once
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace CanvasExport {

bool isReservedName(std::string_view name);
// A script identifier that is not reserved: a leading "_" when the name is empty, begins with a
// digit or is reserved ('3D box' -> '_3DBox', 'switch' -> '_switch'). Callers make it unique.
std::string safeName(std::string name);
// The name a user writes for a function (in a trigger or an animation option), read as a layer's
// function name is: camel case, then safeName.
std::string functionNameFor(std::string text);

// The support script's timing functions, and the one a value names without regard to case, blanks,
// hyphens and underscores ('bounce-ease-out' -> bounceEaseOut).
std::span<const std::string_view> timingFunctionNames();
std::optional<std::string_view> findTimingFunction(std::string_view value);

}  // namespace CanvasExport
