/*
 * Carries each wrapper call to a function table of the text engine. Every method passes its stored
 * reference and a local out-parameter to the suite, sends the result code through check, and only
 * then returns the local, bare or wrapped. Data is reached from the outside in: a text frame gives
 * lines, a line gives glyph runs, and a run gives its features, origins and matrix. The suite
 * pointers are shared globals and must be filled before any of these methods is called.
 */
#include "host/ATE.h"

namespace ATE {
namespace {

// One character feature: the value, and whether it is set, reported through isAssigned.
template <typename Value, typename Getter>
Value feature(Getter getter, CharFeaturesRef ref, bool* isAssigned) {
  // Both locals start out false or zero, so the suite writes into initialised storage.
  ATEBool8 assigned = false;
  Value value{};
  check(getter(ref, &assigned, &value));
  // This comes after check, so a caller's flag keeps its old value when the getter throws. Callers
  // that don't need the flag may pass null.
  if (isAssigned != nullptr) *isAssigned = assigned;
  return value;
}

}  // namespace

ASInt32 IArrayRealPoint::GetSize() const {
  ASInt32 size = 0;
  check(sATEArrayRealPoint->GetSize(ref_, &size));
  return size;
}

// The index goes to the suite as it is; its range is not tested here, and a refusal by the suite
// surfaces as ai::Error.
ASRealPoint IArrayRealPoint::Item(ASInt32 index) const {
  ASRealPoint point;
  check(sATEArrayRealPoint->Item(ref_, index, &point));
  return point;
}

IFont ICharFeatures::GetFont(bool* isAssigned) const {
  // The template argument is the suite's raw reference type, and the wrapper is put around it
  // afterwards.
  return IFont(feature<FontRef>(sATECharFeatures->GetFont, ref_, isAssigned));
}
ASReal ICharFeatures::GetFontSize(bool* isAssigned) const {
  return feature<ASReal>(sATECharFeatures->GetFontSize, ref_, isAssigned);
}
ASReal ICharFeatures::GetHorizontalScale(bool* isAssigned) const {
  return feature<ASReal>(sATECharFeatures->GetHorizontalScale, ref_, isAssigned);
}
ASReal ICharFeatures::GetVerticalScale(bool* isAssigned) const {
  return feature<ASReal>(sATECharFeatures->GetVerticalScale, ref_, isAssigned);
}
bool ICharFeatures::GetFill(bool* isAssigned) const {
  // The feature is read as ATEBool8, the type the suite writes, and becomes a bool only on return.
  return feature<ATEBool8>(sATECharFeatures->GetFill, ref_, isAssigned);
}
IApplicationPaint ICharFeatures::GetFillColor(bool* isAssigned) const {
  return IApplicationPaint(feature<ApplicationPaintRef>(sATECharFeatures->GetFillColor, ref_, isAssigned));
}
bool ICharFeatures::GetStroke(bool* isAssigned) const {
  return feature<ATEBool8>(sATECharFeatures->GetStroke, ref_, isAssigned);
}
IApplicationPaint ICharFeatures::GetStrokeColor(bool* isAssigned) const {
  return IApplicationPaint(feature<ApplicationPaintRef>(sATECharFeatures->GetStrokeColor, ref_, isAssigned));
}
ASReal ICharFeatures::GetLineWidth(bool* isAssigned) const {
  return feature<ASReal>(sATECharFeatures->GetLineWidth, ref_, isAssigned);
}
ATELineCapType ICharFeatures::GetLineCap(bool* isAssigned) const {
  return feature<ATELineCapType>(sATECharFeatures->GetLineCap, ref_, isAssigned);
}
ATELineJoinType ICharFeatures::GetLineJoin(bool* isAssigned) const {
  return feature<ATELineJoinType>(sATECharFeatures->GetLineJoin, ref_, isAssigned);
}

ASInt32 IGlyphRun::GetCharacterCount() const {
  ASInt32 count = 0;
  check(sATEGlyphRun->GetCharacterCount(ref_, &count));
  return count;
}

ASInt32 IGlyphRun::GetContents(char* buffer, ASInt32 maxLength) const {
  ASInt32 written = 0;
  // maxLength has to be the real capacity of buffer, since the engine writes straight into the
  // caller's memory.
  check(sATEGlyphRun->GetContents(ref_, buffer, maxLength, &written));
  return written;
}

ICharFeatures IGlyphRun::GetCharFeatures() const {
  CharFeaturesRef features = nullptr;
  check(sATEGlyphRun->GetCharFeatures(ref_, &features));
  return ICharFeatures(features);
}

IArrayRealPoint IGlyphRun::GetOrigins() const {
  ArrayRealPointRef origins = nullptr;
  check(sATEGlyphRun->GetOrigins(ref_, &origins));
  return IArrayRealPoint(origins);
}

ASRealMatrix IGlyphRun::GetMatrix() const {
  ASRealMatrix matrix;
  check(sATEGlyphRun->GetMatrix(ref_, &matrix));
  return matrix;
}

IGlyphRunsIterator ITextLine::GetGlyphRunsIterator() const {
  GlyphRunsIteratorRef runs = nullptr;
  check(sATETextLine->GetGlyphRunsIterator(ref_, &runs));
  // The returned iterator owns runs and releases it in its destructor. It can be moved but not
  // copied, so the reference is freed once.
  return IGlyphRunsIterator(runs);
}

ASRealMatrix ITextFrame::GetMatrix() const {
  ASRealMatrix matrix;
  check(sATETextFrame->GetMatrix(ref_, &matrix));
  return matrix;
}

ITextLinesIterator ITextFrame::GetTextLinesIterator() const {
  TextLinesIteratorRef lines = nullptr;
  // A failure throws before the iterator exists, so no release is attempted for a reference that
  // was not obtained.
  check(sATETextFrame->GetTextLinesIterator(ref_, &lines));
  return ITextLinesIterator(lines);
}

}  // namespace ATE
