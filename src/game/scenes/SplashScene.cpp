/*
 * Builds the opening screen: backdrop, logo, titles, progress bar and a black overlay for the
 * fade. All pictures and texts hang under one canvas, in drawing order from back to front. A
 * separate SplashManager object receives references to the parts that change while loading, so
 * this code only sets their starting state.
 */
#include "game/scenes/SplashScene.h"

#include "game/scenes/ScreenParts.h"
#include "game/startup/SplashManager.h"
#include "ui/Canvas.h"
#include "ui/Slider.h"

namespace game {

using screen::MakeImage;
using screen::MakeLabel;
using screen::MakeRect;
using screen::Place;
namespace colors = screen::colors;

void BuildSplashScene(engine::Scene& scene) {
  engine::GameObject& canvasObj = scene.CreateObject("Canvas");
  canvasObj.AddComponent<ui::RectTransform>();
  canvasObj.AddComponent<ui::Canvas>();

  // The backdrop is a little larger than the screen, so its drift never shows an edge.
  ui::Image& backdrop = MakeImage(canvasObj, "Arkaplan", Place::At(0.5f, 0.5f, 0, 0, 1180, 2080),
                                  "splash_background", colors::kNavy);
  backdrop.raycastTarget = false;

  // The logo spans -20 to 540 around the screen's middle, which puts its lower edge 20 above the
  // title's box.
  ui::Image& logo = MakeImage(canvasObj, "Logo", Place::At(0.5f, 0.5f, 0, 260, 560, 560),
                              "splash_logo", colors::kGold);
  logo.raycastTarget = false;
  MakeLabel(canvasObj, "Baslik", Place::At(0.5f, 0.5f, 0, -110, 1000, 140), "ZENTARA",
            {.size = 120, .color = colors::kGold, .bold = true});
  MakeLabel(canvasObj, "AltBaslik", Place::At(0.5f, 0.5f, 0, -200, 1000, 60), "İş İmparatorluğu",
            {.size = 44, .color = colors::kMuted});

  // The progress bar, its percentage and the status line, in the lower third.
  ui::Image& track = MakeImage(canvasObj, "YuklemeCubugu", Place::At(0.5f, 0, 0, 420, 820, 52),
                               "xp_bar_bg", colors::kNavyDark);
  screen::SetSliced(track, {20, 0, 20, 0});
  auto& slider = track.gameObject().AddComponent<ui::Slider>();
  // The inset of 4 leaves a rim around the fill: 812 by 44 inside the 820 by 52 track.
  ui::RectTransform& fillArea = MakeRect(track.gameObject(), "FillArea", Place::Fill(4, 4, 4, 4));
  ui::Image& fill =
      MakeImage(fillArea.gameObject(), "Fill", Place::Fill(), "xp_bar_fill", colors::kGold);
  // Has no effect when the fill picture is missing; the bar is then plain gold.
  screen::SetSliced(fill, {20, 0, 20, 0});
  fill.raycastTarget = false;
  slider.fillRect = fill.gameObject().GetRef<ui::RectTransform>();

  auto& splash = scene.CreateObject("SplashManager").AddComponent<SplashManager>();
  splash.yuklemeCubugu = slider.ref<ui::Slider>();
  splash.yuzdeYazisi = MakeLabel(canvasObj, "Yuzde", Place::At(0.5f, 0, 0, 500, 400, 70), "%0",
                                 {.size = 48, .color = colors::kText, .bold = true})
                           .ref<ui::Label>();
  splash.anaBilgiYazisi = MakeLabel(canvasObj, "Bilgi", Place::At(0.5f, 0, 0, 320, 1000, 70), "",
                                    {.size = 40, .color = colors::kGold})
                              .ref<ui::Label>();
  splash.logoIkonu = logo.gameObject().GetRef<ui::RectTransform>();
  splash.arkaPlanResmi = backdrop.gameObject().GetRef<ui::RectTransform>();

  // Drawn over everything; hidden until the fade needs it.
  ui::Image& overlay = MakeImage(canvasObj, "SiyahGecis", Place::Fill(), "", {0, 0, 0, 1});
  // MakeImage has just painted it opaque black. Clearing the alpha means that switching the object
  // on shows nothing until the fade raises it.
  overlay.SetColor({0, 0, 0, 0});
  overlay.gameObject().SetActive(false);
  splash.siyahGecisEkrani = overlay.ref<ui::Image>();
}

}  // namespace game
