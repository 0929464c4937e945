// The kit's text-engine wrapper classes: thin objects over the ATE suites whose getters throw
// ai::Error when the text engine reports a failure. Iterators free their host reference.
#pragma once
#include "host/Error.h"
#include "host/suites/TextSuites.h"

namespace ATE {

// A text-engine object that is only handed on to the host, by its reference.
template <typename Ref>
class Reference {
 public:
  explicit Reference(Ref ref = nullptr) : ref_(ref) {}
  Ref GetRef() const { return ref_; }

 private:
  Ref ref_;
};

using IApplicationPaint = Reference<ApplicationPaintRef>;
using IFont = Reference<FontRef>;

class IArrayRealPoint {
 public:
  explicit IArrayRealPoint(ArrayRealPointRef ref) : ref_(ref) {}
  ASInt32 GetSize() const;
  ASRealPoint Item(ASInt32 index) const;

 private:
  ArrayRealPointRef ref_;
};

// Each getter sets isAssigned to whether the feature is set.
class ICharFeatures {
 public:
  explicit ICharFeatures(CharFeaturesRef ref) : ref_(ref) {}
  IFont GetFont(bool* isAssigned) const;
  ASReal GetFontSize(bool* isAssigned) const;
  ASReal GetHorizontalScale(bool* isAssigned) const;
  ASReal GetVerticalScale(bool* isAssigned) const;
  bool GetFill(bool* isAssigned) const;
  IApplicationPaint GetFillColor(bool* isAssigned) const;
  bool GetStroke(bool* isAssigned) const;
  IApplicationPaint GetStrokeColor(bool* isAssigned) const;
  ASReal GetLineWidth(bool* isAssigned) const;
  ATELineCapType GetLineCap(bool* isAssigned) const;
  ATELineJoinType GetLineJoin(bool* isAssigned) const;

 private:
  CharFeaturesRef ref_;
};

class IGlyphRun {
 public:
  explicit IGlyphRun(GlyphRunRef ref) : ref_(ref) {}
  ASInt32 GetCharacterCount() const;
  // Fills buffer with at most maxLength - 1 characters and a zero; gives the number copied.
  ASInt32 GetContents(char* buffer, ASInt32 maxLength) const;
  ICharFeatures GetCharFeatures() const;
  IArrayRealPoint GetOrigins() const;
  ASRealMatrix GetMatrix() const;

 private:
  GlyphRunRef ref_;
};

// Steps through items in reading order; frees the host's iterator when it goes.
template <typename Suite, const Suite* const* suite, typename Ref, typename Wrapper, typename ItemRef>
class Iterator {
 public:
  explicit Iterator(Ref ref) : ref_(ref) {}
  // A destructor must not throw: a failing release only leaks the iterator.
  ~Iterator() {
    if (ref_ != nullptr) (*suite)->Release(ref_);
  }
  Iterator(Iterator&& other) noexcept : ref_(other.ref_) { other.ref_ = nullptr; }
  Iterator(const Iterator&) = delete;
  Iterator& operator=(const Iterator&) = delete;
  Iterator& operator=(Iterator&&) = delete;

  bool IsNotDone() const {
    ATEBool8 isNotDone = false;
    check((*suite)->IsNotDone(ref_, &isNotDone));
    return isNotDone;
  }
  void Next() { check((*suite)->Next(ref_)); }
  Wrapper Item() const {
    ItemRef item = nullptr;
    check((*suite)->Item(ref_, &item));
    return Wrapper(item);
  }

 private:
  Ref ref_;
};

using IGlyphRunsIterator =
    Iterator<ATEGlyphRunsIteratorSuite, &sATEGlyphRunsIterator, GlyphRunsIteratorRef, IGlyphRun, GlyphRunRef>;

class ITextLine {
 public:
  explicit ITextLine(TextLineRef ref) : ref_(ref) {}
  IGlyphRunsIterator GetGlyphRunsIterator() const;

 private:
  TextLineRef ref_;
};

using ITextLinesIterator =
    Iterator<ATETextLinesIteratorSuite, &sATETextLinesIterator, TextLinesIteratorRef, ITextLine, TextLineRef>;

class ITextFrame {
 public:
  explicit ITextFrame(TextFrameRef ref) : ref_(ref) {}
  ASRealMatrix GetMatrix() const;
  ITextLinesIterator GetTextLinesIterator() const;

 private:
  TextFrameRef ref_;
};

}  // namespace ATE
