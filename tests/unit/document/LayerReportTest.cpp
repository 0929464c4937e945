// What reading the layer names reports: each option's key and value, whether it is known, what it
// set, and the function the layer became.
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "export/document/Document.h"
#include "export/document/Warnings.h"
#include "tests/unit/support/TestHost.h"

namespace CanvasExport {
namespace {

// The members are built in the order they are declared: the model first, because the host is made
// from it, and the host before the constructor's body, because neither call there is handed one.
// The layers must be scanned before functions are built from them.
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
  // Value and unit are joined without a space, so a unit brings its own, as in "[duration 2.00
  // seconds]". In "start=wheel-r-finished: trigger trigger" the first "trigger" is the option's
  // key and the second says that the trigger is valid.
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
  // Titles are given top first, but the reports run from the bottom layer up, so index 0 is "My
  // Path" and index 1 is "Wheel". The start trigger is valid because "Wheel" has a rotation
  // direction, while no layer is called "nothing".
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
  // Settings show the value as it is displayed, so 0.25 appears with one decimal as 0.2, and
  // infinite iterations appear as 0. An option may be recognised in part: "r-speed" yields the
  // rotation clock's prefix and nothing after it, while "spin" yields nothing at all. The token
  // "bad" is absent here because malformed tokens are kept in a list of their own.
  EXPECT_EQ(wheelOptions, (std::vector<std::string>{
                              "t=d: type word drawing [type drawing]",
                              "o=0.25,1: origin [translateH 0.2] [translateV 1.0]",
                              "r-dir=cw: rotate- direction word forward [direction forward]",
                              "r-speed=2: rotate-",
                              "spin=x:",
                              "a=MyPath: animation [Animation function name myPath]",
                              "s-iter=i: scale- iterations word infinite [iterations 0]",
                          }));
  // Index 4 is "spin", as the malformed token takes no place among the options.
  EXPECT_FALSE(wheel.options[4].isKnown());
}

// Each case is a drawing of its layers (top first); it lists every function's final name, bottom
// layer first, and every warning.
TEST(LayerReport, NamesAndWarningsOfLayerNames) {
  // The first cases are about names that the page cannot use as they are. JavaScript words such as
  // "case", names of the browser's window such as "location", and names that the page's own code
  // uses, such as "canvas", "alpha" or "pattern2", get a leading underscore. Triggers and
  // animation options still find their layer by its title, so a renamed function breaks no link.
  struct Case {
    std::vector<std::string> titles;
    std::vector<std::string> functions;
    std::vector<std::string> warnings;
  };
  // In the later cases a suggestion appears only when a known word is close: "bal" offers "ball",
  // but "nothing" offers none. What is known depends on the layer: "iterations" is accepted on a
  // path but not on a drawing, and "r-direcion" gets a suggestion on the drawing "Ride" but not on
  // a path. For a trigger the clock it waits for is judged first: with "dir: none" on "Path" the
  // warning is about the pathClock, and only when that clock runs is the missing direction of
  // "ball" reported.
  const std::vector<Case> cases{
      {{"Switch (r-dir: cw);", "Case (r-dir: cw);"}, {"_case", "_switch"}, {}},
      {{"Clock (t: a);", "Canvas (r-dir: cw);", "Init (r-dir: cw);", "Linear (r-dir: cw);", "Draw Frame (r-dir: cw);"},
       {"_drawFrame", "_linear", "_init", "_canvas", "_clock"},
       {}},
      {{"Location (r-dir: cw);", "Top (r-dir: cw);", "Alpha (r-dir: cw);", "Pattern2 (r-dir: cw);"},
       {"_pattern2", "_alpha", "_top", "_location"},
       {}},
      // The renamed path is still reached by the trigger and the animation option that name it.
      {{"Rider (a: 3DPath; r-dir: cw; r-start: 3D Path-finished);", "3D Path (t: a);"}, {"_3DPath", "rider"}, {}},
      // Triggers name a layer as it is titled, and without regard to case.
      {{"Red (r-dir: cw; r-start: Dot A-scale-finished);", "Dot A (s-dir: grow; s-start: RED-Rotate-Finished);"},
       {"dotA", "red"},
       {}},
      {{"Ball (r-dir: cw; r-start: Nothing-finished; r-stop: ball-s-finished; r-toggle: bal-finished);"},
       {"ball"},
       {"\"r-start: Nothing-finished\": no layer's function is called \"nothing\"; the trigger is dropped",
        "\"r-stop: ball-s-finished\": the scaleClock of \"ball\" does not run (it has no direction); the trigger is "
        "dropped",
        "\"r-toggle: bal-finished\": no layer's function is called \"bal\" (did you mean \"ball\"?); the trigger is "
        "dropped"}},
      {{"Ball (s-start: Path-finished);", "Path (t: a; dir: none);"},
       {"path", "ball"},
       {"\"s-start: Path-finished\": the pathClock of \"path\" does not run (it has no direction); the trigger is "
        "dropped"}},
      {{"Ball (s-start: Path-finished);", "Path (t: a);"},
       {"path", "ball"},
       {"\"s-start: Path-finished\": the scaleClock of \"ball\" has no direction, so the trigger has nothing to act "
        "on"}},
      {{"Ball (r-t-f: bounce-ease-out; s-t-f: Bounce Ease Out; a-t-f: alert; r-dir: cw);"},
       {"ball"},
       {"\"a-t-f: alert\": \"alert\" is not a timing function of the support script; using linear"}},
      {{"Ball (r-duration: fast; iterations: once; s-dir: grw; origin: centre; o: middle; crop: maybe);"},
       {"ball"},
       {"\"r-duration: fast\": \"fast\" is not a number; using 5.00 seconds",
        "\"iterations: once\": unknown option (did you mean \"r-iterations\"?)",
        "\"s-dir: grw\": \"grw\" is not a direction of the scale clock (grow, shrink, forward, backward or none) (did "
        "you mean \"grow\"?); the clock stays still",
        "\"o: middle\": \"middle\" is no origin (center, upper-left, upper-right, lower-right, lower-left, normal or "
        "two fractions such as 0.5,0.5); the origin stays at 0.5, 0.5",
        "\"crop: maybe\": \"maybe\" is neither yes nor no; the page stays the size of all layers"}},
      {{"Path (t: a; iterations: once; iter: many; dur: 0; tpye: a; r-direcion: cw);"},
       {"path"},
       {"\"iter: many\": \"many\" is not a count (a whole number, once or infinite); using 1",
        "\"dur: 0\": a duration must be more than 0 seconds; using 5.00 seconds",
        "\"tpye: a\": unknown option (did you mean \"type\"?)", "\"r-direcion: cw\": unknown option"}},
      {{"Ride (a: Nowhere; r-direcion: cw; f-o: sideways);", "Orbit (t: a);"},
       {"orbit", "ride"},
       {"\"a: Nowhere\": no motion path (animation layer) is called \"nowhere\"; the drawing stays in place",
        "\"r-direcion: cw\": the rotation clock has no option \"direcion\" (did you mean \"r-direction\"?)",
        "\"f-o: sideways\": \"sideways\" is not an angle in degrees (or none); using 0.00 degrees"}},
  };
  for (const Case& c : cases) {
    // Names the case in a failure by the title of its top layer.
    SCOPED_TRACE(c.titles.front());
    // Model, host and document are new for each case, so no name or warning carries over from the
    // one before.
    lumetra::model::Document model;
    for (const std::string& title : c.titles)
      model.layers.emplace_back().title = title;
    lumetra::testing::TestHost host(model);
    Document document;
    scanLayers(document);
    buildFunctions(document);
    std::vector<std::string> names;
    for (const auto& function : document.functions.functions)
      names.push_back(function->name);
    EXPECT_EQ(names, c.functions);
    std::vector<std::string> warnings;
    for (const LayerReport& report : document.layerReports) {
      // Cuts off the lead-in up to and including the first quote, colon and space, so the cases
      // list only what follows it. Later occurrences, such as the one after the quoted option,
      // stay in the text.
      for (const std::string& line : layerWarnings(report))
        warnings.push_back(line.substr(line.find("\": ") + 3));
    }
    // The whole lists are compared, so an empty list in a case demands that its titles raise no
    // warning, and the order of the warnings counts too.
    EXPECT_EQ(warnings, c.warnings);
  }
}

}  // namespace
}  // namespace CanvasExport
