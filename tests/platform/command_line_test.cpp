/*
 * Feeds argument lists to CommandLine::Parse and compares the result with a table of expected
 * options or error texts. Small builders fill a LaunchOptions for the valid rows, and Bad makes
 * the rows that must be refused. One loop runs the whole table, and a separate test checks that
 * the usage text mentions the flags.
 */
#include "platform/CommandLine.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

using platform::CommandLine;

using platform::LaunchOptions;

// A non-empty error marks a row that must fail, and its expected options are then ignored. The
// args are views, so they must point at text that outlives the row, as string literals do.
struct Case {
  std::vector<std::string_view> args;
  LaunchOptions expected;  // when valid
  std::string error;       // a piece of the message when not
};

LaunchOptions Options(bool headless, std::optional<double> quitAfter = std::nullopt,
                      std::string dataDir = "", std::string culture = "", bool help = false) {
  LaunchOptions o;
  o.headless = headless;
  o.quitAfter = quitAfter;
  o.dataDir = std::move(dataDir);
  o.culture = std::move(culture);
  o.help = help;
  return o;
}

// Sets one field and leaves the rest at their defaults, so the comparison also shows that the flag
// changes nothing else.
LaunchOptions WithSettings(std::string file) {
  LaunchOptions o;
  o.settingsFile = std::move(file);
  return o;
}

LaunchOptions Baking(std::string folder) {
  LaunchOptions o;
  o.bakePictures = std::move(folder);
  return o;
}

Case Bad(std::vector<std::string_view> args, std::string error) {
  return {std::move(args), {}, std::move(error)};
}

TEST(CommandLine, ParsesFlagsAndRejectsBadOnes) {
  // The rows fix these rules: a value may follow as the next argument or after '=', and a repeated
  // flag takes its last value, so en-US followed by tr-TR gives tr-TR. The quit time must be a
  // finite number, zero or more, with no trailing text: 0 passes, while 2s, -1, inf and nan are
  // refused with the bad text quoted.
  const std::vector<Case> cases = {
      {{}, Options(false), ""},
      {{"--headless"}, Options(true), ""},
      {{"--headless", "--quit-after", "2", "--data-dir", "/tmp/z"},
       Options(true, 2.0, "/tmp/z"),
       ""},
      {{"--quit-after=0.5"}, Options(false, 0.5), ""},
      {{"--quit-after", "0"}, Options(false, 0.0), ""},
      {{"--data-dir=/a b/c"}, Options(false, std::nullopt, "/a b/c"), ""},
      {{"--culture", "tr-TR"}, Options(false, std::nullopt, "", "tr-TR"), ""},
      {{"--culture=en-US", "--culture", "tr-TR"}, Options(false, std::nullopt, "", "tr-TR"), ""},
      {{"--help"}, Options(false, std::nullopt, "", "", true), ""},
      {{"-h"}, Options(false, std::nullopt, "", "", true), ""},
      {{"--settings", "/s/game.json"}, WithSettings("/s/game.json"), ""},
      {{"--bake-pictures=build/r"}, Baking("build/r"), ""},
      Bad({"--quit-after"}, "--quit-after needs"),
      Bad({"--quit-after", "abc"}, "not 'abc'"),
      Bad({"--quit-after", "2s"}, "not '2s'"),
      Bad({"--quit-after", "-1"}, "not '-1'"),
      Bad({"--quit-after", "inf"}, "not 'inf'"),
      Bad({"--quit-after", "nan"}, "not 'nan'"),
      Bad({"--quit-after="}, "not ''"),
      Bad({"--data-dir"}, "--data-dir needs a folder"),
      Bad({"--data-dir="}, "--data-dir needs a folder"),
      Bad({"--culture"}, "--culture needs"),
      Bad({"--settings"}, "--settings needs a file"),
      Bad({"--bake-pictures"}, "--bake-pictures needs a folder"),
      Bad({"--headless=yes"}, "--headless takes no value"),
      Bad({"--fullscreen"}, "unknown argument '--fullscreen'"),
      Bad({"--headless", "extra"}, "unknown argument 'extra'"),
  };
  for (const Case& c : cases) {
    std::string shown;
    for (auto a : c.args) shown += std::string(a) + " ";
    SCOPED_TRACE("args: " + shown);
    auto r = CommandLine::Parse(c.args);
    if (!c.error.empty()) {
      EXPECT_FALSE(r.ok());
      // The stored error is a fragment, so the wording around it can change without breaking the
      // row.
      EXPECT_NE(r.error.find(c.error), std::string::npos) << r.error;
      continue;
    }
    ASSERT_TRUE(r.ok()) << r.error;
    EXPECT_EQ(r.options.headless, c.expected.headless);
    // Compared as optionals, so a quit time of 0 is distinct from no quit time at all.
    EXPECT_EQ(r.options.quitAfter, c.expected.quitAfter);
    EXPECT_EQ(r.options.dataDir, c.expected.dataDir);
    EXPECT_EQ(r.options.culture, c.expected.culture);
    EXPECT_EQ(r.options.help, c.expected.help);
    EXPECT_EQ(r.options.settingsFile, c.expected.settingsFile);
    EXPECT_EQ(r.options.bakePictures, c.expected.bakePictures);
  }
}

TEST(CommandLine, UsageNamesEveryFlag) {
  std::string usage = CommandLine::Usage("zentara");
  // This list is kept by hand: a new flag is checked here once its name is added.
  for (const char* flag : {"--headless", "--quit-after", "--data-dir", "--culture", "--settings",
                           "--bake-pictures", "--help"})
    EXPECT_NE(usage.find(flag), std::string::npos) << flag;
}

}  // namespace
