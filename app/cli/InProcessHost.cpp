/*
 * Fills the suite globals of the exporter from a registry the object owns, and publishes the
 * document through the shared host context for as long as the object lives.
 */
#include "app/cli/InProcessHost.h"

#include <stdexcept>
#include <string>

#include "app/suites/HostContext.h"
#include "host/BaseSuites.h"
#include "plugin/SuiteTable.h"

namespace lumetra::cli {
namespace {

void acquire(suites::SuiteRegistry& registry, std::span<const ImportSuite> table) {
  for (const ImportSuite& entry : table) {
    if (registry.acquire(entry.name, entry.version, entry.suite) != 0) {
      throw std::runtime_error(std::string("the host lacks ") + entry.name);
    }
  }
}

}  // namespace

InProcessHost::InProcessHost(model::Document& document) {
  suites::registerAllSuites(registry_);
  suites::hostContext().document = &document;
  acquire(registry_, baseImportSuites());
  acquire(registry_, pluginImportSuites());
}

InProcessHost::~InProcessHost() {
  // The shared context would otherwise keep pointing at a document that its owner may destroy
  // next.
  suites::hostContext().document = nullptr;
}

}  // namespace lumetra::cli
