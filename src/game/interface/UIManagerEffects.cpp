// The tap text, the coin shower and the text pop of the main screen.
#include <algorithm>

#include "engine/Engine.h"
#include "engine/Random.h"
#include "engine/Template.h"
#include "engine/Time.h"
#include "game/economy/MoneyManager.h"
#include "game/interface/TiklamaYazilari.h"
#include "game/interface/UIManager.h"
#include "ui/Canvas.h"
#include "ui/Label.h"
#include "ui/RectTransform.h"

namespace game {

namespace {

constexpr float kTiklamaYazisiOmru = 0.8f;
constexpr float kPirtlamaBoyutu = 1.3f;

// The pointer in screen pixels (lower-left origin, as the engine keeps it): a touch screen's
// first slot, else the mouse, else whatever the plain touch list and mouse position say.
engine::Vec2 IsaretciKonumu() {
  const engine::Input& in = engine::Engine::current().input();
  if (in.touchscreenPresent && !in.touchscreenSlots.empty()) return in.touchscreenSlots.front();
  if (in.mousePresent) return in.mousePosition;
  if (in.touchCount() > 0) return in.touches.front().position;
  return in.mousePosition;
}

}  // namespace

void UIManager::EfektOlustur(double kazancMiktari) {
  ui::RectTransform* katman = canvasParent.get();
  if (!tiklamaEfektPrefab || !katman) return;
  engine::GameObject* kopya =
      TiklamaYazilari::Yap(tiklamaEfektPrefab, katman->gameObject(), kTiklamaYazisiOmru);
  if (!kopya) return;

  engine::Vec2 nokta{0, 0};
  if (const ui::Canvas* c = katman->canvas()) {
    engine::Vec2 yerel;
    if (katman->ScreenPointToLocalPoint(c->FromBottomLeft(IsaretciKonumu()), yerel)) nokta = yerel;
  }
  if (auto* rt = kopya->GetComponent<ui::RectTransform>()) rt->anchoredPosition = nokta;

  if (MoneyManager::instance)
    if (auto* yazi = kopya->GetComponentInChildren<ui::Label>())
      yazi->SetText("+" + MoneyManager::ParaFormatla(kazancMiktari));
}

void UIManager::JackpotEfektiniTetikleDisaridan() {
  JackpotEfektiTetikle();
}

void UIManager::JackpotEfektiTetikle() {
  ui::RectTransform* katman = canvasParent.get();
  // Like any routine of the manager, no shower starts while it is switched off.
  if (!katman || isDestroyed() || !gameObject().activeInHierarchy()) return;
  // Chosen once: the shower keeps its template even if the scene swaps it meanwhile.
  const engine::Template& kullanilacakPrefab =
      jackpotEfektPrefab ? jackpotEfektPrefab : tiklamaEfektPrefab;
  const engine::Vec2 boyut = katman->size();
  const float sacilmaYaricapi = 0.25f * std::min(boyut.x, boyut.y);
  altinYagmurlari.Baslat(kullanilacakPrefab, sacilmaYaricapi, *katman);
  if (!altinlarYuruyor) StartRoutine(AltinYagmurlariniYurut());
}

engine::Routine UIManager::AltinYagmurlariniYurut() {
  // Cleared however the routine ends, also when it is stopped with the manager.
  struct Yuruyor {
    bool& bayrak;
    ~Yuruyor() { bayrak = false; }
  };
  altinlarYuruyor = true;
  Yuruyor yuruyor{altinlarYuruyor};
  while (!altinYagmurlari.Bos()) {
    co_await engine::NextFrame{};
    altinYagmurlari.Adim(canvasParent);
  }
}

engine::Routine UIManager::YaziPirtlamaEfekti(engine::Ref<ui::RectTransform> hedefTransform) {
  if (!hedefTransform) co_return;
  hedefTransform->localScale = {kPirtlamaBoyutu, kPirtlamaBoyutu, 1};
  const float pirtlamaSuresi = 0.15f;
  float gecenZaman = 0;
  while (true) {
    gecenZaman += engine::Time::deltaTime();
    const float t = engine::Clamp01(gecenZaman / pirtlamaSuresi);
    const float s = kPirtlamaBoyutu - 0.3f * t;
    ui::RectTransform* rt = hedefTransform.get();
    if (!rt) co_return;
    rt->localScale = {s, s, 1};
    co_await engine::NextFrame{};
    if (gecenZaman >= pirtlamaSuresi) {
      if (ui::RectTransform* son = hedefTransform.get()) son->localScale = {1, 1, 1};
      co_return;
    }
  }
}

}  // namespace game
