#pragma once

#include <signal.h>
#include <sys/types.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace e2e {

// A child process of the test: started with arguments and extra environment variables, its
// standard output and error going to files.
class Process {
 public:
  Process() = default;
  ~Process();
  Process(const Process&) = delete;
  Process& operator=(const Process&) = delete;

  // False when the program cannot be started.
  bool Start(const std::string& program, const std::vector<std::string>& args,
             const std::vector<std::pair<std::string, std::string>>& env = {},
             const std::string& outputPath = "/dev/null");
  // The next Start runs the program as this user and group (the test must be root).
  void RunAs(uid_t uid, gid_t gid) {
    uid_ = uid;
    gid_ = gid;
  }
  // Waits up to `seconds`; the exit code (128 + signal when killed), or nullopt on timeout.
  std::optional<int> Wait(double seconds);
  void Signal(int sig);
  // Waits up to `seconds` until the process has its own handler for `sig`: the sign that the
  // program runs (a freshly started one may still be in the test's fork).
  bool WaitUntilCatching(int sig, double seconds);
  // Kills and reaps the process if it still runs.
  void Kill();
  bool running() const { return pid_ > 0; }
  pid_t pid() const { return pid_; }

 private:
  pid_t pid_ = -1;
  std::optional<uid_t> uid_;
  gid_t gid_ = 0;
};

// Runs a program to its end (killing it after `seconds`); exit code or nullopt on timeout.
std::optional<int> RunProgram(const std::string& program, const std::vector<std::string>& args,
                              double seconds, const std::string& outputPath = "/dev/null",
                              const std::vector<std::pair<std::string, std::string>>& env = {});

// Whole contents of a text file ("" when missing).
std::string ReadFile(const std::string& path);
// Waits until the file holds `text`; false after `seconds`.
bool WaitForText(const std::string& path, const std::string& text, double seconds);
// Waits until the game, writing its output to `path`, reports that the named scene opened
// ("Splash" first, then "Game").
bool WaitForScene(const std::string& path, const std::string& scene, double seconds);
// A fresh empty folder under the system's temporary folder.
std::string MakeTempDir(const std::string& prefix);
// Finds a program on PATH; empty when absent.
std::string FindProgram(const std::string& name);

}  // namespace e2e
