// The bottom sliding panel, the capsule menu under the top-right button and the window host.
#include <algorithm>
#include <array>

#include "engine/Math.h"
#include "engine/Time.h"
#include "game/interface/UIManager.h"
#include "ui/Label.h"
#include "ui/RectTransform.h"

namespace game {

namespace {

using engine::Clamp01;

// The bottom panel's title for each of its contents.
const std::array<const char*, 4> kPanelBasliklari{"YATIRIMLAR", "YETENEKLER", "BORSA VE MARKET",
                                                  "SIRKET MAGAZASI"};

// Blends each component separately: k = 0 stays at s, k = 1 lands on target. LateUpdate passes the
// current value again every frame, which gives an ease-out; the capsule animation passes a fixed
// start and a growing k.
engine::Vec3 Approach(engine::Vec3 s, engine::Vec3 target, float k) {
  return {engine::Lerp(s.x, target.x, k), engine::Lerp(s.y, target.y, k),
          engine::Lerp(s.z, target.z, k)};
}

}  // namespace

// TogglePanel and ClosePanel only write targets; the movement towards them happens here, so a
// change of mind halfway simply bends the motion from where it is.
void UIManager::LateUpdate() {
  float dt = engine::Time::deltaTime();
  if (ui::RectTransform* panel = slidingPanel.get()) {
    float y = panel->anchoredPosition.y;
    // Each frame covers a share of the remaining distance. Without the clamp, a long frame would
    // make the share exceed 1 and throw the panel past its target.
    panel->anchoredPosition = {0, y + (mevcutHedefY - y) * Clamp01(dt * panelHizi)};
  }
  // At 60 frames a second this is 12/60 = 0.2, a fifth of the gap per frame; from 1/12 s upwards
  // the icon lands at once.
  float k = Clamp01(dt * 12);
  for (size_t i = 0; i < navbarIkonlari.size(); ++i) {
    ui::RectTransform* icon = navbarIkonlari[i].get();
    if (!icon || i >= ikonHedefBuyuklukleri.size()) continue;
    icon->localScale = Approach(icon->localScale, ikonHedefBuyuklukleri[i], k);
  }
}

void UIManager::OpenInvestments() {
  TogglePanel(0, kPanelBasliklari[0]);
}
void UIManager::OpenSkills() {
  TogglePanel(1, kPanelBasliklari[1]);
}
void UIManager::OpenMarket() {
  TogglePanel(2, kPanelBasliklari[2]);
}
void UIManager::OpenStore() {
  TogglePanel(3, kPanelBasliklari[3]);
}

void UIManager::PanelBasliklariniBildir() {
  // Whichever panel opens first, its title is ready to be drawn.
  if (ui::Label* baslik = panelBaslikYazisi.get())
    baslik->SetTextsAhead({kPanelBasliklari.begin(), kPanelBasliklari.end()});
}

void UIManager::TogglePanel(int32_t index, const std::string& baslik) {
  // The button of the panel already shown acts as its close button; any other index switches
  // contents without closing in between.
  if (PanelAcikMi() && index == mevcutPanelIndex) {
    ClosePanel();
    return;
  }
  mevcutHedefY = panelAcikY;
  mevcutPanelIndex = index;
  Yaz(panelBaslikYazisi, baslik);
  for (size_t i = 0; i < panelIcerikleri.size(); ++i)
    if (engine::GameObject* content = panelIcerikleri[i].get())
      content->SetActive(static_cast<int32_t>(i) == index);
  // The icons and their target sizes are separate lists, so only positions present in both are
  // touched.
  size_t n = std::min(navbarIkonlari.size(), ikonHedefBuyuklukleri.size());
  for (size_t j = 0; j < n; ++j)
    ikonHedefBuyuklukleri[j] =
        static_cast<int32_t>(j) == index ? engine::Vec3{1.2f, 1.2f, 1} : engine::Vec3{1, 1, 1};
  ListeyiOlustur();
}

// The contents stay active, so the panel is not emptied while it slides away. Index -1 matches no
// content, which also ends the market's row refresh on price ticks.
void UIManager::ClosePanel() {
  mevcutPanelIndex = -1;
  mevcutHedefY = panelKapaliY;
  size_t n = std::min(navbarIkonlari.size(), ikonHedefBuyuklukleri.size());
  for (size_t j = 0; j < n; ++j) ikonHedefBuyuklukleri[j] = {1, 1, 1};
}

void UIManager::OpenCapsuleMenu() {
  UstMenuAcKapat();
}

void UIManager::UstMenuAcKapat() {
  ui::RectTransform* window = ayarlarPopUpPencere.get();
  if (!window) return;
  bool wasOpen = popUpAcikMi;
  // The flag flips when the animation starts, not when it ends, so a second press halfway reverses
  // the movement.
  popUpAcikMi = !popUpAcikMi;
  // Two animations at once would fight over the height, and a closing one ending last would
  // hide an open menu: the new one takes over from the current height and angle.
  StopRoutine(kapsulAnimasyonu);
  if (wasOpen) {
    kapsulAnimasyonu = StartRoutine(KapsulAcilisAnimasyonu(false));
    return;
  }
  // A finished closing leaves the window inactive, so it is switched on before the height starts
  // to grow.
  window->gameObject().SetActive(true);
  window->gameObject().SetAsLastSibling();
  kapsulAnimasyonu = StartRoutine(KapsulAcilisAnimasyonu(true));
  // Fills the statistics now instead of leaving old numbers until the next timed refresh.
  IstatistikPaneliniGuncelle();
}

engine::Routine UIManager::KapsulAcilisAnimasyonu(bool acilis) {
  const float sure = 0.25f;
  float gecenZaman = 0;
  engine::Vec3 baslangicAci{0, 0, 0};
  if (ui::RectTransform* icon = sagUstAnaButonIkonu.get()) baslangicAci = icon->localEulerAngles();
  const engine::Vec3 hedefAci = acilis ? engine::Vec3{0, 0, -45} : engine::Vec3{0, 0, 0};
  float baslangicYukseklik = 0;
  if (ui::RectTransform* window = ayarlarPopUpPencere.get()) baslangicYukseklik = window->size().y;
  const float asilHedefYukseklik = acilis ? kapsulMaksimumYukseklik : 0;

  while (gecenZaman < sure) {
    gecenZaman += engine::Time::deltaTime();
    // t may pass 1 on the last step, so the parts that must not overshoot use the clamped c.
    float t = gecenZaman / sure;
    float c = Clamp01(t);
    if (ui::RectTransform* icon = sagUstAnaButonIkonu.get()) {
      // Smoothstep, slow at both ends: c = 0.25 gives 0.156 and c = 0.5 gives 0.5.
      float e = Clamp01(3 * c * c - 2 * c * c * c);
      icon->SetLocalEulerAngles(Approach(baslangicAci, hedefAci, e));
    }
    float m = kapsulMaksimumYukseklik;
    float h;
    if (acilis) {
      // From the height it has (0 unless a closing was cut short) up past full, then settling.
      float p = 1.05f * m;
      // With m = 400 and a start of 0, p is 420: t = 0.35 gives 210, t = 0.7 gives 420, t = 0.85
      // gives 410 and t = 1 gives 400.
      h = t <= 0.7f ? baslangicYukseklik + (p - baslangicYukseklik) * t / 0.7f
                    : p + Clamp01((t - 0.7f) / 0.3f) * (m - p);
    } else {
      h = baslangicYukseklik * (1 - c);
    }
    if (ui::RectTransform* window = ayarlarPopUpPencere.get()) window->SetHeight(h);
    // Window and icon are fetched again after each wait, since either may be gone by the next
    // frame.
    co_await engine::NextFrame{};
  }

  if (ui::RectTransform* window = ayarlarPopUpPencere.get()) {
    // Sets the exact end height whatever the last frame's length. A closed window is deactivated
    // only now, as doing it earlier would hide the shrinking.
    window->SetHeight(asilHedefYukseklik);
    if (!acilis) window->gameObject().SetActive(false);
  }
  if (ui::RectTransform* icon = sagUstAnaButonIkonu.get()) icon->SetLocalEulerAngles(hedefAci);
}

void UIManager::OpenSettings() {
  AyarlarPaneliniAcKapat();
}

void UIManager::AyarlarPaneliniAcKapat() {
  PencereDegistir(yeniAyarlarAnaPaneli, true, false);
}

void UIManager::IstatistikPaneliniAcKapat() {
  PencereDegistir(istatistikPanelObjesi, true, true);
}

void UIManager::BasarimlarPaneliniAcKapat() {
  PencereDegistir(basarimlarIcerikPaneli, false, false);
}

// The three windows share one host; a toggle opens its content, switches to it, or closes the
// host when its own content is already shown.
void UIManager::PencereDegistir(const engine::Ref<engine::GameObject>& pencere, bool onePal,
                                bool istatistikYenile) {
  engine::GameObject* w = pencere.get();
  if (engine::GameObject* host = basarimlarAnaPaneli.get()) {
    // Closing turns off only the host and leaves the content's own flag set. The host is therefore
    // tested first; otherwise the next press would take the hidden content for a shown one.
    if (!host->activeSelf()) {
      host->SetActive(true);
      host->SetAsLastSibling();
    } else if (w && w->activeSelf()) {
      host->SetActive(false);
      return;
    } else if (&pencere == &basarimlarIcerikPaneli && !w) {
      host->SetActive(!host->activeSelf());
    }
  }
  // Windows are told apart by the address of the reference, so callers must pass the member itself
  // and not a copy.
  for (const auto* other : {&yeniAyarlarAnaPaneli, &istatistikPanelObjesi, &basarimlarIcerikPaneli})
    if (other != &pencere)
      if (engine::GameObject* o = other->get()) o->SetActive(false);
  if (!w) return;
  w->SetActive(true);
  if (onePal) w->SetAsLastSibling();
  if (istatistikYenile) IstatistikPaneliniGuncelle();
}

}  // namespace game
