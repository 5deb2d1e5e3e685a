#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// What the player (or a test) asked for on the command line.
struct LaunchOptions {
  bool headless = false;
  // Game seconds after which the game quits through its quit handlers.
  std::optional<double> quitAfter;
  // Save folder; empty means the platform's preference path.
  std::string dataDir;
  // Culture name such as "tr-TR"; empty means the one of the environment.
  std::string culture;
  // Game settings file; empty means the one shipped with the game.
  std::string settingsFile;
  // Folder to file the first frame's pictures in, rasterized, for the game to ship; the game
  // then quits without opening a window.
  std::string bakePictures;
  bool help = false;
};

struct ParseResult {
  LaunchOptions options;
  // Empty when the command line is valid.
  std::string error;
  bool ok() const { return error.empty(); }
};

// Parses the flags of `zentara`. Both "--flag value" and "--flag=value" are accepted.
class CommandLine {
 public:
  static ParseResult Parse(const std::vector<std::string_view>& args);
  static ParseResult Parse(int argc, char** argv);
  static std::string Usage(std::string_view program);
  // Exit code for a command line that does not parse.
  static constexpr int kUsageExitCode = 2;
};

}  // namespace platform
