#include "app/suites/HostContext.h"

namespace lumetra::host {

HostContext& hostContext() {
  static HostContext context;
  return context;
}

}  // namespace lumetra::host
