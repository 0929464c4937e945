/*
 * Sets up documents and runs the exporter over them in one process. A TestHost fills in the
 * document's bounds, builds the host on it and owns a temporary folder until it is destroyed. The
 * export settings are shared by the whole process, so exportPage sets them from its arguments and
 * the document before writing, and the destructor puts them back for the next test.
 */
#include "tests/unit/support/TestHost.h"

#include <atomic>
#include <fstream>
#include <sstream>
#include <unistd.h>

#include "export/document/Document.h"
#include "export/page/PageStream.h"

namespace lumetra::testing {
namespace {

std::filesystem::path freshFolder() {
  static std::atomic<int> counter{0};
  // The process id separates test programs running at once, the counter separates hosts within
  // one; a folder left under a reused id is emptied first.
  auto folder = std::filesystem::temp_directory_path() /
                ("lumetra-test-" + std::to_string(getpid()) + "-" + std::to_string(counter++));
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder);
  return folder;
}

}  // namespace

// Returns its argument so that the bounds are computed inside the initializer list, before host_,
// the first member, is built.
static model::Document& withBounds(model::Document& document) {
  model::computeBounds(document);
  return document;
}

TestHost::TestHost(model::Document& document)
    : host_(withBounds(document)), document_(document), folder_(freshFolder()) {}

TestHost::~TestHost() {
  CanvasExport::debugMode = false;
  CanvasExport::pageFormat = {};
  // With an error code, a failed removal cannot throw out of the destructor.
  std::error_code ignored;
  std::filesystem::remove_all(folder_, ignored);
}

std::string TestHost::exportPage(bool debug, const std::string& pageName) {
  CanvasExport::debugMode = debug;
  CanvasExport::pageFormat.isModern = document_.pageFormat == model::PageFormat::Modern;
  CanvasExport::PageCapture capture;
  CanvasExport::Document document((folder_ / pageName).string());
  document.writePage();
  return capture.text();
}

model::Document documentWithLayers(std::initializer_list<std::string> titles) {
  model::Document document;
  for (const std::string& title : titles) {
    model::Layer layer;
    layer.title = title;
    document.layers.push_back(std::move(layer));
  }
  return document;
}

std::unique_ptr<model::Art> rectanglePath(double left, double top, double right, double bottom, model::Colour fill) {
  auto path = model::Art::make(model::ArtKind::Path);
  for (model::Point p :
       {model::Point{left, top}, model::Point{right, top}, model::Point{right, bottom}, model::Point{left, bottom}}) {
    path->segments.push_back({p, p, p, true});
  }
  path->isClosed = true;
  path->style.isFilled = true;
  path->style.fill = fill;
  return path;
}

}  // namespace lumetra::testing
