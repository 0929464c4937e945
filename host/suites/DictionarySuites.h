// Keyed parameter dictionaries (of live effects), walked key by key, and their entries.
#pragma once
#include "host/AITypes.h"
#include "host/suites/PathStyleSuite.h"

constexpr const char* kAIDictionarySuite = "AI Dictionary Suite";
constexpr int32_t kAIDictionarySuiteVersion = aiSuiteVersion(8);
constexpr const char* kAIDictionaryIteratorSuite = "AI Dictionary Iterator Suite";
constexpr int32_t kAIDictionaryIteratorSuiteVersion = aiSuiteVersion(3);
constexpr const char* kAIEntrySuite = "AI Entry Suite";
constexpr int32_t kAIEntrySuiteVersion = aiSuiteVersion(7);

struct AIDictKeyOpaque;
using AIDictKey = AIDictKeyOpaque*;

struct AIDictionarySuite {
  // The iterator starts at the first key; release it with the iterator suite.
  AIErr (*Begin)(AIDictionaryRef dictionary, AIDictionaryIterator* iterator);
  // The key's name stays valid for as long as the dictionary.
  AIErr (*GetKeyString)(AIDictKey key, const char** name);
  // kNotFoundErr when the key is absent or its value is not a real number.
  AIErr (*GetRealEntry)(AIDictionaryRef dictionary, AIDictKey key, AIReal* value);
  // The entry is the caller's to release with the entry suite.
  AIErr (*Get)(AIDictionaryRef dictionary, AIDictKey key, AIEntryRef* entry);
};

struct AIDictionaryIteratorSuite {
  AIErr (*AtEnd)(AIDictionaryIterator iterator, AIBoolean* atEnd);
  AIErr (*Next)(AIDictionaryIterator iterator);
  AIErr (*GetKey)(AIDictionaryIterator iterator, AIDictKey* key);
  AIErr (*Release)(AIDictionaryIterator iterator);
};

struct AIEntrySuite {
  // kBadParameterErr when the entry holds no colour.
  AIErr (*ToColor)(AIEntryRef entry, AIColor* color);
  AIErr (*Release)(AIEntryRef entry);
};

extern const AIDictionarySuite* sAIDictionary;
extern const AIDictionaryIteratorSuite* sAIDictionaryIterator;
extern const AIEntrySuite* sAIEntry;
