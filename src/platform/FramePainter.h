#pragma once

#include <functional>
#include <vector>

#include "engine/Math.h"
#include "platform/DamageTracker.h"
#include "platform/PixelBox.h"
#include "platform/Renderer.h"
#include "platform/UnderLayer.h"
#include "ui/DrawList.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace engine {
class SceneManager;
}
namespace ui {
class Canvas;
}

namespace platform {

class ImageCache;
class TextCache;

// Draws one frame of every canvas the scenes hold: background colour, then each canvas's draw
// list in sorting order. The window and the offscreen target of tests share it, so both draw
// exactly what the player sees.
//
// The frame is kept in a picture of its own between frames, and only what changed since the last
// one is repainted there (DamageTracker); then the changed part reaches the renderer's target.
// Once a window proved to keep its last frame, the changes are repainted on it directly. A frame
// where nothing changed draws nothing at all.
class FramePainter {
 public:
  // Behind everything: the letterbox bars, and the whole window until a screen draws itself.
  static constexpr engine::Color kBackground{0x0B / 255.0f, 0x16 / 255.0f, 0x30 / 255.0f, 1};

  FramePainter(SDL_Renderer* renderer, ImageCache& images, TextCache& texts);
  ~FramePainter();
  FramePainter(const FramePainter&) = delete;
  FramePainter& operator=(const FramePainter&) = delete;

  // Builds the draw lists for a target of width x height pixels and draws what changed. False
  // when nothing did: the target still shows this frame, and a window need not present it.
  bool Paint(engine::SceneManager& scenes, int width, int height);
  // Starts decoding, on worker threads, the pictures the scenes show now: call it as soon as
  // the first scene is built, so they decode while its first frame is being prepared.
  void PrepareShown(engine::SceneManager& scenes, int width, int height);
  // Makes the textures of the pictures PrepareShown found whose decodes are done, passing over
  // those still decoding, so the frame that follows waits only for those.
  void MakeShownTextures();
  // Starts decoding, on worker threads, the pictures of every hidden panel and window, so their
  // first opening finds them ready. Call once the first frame is on screen, and again now and
  // then for pictures set since (the idle preparation does). False when `timeUp` left some to
  // start in another call.
  bool PrepareHidden(engine::SceneManager& scenes, int width, int height,
                     const std::function<bool()>& timeUp = {});
  // Makes, a few at a time, the textures the pictures of hidden panels and windows will be
  // drawn with, so that their first opening makes none, and keeps those made before. Goes on
  // from `next` (0 for a new round), which it moves on; true once the round got through them all.
  // Sets `passedOver` when it passed over pictures still decoding (a later round makes them).
  bool MakeHiddenTextures(engine::SceneManager& scenes, int width, int height, size_t& next,
                          bool& passedOver, const std::function<bool()>& timeUp);
  // The next Paint draws everything again (textures or the target's pixels were lost).
  void Invalidate();
  // What the last Paint drew, and the boxes it repainted (empty when nothing changed).
  const ui::DrawList& drawList() const { return list_; }
  const std::vector<PixelBox>& damage() const { return damage_; }
  // Whether the target keeps its pixels from one frame to the next (the software renderer's
  // surface), so only the changed boxes are copied to it; otherwise the whole frame is, unless
  // the window's back buffer proved to keep the last frame.
  bool targetKeepsPixels() const { return keepsPixels_; }
  // Whether only the changed boxes reach the target now: it keeps its pixels, or the window's
  // back buffer proved to keep the last frame.
  bool copiesChangesOnly() const { return keepsPixels_ || back_ == BackBuffer::Kept; }
  // How many of the last frame's commands a repaint takes from the picture of those under what
  // keeps changing (0: none).
  size_t underSplit() const { return underSplit_; }

 private:
  bool EnsureFrame(int width, int height);
  // The pictures of every canvas as if all of it were shown, into hidden_.
  void BuildHidden(engine::SceneManager& scenes, int width, int height);

  SDL_Renderer* sdl_;
  ImageCache& images_;
  Renderer renderer_;
  TextCache& texts_;
  std::vector<ui::Canvas*> canvases_;
  ui::DrawList list_;
  ui::DrawList hidden_;
  std::vector<DamageTracker::Item> items_;
  DamageTracker tracker_;
  std::vector<PixelBox> damage_;
  UnderLayer under_;
  size_t underSplit_ = 0;
  SDL_Texture* frame_ = nullptr;  // the kept picture of the screen
  int frameWidth_ = 0, frameHeight_ = 0;
  bool keepsPixels_ = false;
  // Whether the window's back buffer still holds the last presented frame when the next one
  // begins (software GL drivers present by copying it), so only the changed boxes need copying
  // to it. Unknown until a few frames showed it; lost once is lost for good.
  enum class BackBuffer { Unknown, Kept, Lost };
  BackBuffer back_ = BackBuffer::Unknown;
  int backProbes_ = 0;
  bool copyWhole_ = true;  // the back buffer holds nothing of ours (first frame, reset, resize)
  std::vector<PixelBox> lastDamage_;
  std::vector<uint32_t> probePixels_[2];
  static constexpr int kBackProbes = 8;
  int sinceCheck_ = 0;                  // painted frames since a kept buffer was checked
  static constexpr int kRecheck = 300;  // about five seconds of changing frames
  // Compares what the window shows where the last frame changed with the kept picture.
  void ProbeBackBuffer();
  // Once frames are drawn on the window itself: a box of what this frame left there, read back
  // to be compared with the window when the next frame begins.
  struct Recheck {
    bool pending = false;
    PixelBox box;
    std::vector<uint32_t> pixels;
  } recheck_;
  void RememberForRecheck(const PixelBox& box);
  void RecheckBackBuffer();
  bool frameBehind_ = false;  // frames were drawn on the window, not into the kept picture
  bool noFrame_ = false;      // the renderer cannot draw into a texture: every frame draws it all
};

}  // namespace platform
