// File data filters: a file opened when the filter is linked, written through it, closed when it
// is unlinked.
#include <cerrno>
#include <fcntl.h>
#include <memory>
#include <string>
#include <unistd.h>

#include "app/suites/AllSuites.h"
#include "app/suites/DataFilters.h"
#include "host/FileErrors.h"
#include "host/ResultCodes.h"
#include "host/suites/ImageSuites.h"

namespace lumetra::suites {
namespace {

// Every write and the close are checked, and a failure says why (the disk is full, the file too
// large): the plug-in must not take a cut-off file for a picture.
struct FileDataFilter {
  std::string path;
  bool isWriting = false;
  int fd = -1;
};

AIErr systemError() {
  return ai::fileErrorCode(errno);
}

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
      filter->fd = ::open(filter->path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
      return filter->fd >= 0 ? kNoErr : systemError();
    },
    .UnlinkDataFilter = [](AIDataFilter next, AIDataFilter* prev) -> AIErr {
      if (prev != nullptr) *prev = nullptr;
      std::unique_ptr<FileDataFilter> filter(toFilter(next));
      if (!filter || filter->fd < 0) return kNoErr;
      return ::close(filter->fd) == 0 ? kNoErr : systemError();
    },
    .WriteDataFilter = writeToDataFilter,
};

}  // namespace

AIErr writeToDataFilter(AIDataFilter handle, const char* data, int32_t* count) {
  FileDataFilter* filter = toFilter(handle);
  if (filter == nullptr || filter->fd < 0 || *count < 0) return kBadParameterErr;
  for (int32_t left = *count; left > 0;) {
    const ssize_t written = ::write(filter->fd, data, static_cast<size_t>(left));
    if (written < 0 && errno == EINTR) continue;
    if (written < 0) return systemError();
    data += written;
    left -= static_cast<int32_t>(written);
  }
  return kNoErr;
}

void registerDataFilterSuite(SuiteRegistry& registry) {
  registry.add(kAIDataFilterSuite, kAIDataFilterSuiteVersion, &dataFilterSuite);
}

}  // namespace lumetra::suites
