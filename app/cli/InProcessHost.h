// Runs the exporter's code inside this process against the host's suites, with the suite globals
// the plug-in would acquire filled from a registry: for `lumetra layers` and for tests.
#pragma once
#include "app/model/Document.h"
#include "app/suites/SuiteRegistry.h"

namespace lumetra::cli {

class InProcessHost {
 public:
  explicit InProcessHost(model::Document& document);
  ~InProcessHost();
  InProcessHost(const InProcessHost&) = delete;
  InProcessHost& operator=(const InProcessHost&) = delete;

  suites::SuiteRegistry& registry() { return registry_; }

 private:
  suites::SuiteRegistry registry_;
};

}  // namespace lumetra::cli
