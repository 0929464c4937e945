#include "app/cli/PageText.h"

#include <regex>
#include <stdexcept>

namespace lumetra::cli {
namespace {

// The plug-in's bitmap element: the alt text is cleaned to letters, digits and spaces and the id
// is its own, so only the source can vary beyond this form.
const std::regex& imageElement() {
  static const std::regex element(R"(^   <img alt="[A-Za-z0-9 ]*" id="image[0-9]+" style="display: none" src=")");
  return element;
}

constexpr std::string_view bodyStart = "\n </head>\n <body onload=\"init()\">";
constexpr std::string_view scriptReference = "\n  <script src=\"LumetraAnimation.js\"></script>\n  <script>";
constexpr std::string_view bodyEnd = "\n </body>\n</html>";

}  // namespace

std::string replaceImageSources(std::string_view page, const std::function<std::string(std::string_view)>& replace) {
  const std::size_t body = page.find(bodyStart);
  if (body == std::string_view::npos) return std::string(page);
  std::string out(page.substr(0, body));
  std::size_t lineStart = body;
  while (lineStart < page.size()) {
    std::size_t lineEnd = page.find('\n', lineStart + 1);
    if (lineEnd == std::string_view::npos) lineEnd = page.size();
    const std::string_view line = page.substr(lineStart, lineEnd - lineStart);
    std::match_results<std::string_view::const_iterator> match;
    constexpr std::string_view elementEnd = "\" />";
    if (line.size() > 1 && std::regex_search(line.begin() + 1, line.end(), match, imageElement()) &&
        line.ends_with(elementEnd)) {
      const std::size_t sourceStart = 1 + std::size_t(match.length(0));
      const std::string_view source = line.substr(sourceStart, line.size() - elementEnd.size() - sourceStart);
      if (source.find('"') == std::string_view::npos) {
        out.append(line.substr(0, sourceStart));
        out.append(replace(source));
        out.append(elementEnd);
        lineStart = lineEnd;
        continue;
      }
    }
    out.append(line);
    lineStart = lineEnd;
  }
  return out;
}

std::optional<std::string> inlineSupportScript(std::string_view page, std::string_view script) {
  const std::size_t at = page.find(scriptReference);
  if (at == std::string_view::npos) return std::nullopt;
  // Inside a script element the browser ends the script at the first "</script"; the support script
  // is our own text, but a copy of it that broke the page would fail silently.
  std::string lower(script);
  for (char& c : lower)
    c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  if (lower.find("</script") != std::string::npos || lower.find("<!--") != std::string::npos)
    throw std::runtime_error("the support script cannot be put inside the page (it holds </script or <!--)");
  std::string out(page.substr(0, at));
  out += "\n  <script>\n";
  out += script;
  if (!script.ends_with('\n')) out += '\n';
  out += "  </script>\n  <script>";
  out += page.substr(at + scriptReference.size());
  return out;
}

std::string insertBeforeBodyEnd(std::string_view page, std::string_view markup) {
  const std::size_t at = page.rfind(bodyEnd);
  std::string out(page.substr(0, at == std::string_view::npos ? page.size() : at));
  out += markup;
  if (at != std::string_view::npos) out += page.substr(at);
  return out;
}

}  // namespace lumetra::cli
