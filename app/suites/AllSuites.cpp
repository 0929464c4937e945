/*
 * Fills a suite registry in one call, from two sources. A constant table supplies name and version
 * pairs, which a loop registers as empty suites; the remaining suites come from family functions
 * that are called one after another with the same registry. The registry is the only thing that
 * passes between these steps, and it belongs to the caller. No state is kept here from one call to
 * the next.
 */
#include "app/suites/AllSuites.h"

#include <utility>

#include "host/suites/HeldSuites.h"
#include "host/suites/PluginSuites.h"

namespace lumetra::suites {
namespace {

// The suites this host offers without implementing them: the plug-in holds them but never calls
// them. The families below register the suites that work.
constexpr std::pair<const char*, int32_t> emptySuites[] = {
    {kAIUnicodeStringSuite, kAIUnicodeStringSuiteVersion},
    {kSPBlocksSuite, kSPBlocksSuiteVersion},
    {kAIMatchingArtSuite, kAIMatchingArtSuiteVersion},
    {kAIMdMemorySuite, kAIMdMemorySuiteVersion},
    {kAIATETextUtilSuite, kAIATETextUtilSuiteVersion},
    {kATEApplicationPaintSuite, kATEApplicationPaintSuiteVersion},
    {kATECompFontSuite, kATECompFontSuiteVersion},
    {kATECompFontClassSuite, kATECompFontClassSuiteVersion},
    {kATECompFontClassSetSuite, kATECompFontClassSetSuiteVersion},
    {kATECompFontComponentSuite, kATECompFontComponentSuiteVersion},
    {kATECompFontSetSuite, kATECompFontSetSuiteVersion},
    {kATEMojiKumiSuite, kATEMojiKumiSuiteVersion},
    {kATEMojiKumiSetSuite, kATEMojiKumiSetSuiteVersion},
    {kATETextFramesIteratorSuite, kATETextFramesIteratorSuiteVersion},
    {kATETextResourcesSuite, kATETextResourcesSuiteVersion},
    {kATEApplicationTextResourcesSuite, kATEApplicationTextResourcesSuiteVersion},
    {kATEDocumentTextResourcesSuite, kATEDocumentTextResourcesSuiteVersion},
    {kATEVersionInfoSuite, kATEVersionInfoSuiteVersion},
    {kATEArrayApplicationPaintRefSuite, kATEArrayApplicationPaintRefSuiteVersion},
    {kATEArrayRealSuite, kATEArrayRealSuiteVersion},
    {kATEArrayBoolSuite, kATEArrayBoolSuiteVersion},
    {kATEArrayIntegerSuite, kATEArrayIntegerSuiteVersion},
    {kATEArrayLineCapTypeSuite, kATEArrayLineCapTypeSuiteVersion},
    {kATEArrayFigureStyleSuite, kATEArrayFigureStyleSuiteVersion},
    {kATEArrayLineJoinTypeSuite, kATEArrayLineJoinTypeSuiteVersion},
    {kATEArrayWariChuJustificationSuite, kATEArrayWariChuJustificationSuiteVersion},
    {kATEArrayStyleRunAlignmentSuite, kATEArrayStyleRunAlignmentSuiteVersion},
    {kATEArrayAutoKernTypeSuite, kATEArrayAutoKernTypeSuiteVersion},
    {kATEArrayBaselineDirectionSuite, kATEArrayBaselineDirectionSuiteVersion},
    {kATEArrayLanguageSuite, kATEArrayLanguageSuiteVersion},
    {kATEArrayFontCapsOptionSuite, kATEArrayFontCapsOptionSuiteVersion},
    {kATEArrayFontBaselineOptionSuite, kATEArrayFontBaselineOptionSuiteVersion},
    {kATEArrayFontOpenTypePositionOptionSuite, kATEArrayFontOpenTypePositionOptionSuiteVersion},
    {kATEArrayUnderlinePositionSuite, kATEArrayUnderlinePositionSuiteVersion},
    {kATEArrayStrikethroughPositionSuite, kATEArrayStrikethroughPositionSuiteVersion},
    {kATEArrayParagraphJustificationSuite, kATEArrayParagraphJustificationSuiteVersion},
    {kATEArrayArrayRealSuite, kATEArrayArrayRealSuiteVersion},
    {kATEArrayBurasagariTypeSuite, kATEArrayBurasagariTypeSuiteVersion},
    {kATEArrayPreferredKinsokuOrderSuite, kATEArrayPreferredKinsokuOrderSuiteVersion},
    {kATEArrayKinsokuRefSuite, kATEArrayKinsokuRefSuiteVersion},
    {kATEArrayMojiKumiRefSuite, kATEArrayMojiKumiRefSuiteVersion},
    {kATEArrayMojiKumiSetRefSuite, kATEArrayMojiKumiSetRefSuiteVersion},
    {kATEArrayTabStopsRefSuite, kATEArrayTabStopsRefSuiteVersion},
    {kATEArrayLeadingTypeSuite, kATEArrayLeadingTypeSuiteVersion},
    {kATEArrayFontRefSuite, kATEArrayFontRefSuiteVersion},
    {kATEArrayGlyphIDSuite, kATEArrayGlyphIDSuiteVersion},
    {kATEArrayRealMatrixSuite, kATEArrayRealMatrixSuiteVersion},
    {kATEArrayParagraphDirectionSuite, kATEArrayParagraphDirectionSuiteVersion},
    {kATEArrayJustificationMethodSuite, kATEArrayJustificationMethodSuiteVersion},
    {kATEArrayKashidaWidthSuite, kATEArrayKashidaWidthSuiteVersion},
    {kATEArrayKashidasSuite, kATEArrayKashidasSuiteVersion},
    {kATEArrayDirOverrideSuite, kATEArrayDirOverrideSuiteVersion},
    {kATEArrayDigitSetSuite, kATEArrayDigitSetSuiteVersion},
    {kATEArrayDiacVPosSuite, kATEArrayDiacVPosSuiteVersion},
    {kATECharInspectorSuite, kATECharInspectorSuiteVersion},
    {kATECharStyleSuite, kATECharStyleSuiteVersion},
    {kATECharStylesSuite, kATECharStylesSuiteVersion},
    {kATECharStylesIteratorSuite, kATECharStylesIteratorSuiteVersion},
    {kATEFindSuite, kATEFindSuiteVersion},
    {kATEFontSuite, kATEFontSuiteVersion},
    {kATEGlyphSuite, kATEGlyphSuiteVersion},
    {kATEGlyphsSuite, kATEGlyphsSuiteVersion},
    {kATEGlyphsIteratorSuite, kATEGlyphsIteratorSuiteVersion},
    {kATEKinsokuSuite, kATEKinsokuSuiteVersion},
    {kATEKinsokuSetSuite, kATEKinsokuSetSuiteVersion},
    {kATEParaFeaturesSuite, kATEParaFeaturesSuiteVersion},
    {kATEParagraphSuite, kATEParagraphSuiteVersion},
    {kATEParagraphsIteratorSuite, kATEParagraphsIteratorSuiteVersion},
    {kATEParaInspectorSuite, kATEParaInspectorSuiteVersion},
    {kATEParaStyleSuite, kATEParaStyleSuiteVersion},
    {kATEParaStylesSuite, kATEParaStylesSuiteVersion},
    {kATEParaStylesIteratorSuite, kATEParaStylesIteratorSuiteVersion},
    {kATESpellSuite, kATESpellSuiteVersion},
    {kATEStoriesSuite, kATEStoriesSuiteVersion},
    {kATEStorySuite, kATEStorySuiteVersion},
    {kATETabStopSuite, kATETabStopSuiteVersion},
    {kATETabStopsSuite, kATETabStopsSuiteVersion},
    {kATETabStopsIteratorSuite, kATETabStopsIteratorSuiteVersion},
    {kATETextRangeSuite, kATETextRangeSuiteVersion},
    {kATETextRangesSuite, kATETextRangesSuiteVersion},
    {kATETextRangesIteratorSuite, kATETextRangesIteratorSuiteVersion},
    {kATETextRunsIteratorSuite, kATETextRunsIteratorSuiteVersion},
    {kATEWordsIteratorSuite, kATEWordsIteratorSuiteVersion},
    {kATEArrayLineSuite, kATEArrayLineSuiteVersion},
    {kATEArrayComposerEngineSuite, kATEArrayComposerEngineSuiteVersion},
    {kAIContextSuite, kAIContextSuiteVersion},
    {kAIFoldersSuite, kAIFoldersSuiteVersion},
};

}  // namespace

// Takes the registry by reference and changes it in place. Suites arrive only when this runs, so
// it has to come before any lookup that relies on them. It returns nothing and checks no result,
// so a caller learns of a problem only if one of the calls throws.
void registerAllSuites(SuiteRegistry& registry) {
  // Registers every row of the table, whose length the compiler takes from its initializer: adding
  // or removing a row is enough and no count needs changing. A name and its version share a row
  // because they are passed on as a pair. The names are compile-time constants with static
  // storage, so the pointers handed over stay valid for the whole run. A suite that gets a working
  // implementation should give up its row, or this function would offer it from both sources.
  for (const auto& [name, version] : emptySuites)
    registry.addEmpty(name, version);
  // From here on the working suites are added, one call per family. Which names and versions a
  // family covers is decided in its own function, not here, so a version change for a working
  // suite belongs there, while one for an empty suite belongs in the table's constants.
  registerPluginSuites(registry);
  registerFilePathSuite(registry);
  registerDocumentSuites(registry);
  registerStyleSuites(registry);
  registerDefinitionSuites(registry);
  // Each family is handed the registry and nothing else, so a family that needs other data has to
  // reach it by its own means.
  registerRealBezierSuite(registry);
  registerPathSuite(registry);
  registerColourSuites(registry);
  registerEffectSuites(registry);
  registerDictionarySuites(registry);
  registerDataFilterSuite(registry);
  registerImageSuites(registry);
  // The list of calls is explicit: a new family does not take part by being defined or linked in,
  // only by a call in this function. When this last one returns, the registry has been through the
  // table and each family once.
  registerTextSuites(registry);
}

}  // namespace lumetra::suites
