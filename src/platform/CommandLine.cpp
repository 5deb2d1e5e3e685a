/*
 * Turns the argument list into LaunchOptions, or into an error message at the first argument it
 * cannot accept. The argc/argv overload only strips the program name and hands over to the list
 * overload, which reads left to right, so a repeated flag keeps its last value. Values are checked
 * for form only: whether a folder or file exists is not looked at here.
 */
#include "platform/CommandLine.h"

#include <charconv>
#include <cmath>

namespace platform {

namespace {

// The whole text must be one finite number >= 0. "2.5" gives 2.5; "5s" fails because parsing stops
// before the end, "-1" fails the sign test, and "inf" parses but is not finite.
std::optional<double> ParseSeconds(std::string_view text) {
  double value = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
  if (!std::isfinite(value) || value < 0) return std::nullopt;
  return value;
}

}  // namespace

ParseResult CommandLine::Parse(const std::vector<std::string_view>& args) {
  ParseResult result;
  LaunchOptions& o = result.options;
  auto fail = [&](std::string message) {
    result.error = std::move(message);
    return result;
  };
  for (size_t i = 0; i < args.size(); ++i) {
    std::string_view arg = args[i];
    std::string_view name = arg;
    std::optional<std::string_view> inlineValue;
    if (arg.starts_with("--")) {
      // Splits at the first '=', so "--data-dir=a=b" gives the value "a=b". Short flags are not
      // split: "-h=x" ends up as an unknown argument.
      if (auto eq = arg.find('='); eq != std::string_view::npos) {
        name = arg.substr(0, eq);
        inlineValue = arg.substr(eq + 1);
      }
    }
    // Takes the value of a flag, from "=value" or from the next argument.
    auto value = [&]() -> std::optional<std::string_view> {
      // An inline value counts even when empty: "--data-dir=" yields "", which the empty() test
      // below turns into an error.
      if (inlineValue) return inlineValue;
      // Advancing i consumes the next argument, so the loop does not read it again as a flag.
      if (i + 1 < args.size()) return args[++i];
      return std::nullopt;
    };
    auto noValue = [&]() { return !inlineValue; };

    if (name == "--help" || name == "-h") {
      if (!noValue()) return fail("--help takes no value");
      o.help = true;
    } else if (name == "--headless") {
      if (!noValue()) return fail("--headless takes no value");
      o.headless = true;
    } else if (name == "--quit-after") {
      auto v = value();
      if (!v) return fail("--quit-after needs a number of seconds");
      auto seconds = ParseSeconds(*v);
      if (!seconds)
        return fail("--quit-after needs a number of seconds >= 0, not '" + std::string(*v) + "'");
      // Zero is a valid time and differs from an absent flag, which leaves the optional unset.
      o.quitAfter = *seconds;
    } else if (name == "--data-dir") {
      auto v = value();
      if (!v || v->empty()) return fail("--data-dir needs a folder");
      o.dataDir = std::string(*v);
    } else if (name == "--culture") {
      auto v = value();
      if (!v || v->empty()) return fail("--culture needs a culture name such as tr-TR");
      o.culture = std::string(*v);
    } else if (name == "--settings") {
      auto v = value();
      if (!v || v->empty()) return fail("--settings needs a file");
      o.settingsFile = std::string(*v);
    } else if (name == "--bake-pictures") {
      auto v = value();
      if (!v || v->empty()) return fail("--bake-pictures needs a folder");
      o.bakePictures = std::string(*v);
    } else {
      return fail("unknown argument '" + std::string(arg) + "'");
    }
  }
  return result;
}

ParseResult CommandLine::Parse(int argc, char** argv) {
  std::vector<std::string_view> args;
  // Starts at 1 to skip the program name. The views point into argv, but Parse copies what it
  // keeps into strings.
  for (int i = 1; i < argc; ++i) args.emplace_back(argv[i]);
  return Parse(args);
}

// This text is not tied to Parse: a new flag needs a branch there and a line here.
std::string CommandLine::Usage(std::string_view program) {
  std::string p(program);
  return "Usage: " + p +
         " [options]\n"
         "\n"
         "Options:\n"
         "  --headless         run without a window, 1/60 s per frame, as fast as possible\n"
         "  --quit-after S     quit after S seconds of game time on the game screen (saves as on\n"
         "                     a normal quit)\n"
         "  --data-dir DIR     folder of the save file prefs.db\n"
         "                     (default: the user's preference folder, e.g.\n"
         "                     ~/.local/share/Zentara/Zentara/)\n"
         "  --culture NAME     culture for numbers and dates, e.g. tr-TR or en-US\n"
         "                     (default: from LC_ALL, LC_MESSAGES or LANG)\n"
         "  --settings FILE    game settings file (default: assets/settings.json)\n"
         "  --bake-pictures DIR\n"
         "                     rasterize the first frame's pictures into DIR for the game to\n"
         "                     ship (the build does it), then quit\n"
         "  --help             show this help\n";
}

}  // namespace platform
