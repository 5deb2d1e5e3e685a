/*
 * Starts and watches child processes for the tests, with small helpers for their output, folders
 * and program paths. A Process owns at most one child through pid_, which is positive from Start
 * until Wait or Kill has reaped it. The destructor kills what is still running, so a failed
 * assertion leaves no child behind. RunProgram wraps the whole cycle, and the text waits poll the
 * output file that Start redirected to.
 */
#include "process.h"

#include <fcntl.h>
#include <grp.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

namespace e2e {

Process::~Process() {
  Kill();
}

bool Process::Start(const std::string& program, const std::vector<std::string>& args,
                    const std::vector<std::pair<std::string, std::string>>& env,
                    const std::string& outputPath) {
  std::vector<std::string> argvStore{program};
  argvStore.insert(argvStore.end(), args.begin(), args.end());
  std::vector<char*> argv;
  // Pointers are taken only once argvStore is complete, as growing it would move the strings.
  for (auto& a : argvStore) argv.push_back(a.data());
  argv.push_back(nullptr);

  pid_t pid = fork();
  if (pid < 0) return false;
  if (pid == 0) {
    for (auto& [k, v] : env) setenv(k.c_str(), v.c_str(), 1);
    int fd = open(outputPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (fd >= 0) {
      // Both streams share one open file and its offset, so their output follows one another
      // instead of overwriting.
      dup2(fd, STDOUT_FILENO);
      dup2(fd, STDERR_FILENO);
      close(fd);
    }
    // Groups and gid go before the uid, because after setuid the process would no longer have the
    // right to change them.
    if (uid_ && (setgroups(0, nullptr) != 0 || setgid(gid_) != 0 || setuid(*uid_) != 0)) _exit(126);
    execv(program.c_str(), argv.data());
    // Reached only if execv failed. Start has already returned true in the parent, so a program
    // that cannot be run shows up as code 127 from Wait.
    _exit(127);
  }
  pid_ = pid;
  return true;
}

std::optional<int> Process::Wait(double seconds) {
  if (pid_ <= 0) return std::nullopt;
  auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
  while (true) {
    int status = 0;
    pid_t r = waitpid(pid_, &status, WNOHANG);
    if (r == pid_) {
      // Once reaped, the number may be given to another process, so it is forgotten before Signal
      // or Kill could use it.
      pid_ = -1;
      if (WIFEXITED(status)) return WEXITSTATUS(status);
      // The shell's convention: a child ended by SIGKILL, 9, gives 137.
      if (WIFSIGNALED(status)) return 128 + WTERMSIG(status);
      return -1;
    }
    // Checked after waitpid, so zero seconds still looks once. On a timeout the child runs on and
    // can be waited for again.
    if (std::chrono::steady_clock::now() >= deadline) return std::nullopt;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
}

void Process::Signal(int sig) {
  if (pid_ > 0) kill(pid_, sig);
}

namespace {

// The signals a process catches, from the SigCgt line of /proc/PID/status.
std::optional<unsigned long long> CaughtSignals(pid_t pid) {
  std::ifstream in("/proc/" + std::to_string(pid) + "/status");
  std::string line;
  while (std::getline(in, line)) {
    if (line.rfind("SigCgt:", 0) == 0) return std::stoull(line.substr(7), nullptr, 16);
  }
  return std::nullopt;
}

}  // namespace

bool Process::WaitUntilCatching(int sig, double seconds) {
  auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
  // Signal n is bit n - 1 of the mask: SIGTERM, 15, is 0x4000.
  const unsigned long long bit = 1ull << (sig - 1);
  while (pid_ > 0) {
    if (auto caught = CaughtSignals(pid_); caught && (*caught & bit)) return true;
    if (std::chrono::steady_clock::now() >= deadline) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  return false;
}

void Process::Kill() {
  if (pid_ <= 0) return;
  kill(pid_, SIGKILL);
  int status = 0;
  // Waits without a limit, since SIGKILL cannot be caught, and reaps the child so that no zombie
  // remains.
  waitpid(pid_, &status, 0);
  pid_ = -1;
}

std::optional<int> RunProgram(const std::string& program, const std::vector<std::string>& args,
                              double seconds, const std::string& outputPath,
                              const std::vector<std::pair<std::string, std::string>>& env) {
  Process p;
  if (!p.Start(program, args, env, outputPath)) return std::nullopt;
  auto code = p.Wait(seconds);
  // The caller gets nullopt both for a timeout and for a failed fork.
  if (!code) p.Kill();
  return code;
}

bool WaitForText(const std::string& path, const std::string& text, double seconds) {
  auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
  while (true) {
    if (ReadFile(path).find(text) != std::string::npos) return true;
    if (std::chrono::steady_clock::now() >= deadline) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
}

bool WaitForScene(const std::string& path, const std::string& scene, double seconds) {
  // The closing newline keeps a scene from matching a longer name that begins the same way.
  return WaitForText(path, "zentara: scene " + scene + "\n", seconds);
}

// A file that cannot be opened reads as empty, which lets WaitForText poll before the output
// exists.
std::string ReadFile(const std::string& path) {
  std::ifstream in(path);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

std::string MakeTempDir(const std::string& prefix) {
  std::string pattern = (std::filesystem::temp_directory_path() / (prefix + "XXXXXX")).string();
  // mkdtemp replaces the six X in place, so pattern then holds the real name.
  if (!mkdtemp(pattern.data())) return {};
  return pattern;
}

std::string FindProgram(const std::string& name) {
  const char* path = std::getenv("PATH");
  std::stringstream ss(path ? path : "/usr/bin:/bin");
  std::string dir;
  while (std::getline(ss, dir, ':')) {
    std::string candidate = dir + "/" + name;
    if (access(candidate.c_str(), X_OK) == 0) return candidate;
  }
  return {};
}

}  // namespace e2e
