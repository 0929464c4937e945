// Runs exporter code in-process against the host's suites over a model document: the suite
// globals the plug-in would acquire are filled from a real registry.
#pragma once
#include <filesystem>
#include <string>

#include "app/cli/InProcessHost.h"
#include "app/model/Document.h"

namespace lumetra::testing {

class TestHost {
 public:
  explicit TestHost(model::Document& document);
  ~TestHost();
  TestHost(const TestHost&) = delete;
  TestHost& operator=(const TestHost&) = delete;

  // The page text an export into a fresh temporary folder writes, in normal or debug mode, in
  // the document's page format.
  std::string exportPage(bool debug = false, const std::string& pageName = "page.html");
  const std::filesystem::path& folder() const { return folder_; }

 private:
  cli::InProcessHost host_;
  const model::Document& document_;
  std::filesystem::path folder_;
};

// A model document with one visible layer per entry, top layer first, each holding its art.
model::Document documentWithLayers(std::initializer_list<std::string> titles);
// A closed rectangle path, in artwork coordinates, filled with an RGB colour.
std::unique_ptr<model::Art> rectanglePath(double left, double top, double right, double bottom,
                                          model::Colour fill = model::Colour::rgb(1, 0, 0));

}  // namespace lumetra::testing
