/*
 * Takes one skill button through three states: hidden while locked, ready, and cooling down. Start
 * fetches the cooldown length and the lock state, then OfflineCooldownKontrol turns the stored
 * time of the last use into what is left of its cooldown. UseSkill begins a new cooldown and
 * stores its time, and Update counts it down until Hazir makes the button ready again. isUnlocked
 * and isOnCooldown decide whether a tap or a frame has any effect.
 */
#include "game/skills/SkillButtonController.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

#include "engine/DateTime.h"
#include "engine/Log.h"
#include "engine/NumberText.h"
#include "engine/PreferenceStore.h"
#include "engine/Time.h"
#include "game/economy/KayitliDeger.h"
#include "game/economy/TarihDegeri.h"
#include "game/skills/PremiumYetenekManager.h"
#include "ui/Button.h"
#include "ui/Image.h"
#include "ui/Label.h"

namespace game {

namespace {

// Like the two helpers below, does nothing when the reference is empty, so callers need no test of
// their own.
void Etkilesim(const engine::Ref<ui::Button>& buton, bool acik) {
  if (ui::Button* b = buton.get()) b->SetInteractable(acik);
}

void Yaz(const engine::Ref<ui::Label>& label, const std::string& metin) {
  if (ui::Label* l = label.get()) l->SetText(metin);
}

void Kaplama(const engine::Ref<ui::Image>& kaplama, bool gorunur, float dolum) {
  if (ui::Image* k = kaplama.get()) {
    k->gameObject().SetActive(gorunur);
    k->SetFillAmount(dolum);
  }
}

}  // namespace

// Both parts are rounded down: 125.9 seconds give 2 minutes and 5 seconds, and the last fraction
// of a second shows as zero.
std::string SkillButtonController::GeriSayimYazisi(float kalanSaniye) {
  // Written as a negation so that NaN, which fails every comparison, also becomes 0 before the
  // integer casts.
  if (!(kalanSaniye > 0)) kalanSaniye = 0;
  // Far beyond any cooldown; keeps the whole minutes inside an integer.
  kalanSaniye = std::min(kalanSaniye, 1e15f);
  auto dakika = static_cast<int64_t>(std::floor(kalanSaniye / 60.f));
  auto saniye = static_cast<int64_t>(std::floor(std::fmod(kalanSaniye, 60.f)));
  return engine::text::TwoDigits(dakika) + ":" + engine::text::TwoDigits(saniye);
}

float SkillButtonController::CooldownAl() {
  if (PremiumYetenekManager* pm = PremiumYetenekManager::instance.get()) {
    float c = pm->GetYetenekCooldown(yetenekID);
    // A length of zero or less becomes 1, which keeps maxCooldown usable as the divisor of the
    // overlay's fill.
    maxCooldown = c > 0 ? c : 1.f;
  }
  return maxCooldown;
}

void SkillButtonController::Start() {
  if (PremiumYetenekManager::instance) CooldownAl();
  Kaplama(cooldownOverlay, false, 0);
  Yaz(cooldownText, "");
  CheckUnlockStatus();
  // Must follow CheckUnlockStatus, which sets isUnlocked and enables the button; a cooldown found
  // here then disables it again.
  if (isUnlocked) OfflineCooldownKontrol();
}

void SkillButtonController::CheckUnlockStatus() {
  PremiumYetenekManager* pm = PremiumYetenekManager::instance.get();
  if (!pm) return;
  isUnlocked = pm->YetenekAcikMi(yetenekID);
  if (!isUnlocked) {
    gameObject().SetActive(false);
    return;
  }
  gameObject().SetActive(true);
  if (engine::GameObject* kilit = kilitIkonu.get()) kilit->SetActive(false);
  // A button still cooling down stays disabled when the lock state is checked again.
  if (!isOnCooldown) Etkilesim(skillButton, true);
}

void SkillButtonController::UnlockSkill() {
  isUnlocked = true;
  gameObject().SetActive(true);
  if (engine::GameObject* kilit = kilitIkonu.get()) kilit->SetActive(false);
  if (!isOnCooldown) Etkilesim(skillButton, true);
}

// Leaves the overlay and the countdown alone: Update clears them itself, and Start has cleared
// them before the offline check.
void SkillButtonController::Hazir() {
  isOnCooldown = false;
  currentCooldownTimer = 0;
  Etkilesim(skillButton, true);
}

void SkillButtonController::OfflineCooldownKontrol() {
  const std::string anahtar = SonKullanimAnahtari(yetenekID);
  if (!engine::PlayerPrefs::HasKey(anahtar)) return;
  std::string metin = engine::PlayerPrefs::GetString(anahtar);
  auto deger = TarihDegeriOku(metin);
  if (!deger) {
    // Nothing tells when the skill was used: it is ready.
    KayitliDegerOkunamadi(anahtar, "\"" + metin.substr(0, 200) + "\" okunamadı; yetenek hazır");
    Hazir();
    return;
  }
  engine::DateTime damga = engine::DateTime::FromBinary(*deger).ToLocal();
  auto gecen = static_cast<float>(engine::DateTime::Now().SecondsSince(damga));
  float cooldown = CooldownAl();
  // With a cooldown of 60 and a use 45 seconds ago, 15 seconds remain and the overlay starts at
  // 0.25. A stamp 30 seconds ahead gives -30 elapsed and 90 remaining, which is cut to 60.
  if (cooldown > gecen) {
    isOnCooldown = true;
    currentCooldownTimer = cooldown - gecen;
    // A use stamped after now means the clock was turned back: never more than one cooldown.
    if (currentCooldownTimer > cooldown) {
      engine::Log::Warning("Yetenek son kullanımı ileride (saat geri alınmış): " + anahtar +
                           "; bekleme tam süreyle sınırlandı");
      currentCooldownTimer = cooldown;
    }
    Etkilesim(skillButton, false);
    // CooldownAl has just refreshed maxCooldown, so the fraction lies between 0 and 1. The
    // countdown text follows with the next Update.
    Kaplama(cooldownOverlay, true, currentCooldownTimer / maxCooldown);
  } else {
    Hazir();
  }
}

void SkillButtonController::Update() {
  if (!isUnlocked || !isOnCooldown) return;
  currentCooldownTimer -= engine::Time::deltaTime();
  if (currentCooldownTimer <= 0) {
    Hazir();
    Kaplama(cooldownOverlay, false, 0);
    Yaz(cooldownText, "");
    return;
  }
  if (maxCooldown > 0) {
    Kaplama(cooldownOverlay, true, currentCooldownTimer / maxCooldown);
    Yaz(cooldownText, GeriSayimYazisi(currentCooldownTimer));
  }
}

void SkillButtonController::UseSkill() {
  if (!isUnlocked || isOnCooldown) return;
  if (PremiumYetenekManager* pm = PremiumYetenekManager::instance.get())
    pm->YetenekKullan(yetenekID);
  // Asked again at each use, so a length that has changed since Start takes effect here.
  float cooldown = CooldownAl();
  isOnCooldown = true;
  currentCooldownTimer = cooldown;
  Etkilesim(skillButton, false);
  // Stored as decimal text of the binary date, the form OfflineCooldownKontrol reads back, and
  // saved at once so the stamp does not wait for a later save.
  engine::PlayerPrefs::SetString(SonKullanimAnahtari(yetenekID),
                                 std::to_string(engine::DateTime::Now().ToBinary()));
  engine::PlayerPrefs::Save();
}

}  // namespace game
