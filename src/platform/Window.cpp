#include "platform/Window.h"

#include <SDL.h>

#include "engine/Log.h"

namespace platform {

Window::~Window() {
  Close();
}

bool Window::Open(const std::string& title, int width, int height) {
  return Create(title, width, height) && MakeRenderer();
}

bool Window::Create(const std::string& title, int width, int height) {
  Close();
  window_ =
      SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                       SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN);
  if (!window_) {
    engine::Log::Error(std::string("window: cannot create the window: ") + SDL_GetError());
    return false;
  }
  const char* asked = SDL_GetHint(SDL_HINT_RENDER_DRIVER);
  if (asked && SDL_strcasecmp(asked, "software") == 0) {
    ShowSoftwareFramesDirectly();
    // Only X11's own window pixels: SDL would otherwise make them a texture of a renderer of
    // its own, and the window could have no other.
    const char* through = SDL_GetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION);
    const char* video = SDL_GetCurrentVideoDriver();
    direct_ = through && SDL_strcmp(through, "0") == 0 && video && SDL_strcmp(video, "x11") == 0;
  }
  return true;
}

bool Window::ShowFirst(SDL_Surface* frame) {
  if (!takesFirstFrame() || !frame) return false;
  SDL_Surface* pixels = SDL_GetWindowSurface(window_);
  if (!pixels || pixels->w != frame->w || pixels->h != frame->h) return false;
  SDL_SetSurfaceBlendMode(frame, SDL_BLENDMODE_NONE);
  if (SDL_BlitSurface(frame, nullptr, pixels, nullptr) != 0) return false;
  SDL_ShowWindow(window_);
  return SDL_UpdateWindowSurface(window_) == 0;
}

bool Window::MakeRenderer() {
  if (!window_) return false;
  if (renderer_) return true;
  renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
  accelerated_ = renderer_ != nullptr;
  if (!renderer_) {
    engine::Log::Warning(std::string("window: no accelerated renderer (") + SDL_GetError() +
                         "), using the software renderer");
    ShowSoftwareFramesDirectly();
    renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
  }
  if (!renderer_) {
    engine::Log::Error(std::string("window: cannot create a renderer: ") + SDL_GetError());
    Close();
    return false;
  }
  SDL_RendererInfo info;
  vsync_ = SDL_GetRendererInfo(renderer_, &info) == 0 && (info.flags & SDL_RENDERER_PRESENTVSYNC);
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  return true;
}

void Window::ShowSoftwareFramesDirectly() {
  // SDL puts a software renderer's frames on screen through an OpenGL texture unless told
  // otherwise. On X11 its shared-memory images do it as well, without starting an OpenGL
  // context (with a software one, a tenth of a second) the game never draws with. Elsewhere
  // the texture may be SDL's only way; a choice of the player's own holds.
  if (SDL_GetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION)) return;
  const char* video = SDL_GetCurrentVideoDriver();
  if (video && SDL_strcmp(video, "x11") == 0) SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
}

void Window::Show() {
  if (window_) SDL_ShowWindow(window_);
}

void Window::Close() {
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (window_) SDL_DestroyWindow(window_);
  renderer_ = nullptr;
  window_ = nullptr;
  direct_ = false;
}

void Window::PixelSize(int& width, int& height) const {
  width = height = 0;
  if (renderer_ && SDL_GetRendererOutputSize(renderer_, &width, &height) == 0) return;
  if (window_) SDL_GetWindowSizeInPixels(window_, &width, &height);
}

void Window::PointSize(int& width, int& height) const {
  width = height = 0;
  if (window_) SDL_GetWindowSize(window_, &width, &height);
}

float Window::PixelsPerPointX() const {
  int pw, ph, w, h;
  PixelSize(pw, ph);
  PointSize(w, h);
  return w > 0 && pw > 0 ? static_cast<float>(pw) / w : 1.0f;
}

float Window::PixelsPerPointY() const {
  int pw, ph, w, h;
  PixelSize(pw, ph);
  PointSize(w, h);
  return h > 0 && ph > 0 ? static_cast<float>(ph) / h : 1.0f;
}

int Window::RefreshRate() const {
  if (!window_) return 0;
  SDL_DisplayMode mode;
  if (SDL_GetWindowDisplayMode(window_, &mode) != 0) return 0;
  return mode.refresh_rate;
}

bool Window::minimized() const {
  return window_ && (SDL_GetWindowFlags(window_) & SDL_WINDOW_MINIMIZED);
}

void Window::SetVSync(bool on) {
  // Asked once per change: a renderer that refuses is not asked again every frame.
  if (!renderer_ || vsyncRequested_ == static_cast<int>(on)) return;
  vsyncRequested_ = on;
  if (on != vsync_ && SDL_RenderSetVSync(renderer_, on ? 1 : 0) == 0) vsync_ = on;
}

}  // namespace platform
