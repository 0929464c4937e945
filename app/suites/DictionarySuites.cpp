// A live effect's parameters as a dictionary. Keys are interned names, valid in any dictionary.
#include "host/suites/DictionarySuites.h"

#include <set>
#include <string>
#include <variant>

#include "app/suites/AllSuites.h"
#include "app/suites/HostContext.h"
#include "app/suites/PaintConversion.h"
#include "host/ResultCodes.h"

namespace lumetra::suites {
namespace {

// Lets a plug-in look up an effect's parameters by key or walk through them in stored order. A
// dictionary handle is the address of the model's LiveEffect itself, so it lives only as long as
// that effect. Begin allocates an iterator, which AtEnd, GetKey and Next move through the list.
// Get allocates an entry for the entry suite to read. The caller must give both back through the
// matching Release.
struct KeyIterator {
  const model::LiveEffect* effect = nullptr;
  size_t index = 0;
};

const model::LiveEffect* toEffect(AIDictionaryRef dictionary) {
  return reinterpret_cast<const model::LiveEffect*>(dictionary);
}
KeyIterator* toIterator(AIDictionaryIterator iterator) {
  return reinterpret_cast<KeyIterator*>(iterator);
}
const std::string& keyName(AIDictKey key) {
  return *reinterpret_cast<const std::string*>(key);
}
model::EffectValue* toEntry(AIEntryRef entry) {
  return reinterpret_cast<model::EffectValue*>(entry);
}

// Returns the address of the one stored copy of a name, so equal names give equal keys. Elements
// of a std::set do not move when others are inserted and none is erased here, so a key outlives
// the iterator and the effect it came from.
AIDictKey internKey(const std::string& name) {
  static std::set<std::string> keys;
  return reinterpret_cast<AIDictKey>(const_cast<std::string*>(&*keys.insert(name).first));
}

// Searches linearly and compares text, not key addresses; if a name occurs twice, the first one
// wins. A null dictionary, which stands for an effect without parameters, simply finds nothing.
const model::EffectValue* find(AIDictionaryRef dictionary, AIDictKey key) {
  if (dictionary == nullptr || key == nullptr) return nullptr;
  for (const auto& [name, value] : toEffect(dictionary)->parameters) {
    if (name == keyName(key)) return &value;
  }
  return nullptr;
}

const AIDictionarySuite dictionarySuite{
    .Begin = [](AIDictionaryRef dictionary, AIDictionaryIterator* iterator) -> AIErr {
      *iterator = reinterpret_cast<AIDictionaryIterator>(new KeyIterator{toEffect(dictionary), 0});
      return kNoErr;
    },
    .GetKeyString = [](AIDictKey key, const char** name) -> AIErr {
      *name = keyName(key).c_str();
      return kNoErr;
    },
    .GetRealEntry = [](AIDictionaryRef dictionary, AIDictKey key, AIReal* value) -> AIErr {
      const model::EffectValue* entry = find(dictionary, key);
      // A parameter of another type counts as missing: no conversion to a real is tried, and value
      // stays unchanged.
      if (entry == nullptr || !std::holds_alternative<double>(*entry)) return kNotFoundErr;
      *value = std::get<double>(*entry);
      return kNoErr;
    },
    .Get = [](AIDictionaryRef dictionary, AIDictKey key, AIEntryRef* entry) -> AIErr {
      const model::EffectValue* value = find(dictionary, key);
      // On success the caller gets a heap copy of the value, so the entry stays readable if the
      // effect changes, and must be released.
      if (value == nullptr) return kNotFoundErr;
      *entry = reinterpret_cast<AIEntryRef>(new model::EffectValue(*value));
      return kNoErr;
    },
};

const AIDictionaryIteratorSuite dictionaryIteratorSuite{
    .AtEnd = [](AIDictionaryIterator iterator, AIBoolean* atEnd) -> AIErr {
      const KeyIterator* keys = toIterator(iterator);
      *atEnd = keys->effect == nullptr || keys->index >= keys->effect->parameters.size();
      return kNoErr;
    },
    .Next = [](AIDictionaryIterator iterator) -> AIErr {
      ++toIterator(iterator)->index;
      return kNoErr;
    },
    .GetKey = [](AIDictionaryIterator iterator, AIDictKey* key) -> AIErr {
      const KeyIterator* keys = toIterator(iterator);
      // The same test as in AtEnd, repeated because Next advances without a limit. It also covers
      // an iterator begun on a null dictionary, which is at its end from the start.
      if (keys->effect == nullptr || keys->index >= keys->effect->parameters.size()) return kBadParameterErr;
      *key = internKey(keys->effect->parameters[keys->index].first);
      return kNoErr;
    },
    .Release = [](AIDictionaryIterator iterator) -> AIErr {
      delete toIterator(iterator);
      return kNoErr;
    },
};

const AIEntrySuite entrySuite{
    .ToColor = [](AIEntryRef entry, AIColor* colour) -> AIErr {
      const model::EffectValue* value = toEntry(entry);
      // The variant is tested first because std::get throws on a mismatch, and an exception must
      // not reach the plug-in.
      if (!std::holds_alternative<model::Colour>(*value)) return kBadParameterErr;
      *colour = toHostColour(*hostContext().document, std::get<model::Colour>(*value));
      return kNoErr;
    },
    .Release = [](AIEntryRef entry) -> AIErr {
      delete toEntry(entry);
      return kNoErr;
    },
};

}  // namespace

void registerDictionarySuites(SuiteRegistry& registry) {
  registry.add(kAIDictionarySuite, kAIDictionarySuiteVersion, &dictionarySuite);
  registry.add(kAIDictionaryIteratorSuite, kAIDictionaryIteratorSuiteVersion, &dictionaryIteratorSuite);
  registry.add(kAIEntrySuite, kAIEntrySuiteVersion, &entrySuite);
}

}  // namespace lumetra::suites
