// The list of supported features in the docs is the rendering decision's own table.
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>

#include "export/art/RenderDecision.h"

namespace CanvasExport {
namespace {

// Holds the exporter's rendering decision to two promises. The table that supportedFeaturesTable()
// builds must stand word for word in the Markdown docs, which are read from the source tree at run
// time, and decideRendering() must give the expected outcome for a set of appearances. Changing
// the table therefore means changing the docs with it.
TEST(SupportedFeatures, DocumentationCarriesTheDecisionTable) {
  std::ifstream file(std::string(LUMETRA_SOURCE_DIR) + "/docs/supported-features.md");
  ASSERT_TRUE(file.is_open());
  std::stringstream text;
  text << file.rdbuf();
  EXPECT_NE(text.str().find(supportedFeaturesTable()), std::string::npos)
      << "docs/supported-features.md is out of date; its table should read:\n"
      << supportedFeaturesTable();
}

TEST(SupportedFeatures, AppearanceDecidesBeforeTheKind) {
  struct Case {
    Appearance appearance;
    Rendering rendering;
    bool drawsShadow;
    bool isUnsupported;
  };
  // The first number alone gives Canvas for 2, Raster for 11 and Nothing for 15. The second field
  // overrides it: {15, true, 0, false} becomes an unsupported Raster. A count of 1 with a true
  // last field stays on the canvas with a shadow, a count of 2 does not.
  const Case cases[] = {
      {{2, false, 0, false}, Rendering::Canvas, false, false},
      {{2, false, 1, true}, Rendering::Canvas, true, false},
      {{2, false, 1, false}, Rendering::Raster, false, true},
      {{2, false, 2, true}, Rendering::Raster, false, true},
      {{2, true, 0, false}, Rendering::Raster, false, true},
      {{11, false, 0, false}, Rendering::Raster, false, false},
      {{11, false, 1, true}, Rendering::Raster, false, false},
      {{15, false, 0, false}, Rendering::Nothing, false, false},
      {{15, true, 0, false}, Rendering::Raster, false, true},
  };
  for (const Case& c : cases) {
    const RenderingDecision decision = decideRendering(c.appearance);
    SCOPED_TRACE(decision.reason);
    EXPECT_EQ(decision.rendering, c.rendering);
    EXPECT_EQ(decision.drawsShadow, c.drawsShadow);
    EXPECT_EQ(decision.isUnsupported, c.isUnsupported);
  }
}

}  // namespace
}  // namespace CanvasExport
