// What reading the layer names reports: each option's key and value, whether it is known, what it
// set, and the function the layer became.
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "export/document/Document.h"
#include "tests/unit/support/TestHost.h"

namespace CanvasExport {
namespace {

struct ReadLayers {
  explicit ReadLayers(std::initializer_list<std::string> titles)
      : model(lumetra::testing::documentWithLayers(titles)), host(model) {
    scanLayers(document);
    buildFunctions(document);
  }
  lumetra::model::Document model;
  lumetra::testing::TestHost host;
  Document document;
};

// "key=value: option/option word [field value, ...]" for one option.
std::string summary(const OptionReport& report) {
  std::string text = report.key + "=" + report.value + ":";
  for (const OptionDefinition* option : report.options)
    text += " " + std::string(option->key);
  if (!report.word.empty()) text += " word " + report.word;
  for (const OptionSetting& setting : report.settings)
    text += " [" + std::string(setting.field) + " " + setting.value + std::string(setting.unit) + "]";
  if (report.trigger) text += report.trigger->valid ? " trigger" : " bad trigger";
  return text;
}

TEST(LayerReport, EveryOptionSaysWhatItWasAndWhatItSet) {
  ReadLayers read{"Wheel (t: d; o: 0.25,1; r-dir: cw; r-speed: 2; spin: x; bad; a: My Path; s-iter: i);",
                  "My Path (type: animation; dur: 2s; start: wheel-r-finished; stop: nothing);"};
  ASSERT_EQ(read.document.layerReports.size(), 2u);
  const LayerReport& path = read.document.layerReports[0];
  EXPECT_EQ(path.function->name, "myPath");
  EXPECT_EQ(path.function->kind, FunctionKind::animation);
  std::vector<std::string> pathOptions;
  for (const OptionReport& option : path.options)
    pathOptions.push_back(summary(option));
  EXPECT_EQ(pathOptions,
            (std::vector<std::string>{"type=animation: type word animation [type animation]",
                                      "dur=2s: duration [duration 2.00 seconds]",
                                      "start=wheel-r-finished: trigger trigger", "stop=nothing: trigger bad trigger"}));

  const LayerReport& wheel = read.document.layerReports[1];
  EXPECT_EQ(wheel.function->name, "wheel");
  EXPECT_EQ(wheel.malformed, std::vector<std::string>{"bad"});
  std::vector<std::string> wheelOptions;
  for (const OptionReport& option : wheel.options)
    wheelOptions.push_back(summary(option));
  EXPECT_EQ(wheelOptions, (std::vector<std::string>{
                              "t=d: type word drawing [type drawing]",
                              "o=0.25,1: origin [translateH 0.2] [translateV 1.0]",
                              "r-dir=cw: rotate- direction word forward [direction forward]",
                              "r-speed=2: rotate-",
                              "spin=x:",
                              "a=MyPath: animation [Animation function name myPath]",
                              "s-iter=i: scale- iterations word infinite [iterations 0]",
                          }));
  EXPECT_FALSE(wheel.options[4].isKnown());
}

}  // namespace
}  // namespace CanvasExport
