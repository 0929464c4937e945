#pragma once
// The d attributes of a document's paths, parsed ahead on several threads.

#include "app/svg/PathData.h"

#include <pugixml.hpp>

#include <cstdint>
#include <unordered_map>
#include <vector>

namespace lumetra::svg {

class PathDataCache {
public:
    PathDataCache() = default;
    // Parses the d attribute of each element on up to `threads` threads; returns when all are done.
    void parse(const std::vector<pugi::xml_node>& paths, unsigned threads);
    // The element's parsed data, handed out once: a path drawn again (by <use>) parses anew.
    PathData take(pugi::xml_node path);

private:
    std::unordered_map<const void*, std::uint32_t> slots_;
    std::vector<PathData> parsed_;
    std::vector<bool> isTaken_;
};

// Worth the threads only for documents with many paths.
constexpr std::size_t pathsWorthParsingAhead = 2048;

} // namespace lumetra::svg
