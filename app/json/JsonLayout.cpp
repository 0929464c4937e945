// Text layout for written JSON: the library's own indented form puts every coordinate on a line
// of its own, which makes a dump of a few paths hundreds of lines long.
#include "app/json/WriterParts.h"

namespace lumetra::json {
namespace {

constexpr std::size_t lineWidth = 100;

std::string scalarText(const Json& value) {
  // Names from imported files may hold invalid UTF-8; show a replacement rather than fail.
  return value.dump(-1, ' ', false, Json::error_handler_t::replace);
}

// Appends value on one line; false (with out left partial) once out is longer than budget, so
// a large subtree is never laid out in full just to learn that it does not fit.
bool appendInline(const Json& value, std::string& out, std::size_t budget) {
  if (out.size() > budget) return false;
  if (value.is_array()) {
    out += '[';
    bool isFirst = true;
    for (const Json& element : value) {
      if (!isFirst) out += ", ";
      isFirst = false;
      if (!appendInline(element, out, budget)) return false;
    }
    out += ']';
  } else if (value.is_object()) {
    out += '{';
    bool isFirst = true;
    for (const auto& [key, member] : value.items()) {
      if (!isFirst) out += ", ";
      isFirst = false;
      out += scalarText(Json(key)) + ": ";
      if (!appendInline(member, out, budget)) return false;
    }
    out += '}';
  } else {
    out += scalarText(value);
  }
  return out.size() <= budget;
}

void append(const Json& value, std::string& out, std::size_t indent, std::size_t prefixLength) {
  std::string single;
  const std::size_t room = lineWidth > indent + prefixLength ? lineWidth - indent - prefixLength : 0;
  if (!value.is_structured() || value.empty() || appendInline(value, single, room)) {
    out += value.is_structured() && !value.empty() ? single : scalarText(value);
    return;
  }
  const std::string inner(indent + 2, ' ');
  const bool isArray = value.is_array();
  out += isArray ? "[\n" : "{\n";
  bool isFirst = true;
  for (const auto& [key, member] : value.items()) {
    if (!isFirst) out += ",\n";
    isFirst = false;
    out += inner;
    std::string prefix = isArray ? "" : scalarText(Json(key)) + ": ";
    out += prefix;
    append(member, out, indent + 2, prefix.size());
  }
  out += "\n" + std::string(indent, ' ') + (isArray ? "]" : "}");
}

}  // namespace

std::string layoutJson(const Json& value) {
  std::string out;
  append(value, out, 0, 0);
  return out;
}

}  // namespace lumetra::json
