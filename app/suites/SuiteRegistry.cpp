#include "app/suites/SuiteRegistry.h"

#include "host/ResultCodes.h"

namespace lumetra::suites {
namespace {
// The basic suite is a C table of functions, so it reaches its registry through this pointer; one
// registry serves a process at a time.
SuiteRegistry* activeRegistry = nullptr;

// Any address stands for a suite nobody calls.
constexpr char emptySuite[1] = {};
}  // namespace

SuiteRegistry::SuiteRegistry() {
  activeRegistry = this;
  basic_.AcquireSuite = [](const char* name, int32_t version, const void** suite) {
    return activeRegistry->acquire(name, version, suite);
  };
  basic_.ReleaseSuite = [](const char* name, int32_t version) { return activeRegistry->release(name, version); };
}

SuiteRegistry::~SuiteRegistry() {
  if (activeRegistry == this) activeRegistry = nullptr;
}

void SuiteRegistry::add(const std::string& name, int32_t version, const void* suite) {
  suites_[{name, version}] = suite;
}

void SuiteRegistry::addEmpty(const std::string& name, int32_t version) {
  add(name, version, emptySuite);
}

void SuiteRegistry::withhold(const std::string& name) {
  withheld_.insert(name);
}

AIErr SuiteRegistry::acquire(const char* name, int32_t version, const void** suite) {
  const auto found = suites_.find({name, version});
  if (found == suites_.end() || withheld_.contains(name)) {
    *suite = nullptr;
    return kSuiteNotFoundErr;
  }
  *suite = found->second;
  ++outstanding_;
  return kNoErr;
}

AIErr SuiteRegistry::release(const char* name, int32_t version) {
  if (!suites_.contains({name, version})) return kSuiteNotFoundErr;
  --outstanding_;
  return kNoErr;
}

}  // namespace lumetra::suites
