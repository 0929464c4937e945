// The text engine's view of text frames (lines of glyph runs with their character features), and
// the host suites that lead from a text-frame art object to it and from its fonts and paints back
// to host fonts and colours. The text engine works in single precision.
#pragma once
#include <cstdint>

#include "host/AITypes.h"
#include "host/suites/PathStyleSuite.h"

constexpr const char* kAITextFrameSuite = "AI Text Frame Suite";
constexpr int32_t kAITextFrameSuiteVersion = aiSuiteVersion(4);
constexpr const char* kAIFontSuite = "AI Font Suite";
constexpr int32_t kAIFontSuiteVersion = aiSuiteVersion(6);
constexpr const char* kAIATEPaintSuite = "AIATE Paint Suite";
constexpr int32_t kAIATEPaintSuiteVersion = aiSuiteVersion(3);
constexpr const char* kATETextFrameSuite = "ATE TextFrame Suite";
constexpr int32_t kATETextFrameSuiteVersion = 101;
constexpr const char* kATETextLinesIteratorSuite = "ATE TextLinesIterator Suite";
constexpr int32_t kATETextLinesIteratorSuiteVersion = 1;
constexpr const char* kATETextLineSuite = "ATE TextLine Suite";
constexpr int32_t kATETextLineSuiteVersion = 2;
constexpr const char* kATEGlyphRunsIteratorSuite = "ATE GlyphRunsIterator Suite";
constexpr int32_t kATEGlyphRunsIteratorSuiteVersion = 1;
constexpr const char* kATEGlyphRunSuite = "ATE GlyphRun Suite";
constexpr int32_t kATEGlyphRunSuiteVersion = 1;
constexpr const char* kATEArrayRealPointSuite = "ATE ArrayRealPoint Suite";
constexpr int32_t kATEArrayRealPointSuiteVersion = 1;
constexpr const char* kATECharFeaturesSuite = "ATE CharFeatures Suite";
constexpr int32_t kATECharFeaturesSuiteVersion = 101;

using ATEErr = int32_t;
using ATEBool8 = bool;
using ASInt32 = int32_t;
using ASReal = float;

struct ASRealPoint {
  ASReal h = 0;
  ASReal v = 0;
};

// The same mapping as AIRealMatrix, in single precision.
struct ASRealMatrix {
  ASReal a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;
};

enum ATELineCapType : int32_t { kATEButtCap = 0, kATERoundCap = 1, kATESquareCap = 2 };
enum ATELineJoinType : int32_t { kATEMiterJoin = 0, kATERoundJoin = 1, kATEBevelJoin = 2 };

#define LUMETRA_TEXT_REF(name) \
  struct name##Opaque;         \
  using name = name##Opaque*

// Iterators are the host's to free (Release); every other reference stays valid for the export.
LUMETRA_TEXT_REF(TextFrameRef);
LUMETRA_TEXT_REF(TextLinesIteratorRef);
LUMETRA_TEXT_REF(TextLineRef);
LUMETRA_TEXT_REF(GlyphRunsIteratorRef);
LUMETRA_TEXT_REF(GlyphRunRef);
LUMETRA_TEXT_REF(CharFeaturesRef);
LUMETRA_TEXT_REF(ArrayRealPointRef);
LUMETRA_TEXT_REF(FontRef);
LUMETRA_TEXT_REF(ApplicationPaintRef);
LUMETRA_TEXT_REF(AIFontKey);

#undef LUMETRA_TEXT_REF

struct AITextFrameSuite {
  AIErr (*GetATETextFrame)(AIArtHandle art, TextFrameRef* frame);
};

struct ATETextFrameSuite {
  // Frame coordinates to the text engine's artwork coordinates.
  ATEErr (*GetMatrix)(TextFrameRef frame, ASRealMatrix* matrix);
  ATEErr (*GetTextLinesIterator)(TextFrameRef frame, TextLinesIteratorRef* lines);
};

// Lines in reading order.
struct ATETextLinesIteratorSuite {
  ATEErr (*Release)(TextLinesIteratorRef lines);
  ATEErr (*IsNotDone)(TextLinesIteratorRef lines, ATEBool8* isNotDone);
  ATEErr (*Next)(TextLinesIteratorRef lines);
  ATEErr (*Item)(TextLinesIteratorRef lines, TextLineRef* line);
};

