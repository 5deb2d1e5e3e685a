// The tap text, the coin shower and the text pop of the main screen.
#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/Engine.h"
#include "engine/Random.h"
#include "engine/Template.h"
#include "engine/Time.h"
#include "game/economy/MoneyManager.h"
#include "game/interface/UIManager.h"
#include "ui/Canvas.h"
#include "ui/Label.h"
#include "ui/RectTransform.h"

namespace game {

namespace {

constexpr float kTiklamaYazisiOmru = 0.8f;
constexpr int kYagmurdakiAltinSayisi = 40;
constexpr float kAltinAraligi = 0.01f;
constexpr float kKuculmeSuresi = 0.25f;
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
  engine::GameObject* kopya = engine::Instantiate(tiklamaEfektPrefab, katman->gameObject());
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

  engine::Destroy(*kopya, kTiklamaYazisiOmru);
}

void UIManager::JackpotEfektiniTetikleDisaridan() {
  StartRoutine(JackpotEfektiTetikle());
}

engine::Routine UIManager::JackpotEfektiTetikle() {
  if (!canvasParent) co_return;
  // Chosen once: the shower keeps its template even if the scene swaps it meanwhile.
  const engine::Template kullanilacakPrefab =
      jackpotEfektPrefab ? jackpotEfektPrefab : tiklamaEfektPrefab;
  const engine::Vec2 boyut = canvasParent->size();
  const float sacilmaYaricapi = 0.25f * std::min(boyut.x, boyut.y);

  int32_t i = 0;
  while (true) {
    ui::RectTransform* katman = canvasParent.get();
    if (!katman) co_return;
    const float x = engine::Random::Range(-500.0f, 500.0f);
    const engine::Vec2 u = engine::Random::insideUnitCircle();
    engine::GameObject* para = engine::Instantiate(kullanilacakPrefab, katman->gameObject());
    const float d = engine::Random::Range(0.5f, 0.9f);
    if (para) {
      if (auto* rt = para->GetComponent<ui::RectTransform>()) {
        StartRoutine(AltinUcmaAnimasyonu(rt->ref<ui::RectTransform>(), {x, 1000},
                                         {u.x * sacilmaYaricapi, u.y * sacilmaYaricapi}, d));
      } else {
        // Nothing to fly: do not leave it lying on the screen.
        engine::Destroy(*para);
      }
    }
    co_await engine::WaitForSeconds{kAltinAraligi};
    if (++i >= kYagmurdakiAltinSayisi) co_return;
  }
}

engine::Routine UIManager::AltinUcmaAnimasyonu(engine::Ref<ui::RectTransform> para,
                                               engine::Vec2 baslangicPozisyonu,
                                               engine::Vec2 hedefPozisyonu, float animasyonSuresi) {
  if (!para) co_return;
  para->anchoredPosition = baslangicPozisyonu;
  float gecenZaman = 0;
  while (gecenZaman < animasyonSuresi) {
    const float dt = engine::Time::deltaTime();
    gecenZaman += dt;
    const float kalan = 1 - gecenZaman / animasyonSuresi;
    const float p = engine::Clamp01(1 - kalan * kalan * kalan);
    ui::RectTransform* rt = para.get();
    if (!rt) co_return;
    // At the end the coin sits on its target exactly, not one rounding away from it.
    rt->anchoredPosition =
        p >= 1 ? hedefPozisyonu : baslangicPozisyonu + (hedefPozisyonu - baslangicPozisyonu) * p;
    rt->Rotate(engine::Random::Range(-500.0f, 500.0f) * dt);
    co_await engine::NextFrame{};
  }

  if (!para) co_return;
  float kuculmeZamani = 0;
  const engine::Vec3 orijinalBoyut = para->localScale;
  while (kuculmeZamani < kKuculmeSuresi) {
    kuculmeZamani += engine::Time::deltaTime();
    const float k = 1 + 0.2f * std::sin(kuculmeZamani * 4 * std::numbers::pi_v<float>);
    const float f = engine::Clamp01(kuculmeZamani * 4);
    ui::RectTransform* rt = para.get();
    if (!rt) co_return;
    const float carpan = k * (1 - f);
    rt->localScale = {orijinalBoyut.x * carpan, orijinalBoyut.y * carpan, orijinalBoyut.z * carpan};
    co_await engine::NextFrame{};
  }
  if (ui::RectTransform* rt = para.get()) engine::Destroy(rt->gameObject());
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
