// Small text and number helpers shared by every writer of the page.
#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "host/AITypes.h"

namespace CanvasExport {

// Statement indentation: six spaces, or two per depth in debug mode.
std::string indent(int depth);

// Keeps ASCII letters, digits, "-", "." and ",".
void cleanOptionText(std::string& text);
// Keeps ASCII letters, digits and spaces; in camel-case form also joins the words into one identifier.
void cleanName(std::string& text, bool camelCase);
void toLowerAscii(std::string& text);
std::vector<std::string> split(const std::string& text, std::string_view delimiters);
// Insertions, deletions and substitutions that turn a into b.
size_t editDistance(std::string_view a, std::string_view b);
// The candidate a mistyped word most likely means (at most two edits away, and no more than half
// its own letters), or empty.
std::string nearestWord(std::string_view word, const std::vector<std::string>& candidates);
// 'spin(x);' becomes 'spin'.
void stripCallSuffix(std::string& text);

bool fileExists(const std::string& path);
// The file holds exactly text; false when it cannot be read.
bool hasSameContent(const std::string& path, std::string_view text);
std::string uniqueFileName(const std::string& folder, const std::string& prefix, const std::string& suffix);

void writeMatrix(const AIRealMatrix& matrix);
// The locals a draw or symbol function declares for the opacity, gradients and patterns it uses.
void writeVariableDeclarations(bool usesAlpha, bool usesGradient, bool usesPattern);
void unionBounds(const AIRealRect& source, AIRealRect& target);
// left and bottom at the largest single-precision value, top and right at its negative.
AIRealRect emptyBounds();

// Host text made safe to stand in a "//" comment line or an HTML comment of the page: nothing in it
// can end the line, the comment or the script element.
std::string commentSafe(std::string_view text);
// Host text made safe inside an HTML attribute value or element text.
std::string htmlEscape(std::string_view text);
// A name that is a script identifier, or "_" + its text when the cleaned name is empty or starts
// with a digit; callers make it unique.
std::string scriptIdentifier(std::string name);

}  // namespace CanvasExport
