/*
 * Starts Xvfb on a display number from 90 to 99 and sets DISPLAY in this process, so programs
 * spawned afterwards inherit it, for as long as the VirtualDisplay object lives.
 */
#pragma once

#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "ChildProcess.h"

namespace bench {

// A virtual display for the run when none is set; stopped when the run ends.
struct VirtualDisplay {
  Child server;
  bool Start() {
    for (int n = 90; n < 100; ++n) {
      std::string lock = "/tmp/.X" + std::to_string(n) + "-lock";
      std::string socket = "/tmp/.X11-unix/X" + std::to_string(n);
      // Either file marks the number as taken: with /tmp/.X90-lock present, 91 is tried next.
      if (std::filesystem::exists(lock) || std::filesystem::exists(socket)) continue;
      std::optional<Child> c = Spawn({"/usr/bin/Xvfb", ":" + std::to_string(n), "-screen", "0",
                                      "1080x1920x24", "-nolisten", "tcp"},
                                     {}, true);
      if (!c) return false;
      server = *c;
      for (double until = Now() + 10; Now() < until;) {
        // The socket's appearance is the sign of readiness, polled about every 20 ms for up to 10
        // seconds.
        if (std::filesystem::exists(socket)) {
          setenv("DISPLAY", (":" + std::to_string(n)).c_str(), 1);
          return true;
        }
        int status;
        if (waitpid(server.pid, &status, WNOHANG) == server.pid) break;  // it gave up
        usleep(20000);
      }
      Stop(server);
      return false;
    }
    return false;
  }
  ~VirtualDisplay() { Stop(server); }
};

}  // namespace bench
