#pragma once

#include <string>
#include <string_view>

#include "engine/GameObject.h"
#include "engine/Math.h"
#include "ui/Button.h"
#include "ui/Image.h"
#include "ui/Label.h"
#include "ui/RectTransform.h"

// Small helpers that build the pieces of the game's screens: placed rectangles, pictures,
// labels and buttons in the game's one visual style.
namespace game::screen {

// The palette: deep navy, gold and emerald.
namespace colors {
inline constexpr engine::Color kNavy{0.043f, 0.086f, 0.188f, 1};
inline constexpr engine::Color kNavyPanel{0.086f, 0.145f, 0.290f, 1};
inline constexpr engine::Color kNavyRow{0.110f, 0.180f, 0.345f, 1};
inline constexpr engine::Color kNavyDark{0.024f, 0.047f, 0.110f, 1};
inline constexpr engine::Color kGold{0.961f, 0.773f, 0.259f, 1};
inline constexpr engine::Color kGoldDeep{0.878f, 0.631f, 0.0f, 1};
// A warmer, brighter gold for texts over dark veils and effects.
inline constexpr engine::Color kGoldBright{1.0f, 0.84f, 0.25f, 1};
inline constexpr engine::Color kEmerald{0.180f, 0.800f, 0.443f, 1};
inline constexpr engine::Color kText{0.918f, 0.941f, 1.0f, 1};
inline constexpr engine::Color kMuted{0.604f, 0.655f, 0.780f, 1};
inline constexpr engine::Color kCream{0.980f, 0.957f, 0.898f, 1};
inline constexpr engine::Color kShade{0, 0, 0, 0.55f};
}  // namespace colors

// Borders of the stretchable pictures, in picture pixels: the rounded corners and the rims of
// "panel_bg", "row_bg" and the button pictures.
inline constexpr ui::SliceBorder kPanelBorder{52, 52, 52, 52};
inline constexpr ui::SliceBorder kRowBorder{40, 46, 40, 40};
inline constexpr ui::SliceBorder kButtonBorder{44, 52, 44, 42};

// Where a rectangle sits in its parent (canvas units, y up).
struct Place {
  engine::Vec2 anchorMin{0.5f, 0.5f};
  engine::Vec2 anchorMax{0.5f, 0.5f};
  engine::Vec2 pivot{0.5f, 0.5f};
  engine::Vec2 position{0, 0};
  engine::Vec2 size{100, 100};

  // Pinned to the point (ax, ay) of the parent, with the pivot at the same fraction of itself,
  // so (0, 1) puts the element's top-left at the parent's top-left plus the offset.
  static Place At(float ax, float ay, float x, float y, float w, float h);
  // Stretched over the parent with insets on each side.
  static Place Fill(float left = 0, float bottom = 0, float right = 0, float top = 0);
  // Full width (minus side insets) at the top, `top` below the parent's top edge.
  static Place Top(float top, float height, float sideInset = 0);
  // Full width (minus side insets) at the bottom, `bottom` above the parent's bottom edge.
  static Place Bottom(float bottom, float height, float sideInset = 0);
};

ui::RectTransform& MakeRect(engine::GameObject& parent, std::string name, const Place& place);

// A picture by its name in assets/images; when the file is not there, the plain colour shows
// instead, so the screen stays readable while the art is still coming.
ui::Image& MakeImage(engine::GameObject& parent, std::string name, const Place& place,
                     std::string_view picture, engine::Color fallback,
                     engine::Color tint = {1, 1, 1, 1});
// Sets a picture on an existing image with the same rule.
void SetPicture(ui::Image& image, std::string_view picture, engine::Color fallback,
                engine::Color tint = {1, 1, 1, 1});
bool PictureExists(std::string_view picture);
// Width and height of a picture in pixels, as its SVG declares them; (0, 0) when unknown.
engine::Vec2 PictureSize(std::string_view picture);
// Draws the image's picture in nine pieces so that its rounded corners keep their shape
// however the image is stretched; border in picture pixels. A plain colour stays as it is.
void SetSliced(ui::Image& image, ui::SliceBorder border);

struct TextStyle {
  float size = 40;
  engine::Color color = colors::kText;
  bool bold = false;
  ui::HAlign h = ui::HAlign::Center;
  ui::VAlign v = ui::VAlign::Middle;
  bool wrap = false;
};
ui::Label& MakeLabel(engine::GameObject& parent, std::string name, const Place& place,
                     std::string_view text, const TextStyle& style);

// A button drawn as a picture (or its fallback colour) with an optional caption on top.
ui::Button& MakeButton(engine::GameObject& parent, std::string name, const Place& place,
                       std::string_view picture, engine::Color fallback,
                       std::string_view caption = {}, const TextStyle& style = {});

}  // namespace game::screen
