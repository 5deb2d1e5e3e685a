#include "game/scenes/EffectTemplates.h"

#include "game/interface/FloatingText.h"
#include "game/interface/UIManager.h"
#include "ui/Image.h"
#include "ui/Label.h"
#include "ui/RectTransform.h"

namespace game {

namespace {

constexpr engine::Color kAltinSarisi{1.0f, 0.84f, 0.25f, 1};

engine::GameObject& TiklamaYazisiYap(engine::GameObject& parent) {
  engine::GameObject& o = parent.CreateChild("TiklamaEfekti");
  auto& rt = o.AddComponent<ui::RectTransform>();
  rt.sizeDelta = {700, 110};
  auto& yazi = o.AddComponent<ui::Label>();
  yazi.SetText("+");
  yazi.SetFontSize(64);
  yazi.SetBold(true);
  yazi.SetWordWrap(false);
  yazi.SetAlignment(ui::HAlign::Center, ui::VAlign::Middle);
  yazi.SetColor(kAltinSarisi);
  // Effects never catch the taps meant for the button under them.
  yazi.raycastTarget = false;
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
