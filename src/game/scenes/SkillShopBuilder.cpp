/*
 * Prepares the skill shop for PremiumYetenekManager without creating any skill rows itself. It
 * puts two captioned lists into the scroll content and gives the manager those lists, one
 * row-building function for each kind of skill, and the icon names by index. When a row function
 * is called, it builds the card, adds the view component and stores references to the texts, bar
 * or wash and buy button in that view. Names, prices and levels start empty here, so they have to
 * be filled in through the view.
 */
#include "game/scenes/SkillShopBuilder.h"

#include <string>
#include <string_view>

#include "engine/Template.h"
#include "game/scenes/ScreenParts.h"
#include "game/skills/AktifYetenekUI.h"
#include "game/skills/PasifYetenekUI.h"
#include "game/skills/PremiumYetenekManager.h"
#include "ui/Slider.h"
#include "ui/VerticalLayoutGroup.h"

namespace game {

namespace {

using screen::MakeImage;
using screen::MakeLabel;
using screen::MakeRect;
using screen::Place;
namespace colors = screen::colors;
using ui::HAlign;

// The texts and the bar are placed by fixed offsets that assume this height, so a smaller value
// would make them collide.
constexpr float kAktifSatirYuksekligi = 250;
constexpr float kPasifSatirYuksekligi = 250;
// The low alpha lets the card and its texture show through the wash.
constexpr engine::Color kDolumRengi{0.180f, 0.800f, 0.443f, 0.22f};

// Depth-first search that tests the root itself first and returns the first match, or null. With
// duplicate names, the one earliest in child order wins, along with everything nested under it
// before later siblings.
engine::GameObject* FindDeep(engine::GameObject& root, std::string_view name) {
  if (root.name() == name) return &root;
  for (const auto& child : root.children())
    if (auto* found = FindDeep(*child, name)) return found;
  return nullptr;
}

// The navy card of a row with the skill's icon on the left.
engine::GameObject& SatirKarti(engine::GameObject& parent, float yukseklik) {
  // Each row is placed at offset 0; the list's VerticalLayoutGroup is what stacks them.
  ui::Image& bg =
      MakeImage(parent, "YetenekSatiri", Place::Top(0, yukseklik), "row_bg", colors::kNavyRow);
  screen::SetSliced(bg, screen::kRowBorder);
  return bg.gameObject();
}

ui::Image& Ikon(engine::GameObject& row) {
  // A stand-in picture until the manager sets the skill's own.
  ui::Image& icon =
      MakeImage(row, "Image", Place::At(0, 0.5f, 20, 0, 150, 150), "nav_skills", colors::kGold);
  // The icon is decoration and must not catch presses.
  icon.raycastTarget = false;
  return icon;
}

// The green buy button on the right of a row; grey while the level cannot be bought.
ui::Button& SatinAlButonu(engine::GameObject& row) {
  ui::Image& bg = MakeImage(row, "SatinAl", Place::At(1, 0.5f, -18, 0, 250, 150), "button_bg",
                            colors::kEmerald);
  screen::SetSliced(bg, screen::kButtonBorder);
  auto& buy = bg.gameObject().AddComponent<ui::Button>();
  // The grey picture is used only when the button has its normal picture too; on the plain
  // fallback colour there is nothing to swap. The refresh makes the new sprite count for the
  // button's current state.
  if (!bg.sprite.empty() && screen::PictureExists("button_disabled")) {
    buy.disabledSprite = "button_disabled";
    buy.RefreshTint();
  }
  return buy;
}

ui::Label& Aciklama(engine::GameObject& row, float yukseklik) {
  // The left offset of 190 clears the icon, which spans 20 to 170. The text starts 78 below the
  // card's top, exactly where the title line ends (18 + 60).
  return MakeLabel(row, "Aciklama", Place::At(0, 1, 190, -78, 580, yukseklik), "",
                   {.size = 28, .color = colors::kMuted, .h = HAlign::Left, .wrap = true});
}

// Builds one active skill row. From the top of the 250-high card, the title takes 18 to 78, the
// description 78 to 168 and the level bar 194 to 224, so a taller description would soon run into
// the bar.
engine::GameObject& AktifSatir(engine::GameObject& parent) {
  engine::GameObject& row = SatirKarti(parent, kAktifSatirYuksekligi);
  auto& view = row.AddComponent<AktifYetenekUI>();
  view.yetenekIkonu = Ikon(row).ref<ui::Image>();
  view.yetenekAdiYazisi =
      MakeLabel(row, "Ad", Place::At(0, 1, 190, -18, 580, 60), "",
                {.size = 38, .color = colors::kGold, .bold = true, .h = HAlign::Left})
          .ref<ui::Label>();
  view.aciklamaYazisi = Aciklama(row, 90).ref<ui::Label>();

  // The level bar with its figure beside it.
  ui::Image& track = MakeImage(row, "SeviyeCubugu", Place::At(0, 0, 190, 26, 390, 30), "xp_bar_bg",
                               colors::kNavyDark);
  screen::SetSliced(track, {20, 0, 20, 0});
  track.raycastTarget = false;
  auto& slider = track.gameObject().AddComponent<ui::Slider>();
  // The fill lives in an inset area rather than directly in the track, so a full bar measures 384
  // by 24 inside the 390 by 30 track and leaves a rim of 3.
  ui::RectTransform& fillArea = MakeRect(track.gameObject(), "FillArea", Place::Fill(3, 3, 3, 3));
  ui::Image& fill = MakeImage(fillArea.gameObject(), "Fill", Place::Fill(), "", colors::kEmerald);
  fill.raycastTarget = false;
  // The slider drives the fill through its rectangle, so without this reference the bar would not
  // move.
  slider.fillRect = fill.gameObject().GetRef<ui::RectTransform>();
  view.seviyeSlider = slider.ref<ui::Slider>();
  view.seviyeRakamYazisi =
      MakeLabel(row, "Seviye", Place::At(0, 0, 596, 14, 180, 54), "",
                {.size = 30, .color = colors::kText, .bold = true, .h = HAlign::Left})
          .ref<ui::Label>();

  ui::Button& buy = SatinAlButonu(row);
  view.satinAlButonu = buy.ref<ui::Button>();
  view.maliyetYazisi = MakeLabel(buy.gameObject(), "Maliyet", Place::Fill(8, 8, 8, 8), "",
                                 {.size = 40, .color = colors::kText, .bold = true})
                           .ref<ui::Label>();
  return row;
}

// Builds one passive skill row, with a wash over the card in place of a bar. That leaves the
// description 150 units, from 78 to 228, instead of 90.
engine::GameObject& PasifSatir(engine::GameObject& parent) {
  engine::GameObject& row = SatirKarti(parent, kPasifSatirYuksekligi);
  auto& view = row.AddComponent<PasifYetenekUI>();
  // The level shows as a soft green wash filling the card from the left.
  ui::Image& wash = MakeImage(row, "Dolum", Place::Fill(10, 10, 10, 10), "", kDolumRengi);
  wash.fillMethod = ui::FillMethod::Horizontal;
  // Starts empty, so a fresh row does not look like a finished skill.
  wash.SetFillAmount(0);
  wash.raycastTarget = false;
  view.arkaplanDolanResim = wash.ref<ui::Image>();
  // The returned image is not kept, as this view is given no icon reference.
  Ikon(row);
  view.baslikYazisi = MakeLabel(row, "Baslik", Place::At(0, 1, 190, -18, 580, 60), "",
                                {.size = 36, .color = colors::kGold, .h = HAlign::Left})
                          .ref<ui::Label>();
  view.aciklamaYazisi = Aciklama(row, 150).ref<ui::Label>();

  ui::Button& buy = SatinAlButonu(row);
  view.satinAlButonu = buy.ref<ui::Button>();
  // Amount and price share the 150-high button: this label covers 14 to 74 from the top and the
  // price 14 to 74 from the bottom, leaving 2 units between them.
  view.miktarYazisi = MakeLabel(buy.gameObject(), "Miktar", Place::Top(14, 60, 8), "",
                                {.size = 34, .color = colors::kText, .bold = true})
                          .ref<ui::Label>();
  view.fiyatYazisi = MakeLabel(buy.gameObject(), "Fiyat", Place::Bottom(14, 60, 8), "",
                               {.size = 34, .color = colors::kText})
                         .ref<ui::Label>();
  return row;
}

// A caption over one of the two lists, and the list itself, which grows with its rows.
engine::GameObject& Bolum(engine::GameObject& content, const std::string& ad,
                          std::string_view baslik) {
  MakeLabel(content, ad + "Baslik", Place::Top(0, 64), baslik,
            {.size = 38, .color = colors::kText, .bold = true, .h = HAlign::Left});
  // The list starts with no height of its own because it has no rows yet.
  ui::RectTransform& list = MakeRect(content, ad, Place::Top(0, 0));
  auto& layout = list.gameObject().AddComponent<ui::VerticalLayoutGroup>();
  layout.spacing = 16;
  return list.gameObject();
}

}  // namespace

void BuildSkillShop(engine::Scene& scene) {
  auto* pm = scene.root().GetComponentInChildren<PremiumYetenekManager>(true);
  engine::GameObject* skills = FindDeep(scene.root(), "YetenekIcerik");
  // Both the manager and the skills content are needed; without either, the scene is left
  // untouched.
  if (!pm || !skills) return;
  if (engine::GameObject* soon = skills->Find("Yakinda")) engine::DestroyImmediate(*soon);
  engine::GameObject* content = FindDeep(*skills, "YetenekListesiIcerik");
  if (!content) return;

  // The active section is created first, so it precedes the passive one among the content's
  // children.
  pm->aktifYeteneklerContent = Bolum(*content, "AktifYetenekler", "Aktif Yetenekler").ref();
  pm->pasifYeteneklerContent = Bolum(*content, "PasifYetenekler", "Pasif Yetenekler").ref();
  // The return type is spelled out because a lambda would otherwise deduce a plain GameObject and
  // return a copy instead of the new row itself.
  pm->aktifYetenekPrefab = [](engine::GameObject& parent) -> engine::GameObject& {
    return AktifSatir(parent);
  };
  pm->pasifYetenekPrefab = [](engine::GameObject& parent) -> engine::GameObject& {
    return PasifSatir(parent);
  };
  for (int i = 0; i < 5; ++i) {
    std::string name = "skill_active_" + std::to_string(i);
    // A missing picture still adds an empty name, so positions keep matching skill numbers:
    // without skill_active_2, slot 2 is empty and skill_active_3 stays at index 3.
    pm->aktifYetenekIkonlari.push_back(screen::PictureExists(name) ? name : std::string());
  }
  for (int i = 0; i < 4; ++i) {
    std::string name = "skill_passive_" + std::to_string(i);
    pm->pasifYetenekIkonlari.push_back(screen::PictureExists(name) ? name : std::string());
  }
}

}  // namespace game