struct ATETextLineSuite {
  ATEErr (*GetGlyphRunsIterator)(TextLineRef line, GlyphRunsIteratorRef* runs);
};

// Glyph runs of a line in reading order.
struct ATEGlyphRunsIteratorSuite {
  ATEErr (*Release)(GlyphRunsIteratorRef runs);
  ATEErr (*IsNotDone)(GlyphRunsIteratorRef runs, ATEBool8* isNotDone);
  ATEErr (*Next)(GlyphRunsIteratorRef runs);
  ATEErr (*Item)(GlyphRunsIteratorRef runs, GlyphRunRef* run);
};

struct ATEGlyphRunSuite {
  // The number of 8-bit characters of the run's text (UTF-8 code units in this host).
  ATEErr (*GetCharacterCount)(GlyphRunRef run, ASInt32* count);
  // Copies at most maxLength - 1 characters and a terminating zero; written gets the count copied.
  ATEErr (*GetContents)(GlyphRunRef run, char* buffer, ASInt32 maxLength, ASInt32* written);
  ATEErr (*GetCharFeatures)(GlyphRunRef run, CharFeaturesRef* features);
  // Glyph origins in frame coordinates; index 0 is the first glyph's.
  ATEErr (*GetOrigins)(GlyphRunRef run, ArrayRealPointRef* origins);
  ATEErr (*GetMatrix)(GlyphRunRef run, ASRealMatrix* matrix);
};

struct ATEArrayRealPointSuite {
  ATEErr (*GetSize)(ArrayRealPointRef points, ASInt32* size);
  ATEErr (*Item)(ArrayRealPointRef points, ASInt32 index, ASRealPoint* point);
};

// Each getter tells whether the feature is set; the value means nothing when it is not.
struct ATECharFeaturesSuite {
  ATEErr (*GetFont)(CharFeaturesRef features, ATEBool8* isAssigned, FontRef* font);
  ATEErr (*GetFontSize)(CharFeaturesRef features, ATEBool8* isAssigned, ASReal* size);
  ATEErr (*GetHorizontalScale)(CharFeaturesRef features, ATEBool8* isAssigned, ASReal* scale);
  ATEErr (*GetVerticalScale)(CharFeaturesRef features, ATEBool8* isAssigned, ASReal* scale);
  ATEErr (*GetFill)(CharFeaturesRef features, ATEBool8* isAssigned, ATEBool8* isFilled);
  ATEErr (*GetFillColor)(CharFeaturesRef features, ATEBool8* isAssigned, ApplicationPaintRef* paint);
  ATEErr (*GetStroke)(CharFeaturesRef features, ATEBool8* isAssigned, ATEBool8* isStroked);
  ATEErr (*GetStrokeColor)(CharFeaturesRef features, ATEBool8* isAssigned, ApplicationPaintRef* paint);
  ATEErr (*GetLineWidth)(CharFeaturesRef features, ATEBool8* isAssigned, ASReal* width);
  ATEErr (*GetLineCap)(CharFeaturesRef features, ATEBool8* isAssigned, ATELineCapType* cap);
  ATEErr (*GetLineJoin)(CharFeaturesRef features, ATEBool8* isAssigned, ATELineJoinType* join);
};

struct AIFontSuite {
  AIErr (*FontFromFontRef)(FontRef font, AIFontKey* key);
  // Zero-terminated, at most maxLength - 1 characters.
  AIErr (*GetSystemFontName)(AIFontKey font, char* buffer, int16_t maxLength);
  AIErr (*GetFontStyleName)(AIFontKey font, char* buffer, int16_t maxLength);
};

struct AIATEPaintSuite {
  AIErr (*GetAIColor)(ApplicationPaintRef paint, AIColor* color);
};

extern const AITextFrameSuite* sAITextFrame;
extern const AIFontSuite* sAIFont;
extern const AIATEPaintSuite* sAIATEPaint;
extern const ATETextFrameSuite* sATETextFrame;
extern const ATETextLinesIteratorSuite* sATETextLinesIterator;
extern const ATETextLineSuite* sATETextLine;
extern const ATEGlyphRunsIteratorSuite* sATEGlyphRunsIterator;
extern const ATEGlyphRunSuite* sATEGlyphRun;
extern const ATEArrayRealPointSuite* sATEArrayRealPoint;
extern const ATECharFeaturesSuite* sATECharFeatures;
