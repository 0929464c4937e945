// The host's table of suites by registered name and version, and the basic suite plug-ins use
// to acquire them.
#pragma once
#include <map>
#include <set>
#include <string>
#include <utility>

#include "host/suites/BasicSuite.h"

namespace lumetra::suites {

class SuiteRegistry {
 public:
  SuiteRegistry();
  SuiteRegistry(const SuiteRegistry&) = delete;
  SuiteRegistry& operator=(const SuiteRegistry&) = delete;
  ~SuiteRegistry();

  void add(const std::string& name, int32_t version, const void* suite);
  // Registers a suite the plug-in may hold but never calls.
  void addEmpty(const std::string& name, int32_t version);
  // A host that lacks this suite (for tests of start-up failure).
  void withhold(const std::string& name);

  AIErr acquire(const char* name, int32_t version, const void** suite);
  AIErr release(const char* name, int32_t version);
  // Suites acquired and not yet released.
  int outstanding() const { return outstanding_; }

  SPBasicSuite* basicSuite() { return &basic_; }

 private:
  std::map<std::pair<std::string, int32_t>, const void*> suites_;
  std::set<std::string> withheld_;
  int outstanding_ = 0;
  SPBasicSuite basic_{};
};

// Every suite of the host application, including the empty ones.
void registerAllSuites(SuiteRegistry& registry);

}  // namespace lumetra::suites
