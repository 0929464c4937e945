#include "app/json/JsonText.h"

#include <algorithm>
#include <type_traits>

#include "app/json/ImportError.h"

namespace lumetra::json {
namespace {

// The library's messages start with its own error code and, for syntax errors, a position of its
// own; both are noise next to ours.
std::string plainMessage(const std::string& what) {
  std::string message = what;
  if (message.rfind("[json.exception.", 0) == 0) {
    const size_t end = message.find("] ");
    if (end != std::string::npos) message.erase(0, end + 2);
  }
  if (message.rfind("parse error", 0) == 0) {
    const size_t colon = message.find(": ");
    if (colon != std::string::npos) message.erase(0, colon + 2);
  }
  return message;
}

// Builds the tree as the library does, but keeps the position of a failure: the library reports
// number overflow without one unless we take it here.
class PositionedParser : public nlohmann::detail::json_sax_dom_parser<Json> {
 public:
  PositionedParser(Json& result, std::string_view text, const std::string& fileName)
      : json_sax_dom_parser(result, true), text_(text), fileName_(fileName) {}

  template <class Exception>
  bool parse_error(std::size_t bytesRead, const std::string& lastToken, const Exception& error) {
    // bytesRead counts the offending byte itself; a number too large is only known at its end,
    // but it is found by its start.
    size_t offset = std::min(bytesRead > 0 ? bytesRead - 1 : 0, text_.size());
    if constexpr (std::is_same_v<Exception, nlohmann::detail::out_of_range>) {
      offset -= std::min(offset, lastToken.empty() ? 0 : lastToken.size() - 1);
    }
    const TextPosition position = positionOf(text_, offset);
    throw ImportError({fileName_, position.line, position.column, {}}, plainMessage(error.what()));
  }

 private:
  std::string_view text_;
  const std::string& fileName_;
};

}  // namespace

TextPosition positionOf(std::string_view text, std::size_t offset) {
  TextPosition position;
  const std::string_view before = text.substr(0, offset);
  const size_t lineStart = before.rfind('\n') == std::string_view::npos ? 0 : before.rfind('\n') + 1;
  position.line = 1 + static_cast<int>(std::count(before.begin(), before.end(), '\n'));
  // UTF-8 continuation bytes do not start a character.
  position.column =
      1 + static_cast<int>(std::count_if(before.begin() + static_cast<std::ptrdiff_t>(lineStart), before.end(),
                                         [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
  return position;
}

Json parseJsonText(std::string_view text, const std::string& fileName) {
  Json result;
  PositionedParser parser(result, text, fileName);
  Json::sax_parse(text.begin(), text.end(), &parser);
  return result;
}

}  // namespace lumetra::json
