#pragma once

#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

#include "engine/Math.h"

namespace ui {

class Canvas;

// What a backend draws for one frame of one canvas, in drawing order.
//
// Coordinates: everything here is in screen pixels with the origin at the TOP-LEFT of the
// window and y growing downward (as SDL gives). Rotation, scale and the canvas letterbox are
// already baked into the positions, so a backend only maps textures onto polygons.
//
// Lifetime: the string_views point into the components that produced them (picture names,
// laid-out label text). They stay valid until the UI tree changes, so draw the list right after
// building it, before the next engine step.

// Clip rectangle in screen pixels; `enabled` false means "no clipping".
struct ClipRect {
  bool enabled = false;
  float x = 0, y = 0, width = 0, height = 0;
  constexpr bool operator==(const ClipRect&) const = default;
};

// One corner of a polygon: screen position and texture coordinate.
// Texture coordinates are normalized, origin at the BOTTOM-LEFT of the texture, v upward
// (so a whole texture is u, v in [0, 1] with (0, 0) at its lower-left corner). Values outside
// [0, 1] mean the texture repeats (a scrolling backdrop).
struct DrawVertex {
  engine::Vec2 position;
  engine::Vec2 uv;
};

// A textured or plain-coloured quad, possibly cut by a fill. Draw it as a triangle fan over
// vertices[0 .. vertexCount): vertex 0 is the fan centre for radial fills and a corner
// otherwise. Filled images arrive already cut, so the backend never evaluates a fill itself.
struct DrawQuad {
  // Picture (or texture) name; empty for a plain colour.
  std::string_view texture;
  // Colour with every group alpha above it multiplied in; the texture is modulated by it.
  engine::Color color;
  // The element's full rectangle, before any fill cut: bottom-left, top-left, top-right,
  // bottom-right of the element's own rectangle (so the order follows its rotation). Each of
  // the nine quads of a sliced image carries the whole element's rectangle here too.
  engine::Vec2 corners[4];
  // The polygon to fill (at most 7 corners: a radial fill's centre, its two cut points and
  // the four corners). 0 when a fill amount of 0 leaves nothing to draw.
  DrawVertex vertices[7];
  uint8_t vertexCount = 0;
  ClipRect clip;
};

// One styled piece of one laid-out line of a label.
struct DrawTextRun {
  std::string_view text;  // UTF-8, no line breaks
  float fontSize = 0;     // in canvas units, as the label lays it out
  float pixelSize = 0;    // fontSize on screen: font size to rasterize at, in pixels
  bool bold = false;
  engine::Color color;  // the run's own colour (label colour or a <color> tag), alpha included
  // Offset of the run's box from the label rectangle's top-left, in canvas units (x right,
  // y down). Stable between frames while the label's version stays the same.
  engine::Vec2 offset;
  float width = 0;   // box width in canvas units
  float height = 0;  // line height in canvas units
  // Top-left of the run's box on screen (rotation and scale baked in).
  engine::Vec2 position;
};

// A text label: its runs are runs[firstRun .. firstRun + runCount) of the DrawList.
struct DrawLabel {
  // Stable id of the label component and a counter that changes whenever what a rasterized
  // texture of it shows would change (text, sizes, style, run colours, alignment, rectangle
  // size). Alpha is not part of it: apply `alpha` at draw time.
  uint64_t labelId = 0;
  uint64_t version = 0;
  // Label colour alpha times every group alpha above it.
  float alpha = 1;
  // Colour to multiply the rasterized runs by (a button's state tint); alpha is in `alpha`.
  engine::Color tint{1, 1, 1, 1};
  // A rim around the glyphs, drawn under them: its colour (alpha times `alpha` at draw time)
  // and width in canvas units; width 0 for none.
  engine::Color outline{0, 0, 0, 0};
  float outlineWidth = 0;
  // The label's rectangle on screen: bottom-left, top-left, top-right, bottom-right.
  engine::Vec2 corners[4];
  // Screen pixels per canvas unit along the label's own axes, and its rotation on screen in
  // degrees, clockwise (as SDL_RenderCopyEx takes it), about each run's `position`.
  float scaleX = 1, scaleY = 1;
  float rotation = 0;
  uint32_t firstRun = 0;
  uint32_t runCount = 0;
  ClipRect clip;
};

struct DrawCommand {
  enum class Kind : uint8_t { Quad, Label };
  Kind kind = Kind::Quad;
  uint32_t index = 0;  // into quads or labels
};

struct DrawList {
  // Drawing order: back to front, following sibling order (a later sibling covers an earlier
  // one, children cover their parent).
  std::vector<DrawCommand> commands;
  std::vector<DrawQuad> quads;
  std::vector<DrawLabel> labels;
  std::vector<DrawTextRun> runs;
  // Where the canvas lies on the screen (the area inside the letterbox bars), and the scale
  // from canvas units to pixels.
  ClipRect canvasArea;
  float scaleFactor = 1;

  // Empties the lists but keeps their storage, so building every frame does not allocate.
  void Clear() {
    commands.clear();
    quads.clear();
    labels.clear();
    runs.clear();
  }
};

// Builds what `canvas` shows in a window of the given size in pixels; also tells the canvas
// that size, so hit tests and point conversions agree with what is drawn. What could not reach
// the window inside its clip is left out (a closed panel below the screen, scrolled-out rows).
// Appends to `out` (call out.Clear() first for a fresh list; several canvases can share one list,
// drawn in order of their sorting order).
void BuildDrawList(Canvas& canvas, int windowWidth, int windowHeight, DrawList& out);
// The pictures of BuildDrawList alone, with no label laid out (the first layouts open fonts and
// take a while): for a backend to start decoding them sooner.
void BuildShownPictures(Canvas& canvas, int windowWidth, int windowHeight, DrawList& out);
// The pictures of the canvas as if every object of it were shown (hidden panels and windows,
// see-through ones), at the size they have now: quads only, for a backend to decode ahead.
void BuildHiddenPictures(Canvas& canvas, int windowWidth, int windowHeight, DrawList& out);
// The labels of the canvas that are not drawn now (in hidden panels and windows, see-through
// ones) as they would be drawn if shown, laid out: for a backend to rasterize ahead. Their
// alpha reads 1. The texts a label is known to show later come too, each as a label of its own
// (Label::SetTextsAhead). Laying a text out costs; at most `layouts` labels are laid out here (it
// counts down), and none once `timeUp` says so; those past it are left out and the result is
// false.
bool BuildHiddenLabels(Canvas& canvas, int windowWidth, int windowHeight, DrawList& out,
                       int& layouts, const std::function<bool()>& timeUp = {});

}  // namespace ui
