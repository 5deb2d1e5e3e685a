#include "platform/FramePainter.h"

#include <SDL.h>

#include <algorithm>
#include <cstring>
#include <utility>

#include "engine/Log.h"
#include "platform/TextCache.h"
#include "ui/Canvas.h"

namespace platform {

FramePainter::FramePainter(SDL_Renderer* renderer, ImageCache& images, TextCache& texts)
    : sdl_(renderer),
      images_(images),
      renderer_(renderer, images, texts),
      texts_(texts),
      under_(renderer) {
  SDL_RendererInfo info;
  if (renderer && SDL_GetRendererInfo(renderer, &info) == 0) {
    keepsPixels_ = info.name && std::strcmp(info.name, "software") == 0;
    noFrame_ = (info.flags & SDL_RENDERER_TARGETTEXTURE) == 0;
  }
}

FramePainter::~FramePainter() {
  if (frame_) SDL_DestroyTexture(frame_);
}

void FramePainter::PrepareShown(engine::SceneManager& scenes, int width, int height) {
  canvases_.clear();
  ui::Canvas::Collect(scenes, canvases_);
  // The pictures start decoding before the labels are laid out; the whole list then adds none.
  list_.Clear();
  for (ui::Canvas* canvas : canvases_) ui::BuildShownPictures(*canvas, width, height, list_);
  renderer_.Prefetch(list_);
  list_.Clear();
  for (ui::Canvas* canvas : canvases_) ui::BuildDrawList(*canvas, width, height, list_);
  renderer_.Prefetch(list_);
}

void FramePainter::MakeShownTextures() {
  bool passedOver = false;
  const auto never = [] { return false; };
  renderer_.MakeTextures(list_, 0, never, passedOver);
}

void FramePainter::BuildHidden(engine::SceneManager& scenes, int width, int height) {
  canvases_.clear();
  ui::Canvas::Collect(scenes, canvases_);
  hidden_.Clear();
  for (ui::Canvas* canvas : canvases_) ui::BuildHiddenPictures(*canvas, width, height, hidden_);
  // The canvases learn the real screen size again with the next frame's lists.
}

bool FramePainter::PrepareHidden(engine::SceneManager& scenes, int width, int height,
                                 const std::function<bool()>& timeUp) {
  BuildHidden(scenes, width, height);
  const bool all = renderer_.Prefetch(hidden_, timeUp);
  hidden_.Clear();
  return all;
}

bool FramePainter::MakeHiddenTextures(engine::SceneManager& scenes, int width, int height,
                                      size_t& next, bool& passedOver,
                                      const std::function<bool()>& timeUp) {
  // Built again each time: the list's names are views into the scenes, which change between
  // steps. A change that moves the commands only shifts where the round goes on.
  BuildHidden(scenes, width, height);
  next = renderer_.MakeTextures(hidden_, next, timeUp, passedOver);
  const bool through = next >= hidden_.commands.size();
  hidden_.Clear();
  return through;
}

void FramePainter::Invalidate() {
  under_.Invalidate();
  copyWhole_ = true;
  tracker_.Invalidate();
  renderer_.Forget();
  // The texture may be gone with the device; it is made again.
  if (frame_) SDL_DestroyTexture(frame_);
  frame_ = nullptr;
}

bool FramePainter::EnsureFrame(int width, int height) {
  if (frame_ && frameWidth_ == width && frameHeight_ == height) return true;
  if (frame_) SDL_DestroyTexture(frame_);
  frame_ =
      SDL_CreateTexture(sdl_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, width, height);
  if (!frame_) {
    engine::Log::Warning(std::string("render: no texture to keep the frame in (") + SDL_GetError() +
                         "); every frame is drawn whole");
    noFrame_ = true;
    return false;
  }
  SDL_SetTextureBlendMode(frame_, SDL_BLENDMODE_NONE);
  // Copied to the window pixel for pixel: no filtering to pay for.
  SDL_SetTextureScaleMode(frame_, SDL_ScaleModeNearest);
  frameWidth_ = width;
  frameHeight_ = height;
  tracker_.Invalidate();
  copyWhole_ = true;
  return true;
}

namespace {

// The part of a changed box read back to look at the window: on the frame, at most 256 pixels
// each way.
PixelBox ProbeBox(const PixelBox& box, int width, int height) {
  PixelBox b = box.Intersect({0, 0, width, height});
  b.x1 = std::min(b.x1, b.x0 + 256);
  b.y1 = std::min(b.y1, b.y0 + 256);
  return b;
}

// The box's pixels on the renderer's target now; false when they cannot be read.
bool ReadBack(SDL_Renderer* sdl, const PixelBox& box, std::vector<uint32_t>& out) {
  SDL_Rect r{box.x0, box.y0, box.x1 - box.x0, box.y1 - box.y0};
  out.assign(size_t(r.w) * r.h, 0);
  return SDL_RenderReadPixels(sdl, &r, SDL_PIXELFORMAT_ARGB8888, out.data(), r.w * 4) == 0;
}

}  // namespace

void FramePainter::ProbeBackBuffer() {
  // What changed last frame is where a back buffer that is not the last frame differs from it
  // (an older frame, or nothing): the window's pixels there against the kept frame's.
  for (const PixelBox& b : lastDamage_) {
    const PixelBox box = ProbeBox(b, frameWidth_, frameHeight_);
    if (box.empty()) continue;
    bool read = true;
    for (int k = 0; k < 2 && read; ++k) {
      SDL_SetRenderTarget(sdl_, k == 0 ? nullptr : frame_);
      read = ReadBack(sdl_, box, probePixels_[k]);
    }
    SDL_SetRenderTarget(sdl_, nullptr);
    if (!read || probePixels_[0] != probePixels_[1]) {
      back_ = BackBuffer::Lost;
      return;
    }
  }
  if (back_ == BackBuffer::Unknown && ++backProbes_ >= kBackProbes) {
    back_ = BackBuffer::Kept;
    engine::Log::Info("render: the window keeps its last frame; only what changes is copied to it");
  }
}

void FramePainter::RememberForRecheck(const PixelBox& box) {
  const PixelBox b = ProbeBox(box, frameWidth_, frameHeight_);
  recheck_.pending = false;
  if (b.empty()) return;
  if (!ReadBack(sdl_, b, recheck_.pixels)) {
    back_ = BackBuffer::Lost;
    return;
  }
  recheck_.box = b;
  recheck_.pending = true;
}

void FramePainter::RecheckBackBuffer() {
  recheck_.pending = false;
  if (!ReadBack(sdl_, recheck_.box, probePixels_[0]) || probePixels_[0] != recheck_.pixels) {
    back_ = BackBuffer::Lost;
    engine::Log::Info("render: the window no longer keeps its last frame; it is drawn whole");
  }
}

bool FramePainter::Paint(engine::SceneManager& scenes, int width, int height) {
  canvases_.clear();
  ui::Canvas::Collect(scenes, canvases_);
  list_.Clear();
  for (ui::Canvas* canvas : canvases_) ui::BuildDrawList(*canvas, width, height, list_);
  damage_.clear();
  if (noFrame_ || width <= 0 || height <= 0 || !EnsureFrame(width, height)) {
    renderer_.Clear(kBackground);
    renderer_.Draw(list_);
    texts_.EndFrame();
    images_.EndFrame();
    damage_.push_back({0, 0, width, height});
    return true;
  }
  renderer_.Measure(list_, items_);
  // The software renderer blends every layer on the processor: those under what keeps changing
  // are kept composed.
  const size_t split = keepsPixels_ ? under_.Choose(items_, width, height) : 0;
  underSplit_ = split;
  damage_ = tracker_.Update(items_, width, height);
  if (damage_.empty()) {
    texts_.EndFrame();
    images_.EndFrame();
    return false;
  }
  if (!keepsPixels_ && !copyWhole_) {
    if (back_ == BackBuffer::Unknown)
      ProbeBackBuffer();
    else if (back_ == BackBuffer::Kept && recheck_.pending)
      RecheckBackBuffer();
  }
  if (!keepsPixels_ && !copyWhole_ && back_ == BackBuffer::Kept) {
    // The window holds the last frame: what changed is repainted on it directly. A software GL
    // driver would otherwise rasterize the repaint into the kept picture, finish that, and
    // rasterize the copy of it once more.
    SDL_SetRenderTarget(sdl_, nullptr);
    for (const PixelBox& box : damage_) renderer_.Repaint(list_, items_, box, kBackground);
    SDL_RenderSetClipRect(sdl_, nullptr);
    frameBehind_ = true;
    // A driver may change how it presents (a compositor taking the window over, a mode
    // switch), and stale boxes would stay on screen: now and then, what this frame left is
    // read back and looked at again when the next one begins.
    if (++sinceCheck_ >= kRecheck) {
      sinceCheck_ = 0;
      RememberForRecheck(damage_.front());
    }
  } else {
    // The kept picture missed the frames drawn on the window: it is drawn whole again.
    if (std::exchange(frameBehind_, false)) damage_.assign(1, {0, 0, width, height});
    // What was read back for a look is no longer what the window shows.
    recheck_.pending = false;
    SDL_Texture* under =
        split ? under_.Update(renderer_, list_, items_, split, width, height, kBackground)
              : nullptr;
    if (!under) underSplit_ = 0;
    SDL_SetRenderTarget(sdl_, frame_);
    for (const PixelBox& box : damage_)
      renderer_.Repaint(list_, items_, box, kBackground, under, split);
    SDL_SetRenderTarget(sdl_, nullptr);
    SDL_RenderSetClipRect(sdl_, nullptr);
    if (keepsPixels_) {
      for (const PixelBox& box : damage_) {
        SDL_Rect r{box.x0, box.y0, box.x1 - box.x0, box.y1 - box.y0};
        SDL_RenderCopy(sdl_, frame_, &r, &r);
      }
    } else {
      SDL_RenderCopy(sdl_, frame_, nullptr, nullptr);
    }
  }
  copyWhole_ = false;
  lastDamage_ = damage_;
  texts_.EndFrame();
  images_.EndFrame();
  return true;
}

}  // namespace platform
