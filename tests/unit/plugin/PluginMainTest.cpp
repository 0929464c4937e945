// The plug-in library as the host loads it: messages through PluginMain only.
#include <cerrno>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>

#include "app/cli/PluginHost.h"
#include "app/suites/HostContext.h"
#include "host/FileErrors.h"
#include "host/ResultCodes.h"
#include "tests/unit/support/TestHost.h"

namespace {
namespace fs = std::filesystem;
using lumetra::cli::PluginHost;

// Gives each test a one-rectangle document, a full suite registry and an empty folder. The host
// context is shared by the whole process, so it is reset both before and after a test.
class PluginMainTest : public ::testing::Test {
 protected:
  void SetUp() override {
    auto& context = lumetra::suites::hostContext();
    context = {};
    model = lumetra::testing::documentWithLayers({"Shapes"});
    model.layers[0].group->children.push_back(lumetra::testing::rectanglePath(0, 10, 10, 0));
    // Bounds are computed after the rectangle is added, so that they include it.
    lumetra::model::computeBounds(model);
    // The context keeps a plain pointer to the fixture's model, which is why TearDown clears the
    // context before the model goes away.
    context.document = &model;
    lumetra::suites::registerAllSuites(registry);
    // The process id keeps test processes that run at the same time out of each other's folders;
    // anything left under the same name is removed first.
    folder = fs::temp_directory_path() / ("lumetra-plugin-" + std::to_string(::getpid()));
    fs::remove_all(folder);
    fs::create_directories(folder);
  }
  void TearDown() override {
    lumetra::suites::hostContext() = {};
    fs::remove_all(folder);
  }

