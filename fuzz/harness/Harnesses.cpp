/*
 * Holds the table that pairs harness names with their functions, and finds an entry by its exact
 * name.
 */
#include "fuzz/harness/Harnesses.h"

#include <algorithm>

namespace lumetra::fuzz {

const std::vector<Harness>& allHarnesses() {
  static const std::vector<Harness> harnesses{
      {"svg_import", fuzzSvgImport},
      {"json_import", fuzzJsonImport},
      {"path_data", fuzzPathData},
      {"transform", fuzzTransform},
      {"css", fuzzCss},
      {"svg_values", fuzzSvgValues},
      {"layer_names", fuzzLayerNames},
      {"clock_options", fuzzClockOptions},
      {"export_page", fuzzExportPage},
      {"export_json_page", fuzzExportJsonPage},
  };
  return harnesses;
}

const Harness* findHarness(std::string_view name) {
  const auto& harnesses = allHarnesses();
  auto found = std::find_if(harnesses.begin(), harnesses.end(), [&](const Harness& h) { return h.name == name; });
  // The table is a constant static, so the pointer stays valid while the program runs; an unknown
  // name gives null.
  return found == harnesses.end() ? nullptr : &*found;
}

}  // namespace lumetra::fuzz
