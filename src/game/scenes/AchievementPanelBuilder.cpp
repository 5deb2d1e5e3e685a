/*
 * Gives the AchievementManager a template that builds one row and the list object the rows go
 * under. Both the manager and the achievements window must already be in the scene. Each row
 * carries an AchievementItemUI with references to its labels, stars and claim button, so the texts
 * left empty here can be filled through it later.
 */
#include "game/scenes/AchievementPanelBuilder.h"

#include <string>

#include "game/progress/AchievementItemUI.h"
#include "game/progress/AchievementManager.h"
#include "game/scenes/ScreenParts.h"
#include "ui/Find.h"

namespace game {

namespace {

using screen::Place;
using screen::TextStyle;
namespace colors = screen::colors;

// The description ends 156 below the top and the stars reach 68 above the bottom, which leaves 26
// units between them.
constexpr float kRowHeight = 250;

// Title and description on the left, five stars and the progress below them, and the claim
// button on the right.
engine::GameObject& MakeAchievementRow(engine::GameObject& parent) {
  ui::Image& card = screen::MakeImage(parent, "BasarimSatiri", Place::Top(0, kRowHeight), "row_bg",
                                      colors::kNavyRow);
  screen::SetSliced(card, screen::kRowBorder);
  engine::GameObject& row = card.gameObject();
  auto& view = row.AddComponent<AchievementItemUI>();
  TextStyle left{.size = 40, .color = colors::kGold, .bold = true, .h = ui::HAlign::Left};
  view.baslikYazisi = screen::MakeLabel(row, "Baslik", Place::At(0, 1, 28, -18, 560, 56), "", left)
                          .ref<ui::Label>();
  view.aciklamaYazisi =
      screen::MakeLabel(row, "Aciklama", Place::At(0, 1, 28, -76, 580, 80), "",
                        {.size = 30, .color = colors::kText, .h = ui::HAlign::Left, .wrap = true})
          .ref<ui::Label>();
  // One star per grade, 48 wide with a gap of 6. The fifth starts at 244 and ends at 292, short of
  // the progress text at 310; a sixth would run into it.
  for (int j = 0; j < AchievementManager::kKademeSayisi; ++j) {
    ui::Image& star = screen::MakeImage(row, "Yildiz" + std::to_string(j),
                                        Place::At(0, 0, 28 + j * 54.0f, 20, 48, 48), "star_empty",
                                        colors::kMuted);
    star.raycastTarget = false;
    view.yildizImajlari.push_back(star.ref<ui::Image>());
  }
  view.yildizDolu = "star_full";
  view.yildizBos = "star_empty";
  view.ilerlemeYazisi =
      screen::MakeLabel(row, "Ilerleme", Place::At(0, 0, 310, 20, 300, 48), "",
                        {.size = 30, .color = colors::kMuted, .h = ui::HAlign::Left})
          .ref<ui::Label>();
  // Progress of the largest amounts and "TAMAMLANDI" would spill out of their boxes.
  view.ilerlemeYazisi->SetShrinkToFit(true);
  ui::Button& claim = screen::MakeButton(row, "OdulButonu", Place::At(1, 0.5f, -24, 0, 250, 120),
                                         "button_bg", colors::kEmerald, "KİLİTLİ",
                                         {.size = 32, .color = colors::kText, .bold = true});
  if (auto* img = claim.gameObject().GetComponent<ui::Image>()) {
    screen::SetSliced(*img, screen::kButtonBorder);
    // Set only when the picture exists, so a locked button never names a missing one.
    if (screen::PictureExists("button_disabled")) claim.disabledSprite = "button_disabled";
  }
  view.odulButonu = claim.ref<ui::Button>();
  // MakeButton creates the caption itself, so it is looked up here to give the view its reference.
  if (auto* caption = claim.gameObject().GetComponentInChildren<ui::Label>(true)) {
    caption->SetShrinkToFit(true);
    view.odulButonYazisi = caption->ref<ui::Label>();
  }
  return row;
}

}  // namespace

void BuildAchievementPanel(engine::Scene& scene) {
  auto* am = scene.root().GetComponentInChildren<AchievementManager>(true);
  if (!am) return;
  // Captures nothing, so the template stays usable after this builder has returned.
  am->basarimItemPrefab = [](engine::GameObject& parent) -> engine::GameObject& {
    return MakeAchievementRow(parent);
  };
  if (auto* content = ui::FindObjectNamed(scene.root(), "BasarimIcerik")) {
    // The placeholder note goes, since this list now gets real rows.
    if (auto* soon = content->Find("Yakinda")) engine::DestroyImmediate(*soon);
    // The name is the one MakeScrollList derives, "BasarimListesi" plus "Icerik"; renaming the
    // list there leaves the manager without a place for rows.
    if (auto* list = ui::FindObjectNamed(*content, "BasarimListesiIcerik"))
      am->basarimContentYuvasi = list->ref();
  }
}

}  // namespace game
