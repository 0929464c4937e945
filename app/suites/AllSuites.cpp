#include "app/suites/AllSuites.h"

#include <utility>

namespace lumetra::host {
namespace {

// Every suite this host offers. Each starts out present and empty; the families below put the
// working suite in place of the ones the exporter calls.
constexpr std::pair<const char*, int32_t> offeredSuites[] = {
    {"AI Unicode String Suite", 8},
    {"SP Blocks Suite", 2},
    {"AI File Format Suite", 14},
    {"AI Document Suite", 16},
    {"AI Text Frame Suite", 4},
    {"AI Art Suite", 19},
    {"AI Path Suite", 12},
    {"AI Matching Art Suite", 7},
    {"AI MdMemory Suite", 3},
    {"AI Path Style Suite", 13},
    {"AI Hard Soft Suite", 5},
    {"AI Real Math Suite", 4},
    {"AI Gradient Suite", 9},
    {"AI Mask Suite", 5},
    {"AI Plugin Group Suite", 6},
    {"AI Custom Color Suite", 8},
    {"AI Color Conversion Suite", 10},
    {"AI Blend Style Suite", 5},
    {"AI Layer Suite", 13},
    {"AIATE Paint Suite", 3},
    {"AI Font Suite", 6},
    {"AI ATE Text Util Suite", 4},
    {"AI Data Filter Suite", 8},
    {"AI Symbol Suite", 7},
    {"AI Pattern Suite", 10},
    {"AI Placed Suite", 9},
    {"AI Raster Suite", 10},
    {"AI Art Style Suite", 8},
    {"AI Art Style Parser Suite", 8},
    {"AI Live Effect Suite", 6},
    {"AI Dictionary Suite", 8},
    {"AI Dictionary Iterator Suite", 3},
    {"AI Entry Suite", 7},
    {"AI Image Optimization Suite", 7},
    {"AI Real Bezier Suite", 4},
    {"ATE ApplicationPaint Suite", 1},
    {"ATE CompFont Suite", 1},
    {"ATE CompFontClass Suite", 1},
    {"ATE CompFontClassSet Suite", 1},
    {"ATE CompFontComponent Suite", 1},
    {"ATE CompFontSet Suite", 1},
    {"ATE GlyphRun Suite", 1},
    {"ATE GlyphRunsIterator Suite", 1},
    {"ATE MojiKumi Suite", 1},
    {"ATE MojiKumiSet Suite", 1},
    {"ATE TextFrame Suite", 101},
    {"ATE TextFramesIterator Suite", 1},
    {"ATE TextLine Suite", 2},
    {"ATE TextLinesIterator Suite", 1},
    {"ATE TextResources Suite", 1},
    {"ATE ApplicationTextResources Suite", 1},
    {"ATE DocumentTextResources Suite", 101},
    {"ATE VersionInfo Suite", 1},
    {"ATE ArrayApplicationPaintRef Suite", 1},
    {"ATE ArrayReal Suite", 1},
    {"ATE ArrayBool Suite", 1},
    {"ATE ArrayInteger Suite", 1},
    {"ATE ArrayLineCapType Suite", 1},
    {"ATE ArrayFigureStyle Suite", 1},
    {"ATE ArrayLineJoinType Suite", 1},
    {"ATE ArrayWariChuJustification Suite", 1},
    {"ATE ArrayStyleRunAlignment Suite", 1},
    {"ATE ArrayAutoKernType Suite", 1},
    {"ATE ArrayBaselineDirection Suite", 1},
    {"ATE ArrayLanguage Suite", 1},
    {"ATE ArrayFontCapsOption Suite", 1},
    {"ATE ArrayFontBaselineOption Suite", 1},
    {"ATE ArrayFontOpenTypePositionOption Suite", 1},
    {"ATE ArrayUnderlinePosition Suite", 1},
    {"ATE ArrayStrikethroughPosition Suite", 1},
    {"ATE ArrayParagraphJustification Suite", 1},
    {"ATE ArrayArrayReal Suite", 1},
    {"ATE ArrayBurasagariType Suite", 1},
    {"ATE ArrayPreferredKinsokuOrder Suite", 1},
    {"ATE ArrayKinsokuRef Suite", 1},
    {"ATE ArrayMojiKumiRef Suite", 1},
    {"ATE ArrayMojiKumiSetRef Suite", 1},
    {"ATE ArrayTabStopsRef Suite", 1},
    {"ATE ArrayLeadingType Suite", 1},
    {"ATE ArrayFontRef Suite", 1},
    {"ATE ArrayGlyphID Suite", 1},
    {"ATE ArrayRealPoint Suite", 1},
    {"ATE ArrayRealMatrix Suite", 1},
    {"ATE ArrayParagraphDirection Suite", 1},
    {"ATE ArrayJustificationMethod Suite", 1},
    {"ATE ArrayKashidaWidth Suite", 1},
    {"ATE ArrayKashidas Suite", 1},
    {"ATE ArrayDirOverride Suite", 1},
    {"ATE ArrayDigitSet Suite", 1},
    {"ATE ArrayDiacVPos Suite", 1},
    {"ATE CharFeatures Suite", 101},
    {"ATE CharInspector Suite", 101},
    {"ATE CharStyle Suite", 1},
    {"ATE CharStyles Suite", 1},
    {"ATE CharStylesIterator Suite", 1},
    {"ATE Find Suite", 101},
    {"ATE Font Suite", 1},
    {"ATE Glyph Suite", 1},
    {"ATE Glyphs Suite", 1},
    {"ATE GlyphsIterator Suite", 1},
    {"ATE Kinsoku Suite", 1},
    {"ATE KinsokuSet Suite", 1},
    {"ATE ParaFeatures Suite", 101},
    {"ATE Paragraph Suite", 1},
    {"ATE ParagraphsIterator Suite", 1},
    {"ATE ParaInspector Suite", 101},
    {"ATE ParaStyle Suite", 1},
    {"ATE ParaStyles Suite", 1},
    {"ATE ParaStylesIterator Suite", 1},
    {"ATE Spell Suite", 101},
    {"ATE Stories Suite", 1},
    {"ATE Story Suite", 1},
    {"ATE TabStop Suite", 1},
    {"ATE TabStops Suite", 1},
    {"ATE TabStopsIterator Suite", 1},
    {"ATE TextRange Suite", 1},
    {"ATE TextRanges Suite", 1},
    {"ATE TextRangesIterator Suite", 1},
    {"ATE TextRunsIterator Suite", 1},
    {"ATE WordsIterator Suite", 1},
    {"ATE ArrayLine Suite", 1},
    {"ATE ArrayComposerEngine Suite", 1},
    {"SP Access Suite", 3},
    {"SP Plug-ins Suite", 6},
    {"AI Notifier Suite", 4},
    {"AI Context Suite", 8},
    {"AI User Suite", 14},
    {"AI File Path Suite", 5},
    {"AI Folders Suite", 5},
    {"AI Menu Suite", 11},
};

}  // namespace

void registerAllSuites(SuiteRegistry& registry) {
  for (const auto& [name, version] : offeredSuites)
    registry.addEmpty(name, version);
  registerPluginSuites(registry);
  registerFilePathSuite(registry);
  registerDocumentSuites(registry);
  registerStyleSuites(registry);
  registerDefinitionSuites(registry);
  registerRealBezierSuite(registry);
  registerPathSuite(registry);
  registerColourSuites(registry);
  registerEffectSuites(registry);
  registerDictionarySuites(registry);
  registerDataFilterSuite(registry);
  registerImageSuites(registry);
  registerTextSuites(registry);
}

}  // namespace lumetra::host
