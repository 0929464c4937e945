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

// These typed pointers start as null constants, so they are null before other code of the library
// runs. Nothing in this file assigns them: the table below hands out their addresses, and a call
// through one is valid only after the suite has been stored there. Each of the 37 has exactly one
// row, and a new global without a row would get no suite through the table.
const AIFileFormatSuite* sAIFileFormat = nullptr;
const AIDocumentSuite* sAIDocument = nullptr;
// The order of these definitions does not affect the import order, which is the row order of the
// table. This one is third here, yet its suite is in the nineteenth row.
const AILayerSuite* sAILayer = nullptr;
// The const applies to the suite and not to the pointer. The pointer therefore stays writable, as
// filling it in requires, while the functions of the suite cannot be replaced through it.
const AIArtSuite* sAIArt = nullptr;
// Defined outside the unnamed namespace so that other source files can link to these names. Moving
// one next to heldSuites would make it private to this file.
const AIRealMathSuite* sAIRealMath = nullptr;
const AIHardSoftSuite* sAIHardSoft = nullptr;
// Easily confused with sAIArtStyle: they are different suites with separate rows, and slot() would
// accept either one in the other's row.
const AIPathStyleSuite* sAIPathStyle = nullptr;
const AIBlendStyleSuite* sAIBlendStyle = nullptr;
const AISymbolSuite* sAISymbol = nullptr;
const AIPatternSuite* sAIPattern = nullptr;
const AIPluginGroupSuite* sAIPluginGroup = nullptr;
const AIPathSuite* sAIPath = nullptr;
const AIGradientSuite* sAIGradient = nullptr;
// Sits in the row directly before sAIColorConversion. The two are imported independently, so each
// needs its own name, version and address.
const AICustomColorSuite* sAICustomColor = nullptr;
const AIColorConversionSuite* sAIColorConversion = nullptr;
const AIMaskSuite* sAIMask = nullptr;
// Imported apart from its parser: this row and the one for sAIArtStyleParser each fill a single
// pointer, and neither stands in for the other.
const AIArtStyleSuite* sAIArtStyle = nullptr;
const AIArtStyleParserSuite* sAIArtStyleParser = nullptr;
const AILiveEffectSuite* sAILiveEffect = nullptr;
// Dictionary, iterator and entry are three suites in three consecutive rows. Code that walks a
// dictionary and reads its values needs all three pointers filled, not just this one.
const AIDictionarySuite* sAIDictionary = nullptr;
const AIDictionaryIteratorSuite* sAIDictionaryIterator = nullptr;
const AIEntrySuite* sAIEntry = nullptr;
const AIPlacedSuite* sAIPlaced = nullptr;
const AIRasterSuite* sAIRaster = nullptr;
const AIDataFilterSuite* sAIDataFilter = nullptr;
const AIImageOptSuite* sAIImageOpt = nullptr;
// Fills the last row of the kAI group, row 34 counting from 0. From row 35 on, the names all begin
// with kATE.
const AIRealBezierSuite* sAIRealBezier = nullptr;
// Not the same suite as sATETextFrame below. This one is asked for early, in row 4, and the other
// in row 45, under a different registered name.
const AITextFrameSuite* sAITextFrame = nullptr;
// Only this font suite has a typed pointer. kATEFontSuite and the composite font suites are held
// in untyped slots, so calling one of them would first need a global here and a changed row.
const AIFontSuite* sAIFont = nullptr;
// Despite the ATE in its name, this suite belongs to the kAI rows. The similarly named
// kATEApplicationPaintSuite is a separate suite that is merely held.
const AIATEPaintSuite* sAIATEPaint = nullptr;
// From here to sATEGlyphRun the pointers run from the outermost text object to the innermost:
// frame, lines, line, glyph runs, run. The table asks for them in another order, the two glyph run
// suites before the frame.
const ATETextFrameSuite* sATETextFrame = nullptr;
const ATETextLinesIteratorSuite* sATETextLinesIterator = nullptr;
const ATETextLineSuite* sATETextLine = nullptr;
const ATEGlyphRunsIteratorSuite* sATEGlyphRunsIterator = nullptr;
const ATEGlyphRunSuite* sATEGlyphRun = nullptr;
// The one suite of the kATEArray family with a typed pointer; the other array suites go to held
// slots. Its row lies between those of held slots 69 and 71.
const ATEArrayRealPointSuite* sATEArrayRealPoint = nullptr;
// Its row lies between those of held slots 78 and 80. The other character suites, such as the
// inspector and the styles, are held untyped.
const ATECharFeaturesSuite* sATECharFeatures = nullptr;

