// File data filters: a file opened when the filter is linked, written through it, closed when it
// is unlinked.
#include <fstream>
#include <memory>
#include <string>

#include "app/suites/AllSuites.h"
#include "app/suites/DataFilters.h"
#include "host/ResultCodes.h"
#include "host/suites/ImageSuites.h"

namespace lumetra::suites {
namespace {

struct FileDataFilter {
  std::string path;
  bool isWriting = false;
  std::ofstream out;
};

FileDataFilter* toFilter(AIDataFilter filter) {
  return reinterpret_cast<FileDataFilter*>(filter);
}

const AIDataFilterSuite dataFilterSuite{
    .NewFileDataFilter = [](const ai::UnicodeString& path, const char* mode, uint32_t /*creator*/, uint32_t /*type*/,
                            AIDataFilter* filter) -> AIErr {
      if (mode == nullptr || std::string(mode) != "write") return kBadParameterErr;
      auto created = std::make_unique<FileDataFilter>();
      created->path = path.as_UTF8();
      created->isWriting = true;
      *filter = reinterpret_cast<AIDataFilter>(created.release());
      return kNoErr;
    },
    // Only file filters are made here, so each is the first and only filter of its chain.
    .LinkDataFilter = [](AIDataFilter prev, AIDataFilter next) -> AIErr {
      if (prev != nullptr || next == nullptr) return kBadParameterErr;
      FileDataFilter* filter = toFilter(next);
      filter->out.open(filter->path, std::ios::binary | std::ios::trunc);
      return filter->out.is_open() ? kNoErr : kCantHappenErr;
    },
    .UnlinkDataFilter = [](AIDataFilter next, AIDataFilter* prev) -> AIErr {
      if (prev != nullptr) *prev = nullptr;
      std::unique_ptr<FileDataFilter> filter(toFilter(next));
      if (!filter || !filter->out.is_open()) return kNoErr;
      filter->out.close();
      return filter->out ? kNoErr : kCantHappenErr;
    },
    .WriteDataFilter = writeToDataFilter,
};

}  // namespace

AIErr writeToDataFilter(AIDataFilter handle, const char* data, int32_t* count) {
  FileDataFilter* filter = toFilter(handle);
  if (filter == nullptr || !filter->out.is_open() || *count < 0) return kBadParameterErr;
  filter->out.write(data, *count);
  return filter->out ? kNoErr : kCantHappenErr;
}

void registerDataFilterSuite(SuiteRegistry& registry) {
  registry.add(kAIDataFilterSuite, kAIDataFilterSuiteVersion, &dataFilterSuite);
}

}  // namespace lumetra::suites
