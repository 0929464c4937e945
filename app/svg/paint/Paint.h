#pragma once
// Values of the fill and stroke properties.

#include <optional>
#include <string>
#include <string_view>

#include "app/svg/style/Colour.h"

namespace lumetra::svg {

struct Paint {
  enum class Kind { None, Colour, CurrentColour, Server, ContextFill, ContextStroke };
  Kind kind = Kind::None;
  Rgba colour;
  std::string serverId;  // Server: the id in url(#id)
  // Server: what to paint when the reference does not resolve; none when absent.
  Kind fallbackKind = Kind::None;
  Rgba fallbackColour;
  bool hasFallback = false;

  static Paint black() { return {Kind::Colour, Rgba{0, 0, 0, 1}, {}, Kind::None, {}, false}; }
};

std::optional<Paint> parsePaint(std::string_view text);
// "url(#id)" or "url('#id')" to "id"; nothing for other references (outside files are never read).
std::optional<std::string> parseLocalUrl(std::string_view text);
// The id part of an href "#id"; nothing for anything that is not a same-document fragment.
std::optional<std::string> parseLocalHref(std::string_view text);

}  // namespace lumetra::svg
