#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

#include <SDL.h>

#include "engine/Math.h"
#include "platform/DamageTracker.h"
#include "platform/ImageCache.h"
#include "platform/PixelBox.h"
#include "ui/DrawList.h"

namespace platform {

class TextCache;

// Draws a ui::DrawList with an SDL_Renderer. Each command is first turned into plain operations
// on whole pixels: upright pictures become copies of a texture rasterized at exactly their drawn
// size (a sliced picture is composed once into one such texture), cut by hand to their clip, so
// a copy cut by a repaint's box gives the same pixels as the whole copy; only what cannot be a
// straight copy (turned labels and quads, fills of a pie slice, text shrunk into its box) is
// drawn scaled, as triangles or SDL's own copies.
class Renderer {
 public:
  Renderer(SDL_Renderer* renderer, ImageCache& images, TextCache& texts);

  // Fills the whole target with a colour (the letterbox bars and anything the canvas leaves).
  void Clear(engine::Color color);
  void Draw(const ui::DrawList& list);
  // Where each command of the list lands on the target and a hash of everything that decides
  // its pixels (textures included), in drawing order: what damage tracking compares. Keeps the
  // operations for Repaint of the same list.
  void Measure(const ui::DrawList& list, std::vector<DamageTracker::Item>& out);
  // Starts decoding the list's pictures that are not held yet, side by side on worker threads;
  // false when `timeUp` left some for another call (see ImageCache::Prefetch).
  bool Prefetch(const ui::DrawList& list, const std::function<bool()>& timeUp = {});
  // Makes the textures the list's pictures are drawn with (each size, slice and tint) as drawing
  // it would, without drawing or changing what the last frame resolved. Pictures not decoded yet
  // are sent to decode and passed over, and `passedOver` is set. Starts at command `from` and
  // stops at the first texture made once `timeUp` says so; returns the command to go on from
  // (the list's size when it got through).
  size_t MakeTextures(const ui::DrawList& list, size_t from, const std::function<bool()>& timeUp,
                      bool& passedOver);
  // Repaints one area: fills it with the colour, then draws the commands that reach it (items
  // from Measure of this list), limited to it, leaving out those hidden under opaque ones. With
  // `under`, a picture of the list's commands before `first` drawn the same way, the area is
  // copied from it instead and only the commands from `first` on are drawn.
  void Repaint(const ui::DrawList& list, const std::vector<DamageTracker::Item>& items,
               const PixelBox& area, engine::Color background, SDL_Texture* under = nullptr,
               size_t first = 0);

  SDL_Renderer* sdl() const { return renderer_; }
  // Resolves every command anew next time (the target's textures were lost).
  void Forget() {
    lastMemos_.clear();
    memos_.clear();
  }
  // Whether colours are multiplied into textures ahead (the software renderer, whose
  // colour-modulating blend is slow) rather than applied while copying.
  bool bakesTints() const { return bakeTints_; }

 private:
  struct Blit {
    enum class Kind : uint8_t { Fill, Copy, Stretch, Turn, Geometry };
    Kind kind = Kind::Fill;
    SDL_BlendMode blend = SDL_BLENDMODE_BLEND;
    SDL_Color color{255, 255, 255, 255};  // fill colour, or the texture's colour and alpha
    bool clipped = false;
    int flip = 0;
    float angle = 0;
    SDL_Texture* texture = nullptr;
    uint64_t textureId = 0;  // what the texture shows, for the look
    SDL_Rect src{};          // Copy: same size as dst
    SDL_Rect dst{};          // Fill, Copy: target pixels
    SDL_FRect fdst{};        // Stretch, Turn
    PixelBox clip;
    uint32_t firstVertex = 0, vertexCount = 0;     // Geometry
    const ImageCache::Picture* picture = nullptr;  // kept while drawn
  };
  struct Span {
    uint32_t first = 0, count = 0;
  };
  // A quad command as it was last frame and what it became, so an unchanged one is not
  // resolved again.
  struct Memo {
    bool valid = false;
    // Drawn from a texture of another size while it moved: resolved again while it rests.
    bool standIn = false;
    std::string texture;
    ui::DrawQuad quad;      // texture cleared: the name is above
    uint32_t pieces = 1;    // the run of quads that decided it (a sliced picture's pieces)
    uint32_t consumed = 1;  // the commands it drew
    Span span;              // in the frame's blits
    DamageTracker::Item item;
  };
  // Upright rectangle with an upright texture rectangle: screen edges and the texture's (t grows
  // downward, as texel rows do).
  struct Upright {
    float x0, x1, yTop, yBottom;  // screen x of u0 and u1, y of tTop and tBottom
    float u0, u1, tTop, tBottom;
  };