  lumetra::model::Document model;
  lumetra::suites::SuiteRegistry registry;
  fs::path folder;
};

TEST_F(PluginMainTest, StartupRegistersTheFormatAndTheAboutItemAndShutdownReleasesEverySuite) {
  {
    // The inner block destroys the plug-in host before the final count, so the count also covers
    // what unloading does.
    PluginHost plugin(LUMETRA_PLUGIN_PATH, registry);
    ASSERT_EQ(plugin.startup(), 0);
    const auto& context = lumetra::suites::hostContext();
    EXPECT_EQ(context.pluginName, "Lumetra");
    EXPECT_EQ(context.fileFormats, std::vector<std::string>{"<canvas>"});
    ASSERT_EQ(context.menuItems.size(), 2u);
    EXPECT_EQ(context.menuItems[0].group, "About");
    EXPECT_EQ(context.menuItems[0].text, "About Corvantis Plug-Ins");
    EXPECT_EQ(context.menuItems[1].group, "AboutCorvantisPluginsGroupName");
    EXPECT_EQ(context.menuItems[1].text, "Lumetra...");
    // 122 imported suites and the base's 7; the About helper released its own.
    EXPECT_EQ(registry.outstanding(), 129);
    EXPECT_EQ(plugin.shutdown(), 0);
  }
  EXPECT_EQ(registry.outstanding(), 0);
}

TEST_F(PluginMainTest, AnExistingMakerSubmenuIsReused) {
  // With the group already present, startup adds just its own item, one instead of the two in the
  // test above.
  lumetra::suites::hostContext().menuGroups.push_back("AboutCorvantisPluginsGroupName");
  PluginHost plugin(LUMETRA_PLUGIN_PATH, registry);
  ASSERT_EQ(plugin.startup(), 0);
  const auto& items = lumetra::suites::hostContext().menuItems;
  ASSERT_EQ(items.size(), 1u);
  EXPECT_EQ(items[0].text, "Lumetra...");
}

TEST_F(PluginMainTest, AMissingSuiteFailsStartupWithTheHostsCode) {
  for (const char* missing : {"ATE ArrayComposerEngine Suite", "AI Path Style Suite", "AI User Suite"}) {
    // Each round gets its own registry with one suite withheld. It is declared before the plug-in
    // host and so outlives it.
    lumetra::suites::SuiteRegistry lacking;
    lumetra::suites::registerAllSuites(lacking);
    lacking.withhold(missing);
    PluginHost plugin(LUMETRA_PLUGIN_PATH, lacking);
    EXPECT_EQ(plugin.startup(), kSuiteNotFoundErr) << missing;
    EXPECT_TRUE(lumetra::suites::hostContext().fileFormats.empty()) << missing;
    // A startup that fails partway must give back the suites it had already acquired, since the
    // count has to return to zero.
    EXPECT_EQ(lacking.outstanding(), 0) << missing;
  }
}

TEST_F(PluginMainTest, MenuCommandsShowTheAboutBoxOnlyForItsOwnItem) {
  PluginHost plugin(LUMETRA_PLUGIN_PATH, registry);
  ASSERT_EQ(plugin.startup(), 0);
  // No menu item has the handle 99, so the command is accepted with 0 and shows nothing. Handle 2
  // below belongs to the plug-in's own item, the second that startup adds.
  AIMenuMessage other{{registry.basicSuite(), nullptr, nullptr}, reinterpret_cast<AIMenuItemHandle>(99)};
  EXPECT_EQ(plugin.send(kCallerAIMenu, kSelectorAIGoMenuItem, &other), 0);
  EXPECT_TRUE(lumetra::suites::hostContext().alerts.empty());

  AIMenuMessage about{{registry.basicSuite(), nullptr, nullptr}, reinterpret_cast<AIMenuItemHandle>(2)};
  EXPECT_EQ(plugin.send(kCallerAIMenu, kSelectorAIGoMenuItem, &about), 0);
  ASSERT_EQ(lumetra::suites::hostContext().alerts.size(), 1u);
  EXPECT_TRUE(lumetra::suites::hostContext().alerts[0].starts_with("Lumetra Export Plug-In 1.4 ("));
  EXPECT_NE(lumetra::suites::hostContext().alerts[0].find("\n\n"), std::string::npos);

  SPInterfaceMessage unknown{{registry.basicSuite(), nullptr, nullptr}};
  // A message with a caller and selector the plug-in does not handle is answered with 0, not with
  // an error.
  EXPECT_EQ(plugin.send("AI Notifier", "Notify", &unknown), 0);
}

TEST_F(PluginMainTest, FileFormatCommandsExportOnlyWithTheExportBit) {
  PluginHost plugin(LUMETRA_PLUGIN_PATH, registry);
  ASSERT_EQ(plugin.startup(), 0);
  const fs::path page = folder / "page.html";
  AIFileFormatMessage read;
  read.d = {registry.basicSuite(), nullptr, nullptr};
  // A read request is a well-formed message without the export bit: the plug-in returns success
  // and must leave the path untouched.
  read.option = kFileFormatRead;
  read.filePath = ai::FilePath(ai::UnicodeString(page.string()));
  EXPECT_EQ(plugin.send(kCallerAIFileFormat, kSelectorAIGoFileFormat, &read), 0);
  EXPECT_FALSE(fs::exists(page));

  EXPECT_EQ(plugin.exportTo(page.string()), 0);
  std::ifstream written(page);
  const std::string text((std::istreambuf_iterator<char>(written)), {});
  EXPECT_TRUE(text.starts_with("<!DOCTYPE html>"));
  EXPECT_TRUE(text.ends_with("\n</html>"));
}

// The host hears why, as a code and as an alert for the user, and the page is not opened.
TEST_F(PluginMainTest, AnUnwritableFolderWritesNothingAndSaysWhy) {
  PluginHost plugin(LUMETRA_PLUGIN_PATH, registry);
  ASSERT_EQ(plugin.startup(), 0);
  const fs::path page = folder / "missing-folder" / "page.html";
  // This is a reference into the shared context, so it sees the alert that the export adds; the
  // count taken before shows that exactly one is new.
  const auto& alerts = lumetra::suites::hostContext().alerts;
  const size_t alertsBefore = alerts.size();
  EXPECT_EQ(plugin.exportTo(page.string()), ai::fileErrorCode(ENOENT));
  EXPECT_FALSE(fs::exists(page));
  ASSERT_EQ(alerts.size(), alertsBefore + 1);
  EXPECT_EQ(alerts.back(), page.string() + ": could not write the page: no such folder");
}

TEST_F(PluginMainTest, APathOver298BytesIsRefusedNotShortened) {
  PluginHost plugin(LUMETRA_PLUGIN_PATH, registry);
  ASSERT_EQ(plugin.startup(), 0);
  fs::path deep = folder;
  // Each step adds 41 bytes, a separator and 40 letters, so a folder that starts below 250 ends
  // between 250 and 290. That leaves 7 to 47 bytes for the file name.
  while (deep.string().size() < 250)
    deep /= std::string(40, 'd');
  fs::create_directories(deep);
  // The 1 is the separator: a folder of 260 bytes gets a name of 37, and 260 + 1 + 37 = 298.
  const std::string fits = (deep / std::string(298 - deep.string().size() - 1, 'p')).string();
  ASSERT_EQ(fits.size(), 298u);
  EXPECT_EQ(plugin.exportTo(fits), 0);
  EXPECT_TRUE(fs::exists(fits));

  const std::string tooLong = fits + "x";
  EXPECT_EQ(plugin.exportTo(tooLong), kPathTooLongErr);
  EXPECT_FALSE(fs::exists(tooLong));
  // The longest accepted path must be the folder's sole entry; a second one would mean the longer
  // path had been written under a cut name.
  for (const auto& entry : fs::directory_iterator(deep))
    EXPECT_EQ(entry.path().string(), fits);
}

}  // namespace
