// The fuzz harnesses as plain functions over one input, so the fuzzers and the regression unit test
// run the same logic. A harness returns normally for an input the code handled (a clean import
// error counts as handled); a broken invariant throws Finding; anything else escaping is a finding too.
#pragma once
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace lumetra::fuzz {

class Finding : public std::logic_error {
 public:
  using std::logic_error::logic_error;
};

// Throws Finding with the message unless the condition holds. A view, so that the checks in hot
// loops build no string while they hold.
inline void require(bool condition, std::string_view message) {
  if (!condition) throw Finding(std::string(message));
}

struct Harness {
  const char* name;  // the fuzzer is fuzz_<name>; its regressions are in fuzz-regressions/<name>/
  void (*run)(std::string_view input);
};

const std::vector<Harness>& allHarnesses();
const Harness* findHarness(std::string_view name);

void fuzzSvgImport(std::string_view input);
void fuzzJsonImport(std::string_view input);
void fuzzPathData(std::string_view input);
void fuzzTransform(std::string_view input);
void fuzzCss(std::string_view input);
void fuzzSvgValues(std::string_view input);
void fuzzLayerNames(std::string_view input);
void fuzzClockOptions(std::string_view input);
void fuzzExportPage(std::string_view input);
void fuzzExportJsonPage(std::string_view input);

}  // namespace lumetra::fuzz
