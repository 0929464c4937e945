// What must hold for any text the exporter writes into the page's script, whatever the document held.
#pragma once
#include <string>
#include <string_view>

namespace lumetra::fuzz {

// True when nothing in the text could end a "//" comment line: no line break, no U+2028 or U+2029.
bool staysOnOneLine(std::string_view text);
// The first markup that would end the page's script element or open or close an HTML comment in it
// ("</script", "<!--", "-->"), or empty when there is none. Case-insensitive, as HTML parsing is.
std::string markupBreakIn(std::string_view text);
// True when the text is a script identifier of ASCII letters, digits, "_" and "$".
bool isScriptIdentifier(std::string_view text);

// Reads the page as an HTML parser would (tags, attributes, comments, raw-text elements) and returns
// the first thing in it the exporter does not write itself: an element or attribute outside the page's
// own set, an event handler other than the body's "init()", a script element other than the page's
// (at most one inline script and the support script), markup breaking out of a script, or U+2028 or
// U+2029 in a script (they end a "//" comment). Empty when the page is only the page's own.
std::string foreignMarkupIn(std::string_view page);

}  // namespace lumetra::fuzz
