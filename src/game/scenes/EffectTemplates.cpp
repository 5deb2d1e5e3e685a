#include "game/scenes/EffectTemplates.h"

#include "game/interface/FloatingText.h"
#include "game/interface/UIManager.h"
#include "game/scenes/ScreenParts.h"
#include "ui/Image.h"
#include "ui/Label.h"
#include "ui/RectTransform.h"

namespace game {

namespace {

engine::GameObject& TiklamaYazisiYap(engine::GameObject& parent) {
  // Like every label of the screen it lets taps through to the button under it.
  ui::Label& yazi =
      screen::MakeLabel(parent, "TiklamaEfekti", screen::Place::At(0.5f, 0.5f, 0, 0, 700, 110), "+",
                        {.size = 64, .color = screen::colors::kGoldBright, .bold = true});
  // Gold on the gold main button would vanish: a dark rim keeps it readable everywhere.
  yazi.SetOutline(screen::colors::kNavyDark, 4);
  engine::GameObject& o = yazi.gameObject();
  o.AddComponent<FloatingText>();
  return o;
}

engine::GameObject& AltinYap(engine::GameObject& parent) {
  engine::GameObject& o = parent.CreateChild("JackpotAltini");
  auto& rt = o.AddComponent<ui::RectTransform>();
  rt.sizeDelta = {96, 96};
  auto& resim = o.AddComponent<ui::Image>();
  resim.sprite = "coin";
  resim.raycastTarget = false;
  return o;
}

}  // namespace

void BuildEffectTemplates(engine::GameObject& canvas, UIManager& ekran) {
  engine::GameObject& katman = canvas.CreateChild("EfektKatmani");
  auto& rt = katman.AddComponent<ui::RectTransform>();
  rt.StretchToParent();
  katman.SetAsLastSibling();

  ekran.canvasParent = rt.ref<ui::RectTransform>();
  ekran.tiklamaEfektPrefab = TiklamaYazisiYap;
  ekran.jackpotEfektPrefab = AltinYap;
}

}  // namespace game