  void Resolve(const ui::DrawList& list, std::vector<DamageTracker::Item>& items);
  // Resolves the quad command at c, or the sliced picture starting there; returns the first
  // command after it.
  size_t ResolveQuads(const ui::DrawList& list, size_t c, std::vector<DamageTracker::Item>& items);
  // Adds the picture the quad command at c needs, if not held, to wanted_; returns the first
  // command after the ones it stands for.
  size_t Want(const ui::DrawList& list, size_t c);
  // The picture and size the quad command at c is drawn from (no name when none); returns the
  // first command after the ones it stands for.
  size_t WantedAt(const ui::DrawList& list, size_t c, ImageCache::Wanted& out) const;
  void ResolveQuad(const ui::DrawQuad& q);
  // Takes the command at c as last frame resolved it, when it and the pieces that decided it are
  // unchanged; returns the first command after it, or c when it changed.
  size_t Reuse(const ui::DrawList& list, size_t c, size_t piecesEnd,
               std::vector<DamageTracker::Item>& items);
  static bool SameQuad(const ui::DrawQuad& q, const Memo& m);
  bool ResolveSliced(const ui::DrawList& list, size_t c, size_t end);
  void ResolveLabel(const ui::DrawLabel& label, const ui::DrawList& list);
  // A run's texture with its colour and alpha multiplied in and at exactly w x h, made once per
  // label version (the software renderer's colour-modulating and scaling copies are slow); null
  // when it cannot be made.
  SDL_Texture* BakedRun(SDL_Texture* from, uint64_t labelId, uint64_t version, int w, int h,
                        SDL_Color mod);
  void ResolveStretched(const ui::DrawQuad& q, const Upright& u, SDL_Color color);
  void ResolveGeometry(const ui::DrawQuad& q, SDL_Color color);
  void AddCopies(const ImageCache::Picture* picture, std::string_view name, SDL_Color color,
                 const ui::ClipRect& clip, int originX, int originY, const PixelBox& cover,
                 bool single);
  void AddFill(const PixelBox& box, SDL_Color color, const ui::ClipRect& clip);
  // Part `src` of a texture held for another size, scaled into `dst` and cut to `cover`: how a
  // picture whose drawn size changes from frame to frame (a scaling animation, a slide that
  // rounds its edges differently) is drawn until it rests, instead of getting a texture for
  // every size it passes through.
  void AddStandIn(const ImageCache::Picture& picture, const SDL_Rect& src, const SDL_FRect& dst,
                  SDL_Color color, const ui::ClipRect& clip, const PixelBox& cover);
  void Finish(DamageTracker::Item& item, const Span& span, uint64_t extraLook);
  // The pixels a blit paints fully opaque.
  static PixelBox Hides(const Blit& b);
  void Run(const Blit& b, const PixelBox* area);
  // Sets how the texture is sampled for the draw about to be queued with it.
  void Sample(SDL_Texture* texture, bool texelForTexel);
  void ClipTo(const PixelBox* box);

  static bool UprightOf(const ui::DrawQuad& q, Upright& out);
  // The texture size and origin that make the quad a straight copy; false when it cannot be one.
  static bool CopyGeometry(const Upright& u, int& width, int& height, int& originX, int& originY,
                           bool& single);
  // The end of the run of quads from c that are pieces of one sliced picture (c + 1 if none).
  static size_t PiecesEnd(const ui::DrawList& list, size_t c);
  // The size a sliced picture's source is rasterized at, so its corners are copied unscaled.
  static bool SlicedSource(const ui::DrawList& list, size_t c, size_t end, int& width, int& height);
  static PixelBox ClipBox(const ui::ClipRect& clip);

  SDL_Renderer* renderer_;
  ImageCache& images_;
  TextCache& texts_;
  bool bakeTints_ = false;
  // The SDL clip rectangle now set; none when !sdlClipOn_.
  bool sdlClipKnown_ = false, sdlClipOn_ = false;
  PixelBox sdlClip_;
  std::vector<Blit> blits_, lastBlits_;
  std::vector<Span> spans_;              // per command of the last resolved list
  std::vector<Memo> memos_, lastMemos_;  // per command
  uint64_t imagesGeneration_ = 0;
  std::vector<SDL_Vertex> vertices_;
  std::vector<int> indices_;
  std::vector<DamageTracker::Item> scratch_;
  std::vector<ImageCache::Piece> pieces_;
  std::vector<ImageCache::Wanted> wanted_;
  std::vector<size_t> fresh_;  // quad commands of this frame that changed
  // Repaint: commands hidden in its area, and the covers above met on the way down.
  std::vector<uint8_t> hidden_;
  std::vector<PixelBox> coversAbove_;
  static constexpr size_t kCoversKept = 8;
  // Where each quad command's picture was drawn, by command: in this frame, and in the frame
  // before it. A frame drawn again (a whole repaint) compares with the same frame before, so it
  // draws what it drew the first time.
  struct Motion {
    uint64_t texture = 0;  // hash of the name; 0 for none
    engine::Vec2 corners[4];
  };
  std::vector<Motion> motion_, lastMotion_;
  int64_t motionFrame_ = 0, ownFrames_ = 0;
  void NoteMotion(const ui::DrawList& list);
  // The quad being resolved was drawn elsewhere or at another size in the frame before, and
  // whether a stand-in drew it.
  bool moving_ = false, standIn_ = false;
  struct Baked {
    SDL_Texture* from = nullptr;
    uint64_t labelId = 0, version = 0;
    int w = 0, h = 0;
    uint32_t mod = 0;
    SDL_Texture* texture = nullptr;
    int64_t lastUse = 0;
  };
  std::unordered_map<uint64_t, Baked> baked_;
  std::unordered_map<SDL_Texture*, bool> nearest_;  // how each texture was last set to sample
  int64_t frame_ = 0;
};

}  // namespace platform
