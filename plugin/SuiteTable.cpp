// Every host suite the plug-in imports, by registered name and version, in the order it asks for
// them. Suites the exporter calls have a typed global; the others are held only so that a host
// lacking one refuses to load the plug-in, as the real host would.
#include "plugin/SuiteTable.h"

#include "host/suites/ColorSuites.h"
#include "host/suites/DefinitionSuites.h"
#include "host/suites/DictionarySuites.h"
#include "host/suites/DocumentSuites.h"
#include "host/suites/EffectSuites.h"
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
// On macOS the host numbers its "AI" suites 1000 higher.
#ifdef __APPLE__
constexpr int32_t aiVersion(int32_t windowsVersion) {
  return windowsVersion + 1000;
}
#else
constexpr int32_t aiVersion(int32_t windowsVersion) {
  return windowsVersion;
}
#endif

// Untyped slots of suites the exporter holds but does not call.
const void* heldSuites[112] = {};

template <typename Suite>
const void** slot(const Suite** global) {
  return reinterpret_cast<const void**>(global);
}
}  // namespace

std::span<const ImportSuite> pluginImportSuites() {
  static const ImportSuite table[] = {
      {"AI Unicode String Suite", aiVersion(8), &heldSuites[0]},
      {"SP Blocks Suite", aiVersion(2), &heldSuites[1]},
      {"AI File Format Suite", aiVersion(14), slot(&sAIFileFormat)},
      {"AI Document Suite", aiVersion(16), &heldSuites[2]},
      {"AI Text Frame Suite", aiVersion(4), slot(&sAITextFrame)},
      {"AI Art Suite", aiVersion(19), slot(&sAIArt)},
      {"AI Path Suite", aiVersion(12), slot(&sAIPath)},
      {"AI Matching Art Suite", aiVersion(7), &heldSuites[5]},
      {"AI MdMemory Suite", aiVersion(3), &heldSuites[6]},
      {"AI Path Style Suite", aiVersion(13), slot(&sAIPathStyle)},
      {"AI Hard Soft Suite", aiVersion(5), slot(&sAIHardSoft)},
      {"AI Real Math Suite", aiVersion(4), slot(&sAIRealMath)},
      {"AI Gradient Suite", aiVersion(9), slot(&sAIGradient)},
      {"AI Mask Suite", aiVersion(5), slot(&sAIMask)},
      {"AI Plugin Group Suite", aiVersion(6), slot(&sAIPluginGroup)},
      {"AI Custom Color Suite", aiVersion(8), slot(&sAICustomColor)},
      {"AI Color Conversion Suite", aiVersion(10), slot(&sAIColorConversion)},
      {"AI Blend Style Suite", aiVersion(5), slot(&sAIBlendStyle)},
      {"AI Layer Suite", aiVersion(13), slot(&sAILayer)},
      {"AIATE Paint Suite", aiVersion(3), slot(&sAIATEPaint)},
      {"AI Font Suite", aiVersion(6), slot(&sAIFont)},
      {"AI ATE Text Util Suite", aiVersion(4), &heldSuites[13]},
      {"AI Data Filter Suite", aiVersion(8), slot(&sAIDataFilter)},
      {"AI Symbol Suite", aiVersion(7), slot(&sAISymbol)},
      {"AI Pattern Suite", aiVersion(10), slot(&sAIPattern)},
      {"AI Placed Suite", aiVersion(9), slot(&sAIPlaced)},
      {"AI Raster Suite", aiVersion(10), slot(&sAIRaster)},
      {"AI Art Style Suite", aiVersion(8), slot(&sAIArtStyle)},
      {"AI Art Style Parser Suite", aiVersion(8), slot(&sAIArtStyleParser)},
      {"AI Live Effect Suite", aiVersion(6), slot(&sAILiveEffect)},
      {"AI Dictionary Suite", aiVersion(8), slot(&sAIDictionary)},
      {"AI Dictionary Iterator Suite", aiVersion(3), slot(&sAIDictionaryIterator)},
      {"AI Entry Suite", aiVersion(7), slot(&sAIEntry)},
      {"AI Image Optimization Suite", aiVersion(7), slot(&sAIImageOpt)},
      {"AI Real Bezier Suite", aiVersion(4), slot(&sAIRealBezier)},
      {"ATE ApplicationPaint Suite", 1, &heldSuites[25]},
      {"ATE CompFont Suite", 1, &heldSuites[26]},
      {"ATE CompFontClass Suite", 1, &heldSuites[27]},
      {"ATE CompFontClassSet Suite", 1, &heldSuites[28]},
      {"ATE CompFontComponent Suite", 1, &heldSuites[29]},
      {"ATE CompFontSet Suite", 1, &heldSuites[30]},
      {"ATE GlyphRun Suite", 1, slot(&sATEGlyphRun)},
      {"ATE GlyphRunsIterator Suite", 1, slot(&sATEGlyphRunsIterator)},
      {"ATE MojiKumi Suite", 1, &heldSuites[33]},
      {"ATE MojiKumiSet Suite", 1, &heldSuites[34]},
      {"ATE TextFrame Suite", 101, slot(&sATETextFrame)},
      {"ATE TextFramesIterator Suite", 1, &heldSuites[36]},
      {"ATE TextLine Suite", 2, slot(&sATETextLine)},
      {"ATE TextLinesIterator Suite", 1, slot(&sATETextLinesIterator)},
      {"ATE TextResources Suite", 1, &heldSuites[39]},
      {"ATE ApplicationTextResources Suite", 1, &heldSuites[40]},
      {"ATE DocumentTextResources Suite", 101, &heldSuites[41]},
      {"ATE VersionInfo Suite", 1, &heldSuites[42]},
      {"ATE ArrayApplicationPaintRef Suite", 1, &heldSuites[43]},
      {"ATE ArrayReal Suite", 1, &heldSuites[44]},
      {"ATE ArrayBool Suite", 1, &heldSuites[45]},
      {"ATE ArrayInteger Suite", 1, &heldSuites[46]},
      {"ATE ArrayLineCapType Suite", 1, &heldSuites[47]},
      {"ATE ArrayFigureStyle Suite", 1, &heldSuites[48]},
      {"ATE ArrayLineJoinType Suite", 1, &heldSuites[49]},
      {"ATE ArrayWariChuJustification Suite", 1, &heldSuites[50]},
      {"ATE ArrayStyleRunAlignment Suite", 1, &heldSuites[51]},
      {"ATE ArrayAutoKernType Suite", 1, &heldSuites[52]},
      {"ATE ArrayBaselineDirection Suite", 1, &heldSuites[53]},
      {"ATE ArrayLanguage Suite", 1, &heldSuites[54]},
      {"ATE ArrayFontCapsOption Suite", 1, &heldSuites[55]},
      {"ATE ArrayFontBaselineOption Suite", 1, &heldSuites[56]},
      {"ATE ArrayFontOpenTypePositionOption Suite", 1, &heldSuites[57]},
      {"ATE ArrayUnderlinePosition Suite", 1, &heldSuites[58]},
      {"ATE ArrayStrikethroughPosition Suite", 1, &heldSuites[59]},
      {"ATE ArrayParagraphJustification Suite", 1, &heldSuites[60]},
      {"ATE ArrayArrayReal Suite", 1, &heldSuites[61]},
      {"ATE ArrayBurasagariType Suite", 1, &heldSuites[62]},
      {"ATE ArrayPreferredKinsokuOrder Suite", 1, &heldSuites[63]},
      {"ATE ArrayKinsokuRef Suite", 1, &heldSuites[64]},
      {"ATE ArrayMojiKumiRef Suite", 1, &heldSuites[65]},
      {"ATE ArrayMojiKumiSetRef Suite", 1, &heldSuites[66]},
      {"ATE ArrayTabStopsRef Suite", 1, &heldSuites[67]},
      {"ATE ArrayLeadingType Suite", 1, &heldSuites[68]},
      {"ATE ArrayFontRef Suite", 1, &heldSuites[69]},
      {"ATE ArrayGlyphID Suite", 1, &heldSuites[70]},
      {"ATE ArrayRealPoint Suite", 1, slot(&sATEArrayRealPoint)},
      {"ATE ArrayRealMatrix Suite", 1, &heldSuites[72]},
      {"ATE ArrayParagraphDirection Suite", 1, &heldSuites[73]},
      {"ATE ArrayJustificationMethod Suite", 1, &heldSuites[74]},
      {"ATE ArrayKashidaWidth Suite", 1, &heldSuites[75]},
      {"ATE ArrayKashidas Suite", 1, &heldSuites[76]},
      {"ATE ArrayDirOverride Suite", 1, &heldSuites[77]},
      {"ATE ArrayDigitSet Suite", 1, &heldSuites[78]},
      {"ATE ArrayDiacVPos Suite", 1, &heldSuites[79]},
      {"ATE CharFeatures Suite", 101, slot(&sATECharFeatures)},
      {"ATE CharInspector Suite", 101, &heldSuites[81]},
      {"ATE CharStyle Suite", 1, &heldSuites[82]},
      {"ATE CharStyles Suite", 1, &heldSuites[83]},
      {"ATE CharStylesIterator Suite", 1, &heldSuites[84]},
      {"ATE Find Suite", 101, &heldSuites[85]},
      {"ATE Font Suite", 1, &heldSuites[86]},
      {"ATE Glyph Suite", 1, &heldSuites[87]},
      {"ATE Glyphs Suite", 1, &heldSuites[88]},
      {"ATE GlyphsIterator Suite", 1, &heldSuites[89]},
      {"ATE Kinsoku Suite", 1, &heldSuites[90]},
      {"ATE KinsokuSet Suite", 1, &heldSuites[91]},
      {"ATE ParaFeatures Suite", 101, &heldSuites[92]},
      {"ATE Paragraph Suite", 1, &heldSuites[93]},
      {"ATE ParagraphsIterator Suite", 1, &heldSuites[94]},
      {"ATE ParaInspector Suite", 101, &heldSuites[95]},
      {"ATE ParaStyle Suite", 1, &heldSuites[96]},
      {"ATE ParaStyles Suite", 1, &heldSuites[97]},
      {"ATE ParaStylesIterator Suite", 1, &heldSuites[98]},
      {"ATE Spell Suite", 101, &heldSuites[99]},
      {"ATE Stories Suite", 1, &heldSuites[100]},
      {"ATE Story Suite", 1, &heldSuites[101]},
      {"ATE TabStop Suite", 1, &heldSuites[102]},
      {"ATE TabStops Suite", 1, &heldSuites[103]},
      {"ATE TabStopsIterator Suite", 1, &heldSuites[104]},
      {"ATE TextRange Suite", 1, &heldSuites[105]},
      {"ATE TextRanges Suite", 1, &heldSuites[106]},
      {"ATE TextRangesIterator Suite", 1, &heldSuites[107]},
      {"ATE TextRunsIterator Suite", 1, &heldSuites[108]},
      {"ATE WordsIterator Suite", 1, &heldSuites[109]},
      {"ATE ArrayLine Suite", 1, &heldSuites[110]},
      {"ATE ArrayComposerEngine Suite", 1, &heldSuites[111]},
  };
  return table;
}
