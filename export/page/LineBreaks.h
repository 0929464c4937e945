// Text-file line breaks where the platform's are CR LF: what a text-mode stream does on Windows.
#pragma once
#include <cstddef>
#include <string>

namespace CanvasExport {

// Appends text to out with each line feed written as CR LF; every other byte, a lone CR too, stays.
void appendWithCrLf(std::string& out, const char* text, std::size_t count);

}  // namespace CanvasExport
