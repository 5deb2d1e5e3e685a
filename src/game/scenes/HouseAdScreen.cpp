/*
 * Builds the ad as a canvas of its own, sorted above the game's, with a full-screen veil that
 * parents every visible part. A HouseAd component on the root then receives the length, the two
 * callbacks and references to the countdown label and the bar, and the close button calls back
 * into it.
 */
#include "game/scenes/HouseAdScreen.h"

#include <utility>

#include "game/scenes/ScreenParts.h"
#include "game/store/HouseAd.h"
#include "ui/Button.h"
#include "ui/Canvas.h"
#include "ui/Image.h"
#include "ui/Label.h"

namespace game {

namespace {
using screen::Place;
namespace colors = screen::colors;
// Above every canvas of the game's screens.
constexpr int kAdSortingOrder = 1000;
}  // namespace

// The returned reference belongs to the scene; code that keeps it longer should hold a Ref, as the
// close button does.
HouseAd& ShowHouseAd(engine::Scene& scene, float seconds, std::function<void()> onEarned,
                     std::function<void()> onClosed) {
  engine::GameObject& root = scene.CreateObject("ReklamEkrani");
  root.AddComponent<ui::RectTransform>();
  root.AddComponent<ui::Canvas>().sortingOrder = kAdSortingOrder;

  // The veil takes every tap, so nothing of the game underneath can be pressed.
  ui::Image& veil = screen::MakeImage(root, "Perde", Place::Fill(), "", colors::kNavyDark);
  // The parts go under the veil and not beside it, so they are drawn on top of it.
  engine::GameObject& v = veil.gameObject();

  screen::MakeLabel(v, "Etiket", Place::At(0, 1, 40, -40, 400, 60), "Reklam",
                    {.size = 34, .color = colors::kMuted, .h = ui::HAlign::Left});
  screen::MakeLabel(v, "Baslik", Place::At(0.5f, 1, 0, -300, 1000, 120), "ZENTARA HOLDING",
                    {.size = 84, .color = colors::kGold, .bold = true});
  screen::MakeImage(v, "Resim", Place::At(0.5f, 0.5f, 0, 160, 520, 520), "store_golden_visa",
                    colors::kGold)
      .raycastTarget = false;
  screen::MakeLabel(v, "Slogan", Place::At(0.5f, 0.5f, 0, -220, 960, 200),
                    "Altın Vize ile tüm gelirlerin\nsonsuza dek 2'ye katlansın!",
                    {.size = 48, .color = colors::kText, .bold = true, .wrap = true});

  ui::Image& barBack =
      screen::MakeImage(v, "Cubuk", Place::Bottom(260, 36, 120), "xp_bar_bg", colors::kNavyRow);
  screen::SetSliced(barBack, {20, 0, 20, 0});
  // Inset by 4 on each side, so the bar's back stays visible as a rim around the fill.
  ui::Image& bar =
      screen::MakeImage(barBack.gameObject(), "Dolum", Place::Fill(4, 4, 4, 4), "", colors::kGold);
  bar.fillMethod = ui::FillMethod::Horizontal;
  bar.SetFillAmount(0);
  ui::Label& countdown =
      screen::MakeLabel(v, "GeriSayim", Place::Bottom(320, 70, 60), "",
                        {.size = 44, .color = colors::kGoldBright, .bold = true});

  // Made after the other parts, so none of them covers it.
  ui::Button& close =
      screen::MakeButton(v, "Kapat", Place::At(1, 1, -30, -30, 110, 110), "", colors::kNavyRow, "X",
                         {.size = 52, .color = colors::kText, .bold = true});

  // Added once the label and the bar exist, so that both can be handed over right away.
  auto& ad = root.AddComponent<HouseAd>();
  ad.uzunlukSaniye = seconds;
  ad.odulKazanildi = std::move(onEarned);
  ad.kapandi = std::move(onClosed);
  ad.geriSayimYazisi = countdown.ref<ui::Label>();
  ad.ilerlemeCubugu = bar.ref<ui::Image>();
  // Captured as a Ref because the click handler may outlive the ad; a press after it is gone does
  // nothing.
  engine::Ref<HouseAd> adRef = ad.ref<HouseAd>();
  close.onClick.AddPersistentListener([adRef] {
    if (HouseAd* a = adRef.get()) a->Kapat();
  });
  return ad;
}

}  // namespace game
