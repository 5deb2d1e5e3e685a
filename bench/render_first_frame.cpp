// Start to first presented frame: the game against the least SDL program that opens a window of
// the same size (bench_render_bare_window), launched in turns in the same run, with SDL's
// software renderer and with its default one. Each launch is timed from just before it is
// spawned to the moment it reports its first frame on its output, so loading the program and its
// libraries counts too. Starts Xvfb when no display is set.
//
//   bench_render_first_frame [--runs N] [--game PATH] [--bare PATH]
//
// PATHs default to the programs next to this one. Two lines per renderer: "later start", on a
// save folder that the first (uncounted) launch creates, as on a player's later starts; and
// "new install", each launch on a new, empty save folder, as on a player's very first start.
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "ChildProcess.h"
#include "VirtualDisplay.h"

namespace {

using bench::Child;
using bench::Now;
using bench::Spawn;
using bench::Stop;

// Seconds from just before the spawn until the program's output says "first frame"; nullopt
// when it ends or stays silent for `timeout` seconds.
std::optional<double> FirstFrame(const std::vector<std::string>& args,
                                 const std::vector<std::string>& env, double timeout = 20) {
  double t0 = Now();
  std::optional<Child> c = Spawn(args, env);
  if (!c) return std::nullopt;
  std::string seen;
  std::optional<double> result;
  while (!result) {
    double left = t0 + timeout - Now();
    if (left <= 0) break;
    pollfd p{c->out, POLLIN, 0};
    if (poll(&p, 1, static_cast<int>(left * 1000) + 1) <= 0) break;
    char buf[4096];
    ssize_t n = read(c->out, buf, sizeof buf);
    if (n <= 0) break;
    seen.append(buf, static_cast<size_t>(n));
    if (seen.find("first frame") != std::string::npos) result = Now() - t0;
  }
  if (!result)
    std::fprintf(stderr, "%s: no first frame; it said:\n%s\n", args[0].c_str(), seen.c_str());
  Stop(*c);
  return result;
}

double Median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  size_t n = v.size();
  return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

}  // namespace

int main(int argc, char** argv) {
  int runs = 7;
  std::filesystem::path self = std::filesystem::absolute(argv[0]).parent_path();
  std::string game = (self / "zentara").string();
  std::string bare = (self / "bench_render_bare_window").string();
  for (int i = 1; i + 1 < argc; i += 2) {
    std::string a = argv[i];
    if (a == "--runs")
      runs = std::max(1, std::atoi(argv[i + 1]));
    else if (a == "--game")
      game = argv[i + 1];
    else if (a == "--bare")
      bare = argv[i + 1];
  }
  bench::VirtualDisplay display;
  if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY") && !display.Start()) {
    std::printf("no display and no Xvfb: nothing measured\n");
    return 0;
  }
  char folder[] = "/tmp/zentara-first-frame-XXXXXX";
  if (!mkdtemp(folder)) {
    std::perror("mkdtemp");
    return 1;
  }
  const std::string later = std::string(folder) + "/later";
  std::filesystem::create_directories(later);
  auto gameArgs = [&](const std::string& dataDir) {
    return std::vector<std::string>{game, "--data-dir", dataDir};
  };
  const std::vector<std::string> bareArgs = {bare, "--seconds", "30"};
  const std::vector<std::string> report = {"ZENTARA_REPORT_FIRST_FRAME=1"};
  int failures = 0;
  // The game shows software frames through X11's shared-memory images rather than SDL's default
  // OpenGL texture; "software-shm" gives the bare window the same, for a like-for-like figure.
  struct Config {
    const char* name;
    std::vector<std::string> env;
  };
  const Config configs[] = {
      {"software", {"SDL_RENDER_DRIVER=software"}},
      {"software-shm", {"SDL_RENDER_DRIVER=software", "SDL_FRAMEBUFFER_ACCELERATION=0"}},
      {"default", {}},
  };
  for (const Config& config : configs) {
    std::vector<std::string> env = report;
    env.insert(env.end(), config.env.begin(), config.env.end());
    // The first launches warm the file cache and create the later starts' save; they are not
    // counted.
    FirstFrame(gameArgs(later), env);
    FirstFrame(bareArgs, env);
    std::vector<double> g, n, b;
    int fresh = 0;
    for (int r = 0; r < runs; ++r) {
      if (auto t = FirstFrame(gameArgs(later), env)) g.push_back(*t);
      if (auto t = FirstFrame(bareArgs, env)) b.push_back(*t);
      const std::string empty = std::string(folder) + "/new" + std::to_string(fresh++);
      if (auto t = FirstFrame(gameArgs(empty), env)) n.push_back(*t);
      std::filesystem::remove_all(empty);
      if (auto t = FirstFrame(bareArgs, env)) b.push_back(*t);
    }
    for (const auto& [what, times] : {std::pair{"later start", &g}, std::pair{"new install", &n}}) {
      if (times->empty() || b.empty()) {
        std::printf("%-12s %-11s first frame: no figure (see above)\n", config.name, what);
        ++failures;
        continue;
      }
      double gm = Median(*times), bm = Median(b);
      std::printf(
          "%-12s %-11s first frame, median of %zu: game %.3f s (min %.3f)  bare window %.3f s "
          "(min %.3f)  ratio %.2f\n",
          config.name, what, times->size(), gm, *std::min_element(times->begin(), times->end()), bm,
          *std::min_element(b.begin(), b.end()), gm / bm);
    }
    std::fflush(stdout);
  }
  std::filesystem::remove_all(folder);
  return failures ? 1 : 0;
}
