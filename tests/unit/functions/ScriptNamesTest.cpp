// The names layers and symbols may not take, held against the scripts that define them.
#include <gtest/gtest.h>
#include <regex>
#include <set>
#include <string>

#include "export/art/IsolatedGroup.h"
#include "export/art/Patterns.h"
#include "export/document/ScreenDensity.h"
#include "export/functions/DebugScript.h"
#include "export/functions/ScriptNames.h"
#include "export/functions/SupportScript.h"
#include "export/page/PageStream.h"

namespace CanvasExport {
namespace {

// Names are collected from the script texts by regular expression and held against
// isReservedName(), safeName() and findTimingFunction(), so a script and the name lists cannot
// drift apart unnoticed. The indent sits directly between line start and keyword, so only
// declarations at exactly that depth are found: globals with an empty indent, and functions placed
// in the page with four spaces. Locals deeper inside a function are passed over.
std::set<std::string> declaredNames(const std::string& script, const std::string& indent) {
  std::set<std::string> names;
  const std::regex declaration("(^|\n)" + indent + "(function|var) ([A-Za-z_$][A-Za-z0-9_$]*)");
  for (auto it = std::sregex_iterator(script.begin(), script.end(), declaration); it != std::sregex_iterator(); ++it)
    names.insert((*it)[3]);
  return names;
}

TEST(ScriptNames, EveryGlobalOfTheSupportAndDebugScriptsIsReserved) {
  std::set<std::string> globals = declaredNames(std::string(supportScript), "");
  std::set<std::string> debugGlobals = declaredNames(std::string(debugPlotFunctionsScript), "    ");
  debugGlobals.merge(declaredNames(std::string(debugClockFunctionsScript), "    "));
  // The counts guard the loop below: if the pattern stopped matching, the sets would be empty and
  // the loop would pass without checking anything.
  EXPECT_GT(globals.size(), 40u);
  EXPECT_EQ(debugGlobals.size(), 5u);
  globals.insert(debugGlobals.begin(), debugGlobals.end());
  for (const std::string& name : globals)
    EXPECT_TRUE(isReservedName(name)) << name;
}

// A layer may be named after a function only the modern page declares, or a layer context of its
// blended groups, on the original page.
TEST(ScriptNames, TheModernPagesOwnFunctionsAndLayerContextsAreReservedThere) {
  PageCapture capture;
  writeFitToScreenFunction();
  writePictureFunction();
  writeIsolatedLayerFunctions();
  writeTileFunctions();
  const std::set<std::string> functions = declaredNames(capture.text(), "    ");
  EXPECT_EQ(functions.size(), 6u);
  // The format is shared by the whole process and is put back at the end. The checks in between
  // are EXPECT, which do not leave the test early, so the restoring line is reached.
  const PageFormat before = pageFormat;
  for (const bool isModern : {false, true}) {
    pageFormat.isModern = isModern;
    for (const std::string& name : functions)
      EXPECT_EQ(isReservedName(name), isModern) << name;
    // Only the name followed by a number is a layer context; without the digits it stays free on
    // both pages.
    EXPECT_EQ(safeName("isolated2"), isModern ? "_isolated2" : "isolated2");
    EXPECT_EQ(safeName("isolated"), "isolated");
  }
  pageFormat = before;
}

// The timing functions are the script's functions of one argument t.
TEST(ScriptNames, TimingFunctionsAreTheSupportScriptsOwn) {
  std::set<std::string> defined;
  const std::string script(supportScript);
  // The argument list must be exactly "(t)" and the declaration must start its line, which leaves
  // out functions with other or more arguments.
  const std::regex timing("\nfunction ([A-Za-z]+)\\(t\\)");
  for (auto it = std::sregex_iterator(script.begin(), script.end(), timing); it != std::sregex_iterator(); ++it)
    defined.insert((*it)[1]);
  // Comparing whole sets fails on a missing name as well as on a surplus one. Both calls must give
  // the same underlying sequence, since one supplies the beginning and the other the end.
  EXPECT_EQ(std::set<std::string>(timingFunctionNames().begin(), timingFunctionNames().end()), defined);
  const std::pair<std::string, std::string> spellings[] = {
      {"bounce-ease-out", "bounceEaseOut"}, {"Bounce Ease Out", "bounceEaseOut"}, {"bounce_ease_OUT", "bounceEaseOut"},
      {"SINEEASEINOUT", "sineEaseInOut"},   {"clock-tick", "clockTick"},
  };
  // Case, hyphens, spaces and underscores do not matter, and the result is the script's own
  // spelling.
  for (const auto& [value, name] : spellings)
    EXPECT_EQ(findTimingFunction(value), std::optional<std::string_view>(name)) << value;
  for (const char* value : {"bounce", "init", "alert", "", "linear2"})
    EXPECT_EQ(findTimingFunction(value), std::nullopt) << value;
}

TEST(ScriptNames, TheRenamingRule) {
  // An underscore goes before reserved names and leading digits. "pattern12" is reserved by its
  // number, "patterns" is not, and "_switch" stays as it is, so applying the rule twice changes
  // nothing.
  const std::pair<std::string, std::string> cases[] = {
      {"wheel", "wheel"},
      {"switch", "_switch"},
      {"default", "_default"},
      {"3DPath", "_3DPath"},
      {"", "_"},
      {"clock", "_clock"},
      {"location", "_location"},
      {"alpha", "_alpha"},
      {"pattern", "_pattern"},
      {"pattern12", "_pattern12"},
      {"ctx3", "_ctx3"},
      {"patterns", "patterns"},
      {"drawFrame", "_drawFrame"},
      {"now", "_now"},
      {"_switch", "_switch"},
  };
  for (const auto& [name, safe] : cases)
    EXPECT_EQ(safeName(name), safe) << name;
  // The words are joined first and the result is checked afterwards: "Draw Frame" becomes
  // "drawFrame", which is reserved and gets the underscore.
  EXPECT_EQ(functionNameFor("Draw Frame"), "_drawFrame");
  EXPECT_EQ(functionNameFor("3D Path"), "_3DPath");
}

}  // namespace
}  // namespace CanvasExport
