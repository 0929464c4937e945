/*
 * Cleans, compares and escapes text, finds free file names and writes small script fragments. The
 * cleaners change their argument in place, while the escaping functions build a new string. Script
 * fragments go to the shared pageStream, and their layout and precision follow the globals
 * debugMode and pageFormat, so those must be set before a writer runs. Letter tests cover ASCII
 * only, so the cleaners drop the bytes of other UTF-8 characters.
 */
#include "export/page/TextUtilities.h"

#include <algorithm>
#include <fstream>
#include <limits>

#include "export/page/PageStream.h"
#include "host/FilePath.h"

namespace CanvasExport {
namespace {
// Plain range tests accept a negative char, so a byte of a longer UTF-8 sequence is simply no
// letter, whatever the locale.
bool isAsciiLetter(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}
bool isAsciiDigit(char c) {
  return c >= '0' && c <= '9';
}
char upper(char c) {
  return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
}
char lower(char c) {
  return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}
}  // namespace

std::string indent(int depth) {
  if (!debugMode) return "      ";
  // A negative depth counts as 0; cast to size_t, it would ask for an enormous string.
  return std::string(static_cast<size_t>(depth < 0 ? 0 : depth) * 2, ' ');
}

void cleanOptionText(std::string& text) {
  std::erase_if(text,
                [](char c) { return !(isAsciiLetter(c) || isAsciiDigit(c) || c == '-' || c == '.' || c == ','); });
}

void cleanName(std::string& text, bool camelCase) {
  std::string result;
  result.reserve(text.size());
  // In camel-case form "My big layer" becomes "myBigLayer". Only the first character of a word
  // changes case, and a dropped character does not split a word: "a-b c" gives "abC".
  bool atWordStart = true;
  bool inFirstWord = true;
  for (char c : text) {
    if (!(isAsciiLetter(c) || isAsciiDigit(c) || c == ' ')) continue;
    if (!camelCase) {
      result += c;
      continue;
    }
    if (c == ' ') {
      // Leading spaces leave the result empty, so the word after them still counts as the first
      // and starts in lower case.
      if (!result.empty()) inFirstWord = false;
      atWordStart = true;
      continue;
    }
    if (atWordStart) {
      c = inFirstWord ? lower(c) : upper(c);
      atWordStart = false;
    }
    result += c;
  }
  text = std::move(result);
}

void toLowerAscii(std::string& text) {
  for (char& c : text)
    c = lower(c);
}

std::vector<std::string> split(const std::string& text, std::string_view delimiters) {
  std::vector<std::string> tokens;
  // Runs of delimiters count as one, so no token is empty: "a,,b," split at "," gives "a" and "b".
  // Text made only of delimiters gives an empty list.
  size_t start = text.find_first_not_of(delimiters);
  while (start != std::string::npos) {
    const size_t end = text.find_first_of(delimiters, start);
    tokens.push_back(text.substr(start, end == std::string::npos ? std::string::npos : end - start));
    if (end == std::string::npos) break;
    start = text.find_first_not_of(delimiters, end);
  }
  return tokens;
}

void stripCallSuffix(std::string& text) {
  if (text.size() < 4 || !text.ends_with(");")) return;
  const size_t open = text.rfind('(');
  if (open != std::string::npos) text.erase(open);
}

bool fileExists(const std::string& path) {
  return ai::FilePath(ai::UnicodeString(path)).Exists();
}

bool hasSameContent(const std::string& path, std::string_view text) {
  std::ifstream file(path, std::ios::binary);
  if (!file) return false;
  // Asks for one byte more than the text, so a longer file shows up in the count without being
  // read whole: for a text of 5 bytes, a file of 8 yields 6 and differs.
  std::string content(text.size() + 1, '\0');
  file.read(content.data(), static_cast<std::streamsize>(content.size()));
  return file.gcount() == static_cast<std::streamsize>(text.size()) &&
         std::string_view(content.data(), text.size()) == text;
}

std::string uniqueFileName(const std::string& folder, const std::string& prefix, const std::string& suffix) {
  for (long number = 1;; ++number) {
    std::string name = prefix + std::to_string(number) + suffix;
    // Returns the name without the folder and creates nothing, so a second call gives the same
    // name until a file is written under it. The folder must end with its separator.
    if (!fileExists(folder + name)) return name;
  }
}

void writeMatrix(const AIRealMatrix& m) {
  const int decimals = pageFormat.matrixDecimals();
  pageStream << fixed(m.a, decimals) << ", " << fixed(m.b, decimals) << ", " << fixed(m.c, decimals) << ", "
             << fixed(m.d, decimals) << ", " << coordinate(m.tx) << ", " << coordinate(m.ty);
}

void writeVariableDeclarations(bool usesAlpha, bool usesGradient, bool usesPattern) {
  // The declarations start with their own line break, so this extra one leaves an empty line above
  // them.
  if (usesAlpha || usesGradient || usesPattern) pageStream << "\n";
  if (usesAlpha) pageStream << "\n" << indent(0) << "var alpha = ctx.globalAlpha;";
  if (usesGradient) pageStream << "\n" << indent(0) << "var gradient;";
  if (usesPattern) pageStream << "\n" << indent(0) << "var pattern;";
}

size_t editDistance(std::string_view a, std::string_view b) {
  // One row of the edit table is enough: after pass i, row[j] is the distance from the first i
  // bytes of a to the first j bytes of b. For "cat" and "cut" the row goes 0 1 2 3, 1 0 1 2, 2 1 1
  // 2, 3 2 2 1, so the distance is 1.
  std::vector<size_t> row(b.size() + 1);
  for (size_t j = 0; j <= b.size(); ++j)
    row[j] = j;
  for (size_t i = 1; i <= a.size(); ++i) {
    size_t diagonal = row[0];
    row[0] = i;
    for (size_t j = 1; j <= b.size(); ++j) {
      // Saves the previous pass's value before it is overwritten; the next column needs it as its
      // diagonal.
      const size_t above = row[j];
      row[j] = std::min({row[j] + 1, row[j - 1] + 1, diagonal + (a[i - 1] == b[j - 1] ? 0 : 1)});
      diagonal = above;
    }
  }
  return row[b.size()];
}

std::string nearestWord(std::string_view word, const std::vector<std::string>& candidates) {
  std::string best;
  // One more than the largest distance accepted. As the test below is strict, the earliest of
  // equally near candidates wins.
  size_t bestDistance = 3;
  for (const std::string& candidate : candidates) {
    const size_t distance = editDistance(word, candidate);
    if (distance < bestDistance && 2 * distance <= candidate.size()) {
      bestDistance = distance;
      best = candidate;
    }
  }
  return best;
}

void unionBounds(const AIRealRect& source, AIRealRect& target) {
  // The vertical axis points up: top is the larger value and bottom the smaller.
  if (source.left < target.left) target.left = source.left;
  if (source.top > target.top) target.top = source.top;
  if (source.right > target.right) target.right = source.right;
  if (source.bottom < target.bottom) target.bottom = source.bottom;
}

AIRealRect emptyBounds() {
  // The sides are inside out, so the first real rectangle passed to unionBounds replaces all four.
  constexpr double largest = std::numeric_limits<float>::max();
  return {largest, -largest, -largest, largest};
}

std::string commentSafe(std::string_view text) {
  std::string safe;
  safe.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    // As a signed char, a UTF-8 byte would be negative and fall under the control character test
    // below.
    const auto c = static_cast<unsigned char>(text[i]);
    // U+2028 and U+2029 end a script line comment too.
    if (c == 0xE2 && i + 2 < text.size() && static_cast<unsigned char>(text[i + 1]) == 0x80 &&
        (static_cast<unsigned char>(text[i + 2]) == 0xA8 || static_cast<unsigned char>(text[i + 2]) == 0xA9)) {
      safe += ' ';
      i += 2;
      continue;
    }
    if (c < 0x20 || c == 0x7f) {
      safe += ' ';
      continue;
    }
    // A space after "<" keeps "</script" and "<!--" from forming; one before ">" keeps "-->" and
    // "--!>" from closing the debug comment block.
    if (c == '>' && !safe.empty() && (safe.back() == '-' || safe.back() == '!')) safe += ' ';
    safe += static_cast<char>(c);
    if (c == '<') safe += ' ';
  }
  return safe;
}

std::string htmlEscape(std::string_view text) {
  std::string escaped;
  escaped.reserve(text.size());
  for (char c : text) {
    // One pass over the input, so the "&" of an entity just written is not escaped again.
    switch (c) {
      case '&': escaped += "&amp;"; break;
      case '<': escaped += "&lt;"; break;
      case '>': escaped += "&gt;"; break;
      case '"': escaped += "&quot;"; break;
      case '\'': escaped += "&#39;"; break;
      default: escaped += c;
    }
  }
  return escaped;
}

std::string scriptIdentifier(std::string name) {
  // Looks at the first character only, so the rest must already be clean; cleanName's camel-case
  // form leaves no spaces.
  if (name.empty() || isAsciiDigit(name.front())) name.insert(0, "_");
  return name;
}

}  // namespace CanvasExport
