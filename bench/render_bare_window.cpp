// The baseline of the window figures: the least an SDL program does to show a window of the
// game's size and keep it on screen. It opens the window with SDL's default renderer (or the one
// SDL_RENDER_DRIVER names), presents an empty frame 60 times a second, and reports the CPU time
// per frame and how long after its start the first frame was presented.
//
//   bench_render_bare_window [--seconds N]   (default 3)
#include <SDL.h>
#include <time.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "platform/ProcessClock.h"

namespace {

double Seconds(clockid_t clock) {
  timespec t{};
  clock_gettime(clock, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

}  // namespace

int main(int argc, char** argv) {
  double seconds = 3;
  for (int i = 1; i + 1 < argc; ++i)
    if (std::string(argv[i]) == "--seconds") seconds = std::atof(argv[i + 1]);
  if (SDL_Init(SDL_INIT_VIDEO) != 0) {
    std::printf("no display (%s): nothing measured\n", SDL_GetError());
    return 0;
  }
  SDL_Window* window = SDL_CreateWindow("baseline", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                        540, 960, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  SDL_Renderer* renderer =
      window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_PRESENTVSYNC) : nullptr;
  if (!renderer) {
    std::printf("no window (%s): nothing measured\n", SDL_GetError());
    SDL_Quit();
    return 0;
  }
  SDL_RendererInfo info;
  SDL_GetRendererInfo(renderer, &info);
  double firstFrame = -1;
  long frames = 0;
  double begin = Seconds(CLOCK_MONOTONIC), cpuBegin = 0, next = begin;
  for (bool running = true; running;) {
    SDL_Event ev;
    while (SDL_PollEvent(&ev))
      if (ev.type == SDL_QUIT) running = false;
    SDL_SetRenderDrawColor(renderer, 11, 22, 48, 255);
    SDL_RenderClear(renderer);
    SDL_RenderPresent(renderer);
    if (frames++ == 0) {
      firstFrame = platform::SecondsSinceProcessStart();
      std::printf("first frame %.3f s after start\n", firstFrame);
      std::fflush(stdout);
      cpuBegin = Seconds(CLOCK_PROCESS_CPUTIME_ID);
      begin = Seconds(CLOCK_MONOTONIC);
      next = begin;
    }
    if (Seconds(CLOCK_MONOTONIC) - begin >= seconds) break;
    next += 1.0 / 60;
    double wait = next - Seconds(CLOCK_MONOTONIC);
    if (wait > 0) SDL_Delay(static_cast<Uint32>(wait * 1000));
  }
  double cpu = Seconds(CLOCK_PROCESS_CPUTIME_ID) - cpuBegin;
  std::printf("renderer %s: %.3f ms CPU per frame over %ld frames\n", info.name,
              frames > 1 ? cpu / (frames - 1) * 1e3 : 0.0, frames - 1);
  SDL_DestroyRenderer(renderer);
  SDL_DestroyWindow(window);
  SDL_Quit();
  return 0;
}
