#include "game/scenes/AmbientBuilder.h"

#include "game/interface/GezginObjeler.h"
#include "game/interface/NeonNefesEffect.h"
#include "game/interface/SahneAcilisEfekti.h"
#include "game/interface/UstSafeAreaKaydirici.h"
#include "game/scenes/ScreenParts.h"
#include "ui/Find.h"

namespace game {

namespace {

using screen::MakeImage;
using screen::Place;
namespace colors = screen::colors;

// A faint decoration in the sky behind everything but the backdrop.
void MakeDrifter(engine::GameObject& canvas, int behind, const char* name, const char* picture,
                 float x, float yFromTop, float w, float h, float speed, float alpha) {
  ui::Image& img = MakeImage(canvas, name, Place::At(0.5f, 1, x, -yFromTop, w, h), picture,
                             colors::kNavyRow, {1, 1, 1, alpha});
  img.raycastTarget = false;
  img.gameObject().SetSiblingIndex(behind);
  auto& drift = img.gameObject().AddComponent<GezginObjeler>();
  drift.hiz = speed;
  drift.yukseklikAraligi = 40;
}

}  // namespace

void BuildAmbient(engine::Scene& scene) {
  engine::GameObject* canvas = scene.Find("Canvas");
  if (!canvas) return;

  // Drawn right after the backdrop, under the figures and the desk.
  int behind = 0;
  if (engine::GameObject* backdrop = canvas->Find("Arkaplan"))
    behind = backdrop->siblingIndex() + 1;
  MakeDrifter(*canvas, behind, "GezginBulut", "decor_cloud", -200, 560, 360, 160, 22, 0.35f);
  MakeDrifter(*canvas, behind, "GezginZeplin", "decor_blimp", 300, 760, 300, 130, -38, 0.5f);

  // A gold glow that breathes behind the main button.
  if (engine::GameObject* tap = canvas->Find("AnaButon")) {
    auto* tapRect = tap->GetComponent<ui::RectTransform>();
    ui::Image& glow = MakeImage(*canvas, "NeonIsima", Place::At(0.5f, 0, 0, 0, 620, 620),
                                "neon_glow", colors::kGold, {1, 0.86f, 0.35f, 0.35f});
    glow.raycastTarget = false;
    if (tapRect)
      if (auto* g = glow.gameObject().GetComponent<ui::RectTransform>()) {
        g->anchorMin = tapRect->anchorMin;
        g->anchorMax = tapRect->anchorMax;
        g->pivot = tapRect->pivot;
        // Centred on the button whatever its pivot: grow by the same amount on every side.
        g->anchoredPosition =
            tapRect->anchoredPosition +
            engine::Vec2{(tapRect->pivot.x - 0.5f) * 2, (tapRect->pivot.y - 0.5f) * 2} * 120;
      }
    glow.gameObject().SetSiblingIndex(tap->siblingIndex());
    glow.gameObject().AddComponent<NeonNefesEffect>();
  }

  if (engine::GameObject* top = canvas->Find("UstPanel")) top->AddComponent<UstSafeAreaKaydirici>();

  // The opening fade: from black, over everything, letting taps through.
  ui::Image& curtain = MakeImage(*canvas, "SiyahPerde", Place::Fill(), "", {0, 0, 0, 1});
  curtain.raycastTarget = false;
  auto& opening = scene.CreateObject("SahneAcilisEfekti").AddComponent<SahneAcilisEfekti>();
  opening.siyahPerde = curtain.ref<ui::Image>();
}

}  // namespace game
