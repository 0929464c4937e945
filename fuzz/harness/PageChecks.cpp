/*
 * Checks page text in two ways: substring searches for sequences that would break out of a script
 * or comment, and a small reader that goes through a whole page. The reader moves one position
 * forward from tag to tag, passes over the text between them, and stops at the first problem. It
 * finds names in a lower-case copy of the page, so they match in either case, while attribute
 * values are compared as written.
 */
#include "fuzz/harness/PageChecks.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace lumetra::fuzz {

bool staysOnOneLine(std::string_view text) {
  return text.find_first_of("\r\n") == std::string_view::npos && text.find("\xE2\x80\xA8") == std::string_view::npos &&
         text.find("\xE2\x80\xA9") == std::string_view::npos;
}

std::string markupBreakIn(std::string_view text) {
  std::string lower(text);
  // The character goes through unsigned char because tolower is undefined for negative values
  // other than EOF.
  std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
  // When the text holds several of these, the order of this list decides which one is reported,
  // not their position.
  for (const char* markup : std::array{"</script", "<!--", "-->"}) {
    if (lower.find(markup) != std::string::npos) return markup;
  }
  return {};
}

bool isScriptIdentifier(std::string_view text) {
  auto isPart = [](unsigned char c) { return std::isalnum(c) || c == '_' || c == '$'; };
  // The test for empty text comes first, as text[0] must exist for the digit test.
  return !text.empty() && !std::isdigit(static_cast<unsigned char>(text[0])) &&
         std::all_of(text.begin(), text.end(), isPart);
}

}  // namespace lumetra::fuzz

namespace lumetra::fuzz {
namespace {

// Names are in lower case, as readName returns them. An element the exporter starts to write must
// be added here, or pages that hold it are reported as foreign.
constexpr std::array pageElements{"html",   "head", "meta", "title", "script", "style", "body",
                                  "canvas", "img",  "p",    "ul",    "li",     "a"};
constexpr std::array pageAttributes{"lang",   "charset", "src",  "type",   "onload", "id",   "width",
                                    "height", "alt",     "href", "target", "style",  "class"};

template <size_t size>
bool isOneOf(const std::string& name, const std::array<const char*, size>& names) {
  return std::find(names.begin(), names.end(), name) != names.end();
}

std::string lowerCase(std::string_view text) {
  std::string lower(text);
  std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
  return lower;
}

bool isSpace(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f';
}

// Reads one page once: position_ only moves forward, so a new page needs a new reader. The page is
// a view and must outlive the reader.
class PageReader {
 public:
  explicit PageReader(std::string_view page) : page_(page), lower_(lowerCase(page)) {}

  std::string firstForeignMarkup() {
    while (problem_.empty() && position_ < page_.size()) {
      const size_t open = page_.find('<', position_);
      if (open == std::string_view::npos) break;
      // Steps past the "<" before looking at what follows, so the loop advances even when it is
      // followed by a space or digit, which HTML reads as plain text.
      position_ = open + 1;
      if (lower_.compare(open, 4, "<!--") == 0) {
        skipPast("-->", open + 4);
      } else if (lower_.compare(open, 9, "<!doctype") == 0) {
        skipPast(">", open);
      } else if (position_ < page_.size() &&
                 (std::isalpha(static_cast<unsigned char>(page_[position_])) || page_[position_] == '/')) {
        readTag();
      }
    }
    // The scripts are counted as they are read, so the total is known only at the end of the page.
    if (problem_.empty() && scripts_ > 2) problem_ = "more script elements than the page's own";
    return problem_;
  }

 private:
  void skipPast(std::string_view end, size_t from) {
    const size_t found = lower_.find(end, from);
    // Without an end marker the rest of the page is skipped, which ends the main loop.
    position_ = found == std::string::npos ? page_.size() : found + end.size();
  }

