#include <cstdio>
#include <exception>

#include "platform/CommandLine.h"
#include "platform/DesktopApp.h"
#include "platform/QuitSignals.h"

int main(int argc, char** argv) {
  platform::QuitSignals::Install();
  auto parsed = platform::CommandLine::Parse(argc, argv);
  const char* program = argc > 0 ? argv[0] : "zentara";
  if (!parsed.ok()) {
    std::fprintf(stderr, "zentara: %s\n\n%s", parsed.error.c_str(),
                 platform::CommandLine::Usage(program).c_str());
    return platform::CommandLine::kUsageExitCode;
  }
  if (parsed.options.help) {
    std::fputs(platform::CommandLine::Usage(program).c_str(), stdout);
    return 0;
  }
  try {
    platform::DesktopApp app;
    return app.Run(parsed.options);
  } catch (const std::exception& e) {
    // A path or system error the game did not foresee still ends with a reason, not an abort.
    std::fprintf(stderr, "zentara: %s\n", e.what());
    return 1;
  }
}
