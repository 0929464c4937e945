/*
 * Parses fill and stroke values into a Paint: a keyword, a colour, or a url() reference with an
 * optional fallback after it. parsePaint splits off the reference and hands what remains to
 * simplePaint, so fallbacks follow the same rules as plain values.
 */
#include "app/svg/paint/Paint.h"

#include "app/svg/document/Scanner.h"

namespace lumetra::svg {

namespace {

// "none" is a valid paint of kind None; text that cannot be read gives nullopt instead.
std::optional<Paint> simplePaint(std::string_view text) {
  Paint paint;
  if (text == "none") return paint;
  if (text == "context-fill") {
    paint.kind = Paint::Kind::ContextFill;
    return paint;
  }
  if (text == "context-stroke") {
    paint.kind = Paint::Kind::ContextStroke;
    return paint;
  }
  const auto colour = parseColour(text);
  if (!colour) return std::nullopt;
  paint.kind = colour->isCurrentColour ? Paint::Kind::CurrentColour : Paint::Kind::Colour;
  paint.colour = colour->rgba;
  return paint;
}

}  // namespace

std::optional<std::string> parseLocalUrl(std::string_view text) {
  text = trim(text);
  if (!text.starts_with("url(")) return std::nullopt;
  const auto close = text.find(')');
  if (close == std::string_view::npos) return std::nullopt;
  std::string_view inner = trim(text.substr(4, close - 4));
  // Quotes are stripped only as a matching pair.
  if (inner.size() >= 2 && (inner.front() == '"' || inner.front() == '\'') && inner.back() == inner.front())
    inner = trim(inner.substr(1, inner.size() - 2));
  return parseLocalHref(inner);
}

// A lone "#" names no element and gives nothing.
std::optional<std::string> parseLocalHref(std::string_view text) {
  text = trim(text);
  if (text.size() < 2 || text.front() != '#') return std::nullopt;
  return std::string(text.substr(1));
}

std::optional<Paint> parsePaint(std::string_view text) {
  text = trim(text);
  if (!text.starts_with("url(")) return simplePaint(text);
  const auto close = text.find(')');
  if (close == std::string_view::npos) return std::nullopt;
  const auto id = parseLocalUrl(text.substr(0, close + 1));
  const std::string_view rest = trim(text.substr(close + 1));
  Paint paint;
  paint.kind = Paint::Kind::Server;
  // A reference that is not local leaves the id empty but the kind Server, so a fallback written
  // after it still counts.
  paint.serverId = id.value_or(std::string());
  if (!rest.empty()) {
    const auto fallback = simplePaint(rest);
    // An unreadable fallback makes the whole value invalid, even when the reference itself is
    // good.
    if (!fallback) return std::nullopt;
    paint.hasFallback = true;
    paint.fallbackKind = fallback->kind;
    paint.fallbackColour = fallback->colour;
  }
  return paint;
}

}  // namespace lumetra::svg
