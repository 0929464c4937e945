// The export a live preview runs on each save carries the choices of the watch command.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "app/cli/ChildExport.h"

namespace lumetra::cli {
namespace {

using ::testing::Contains;
using ::testing::Not;

TEST(ChildExport, CarriesThePageChoicesOfTheWatch) {
  ExportRequest request;
  request.input = "art.svg";
  EXPECT_THAT(childExportArguments(request, "art.html"), Not(Contains("--modern")));
  request.isModern = true;
  request.isDebug = true;
  const auto arguments = childExportArguments(request, "art.html");
  EXPECT_THAT(arguments, Contains("--modern"));
  EXPECT_THAT(arguments, Contains("--debug"));
}

}  // namespace
}  // namespace lumetra::cli