namespace {
// Untyped slots of suites the exporter holds but does not call.
const void* heldSuites[111] = {};

// Gives a typed global the untyped address that a table row stores. A cast is needed because const
// Suite** does not convert to const void** by itself, although const Suite* converts to const
// void*. It also removes the type check: a row naming kAIArtSuite with slot(&sAIPath) would
// compile, and calls through sAIPath would then use the wrong function table. Check name, version
// and global together when editing a row.
template <typename Suite>
const void** slot(const Suite** global) {
  // The result points at the global's own storage and reads nothing from it. A suite stored
  // through it is therefore what the typed name uses, with no copying step afterwards.
  return reinterpret_cast<const void**>(global);
}
}  // namespace

// Returns a view of the table and not a copy. The rows are const, but each carries the address of
// a writable pointer, so whoever walks the view can store suites without altering the table. Of
// the 122 rows, 37 lead to typed globals and 85 to held slots.
std::span<const ImportSuite> pluginImportSuites() {
  // Static, so the returned span stays valid after the call. Rows hold addresses of pointers,
  // which are right even while the pointers are null. Keep the row order, since it is the order of
  // asking. Each held row needs an index of its own, or two suites would share a slot; the
  // highest, 110, is the last that fits 111 slots. From kATEApplicationPaintSuite on, the row
  // number is the held index plus 11: index 24 is in row 35 and 110 in row 121. Typed rows in that
  // stretch skip their number, such as 30 and 31.
  static const ImportSuite table[] = {
      {kAIUnicodeStringSuite, kAIUnicodeStringSuiteVersion, &heldSuites[0]},
      {kSPBlocksSuite, kSPBlocksSuiteVersion, &heldSuites[1]},
      {kAIFileFormatSuite, kAIFileFormatSuiteVersion, slot(&sAIFileFormat)},
      {kAIDocumentSuite, kAIDocumentSuiteVersion, slot(&sAIDocument)},
      {kAITextFrameSuite, kAITextFrameSuiteVersion, slot(&sAITextFrame)},
      {kAIArtSuite, kAIArtSuiteVersion, slot(&sAIArt)},
      {kAIPathSuite, kAIPathSuiteVersion, slot(&sAIPath)},
      {kAIMatchingArtSuite, kAIMatchingArtSuiteVersion, &heldSuites[4]},
      {kAIMdMemorySuite, kAIMdMemorySuiteVersion, &heldSuites[5]},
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
      {kAIATETextUtilSuite, kAIATETextUtilSuiteVersion, &heldSuites[12]},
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
      {kATEApplicationPaintSuite, kATEApplicationPaintSuiteVersion, &heldSuites[24]},
      {kATECompFontSuite, kATECompFontSuiteVersion, &heldSuites[25]},
      {kATECompFontClassSuite, kATECompFontClassSuiteVersion, &heldSuites[26]},
      {kATECompFontClassSetSuite, kATECompFontClassSetSuiteVersion, &heldSuites[27]},
      {kATECompFontComponentSuite, kATECompFontComponentSuiteVersion, &heldSuites[28]},
      {kATECompFontSetSuite, kATECompFontSetSuiteVersion, &heldSuites[29]},
      {kATEGlyphRunSuite, kATEGlyphRunSuiteVersion, slot(&sATEGlyphRun)},
      {kATEGlyphRunsIteratorSuite, kATEGlyphRunsIteratorSuiteVersion, slot(&sATEGlyphRunsIterator)},
      {kATEMojiKumiSuite, kATEMojiKumiSuiteVersion, &heldSuites[32]},
      {kATEMojiKumiSetSuite, kATEMojiKumiSetSuiteVersion, &heldSuites[33]},
      {kATETextFrameSuite, kATETextFrameSuiteVersion, slot(&sATETextFrame)},
      {kATETextFramesIteratorSuite, kATETextFramesIteratorSuiteVersion, &heldSuites[35]},
      {kATETextLineSuite, kATETextLineSuiteVersion, slot(&sATETextLine)},
      {kATETextLinesIteratorSuite, kATETextLinesIteratorSuiteVersion, slot(&sATETextLinesIterator)},
      {kATETextResourcesSuite, kATETextResourcesSuiteVersion, &heldSuites[38]},
      {kATEApplicationTextResourcesSuite, kATEApplicationTextResourcesSuiteVersion, &heldSuites[39]},
      {kATEDocumentTextResourcesSuite, kATEDocumentTextResourcesSuiteVersion, &heldSuites[40]},
      {kATEVersionInfoSuite, kATEVersionInfoSuiteVersion, &heldSuites[41]},
      {kATEArrayApplicationPaintRefSuite, kATEArrayApplicationPaintRefSuiteVersion, &heldSuites[42]},
      {kATEArrayRealSuite, kATEArrayRealSuiteVersion, &heldSuites[43]},
      {kATEArrayBoolSuite, kATEArrayBoolSuiteVersion, &heldSuites[44]},
      {kATEArrayIntegerSuite, kATEArrayIntegerSuiteVersion, &heldSuites[45]},
      {kATEArrayLineCapTypeSuite, kATEArrayLineCapTypeSuiteVersion, &heldSuites[46]},
      {kATEArrayFigureStyleSuite, kATEArrayFigureStyleSuiteVersion, &heldSuites[47]},
      {kATEArrayLineJoinTypeSuite, kATEArrayLineJoinTypeSuiteVersion, &heldSuites[48]},
      {kATEArrayWariChuJustificationSuite, kATEArrayWariChuJustificationSuiteVersion, &heldSuites[49]},
      {kATEArrayStyleRunAlignmentSuite, kATEArrayStyleRunAlignmentSuiteVersion, &heldSuites[50]},
      {kATEArrayAutoKernTypeSuite, kATEArrayAutoKernTypeSuiteVersion, &heldSuites[51]},
      {kATEArrayBaselineDirectionSuite, kATEArrayBaselineDirectionSuiteVersion, &heldSuites[52]},
      {kATEArrayLanguageSuite, kATEArrayLanguageSuiteVersion, &heldSuites[53]},
      {kATEArrayFontCapsOptionSuite, kATEArrayFontCapsOptionSuiteVersion, &heldSuites[54]},
      {kATEArrayFontBaselineOptionSuite, kATEArrayFontBaselineOptionSuiteVersion, &heldSuites[55]},
      {kATEArrayFontOpenTypePositionOptionSuite, kATEArrayFontOpenTypePositionOptionSuiteVersion, &heldSuites[56]},
      {kATEArrayUnderlinePositionSuite, kATEArrayUnderlinePositionSuiteVersion, &heldSuites[57]},
      {kATEArrayStrikethroughPositionSuite, kATEArrayStrikethroughPositionSuiteVersion, &heldSuites[58]},
      {kATEArrayParagraphJustificationSuite, kATEArrayParagraphJustificationSuiteVersion, &heldSuites[59]},
      {kATEArrayArrayRealSuite, kATEArrayArrayRealSuiteVersion, &heldSuites[60]},
      {kATEArrayBurasagariTypeSuite, kATEArrayBurasagariTypeSuiteVersion, &heldSuites[61]},
      {kATEArrayPreferredKinsokuOrderSuite, kATEArrayPreferredKinsokuOrderSuiteVersion, &heldSuites[62]},
      {kATEArrayKinsokuRefSuite, kATEArrayKinsokuRefSuiteVersion, &heldSuites[63]},
      {kATEArrayMojiKumiRefSuite, kATEArrayMojiKumiRefSuiteVersion, &heldSuites[64]},
      {kATEArrayMojiKumiSetRefSuite, kATEArrayMojiKumiSetRefSuiteVersion, &heldSuites[65]},
      {kATEArrayTabStopsRefSuite, kATEArrayTabStopsRefSuiteVersion, &heldSuites[66]},
      {kATEArrayLeadingTypeSuite, kATEArrayLeadingTypeSuiteVersion, &heldSuites[67]},
      {kATEArrayFontRefSuite, kATEArrayFontRefSuiteVersion, &heldSuites[68]},
      {kATEArrayGlyphIDSuite, kATEArrayGlyphIDSuiteVersion, &heldSuites[69]},
      {kATEArrayRealPointSuite, kATEArrayRealPointSuiteVersion, slot(&sATEArrayRealPoint)},
      {kATEArrayRealMatrixSuite, kATEArrayRealMatrixSuiteVersion, &heldSuites[71]},
      {kATEArrayParagraphDirectionSuite, kATEArrayParagraphDirectionSuiteVersion, &heldSuites[72]},
      {kATEArrayJustificationMethodSuite, kATEArrayJustificationMethodSuiteVersion, &heldSuites[73]},
      {kATEArrayKashidaWidthSuite, kATEArrayKashidaWidthSuiteVersion, &heldSuites[74]},
      {kATEArrayKashidasSuite, kATEArrayKashidasSuiteVersion, &heldSuites[75]},
      {kATEArrayDirOverrideSuite, kATEArrayDirOverrideSuiteVersion, &heldSuites[76]},
      {kATEArrayDigitSetSuite, kATEArrayDigitSetSuiteVersion, &heldSuites[77]},
      {kATEArrayDiacVPosSuite, kATEArrayDiacVPosSuiteVersion, &heldSuites[78]},
      {kATECharFeaturesSuite, kATECharFeaturesSuiteVersion, slot(&sATECharFeatures)},
      {kATECharInspectorSuite, kATECharInspectorSuiteVersion, &heldSuites[80]},
      {kATECharStyleSuite, kATECharStyleSuiteVersion, &heldSuites[81]},
      {kATECharStylesSuite, kATECharStylesSuiteVersion, &heldSuites[82]},
      {kATECharStylesIteratorSuite, kATECharStylesIteratorSuiteVersion, &heldSuites[83]},
      {kATEFindSuite, kATEFindSuiteVersion, &heldSuites[84]},
      {kATEFontSuite, kATEFontSuiteVersion, &heldSuites[85]},
      {kATEGlyphSuite, kATEGlyphSuiteVersion, &heldSuites[86]},
      {kATEGlyphsSuite, kATEGlyphsSuiteVersion, &heldSuites[87]},
      {kATEGlyphsIteratorSuite, kATEGlyphsIteratorSuiteVersion, &heldSuites[88]},
      {kATEKinsokuSuite, kATEKinsokuSuiteVersion, &heldSuites[89]},
      {kATEKinsokuSetSuite, kATEKinsokuSetSuiteVersion, &heldSuites[90]},
      {kATEParaFeaturesSuite, kATEParaFeaturesSuiteVersion, &heldSuites[91]},
      {kATEParagraphSuite, kATEParagraphSuiteVersion, &heldSuites[92]},
      {kATEParagraphsIteratorSuite, kATEParagraphsIteratorSuiteVersion, &heldSuites[93]},
      {kATEParaInspectorSuite, kATEParaInspectorSuiteVersion, &heldSuites[94]},
      {kATEParaStyleSuite, kATEParaStyleSuiteVersion, &heldSuites[95]},
      {kATEParaStylesSuite, kATEParaStylesSuiteVersion, &heldSuites[96]},
      {kATEParaStylesIteratorSuite, kATEParaStylesIteratorSuiteVersion, &heldSuites[97]},
      {kATESpellSuite, kATESpellSuiteVersion, &heldSuites[98]},
      {kATEStoriesSuite, kATEStoriesSuiteVersion, &heldSuites[99]},
      {kATEStorySuite, kATEStorySuiteVersion, &heldSuites[100]},
      {kATETabStopSuite, kATETabStopSuiteVersion, &heldSuites[101]},
      {kATETabStopsSuite, kATETabStopsSuiteVersion, &heldSuites[102]},
      {kATETabStopsIteratorSuite, kATETabStopsIteratorSuiteVersion, &heldSuites[103]},
      {kATETextRangeSuite, kATETextRangeSuiteVersion, &heldSuites[104]},
      {kATETextRangesSuite, kATETextRangesSuiteVersion, &heldSuites[105]},
      {kATETextRangesIteratorSuite, kATETextRangesIteratorSuiteVersion, &heldSuites[106]},
      {kATETextRunsIteratorSuite, kATETextRunsIteratorSuiteVersion, &heldSuites[107]},
      {kATEWordsIteratorSuite, kATEWordsIteratorSuiteVersion, &heldSuites[108]},
      {kATEArrayLineSuite, kATEArrayLineSuiteVersion, &heldSuites[109]},
      {kATEArrayComposerEngineSuite, kATEArrayComposerEngineSuiteVersion, &heldSuites[110]},
  };
  // The span takes its length from the array type, so adding or removing a row needs no change
  // here. The count stated in SuiteTable.h has to be updated by hand.
  return table;
}
