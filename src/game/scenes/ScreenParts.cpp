/*
 * Turns placements and picture names into the rectangles, images, labels and buttons that the
 * scene builders put together. A Place carries anchors, pivot, offset and size; MakeRect copies it
 * onto a new child, and the other makers add their components to that child. Picture lookups go
 * through two caches that last for the whole run. SetSliced has to come after the picture is set,
 * because it reads the sprite name from the image.
 */
#include "game/scenes/ScreenParts.h"

#include <filesystem>
#include <fstream>
#include <map>
#include <string>

namespace game::screen {

// Moving inward from the top or right edge takes a negative offset: At(1, 0.5f, -18, 0, 250, 150)
// ends 18 units short of the parent's right edge.
Place Place::At(float ax, float ay, float x, float y, float w, float h) {
  Place p;
  p.anchorMin = p.anchorMax = p.pivot = {ax, ay};
  p.position = {x, y};
  p.size = {w, h};
  return p;
}

// The anchors span the parent, so size is added to the parent's size and insets count as negative.
// Uneven insets shift the centre by half their difference: Fill(150, 0, 24, 0) gives size (-174,
// 0) and position (63, 0).
Place Place::Fill(float left, float bottom, float right, float top) {
  Place p;
  p.anchorMin = {0, 0};
  p.anchorMax = {1, 1};
  p.pivot = {0.5f, 0.5f};
  p.size = {-(left + right), -(bottom + top)};
  p.position = {(left - right) / 2, (bottom - top) / 2};
  return p;
}

// Only the width stretches. Top(620, 140, 120) gives position (0, -620) and size (-240, 140),
// covering 620 to 760 below the parent's top edge.
Place Place::Top(float top, float height, float sideInset) {
  Place p;
  p.anchorMin = {0, 1};
  p.anchorMax = {1, 1};
  p.pivot = {0.5f, 1};
  p.position = {0, -top};
  p.size = {-2 * sideInset, height};
  return p;
}

Place Place::Bottom(float bottom, float height, float sideInset) {
  Place p;
  p.anchorMin = {0, 0};
  p.anchorMax = {1, 0};
  p.pivot = {0.5f, 0};
  p.position = {0, bottom};
  p.size = {-2 * sideInset, height};
  return p;
}

ui::RectTransform& MakeRect(engine::GameObject& parent, std::string name, const Place& place) {
  engine::GameObject& obj = parent.CreateChild(std::move(name));
  auto& rt = obj.AddComponent<ui::RectTransform>();
  rt.anchorMin = place.anchorMin;
  rt.anchorMax = place.anchorMax;
  rt.pivot = place.pivot;
  rt.anchoredPosition = place.position;
  rt.sizeDelta = place.size;
  return rt;
}

// The first answer for a name is kept, so a file added later goes unnoticed until the next run.
// With the error code, a failed check counts as a missing picture instead of throwing.
bool PictureExists(std::string_view picture) {
  static std::map<std::string, bool, std::less<>> known;
  auto it = known.find(picture);
  if (it != known.end()) return it->second;
  std::error_code ec;
  bool there = std::filesystem::exists(
      std::filesystem::path(ZENTARA_ASSET_DIR) / "images" / (std::string(picture) + ".svg"), ec);
  known.emplace(std::string(picture), there);
  return there;
}

namespace {

// The number in attr="..." inside the svg element's opening tag, or 0.
float SvgAttribute(const std::string& tag, const std::string& attr) {
  // The leading space keeps width from matching inside stroke-width.
  size_t at = tag.find(" " + attr + "=\"");
  if (at == std::string::npos) return 0;
  try {
    // Skips the space, the name, the equals sign and the quote, 5 + 3 = 8 characters for width.
    // Parsing stops where the number ends, so 512px reads as 512.
    return std::stof(tag.substr(at + attr.size() + 3));
  } catch (...) {
    return 0;
  }
}

}  // namespace

engine::Vec2 PictureSize(std::string_view picture) {
  static std::map<std::string, engine::Vec2, std::less<>> known;
  auto it = known.find(picture);
  if (it != known.end()) return it->second;
  engine::Vec2 size{0, 0};
  std::ifstream in(std::filesystem::path(ZENTARA_ASSET_DIR) / "images" /
                   (std::string(picture) + ".svg"));
  // The opening tag must end within these 1024 bytes. A file that cannot be opened yields 0 bytes,
  // so the size stays (0, 0), and that is cached too.
  std::string head(1024, '\0');
  in.read(head.data(), static_cast<std::streamsize>(head.size()));
  head.resize(static_cast<size_t>(in.gcount()));
  size_t open = head.find("<svg");
  size_t close = open == std::string::npos ? open : head.find('>', open);
  if (close != std::string::npos) {
    std::string tag = head.substr(open, close - open);
    float w = SvgAttribute(tag, "width"), h = SvgAttribute(tag, "height");
    if (w > 0 && h > 0) size = {w, h};
  }
  known.emplace(std::string(picture), size);
  return size;
}

void SetSliced(ui::Image& image, ui::SliceBorder border) {
  if (image.sprite.empty()) return;
  image.type = ui::ImageType::Sliced;
  image.border = border;
  image.spritePixelSize = PictureSize(image.sprite);
}

void SetPicture(ui::Image& image, std::string_view picture, engine::Color fallback,
                engine::Color tint) {
  if (!picture.empty() && PictureExists(picture)) {
    image.sprite = std::string(picture);
    image.SetColor(tint);
  } else {
    // The old name has to go, or SetSliced would still take the image for a picture.
    image.sprite.clear();
    image.SetColor(fallback);
  }
}

ui::Image& MakeImage(engine::GameObject& parent, std::string name, const Place& place,
                     std::string_view picture, engine::Color fallback, engine::Color tint) {
  ui::RectTransform& rt = MakeRect(parent, std::move(name), place);
  auto& img = rt.gameObject().AddComponent<ui::Image>();
  SetPicture(img, picture, fallback, tint);
  return img;
}

ui::Label& MakeLabel(engine::GameObject& parent, std::string name, const Place& place,
                     std::string_view text, const TextStyle& style) {
  ui::RectTransform& rt = MakeRect(parent, std::move(name), place);
  auto& label = rt.gameObject().AddComponent<ui::Label>();
  label.SetText(text);
  label.SetFontSize(style.size);
  label.SetColor(style.color);
  label.SetBold(style.bold);
  label.SetAlignment(style.h, style.v);
  label.SetWordWrap(style.wrap);
  // Texts let presses through to the button or row under them.
  label.raycastTarget = false;
  return label;
}

ui::Button& MakeButton(engine::GameObject& parent, std::string name, const Place& place,
                       std::string_view picture, engine::Color fallback, std::string_view caption,
                       const TextStyle& style) {
  ui::Image& img = MakeImage(parent, std::move(name), place, picture, fallback);
  auto& button = img.gameObject().AddComponent<ui::Button>();
  if (!caption.empty())
    MakeLabel(img.gameObject(), "Text", Place::Fill(12, 6, 12, 6), caption, style);
  return button;
}

}  // namespace game::screen
