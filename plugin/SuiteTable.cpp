// Every host suite the plug-in imports, by registered name and version, in the order it asks for
// them. Suites the exporter calls have a typed global; the others are held only so that a host
// lacking one refuses to load the plug-in, as the real host would.
#include "plugin/SuiteTable.h"

#include "host/suites/ColorSuites.h"
#include "host/suites/DefinitionSuites.h"
#include "host/suites/DictionarySuites.h"
#include "host/suites/DocumentSuites.h"
#include "host/suites/EffectSuites.h"
#include "host/suites/HeldSuites.h"
#include "host/suites/ImageSuites.h"
#include "host/suites/PathStyleSuite.h"
#include "host/suites/PathSuite.h"
#include "host/suites/PluginSuites.h"
#include "host/suites/RealBezierSuite.h"
#include "host/suites/TextSuites.h"

const AIFileFormatSuite* sAIFileFormat = nullptr;
const AILayerSuite* sAILayer = nullptr;
const AIArtSuite* sAIArt = nullptr;
const AIRealMathSuite* sAIRealMath = nullptr;
const AIHardSoftSuite* sAIHardSoft = nullptr;
const AIPathStyleSuite* sAIPathStyle = nullptr;
const AIBlendStyleSuite* sAIBlendStyle = nullptr;
const AISymbolSuite* sAISymbol = nullptr;
const AIPatternSuite* sAIPattern = nullptr;
const AIPluginGroupSuite* sAIPluginGroup = nullptr;
const AIPathSuite* sAIPath = nullptr;
const AIGradientSuite* sAIGradient = nullptr;
const AICustomColorSuite* sAICustomColor = nullptr;
const AIColorConversionSuite* sAIColorConversion = nullptr;
const AIMaskSuite* sAIMask = nullptr;
const AIArtStyleSuite* sAIArtStyle = nullptr;
const AIArtStyleParserSuite* sAIArtStyleParser = nullptr;
const AILiveEffectSuite* sAILiveEffect = nullptr;
const AIDictionarySuite* sAIDictionary = nullptr;
const AIDictionaryIteratorSuite* sAIDictionaryIterator = nullptr;
const AIEntrySuite* sAIEntry = nullptr;
const AIPlacedSuite* sAIPlaced = nullptr;
const AIRasterSuite* sAIRaster = nullptr;
const AIDataFilterSuite* sAIDataFilter = nullptr;
const AIImageOptSuite* sAIImageOpt = nullptr;
const AIRealBezierSuite* sAIRealBezier = nullptr;
const AITextFrameSuite* sAITextFrame = nullptr;
const AIFontSuite* sAIFont = nullptr;
const AIATEPaintSuite* sAIATEPaint = nullptr;
const ATETextFrameSuite* sATETextFrame = nullptr;
const ATETextLinesIteratorSuite* sATETextLinesIterator = nullptr;
const ATETextLineSuite* sATETextLine = nullptr;
const ATEGlyphRunsIteratorSuite* sATEGlyphRunsIterator = nullptr;
const ATEGlyphRunSuite* sATEGlyphRun = nullptr;
const ATEArrayRealPointSuite* sATEArrayRealPoint = nullptr;
const ATECharFeaturesSuite* sATECharFeatures = nullptr;

namespace {
// Untyped slots of suites the exporter holds but does not call.
const void* heldSuites[112] = {};

template <typename Suite>
const void** slot(const Suite** global) {
  return reinterpret_cast<const void**>(global);
}
}  // namespace

