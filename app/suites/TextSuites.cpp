// The text engine over the model's text frames: frames, lines and glyph runs are the model's own
// objects behind the references; only iterators are made (and freed) here. The model keeps text
// in artwork coordinates already, so frame matrices need no conversion.
#include "host/suites/TextSuites.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "app/suites/AllSuites.h"
#include "app/suites/Handles.h"
#include "app/suites/HostContext.h"
#include "app/suites/PaintConversion.h"
#include "host/ResultCodes.h"

namespace lumetra::suites {
namespace {

// A position in a list the model owns. The list must outlive the cursor and stay in place; index
// runs from 0 to the size, where the size means done.
template <typename Item>
struct Cursor {
  const std::vector<Item>* items;
  size_t index = 0;
};
using LineCursor = Cursor<model::TextLine>;
using RunCursor = Cursor<model::GlyphRun>;

// Drops const only because the reference types are not const; fromRef puts it back, so the model
// is not changed through them.
template <typename Ref, typename Object>
Ref toRef(const Object* object) {
  return reinterpret_cast<Ref>(const_cast<Object*>(object));
}
// The reference carries no type that could be checked: Object must be the very type the reference
// was made from.
template <typename Object, typename Ref>
const Object& fromRef(Ref ref) {
  return *reinterpret_cast<const Object*>(ref);
}
const model::GlyphRun& runOf(CharFeaturesRef features) {
  return fromRef<model::GlyphRun>(features);
}

// The casts are explicit because a braced list refuses implicit narrowing.
ASRealMatrix toSingle(const model::Matrix& m) {
  return {static_cast<ASReal>(m.a), static_cast<ASReal>(m.b),  static_cast<ASReal>(m.c),
          static_cast<ASReal>(m.d), static_cast<ASReal>(m.tx), static_cast<ASReal>(m.ty)};
}

// The shared shape of both iterator suites.
template <typename CursorRef, typename ItemRef, typename Item>
struct IteratorOps {
  // The reference must come from make of this same instantiation, as the cast restores the item
  // type unchecked.
  static Cursor<Item>& cursor(CursorRef ref) { return *reinterpret_cast<Cursor<Item>*>(ref); }
  // Allocates a cursor that belongs to the caller, who must pass it to release once. Each call
  // starts a new walk at the first item.
  static CursorRef make(const std::vector<Item>& items) {
    return reinterpret_cast<CursorRef>(new Cursor<Item>{&items});
  }
  static ATEErr release(CursorRef ref) {
    // Frees the cursor alone; the items stay with the model, so references obtained from item
    // remain usable.
    delete &cursor(ref);
    return kNoErr;
  }
  static ATEErr isNotDone(CursorRef ref, ATEBool8* isNotDone) {
    *isNotDone = cursor(ref).index < cursor(ref).items->size();
    return kNoErr;
  }
  static ATEErr next(CursorRef ref) {
    // May step onto the end but not past it: with two items the index goes 0, 1, 2 and a third
    // call is refused.
    if (cursor(ref).index >= cursor(ref).items->size()) return kBadParameterErr;
    ++cursor(ref).index;
    return kNoErr;
  }
  static ATEErr item(CursorRef ref, ItemRef* out) {
    const Cursor<Item>& c = cursor(ref);
    // Does not advance, so a walk asks isNotDone, then item, then next. At the end, or on an empty
    // list, out is left unwritten.
    if (c.index >= c.items->size()) return kBadParameterErr;
    *out = toRef<ItemRef>(&(*c.items)[c.index]);
    return kNoErr;
  }
};
using Lines = IteratorOps<TextLinesIteratorRef, TextLineRef, model::TextLine>;
using Runs = IteratorOps<GlyphRunsIteratorRef, GlyphRunRef, model::GlyphRun>;

// Copies at most maxLength - 1 bytes and a terminating zero.
int32_t copyText(const std::string& text, char* buffer, int32_t maxLength) {
  // With no room even for the terminator nothing is written, and the count is 0.
  if (buffer == nullptr || maxLength <= 0) return 0;
  // The limit counts bytes: a maxLength of 5 takes "Wind" from "Window" and then the zero. The
  // returned count, 4 here, leaves the zero out.
  const size_t count = std::min(text.size(), static_cast<size_t>(maxLength - 1));
  std::memcpy(buffer, text.data(), count);
  buffer[count] = '\0';
  return static_cast<int32_t>(count);
}

// Writes the value even when it is not set, so callers must read isAssigned before using it; the
// result code is success either way.
template <typename Value>
ATEErr give(ATEBool8* isAssigned, bool isSet, Value* out, Value value) {
  *isAssigned = isSet;
  *out = value;
  return kNoErr;
}

const AITextFrameSuite textFrameSuite{
    .GetATETextFrame = [](AIArtHandle art, TextFrameRef* frame) -> AIErr {
      // The kind is tested before text is dereferenced, so art of this kind must have its text
      // filled in.
      if (toArt(art)->kind != model::ArtKind::TextFrame) return kBadParameterErr;
      *frame = toRef<TextFrameRef>(&*toArt(art)->text);
      return kNoErr;
    },
};

const ATETextFrameSuite ateTextFrameSuite{
    .GetMatrix = [](TextFrameRef frame, ASRealMatrix* matrix) -> ATEErr {
      *matrix = toSingle(fromRef<model::TextFrame>(frame).matrix);
      return kNoErr;
    },
    .GetTextLinesIterator = [](TextFrameRef frame, TextLinesIteratorRef* lines) -> ATEErr {
      *lines = Lines::make(fromRef<model::TextFrame>(frame).lines);
      return kNoErr;
    },
};

const ATETextLinesIteratorSuite textLinesIteratorSuite{
    .Release = Lines::release, .IsNotDone = Lines::isNotDone, .Next = Lines::next, .Item = Lines::item};

// The iterator made here is freed through the glyph runs iterator suite, separately from the lines
// iterator it was reached by.
const ATETextLineSuite textLineSuite{
    .GetGlyphRunsIterator = [](TextLineRef line, GlyphRunsIteratorRef* runs) -> ATEErr {
      *runs = Runs::make(fromRef<model::TextLine>(line).runs);
      return kNoErr;
    },
};

const ATEGlyphRunsIteratorSuite glyphRunsIteratorSuite{
    .Release = Runs::release, .IsNotDone = Runs::isNotDone, .Next = Runs::next, .Item = Runs::item};

// Features, origins and the font of a run are the run itself seen through other references.
const ATEGlyphRunSuite glyphRunSuite{
    .GetCharacterCount = [](GlyphRunRef run, ASInt32* count) -> ATEErr {
      *count = static_cast<ASInt32>(fromRef<model::GlyphRun>(run).characters.size());
      // The size leaves out the terminator, so GetContents needs a maxLength one greater to return
      // the whole text: 7 for a size of 6.
      return kNoErr;
    },
    .GetContents = [](GlyphRunRef run, char* buffer, ASInt32 maxLength, ASInt32* written) -> ATEErr {
      *written = copyText(fromRef<model::GlyphRun>(run).characters, buffer, maxLength);
      return kNoErr;
    },
    .GetCharFeatures = [](GlyphRunRef run, CharFeaturesRef* features) -> ATEErr {
      *features = reinterpret_cast<CharFeaturesRef>(run);
      // Nothing is allocated, so there is nothing to free, and the features last as long as the
      // run.
      return kNoErr;
    },
    .GetOrigins = [](GlyphRunRef run, ArrayRealPointRef* origins) -> ATEErr {
      *origins = reinterpret_cast<ArrayRealPointRef>(run);
      return kNoErr;
    },
    .GetMatrix = [](GlyphRunRef run, ASRealMatrix* matrix) -> ATEErr {
      *matrix = toSingle(fromRef<model::GlyphRun>(run).matrix);
      return kNoErr;
    },
};

// The model keeps the first glyph's origin only.
const ATEArrayRealPointSuite arrayRealPointSuite{
    .GetSize = [](ArrayRealPointRef, ASInt32* size) -> ATEErr {
      *size = 1;
      return kNoErr;
    },
    .Item = [](ArrayRealPointRef points, ASInt32 index, ASRealPoint* point) -> ATEErr {
      // Matches the size of 1 reported above; any other index leaves the point unwritten.
      if (index != 0) return kBadParameterErr;
      const model::Point& origin = fromRef<model::GlyphRun>(points).origin;
      *point = {static_cast<ASReal>(origin.x), static_cast<ASReal>(origin.y)};
      return kNoErr;
    },
};

// Decides whether a colour counts as assigned. It looks at the kind alone, so an index missing
// from the document still counts.
bool hasColour(const model::Colour& colour) {
  return colour.kind != model::Colour::Kind::None;
}

const ATECharFeaturesSuite charFeaturesSuite{
    .GetFont =
        [](CharFeaturesRef f, ATEBool8* isSet, FontRef* font) {
          // The font reference is the run's address and is not null even when the family is empty;
          // isSet alone tells that there is no font.
          return give(isSet, !runOf(f).fontFamily.empty(), font, reinterpret_cast<FontRef>(f));
        },
    .GetFontSize = [](CharFeaturesRef f, ATEBool8* isSet,
                      ASReal* size) { return give(isSet, true, size, static_cast<ASReal>(runOf(f).fontSize)); },
    .GetHorizontalScale =
        [](CharFeaturesRef f, ATEBool8* isSet, ASReal* scale) {
          return give(isSet, true, scale, static_cast<ASReal>(runOf(f).horizontalScale));
        },
    .GetVerticalScale =
        [](CharFeaturesRef f, ATEBool8* isSet, ASReal* scale) {
          return give(isSet, true, scale, static_cast<ASReal>(runOf(f).verticalScale));
        },
    .GetFill = [](CharFeaturesRef f, ATEBool8* isSet,
                  ATEBool8* isFilled) { return give(isSet, true, isFilled, runOf(f).isFilled); },
    .GetFillColor =
        [](CharFeaturesRef f, ATEBool8* isSet, ApplicationPaintRef* paint) {
          // The paint is the address of the colour inside the run, which GetAIColor reads back as
          // a model colour. Whether the run is filled is a separate answer, from GetFill.
          return give(isSet, hasColour(runOf(f).fill), paint, toRef<ApplicationPaintRef>(&runOf(f).fill));
        },
    .GetStroke = [](CharFeaturesRef f, ATEBool8* isSet,
                    ATEBool8* isStroked) { return give(isSet, true, isStroked, runOf(f).isStroked); },
    .GetStrokeColor =
        [](CharFeaturesRef f, ATEBool8* isSet, ApplicationPaintRef* paint) {
          return give(isSet, hasColour(runOf(f).stroke), paint, toRef<ApplicationPaintRef>(&runOf(f).stroke));
        },
    // Stroke details are set only on stroked runs.
    .GetLineWidth =
        [](CharFeaturesRef f, ATEBool8* isSet, ASReal* width) {
          // An unstroked run still has its width written, but marked as not set.
          return give(isSet, runOf(f).isStroked, width, static_cast<ASReal>(runOf(f).strokeWidth));
        },
    .GetLineCap =
        [](CharFeaturesRef f, ATEBool8* isSet, ATELineCapType* cap) {
          // The number is carried over as it stands, so the model's cap values must agree with the
          // text engine's; the same goes for joins below.
          return give(isSet, runOf(f).isStroked, cap, static_cast<ATELineCapType>(runOf(f).lineCap));
        },
    .GetLineJoin =
        [](CharFeaturesRef f, ATEBool8* isSet, ATELineJoinType* join) {
          return give(isSet, runOf(f).isStroked, join, static_cast<ATELineJoinType>(runOf(f).lineJoin));
        },
};

// A host font is named by its family, which is also what a page's font text asks for.
const AIFontSuite fontSuite{
    .FontFromFontRef = [](FontRef font, AIFontKey* key) -> AIErr {
      *key = reinterpret_cast<AIFontKey>(font);
      // The key is the same address under another type, so the name functions can read it as a
      // run. A null reference is passed on as a null key and reported as an error.
      return font == nullptr ? kBadParameterErr : kNoErr;
    },
    .GetSystemFontName = [](AIFontKey font, char* buffer, int16_t maxLength) -> AIErr {
      if (font == nullptr) return kBadParameterErr;
      // A name too long for the buffer is cut and still reported as success.
      copyText(fromRef<model::GlyphRun>(font).fontFamily, buffer, maxLength);
      return kNoErr;
    },
    .GetFontStyleName = [](AIFontKey font, char* buffer, int16_t maxLength) -> AIErr {
      if (font == nullptr) return kBadParameterErr;
      copyText(fromRef<model::GlyphRun>(font).fontStyle, buffer, maxLength);
      return kNoErr;
    },
};

// Turns the paint got from GetFillColor or GetStrokeColor into a host colour. It needs the open
// document to resolve indices, and a colour of kind None comes out as a default AIColor.
const AIATEPaintSuite atePaintSuite{
    .GetAIColor = [](ApplicationPaintRef paint, AIColor* colour) -> AIErr {
      *colour = toHostColour(*hostContext().document, fromRef<model::Colour>(paint));
      return kNoErr;
    },
};

}  // namespace

// These suites work as a chain: art gives a frame, the frame a lines iterator, a line a runs
// iterator, and a run its features, which lead to font and paint. A reader needs each link
// registered to get from art to glyph colours.
void registerTextSuites(SuiteRegistry& registry) {
  registry.add(kAITextFrameSuite, kAITextFrameSuiteVersion, &textFrameSuite);
  registry.add(kAIFontSuite, kAIFontSuiteVersion, &fontSuite);
  registry.add(kAIATEPaintSuite, kAIATEPaintSuiteVersion, &atePaintSuite);
  registry.add(kATETextFrameSuite, kATETextFrameSuiteVersion, &ateTextFrameSuite);
  registry.add(kATETextLinesIteratorSuite, kATETextLinesIteratorSuiteVersion, &textLinesIteratorSuite);
  registry.add(kATETextLineSuite, kATETextLineSuiteVersion, &textLineSuite);
  registry.add(kATEGlyphRunsIteratorSuite, kATEGlyphRunsIteratorSuiteVersion, &glyphRunsIteratorSuite);
  registry.add(kATEGlyphRunSuite, kATEGlyphRunSuiteVersion, &glyphRunSuite);
  registry.add(kATEArrayRealPointSuite, kATEArrayRealPointSuiteVersion, &arrayRealPointSuite);
  registry.add(kATECharFeaturesSuite, kATECharFeaturesSuiteVersion, &charFeaturesSuite);
}

}  // namespace lumetra::suites
