/*
 * Builds the shared context on first use; callers get one mutable object.
 */
#include "app/suites/HostContext.h"

namespace lumetra::suites {

HostContext& hostContext() {
  static HostContext context;
  return context;
}

}  // namespace lumetra::suites
