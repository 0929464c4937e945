// Model paint in the host's colour and path-style records.
#pragma once
#include <iterator>
#include <string>
#include <vector>

#include "app/model/Document.h"
#include "host/suites/PathStyleSuite.h"

namespace lumetra::suites {

// The dash entries the host's stroke record holds; a longer array is drawn with its first ones.
inline constexpr size_t hostDashEntries = std::size(AIDashStyle{}.array);
// The entries of the shortest run that repeats to make the whole array.
size_t dashPeriod(const std::vector<double>& dashes);
// The entries the host is given: all that fit; of a longer array the run that repeats to make it
// (an odd run repeats once more to alternate dashes and gaps, in SVG and on the canvas alike, so
// the ten entries of SVG's "8 2 4 2 2" are given as the five), else the first six.
size_t heldDashEntries(const std::vector<double>& dashes);
// One line per layer or definition whose strokes have longer dash arrays: the first such array,
// what is drawn instead, and how many more there are.
std::vector<std::string> cutDashArrayWarnings(const model::Document& document);

AIColor toHostColour(const model::Document& document, const model::Colour& colour);
// In place, into a default record: the walker asks for a path's style more than once per path,
// and the record is large enough that building it elsewhere and copying it shows.
void writeHostColour(const model::Document& document, const model::Colour& colour, AIColor& host);
void writeHostPathStyle(const model::Document& document, const model::Style& style, AIPathStyle& host);

}  // namespace lumetra::suites
