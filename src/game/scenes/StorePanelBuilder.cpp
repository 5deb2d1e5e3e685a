/*
 * Equips the store manager with what it needs from the scene: a row factory, the icon names, the
 * list parent and two labels, one for the Gold Coin balance and one for the campaign countdown.
 * The manager must already be in the scene, since without it nothing is built. After that, the
 * parts are independent, and a named object that isn't found skips its own part. The labels are
 * created here and handed over as references.
 */
#include "game/scenes/StorePanelBuilder.h"

#include "engine/Template.h"
#include "game/scenes/ScreenParts.h"
#include "game/store/MagazaItemUI.h"
#include "game/store/StoreManager.h"
#include "ui/Button.h"
#include "ui/Find.h"

namespace game {

namespace {

using screen::Place;
namespace colors = screen::colors;

// One store row: the icon on the left, the title over its description, the price on the buy
// button to the right.
engine::GameObject& MakeStoreRow(engine::GameObject& parent) {
  // The row's own image is its background, and the view component sits on the same object, so the
  // view's references point at this object's descendants.
  ui::Image& bg =
      screen::MakeImage(parent, "MagazaSatiri", Place::Top(0, 250), "row_bg", colors::kNavyRow);
  screen::SetSliced(bg, screen::kRowBorder);
  engine::GameObject& row = bg.gameObject();
  auto& view = row.AddComponent<MagazaItemUI>();

  ui::Image& icon =
      screen::MakeImage(row, "Image", Place::At(0, 0.5f, 20, 0, 150, 150), "", colors::kGold);
  // The icon is decoration and must not take part in pointer hits.
  icon.raycastTarget = false;
  view.ikon = icon.ref<ui::Image>();
  // The texts start at 190, past the icon's 20 + 150 = 170. The title takes 60 from -16, down to
  // -76, and the description starts at -80, which leaves a gap of 4.
  view.baslikYazisi =
      screen::MakeLabel(row, "Baslik", Place::At(0, 1, 190, -16, 540, 60), "",
                        {.size = 36, .color = colors::kGold, .bold = true, .h = ui::HAlign::Left})
          .ref<ui::Label>();
  view.aciklamaYazisi = screen::MakeLabel(row, "Aciklama", Place::At(0, 1, 190, -80, 540, 150), "",
                                          {.size = 28,
                                           .color = colors::kMuted,
                                           .h = ui::HAlign::Left,
                                           .v = ui::VAlign::Top,
                                           .wrap = true})
                            .ref<ui::Label>();

  ui::Button& buy = screen::MakeButton(row, "SatinAl", Place::At(1, 0.5f, -18, 0, 270, 140),
                                       "button_gold", colors::kGoldDeep);
  if (auto* img = buy.gameObject().GetComponent<ui::Image>())
    screen::SetSliced(*img, screen::kButtonBorder);
  view.satinAlButonu = buy.ref<ui::Button>();
  // The price is a child of the button, so it moves and hides together with it.
  view.fiyatYazisi = screen::MakeLabel(buy.gameObject(), "Fiyat", Place::Fill(10, 8, 10, 8), "",
                                       {.size = 36, .color = colors::kNavyDark, .bold = true})
                         .ref<ui::Label>();
  return row;
}

}  // namespace

void BuildStorePanel(engine::Scene& scene) {
  // The search includes inactive objects, because the store may sit in a panel that is closed
  // while the scene is built.
  auto* store = scene.root().GetComponentInChildren<StoreManager>(true);
  if (!store) return;
  store->magazaItemPrefab = [](engine::GameObject& parent) -> engine::GameObject& {
    return MakeStoreRow(parent);
  };
  // Icons of the built-in catalogue, in its row order.
  store->magazaIkonlari = {"store_quick_draw",   "store_pr_campaign", "store_ceo_reset",
                           "store_time_machine", "store_golden_visa", "store_gc_small",
                           "store_gc_medium",    "store_gc_large",    "store_gc_mega",
                           "store_gc_ultra",     "store_vip"};
  if (auto* content = ui::FindObjectNamed(scene.root(), "MagazaIcerik")) {
    // Removed at once and not at the end of the frame, so the placeholder is already gone when the
    // content is searched for the list below.
    if (auto* soon = content->Find("Yakinda")) engine::DestroyImmediate(*soon);
    if (auto* list = ui::FindObjectNamed(*content, "MagazaListesiIcerik"))
      store->magazaContentYuvasi = list->ref();
  }
  if (auto* top = ui::FindObjectNamed(scene.root(), "UstPanel")) {
    // The coin spans 724 to 780 and the balance label begins at 788, so the two keep a gap of 8.
    ui::Image& coin = screen::MakeImage(*top, "GoldCoinIkon", Place::At(0, 1, 724, -36, 56, 56),
                                        "gold_coin", colors::kGold);
    coin.raycastTarget = false;
    store->goldCoinAnaYazisi =
        screen::MakeLabel(*top, "GoldCoin", Place::At(0, 1, 788, -24, 136, 80), "0 GC",
                          {.size = 36, .color = colors::kGold, .bold = true, .h = ui::HAlign::Left})
            .ref<ui::Label>();
  }
  if (auto* canvas = ui::FindObjectNamed(scene.root(), "Canvas")) {
    // Empty until a campaign runs; the store's timers write it. Drawn under the bottom panel.
    ui::Label& countdown = screen::MakeLabel(
        *canvas, "CarpanSure", Place::At(0, 1, 28, -772, 420, 56), "",
        {.size = 34, .color = colors::kEmerald, .bold = true, .h = ui::HAlign::Left});
    countdown.raycastTarget = false;
    // Taking the panel's own index puts the label just before it among the siblings, and later
    // siblings draw on top. With the panel at 4, the label becomes 4 and the panel moves to 5.
    if (auto* panel = canvas->Find("AltPanel"))
      countdown.gameObject().SetSiblingIndex(panel->siblingIndex());
    store->carpanSureAnaYazisi = countdown.ref<ui::Label>();
  }
}

}  // namespace game