  std::string readName() {
    const size_t start = position_;
    // Quotes do not stop a name, so a stray one becomes part of it and the name lists then refuse
    // it.
    while (position_ < page_.size() && !isSpace(page_[position_]) && page_[position_] != '>' &&
           page_[position_] != '/' && page_[position_] != '=') {
      ++position_;
    }
    return lower_.substr(start, position_ - start);
  }

  void readTag() {
    const bool isEnd = page_[position_] == '/';
    if (isEnd) ++position_;
    const std::string name = readName();
    if (!isOneOf(name, pageElements)) {
      problem_ = "foreign element <" + name + ">";
      return;
    }
    while (problem_.empty() && position_ < page_.size() && page_[position_] != '>') {
      if (isSpace(page_[position_]) || page_[position_] == '/') {
        ++position_;
        continue;
      }
      readAttribute(name);
    }
    ++position_;
    // An end tag has no content to read.
    if (isEnd || !problem_.empty()) return;
    // The content of these three elements is text, not markup. Read as tags, a comparison such as
    // a<b in a script would be reported as a foreign element.
    if (name == "script") readRawText("script");
    if (name == "style") readRawText("style");
    if (name == "title") readRawText("title");
  }

  void readAttribute(const std::string& element) {
    const std::string name = readName();
    // The caller has already skipped spaces and slashes, so an empty name means a lone "=".
    // Reporting it also keeps the caller's loop from standing still.
    if (name.empty()) {
      problem_ = "stray character in a tag";
      return;
    }
    std::string value;
    if (position_ < page_.size() && page_[position_] == '=') {
      ++position_;
      // The zero character stands for the end of the page and ends up as an unquoted value below.
      const char quote = position_ < page_.size() ? page_[position_] : '\0';
      if (quote == '"' || quote == '\'') {
        // Searches for the matching quote and not the end of the tag, so a value may hold ">".
        const size_t end = page_.find(quote, position_ + 1);
        if (end == std::string_view::npos) {
          problem_ = "unterminated attribute value";
          return;
        }
        value = page_.substr(position_ + 1, end - position_ - 1);
        position_ = end + 1;
      } else {
        problem_ = "unquoted attribute value";
        return;
      }
    }
    if (!isOneOf(name, pageAttributes)) problem_ = "foreign attribute " + name + " on <" + element + ">";
    // Being in pageAttributes admits only the name; onload and a script's src must also have the
    // exact value. A src without a value leaves it empty and is refused.
    if (name == "onload" && (element != "body" || value != "init()")) problem_ = "foreign event handler";
    if (name == "src" && element == "script" && value != "LumetraAnimation.js") problem_ = "foreign script source";
  }

  // Script, style and title text runs to its end tag; in a script nothing may open a comment-like
  // section (which changes where the element ends) or end a comment line early.
  void readRawText(const std::string& element) {
    // Searches without the closing ">", since an end tag may have spaces before it.
    const size_t end = lower_.find("</" + element, position_);
    const size_t stop = end == std::string::npos ? page_.size() : end;
    const std::string_view text = page_.substr(position_, stop - position_);
    if (element == "script") {
      ++scripts_;
      if (lowerCase(text).find("<!--") != std::string::npos) problem_ = "\"<!--\" inside a script";
      if (text.find("\xE2\x80\xA8") != std::string_view::npos || text.find("\xE2\x80\xA9") != std::string_view::npos) {
        problem_ = "U+2028 or U+2029 inside a script";
      }
    }
    if (element == "title" && text.find('<') != std::string_view::npos) problem_ = "markup in the title";
    // Stops in front of the end tag, so the main loop reads it like other tags. A longer name that
    // merely starts with "script" is then reported as a foreign element.
    position_ = stop;
  }

  std::string_view page_;
  // Has the same length as page_, so an offset found in one holds in the other.
  std::string lower_;
  size_t position_ = 0;
  int scripts_ = 0;
  std::string problem_;
};

}  // namespace

std::string foreignMarkupIn(std::string_view page) {
  return PageReader(page).firstForeignMarkup();
}

}  // namespace lumetra::fuzz
