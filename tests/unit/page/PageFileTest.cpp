// The page file as the export writes it: through a writer thread where the system gives one.
#include <dlfcn.h>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <pthread.h>
#include <string>
#include <unistd.h>

#include "export/page/PageStream.h"

namespace {
bool isThreadRefused = false;
}  // namespace

// Threads are started as usual, except while a test has the system refuse them.
extern "C" int pthread_create(pthread_t* thread, const pthread_attr_t* attributes, void* (*start)(void*),
                              void* argument) {
  using Create = int (*)(pthread_t*, const pthread_attr_t*, void* (*)(void*), void*);
  static const auto create = reinterpret_cast<Create>(dlsym(RTLD_NEXT, "pthread_create"));
  if (isThreadRefused) return EAGAIN;
  return create(thread, attributes, start, argument);
}

namespace CanvasExport {
namespace {
namespace fs = std::filesystem;

// A page of several of the writer's blocks, written with and without a thread to write them.
TEST(PageFile, IsWrittenWholeWhetherOrNotAWriterThreadCanStart) {
  std::string text;
  for (int i = 0; text.size() < 1'200'000; ++i)
    text += "ctx.lineTo(" + std::to_string(i) + ", " + std::to_string(i % 977) + ");\n";
  for (const bool isRefused : {false, true}) {
    SCOPED_TRACE(isRefused);
    const fs::path page = fs::temp_directory_path() / ("lumetra-page-file-" + std::to_string(getpid()) + ".html");
    isThreadRefused = isRefused;
    try {
      openPageStream(page.string());
      isThreadRefused = false;
      pageStream << text.substr(0, 1000);
      pageStream.write(text.data() + 1000, static_cast<std::streamsize>(text.size() - 1000));
      finishPageStream();
      commitPageStream();
    } catch (const std::exception& error) {
      isThreadRefused = false;
      closePageStream();
      ADD_FAILURE() << error.what();
    }
    std::ifstream in(page, std::ios::binary);
    EXPECT_TRUE(std::string(std::istreambuf_iterator<char>(in), {}) == text);
    fs::remove(page);
  }
}

}  // namespace
}  // namespace CanvasExport