std::span<const ImportSuite> pluginImportSuites() {
  static const ImportSuite table[] = {
      {kAIUnicodeStringSuite, kAIUnicodeStringSuiteVersion, &heldSuites[0]},
      {kSPBlocksSuite, kSPBlocksSuiteVersion, &heldSuites[1]},
      {kAIFileFormatSuite, kAIFileFormatSuiteVersion, slot(&sAIFileFormat)},
      {kAIDocumentSuite, kAIDocumentSuiteVersion, &heldSuites[2]},
      {kAITextFrameSuite, kAITextFrameSuiteVersion, slot(&sAITextFrame)},
      {kAIArtSuite, kAIArtSuiteVersion, slot(&sAIArt)},
      {kAIPathSuite, kAIPathSuiteVersion, slot(&sAIPath)},
      {kAIMatchingArtSuite, kAIMatchingArtSuiteVersion, &heldSuites[5]},
      {kAIMdMemorySuite, kAIMdMemorySuiteVersion, &heldSuites[6]},
      {kAIPathStyleSuite, kAIPathStyleSuiteVersion, slot(&sAIPathStyle)},
      {kAIHardSoftSuite, kAIHardSoftSuiteVersion, slot(&sAIHardSoft)},
      {kAIRealMathSuite, kAIRealMathSuiteVersion, slot(&sAIRealMath)},
      {kAIGradientSuite, kAIGradientSuiteVersion, slot(&sAIGradient)},
      {kAIMaskSuite, kAIMaskSuiteVersion, slot(&sAIMask)},
      {kAIPluginGroupSuite, kAIPluginGroupSuiteVersion, slot(&sAIPluginGroup)},
      {kAICustomColorSuite, kAICustomColorSuiteVersion, slot(&sAICustomColor)},
      {kAIColorConversionSuite, kAIColorConversionSuiteVersion, slot(&sAIColorConversion)},
      {kAIBlendStyleSuite, kAIBlendStyleSuiteVersion, slot(&sAIBlendStyle)},
      {kAILayerSuite, kAILayerSuiteVersion, slot(&sAILayer)},
      {kAIATEPaintSuite, kAIATEPaintSuiteVersion, slot(&sAIATEPaint)},
      {kAIFontSuite, kAIFontSuiteVersion, slot(&sAIFont)},
      {kAIATETextUtilSuite, kAIATETextUtilSuiteVersion, &heldSuites[13]},
      {kAIDataFilterSuite, kAIDataFilterSuiteVersion, slot(&sAIDataFilter)},
      {kAISymbolSuite, kAISymbolSuiteVersion, slot(&sAISymbol)},
      {kAIPatternSuite, kAIPatternSuiteVersion, slot(&sAIPattern)},
      {kAIPlacedSuite, kAIPlacedSuiteVersion, slot(&sAIPlaced)},
      {kAIRasterSuite, kAIRasterSuiteVersion, slot(&sAIRaster)},
      {kAIArtStyleSuite, kAIArtStyleSuiteVersion, slot(&sAIArtStyle)},
      {kAIArtStyleParserSuite, kAIArtStyleParserSuiteVersion, slot(&sAIArtStyleParser)},
      {kAILiveEffectSuite, kAILiveEffectSuiteVersion, slot(&sAILiveEffect)},
      {kAIDictionarySuite, kAIDictionarySuiteVersion, slot(&sAIDictionary)},
      {kAIDictionaryIteratorSuite, kAIDictionaryIteratorSuiteVersion, slot(&sAIDictionaryIterator)},
      {kAIEntrySuite, kAIEntrySuiteVersion, slot(&sAIEntry)},
      {kAIImageOptSuite, kAIImageOptSuiteVersion, slot(&sAIImageOpt)},
      {kAIRealBezierSuite, kAIRealBezierSuiteVersion, slot(&sAIRealBezier)},
      {kATEApplicationPaintSuite, kATEApplicationPaintSuiteVersion, &heldSuites[25]},
      {kATECompFontSuite, kATECompFontSuiteVersion, &heldSuites[26]},
      {kATECompFontClassSuite, kATECompFontClassSuiteVersion, &heldSuites[27]},
      {kATECompFontClassSetSuite, kATECompFontClassSetSuiteVersion, &heldSuites[28]},
      {kATECompFontComponentSuite, kATECompFontComponentSuiteVersion, &heldSuites[29]},
      {kATECompFontSetSuite, kATECompFontSetSuiteVersion, &heldSuites[30]},
      {kATEGlyphRunSuite, kATEGlyphRunSuiteVersion, slot(&sATEGlyphRun)},
      {kATEGlyphRunsIteratorSuite, kATEGlyphRunsIteratorSuiteVersion, slot(&sATEGlyphRunsIterator)},
      {kATEMojiKumiSuite, kATEMojiKumiSuiteVersion, &heldSuites[33]},
      {kATEMojiKumiSetSuite, kATEMojiKumiSetSuiteVersion, &heldSuites[34]},
      {kATETextFrameSuite, kATETextFrameSuiteVersion, slot(&sATETextFrame)},
      {kATETextFramesIteratorSuite, kATETextFramesIteratorSuiteVersion, &heldSuites[36]},
      {kATETextLineSuite, kATETextLineSuiteVersion, slot(&sATETextLine)},
      {kATETextLinesIteratorSuite, kATETextLinesIteratorSuiteVersion, slot(&sATETextLinesIterator)},
      {kATETextResourcesSuite, kATETextResourcesSuiteVersion, &heldSuites[39]},
      {kATEApplicationTextResourcesSuite, kATEApplicationTextResourcesSuiteVersion, &heldSuites[40]},
      {kATEDocumentTextResourcesSuite, kATEDocumentTextResourcesSuiteVersion, &heldSuites[41]},
      {kATEVersionInfoSuite, kATEVersionInfoSuiteVersion, &heldSuites[42]},
      {kATEArrayApplicationPaintRefSuite, kATEArrayApplicationPaintRefSuiteVersion, &heldSuites[43]},
      {kATEArrayRealSuite, kATEArrayRealSuiteVersion, &heldSuites[44]},
      {kATEArrayBoolSuite, kATEArrayBoolSuiteVersion, &heldSuites[45]},
      {kATEArrayIntegerSuite, kATEArrayIntegerSuiteVersion, &heldSuites[46]},
      {kATEArrayLineCapTypeSuite, kATEArrayLineCapTypeSuiteVersion, &heldSuites[47]},
      {kATEArrayFigureStyleSuite, kATEArrayFigureStyleSuiteVersion, &heldSuites[48]},
      {kATEArrayLineJoinTypeSuite, kATEArrayLineJoinTypeSuiteVersion, &heldSuites[49]},
      {kATEArrayWariChuJustificationSuite, kATEArrayWariChuJustificationSuiteVersion, &heldSuites[50]},
      {kATEArrayStyleRunAlignmentSuite, kATEArrayStyleRunAlignmentSuiteVersion, &heldSuites[51]},
      {kATEArrayAutoKernTypeSuite, kATEArrayAutoKernTypeSuiteVersion, &heldSuites[52]},
      {kATEArrayBaselineDirectionSuite, kATEArrayBaselineDirectionSuiteVersion, &heldSuites[53]},
      {kATEArrayLanguageSuite, kATEArrayLanguageSuiteVersion, &heldSuites[54]},
      {kATEArrayFontCapsOptionSuite, kATEArrayFontCapsOptionSuiteVersion, &heldSuites[55]},
      {kATEArrayFontBaselineOptionSuite, kATEArrayFontBaselineOptionSuiteVersion, &heldSuites[56]},
      {kATEArrayFontOpenTypePositionOptionSuite, kATEArrayFontOpenTypePositionOptionSuiteVersion, &heldSuites[57]},
      {kATEArrayUnderlinePositionSuite, kATEArrayUnderlinePositionSuiteVersion, &heldSuites[58]},
      {kATEArrayStrikethroughPositionSuite, kATEArrayStrikethroughPositionSuiteVersion, &heldSuites[59]},
      {kATEArrayParagraphJustificationSuite, kATEArrayParagraphJustificationSuiteVersion, &heldSuites[60]},
      {kATEArrayArrayRealSuite, kATEArrayArrayRealSuiteVersion, &heldSuites[61]},
      {kATEArrayBurasagariTypeSuite, kATEArrayBurasagariTypeSuiteVersion, &heldSuites[62]},
      {kATEArrayPreferredKinsokuOrderSuite, kATEArrayPreferredKinsokuOrderSuiteVersion, &heldSuites[63]},
      {kATEArrayKinsokuRefSuite, kATEArrayKinsokuRefSuiteVersion, &heldSuites[64]},
      {kATEArrayMojiKumiRefSuite, kATEArrayMojiKumiRefSuiteVersion, &heldSuites[65]},
      {kATEArrayMojiKumiSetRefSuite, kATEArrayMojiKumiSetRefSuiteVersion, &heldSuites[66]},
      {kATEArrayTabStopsRefSuite, kATEArrayTabStopsRefSuiteVersion, &heldSuites[67]},
      {kATEArrayLeadingTypeSuite, kATEArrayLeadingTypeSuiteVersion, &heldSuites[68]},
      {kATEArrayFontRefSuite, kATEArrayFontRefSuiteVersion, &heldSuites[69]},
      {kATEArrayGlyphIDSuite, kATEArrayGlyphIDSuiteVersion, &heldSuites[70]},
      {kATEArrayRealPointSuite, kATEArrayRealPointSuiteVersion, slot(&sATEArrayRealPoint)},
      {kATEArrayRealMatrixSuite, kATEArrayRealMatrixSuiteVersion, &heldSuites[72]},
      {kATEArrayParagraphDirectionSuite, kATEArrayParagraphDirectionSuiteVersion, &heldSuites[73]},
      {kATEArrayJustificationMethodSuite, kATEArrayJustificationMethodSuiteVersion, &heldSuites[74]},
      {kATEArrayKashidaWidthSuite, kATEArrayKashidaWidthSuiteVersion, &heldSuites[75]},
      {kATEArrayKashidasSuite, kATEArrayKashidasSuiteVersion, &heldSuites[76]},
      {kATEArrayDirOverrideSuite, kATEArrayDirOverrideSuiteVersion, &heldSuites[77]},
      {kATEArrayDigitSetSuite, kATEArrayDigitSetSuiteVersion, &heldSuites[78]},
      {kATEArrayDiacVPosSuite, kATEArrayDiacVPosSuiteVersion, &heldSuites[79]},
      {kATECharFeaturesSuite, kATECharFeaturesSuiteVersion, slot(&sATECharFeatures)},
      {kATECharInspectorSuite, kATECharInspectorSuiteVersion, &heldSuites[81]},
      {kATECharStyleSuite, kATECharStyleSuiteVersion, &heldSuites[82]},
      {kATECharStylesSuite, kATECharStylesSuiteVersion, &heldSuites[83]},
      {kATECharStylesIteratorSuite, kATECharStylesIteratorSuiteVersion, &heldSuites[84]},
      {kATEFindSuite, kATEFindSuiteVersion, &heldSuites[85]},
      {kATEFontSuite, kATEFontSuiteVersion, &heldSuites[86]},
      {kATEGlyphSuite, kATEGlyphSuiteVersion, &heldSuites[87]},
      {kATEGlyphsSuite, kATEGlyphsSuiteVersion, &heldSuites[88]},
      {kATEGlyphsIteratorSuite, kATEGlyphsIteratorSuiteVersion, &heldSuites[89]},
      {kATEKinsokuSuite, kATEKinsokuSuiteVersion, &heldSuites[90]},
      {kATEKinsokuSetSuite, kATEKinsokuSetSuiteVersion, &heldSuites[91]},
      {kATEParaFeaturesSuite, kATEParaFeaturesSuiteVersion, &heldSuites[92]},
      {kATEParagraphSuite, kATEParagraphSuiteVersion, &heldSuites[93]},
      {kATEParagraphsIteratorSuite, kATEParagraphsIteratorSuiteVersion, &heldSuites[94]},
      {kATEParaInspectorSuite, kATEParaInspectorSuiteVersion, &heldSuites[95]},
      {kATEParaStyleSuite, kATEParaStyleSuiteVersion, &heldSuites[96]},
      {kATEParaStylesSuite, kATEParaStylesSuiteVersion, &heldSuites[97]},
      {kATEParaStylesIteratorSuite, kATEParaStylesIteratorSuiteVersion, &heldSuites[98]},
      {kATESpellSuite, kATESpellSuiteVersion, &heldSuites[99]},
      {kATEStoriesSuite, kATEStoriesSuiteVersion, &heldSuites[100]},
      {kATEStorySuite, kATEStorySuiteVersion, &heldSuites[101]},
      {kATETabStopSuite, kATETabStopSuiteVersion, &heldSuites[102]},
      {kATETabStopsSuite, kATETabStopsSuiteVersion, &heldSuites[103]},
      {kATETabStopsIteratorSuite, kATETabStopsIteratorSuiteVersion, &heldSuites[104]},
      {kATETextRangeSuite, kATETextRangeSuiteVersion, &heldSuites[105]},
      {kATETextRangesSuite, kATETextRangesSuiteVersion, &heldSuites[106]},
      {kATETextRangesIteratorSuite, kATETextRangesIteratorSuiteVersion, &heldSuites[107]},
      {kATETextRunsIteratorSuite, kATETextRunsIteratorSuiteVersion, &heldSuites[108]},
      {kATEWordsIteratorSuite, kATEWordsIteratorSuiteVersion, &heldSuites[109]},
      {kATEArrayLineSuite, kATEArrayLineSuiteVersion, &heldSuites[110]},
      {kATEArrayComposerEngineSuite, kATEArrayComposerEngineSuiteVersion, &heldSuites[111]},
  };
  return table;
}
