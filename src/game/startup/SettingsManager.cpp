/*
 * Keeps the sound, music and notification switches in step with the store, and handles promo codes
 * and the full reset. A switch flips its flag, applies it to the audio source or
 * NotificationManager, then saves and redraws. Start loads the same flags from the store before
 * the first drawing. Redeeming a code pays into MoneyManager and leaves a stored mark that blocks
 * a second payment.
 */
#include "game/startup/SettingsManager.h"

#include "engine/AudioSource.h"
#include "engine/Culture.h"
#include "engine/Engine.h"
#include "engine/GameSettings.h"
#include "engine/PreferenceStore.h"
#include "engine/TextTrim.h"
#include "game/economy/MoneyManager.h"
#include "game/store/NotificationManager.h"
#include "ui/Image.h"
#include "ui/InputField.h"
#include "ui/Label.h"

namespace game {

using engine::PlayerPrefs;

engine::Ref<SettingsManager> SettingsManager::instance;

namespace {

void Goster(const engine::Ref<engine::GameObject>& panel, bool acik) {
  if (engine::GameObject* o = panel.get()) o->SetActive(acik);
}

void AnahtariGoster(const engine::Ref<ui::Image>& ikon, const engine::Ref<ui::Label>& yazi,
                    bool acik, const std::string& acikResim, const std::string& kapaliResim,
                    const char* acikMetin, const char* kapaliMetin) {
  if (ui::Image* i = ikon.get()) i->sprite = acik ? acikResim : kapaliResim;
  if (ui::Label* l = yazi.get()) l->SetText(acik ? acikMetin : kapaliMetin);
}

}  // namespace

void SettingsManager::Awake() {
  // The first object to wake becomes the shared one; a later one does not replace it.
  if (!instance) instance = ref<SettingsManager>();
  // Read once per object, so PromoKodunuKullan searches a list that stays the same after Awake.
  promoKodlari = PromoKodu::Ayarlardan(engine::GameSettings::Current());
}

void SettingsManager::Start() {
  // Loading comes first, because ArayuzuGuncelle draws from the flags it sets.
  AyarlariYukle();
  ArayuzuGuncelle();
  // Both panels are part of the window; a scene without them only loses them.
  Goster(promoKoduPaneli, false);
  Goster(sifirlamaPaneli, false);
}

void SettingsManager::OnDestroy() {
  // Only the registered object clears the reference, so destroying a second one leaves the first
  // reachable.
  if (instance.get() == this) instance = nullptr;
}

void SettingsManager::AyarlariYukle() {
  // A missing key reads as 1, so each switch is on at first run. A stored value other than 1
  // counts as off.
  muzikAcik = PlayerPrefs::GetInt(kMuzikAnahtari, 1) == 1;
  sesAcik = PlayerPrefs::GetInt(kSesAnahtari, 1) == 1;
  bildirimAcik = PlayerPrefs::GetInt(kBildirimAnahtari, 1) == 1;
  if (engine::AudioSource* m = arkaPlanMuzigi.get()) m->SetMute(!muzikAcik);
  if (engine::AudioSource* s = sfxKaynagi.get()) s->SetMute(!sesAcik);
  // Loading only copies the flag; the switch itself goes through BildirimAyariniUygula, which also
  // acts on the reminders.
  if (NotificationManager* n = NotificationManager::instance.get())
    n->bildirimlerAktif = bildirimAcik;
}

// Writes all three flags whichever one changed, then saves once.
void SettingsManager::AyarlariKaydet() {
  PlayerPrefs::SetInt(kMuzikAnahtari, muzikAcik ? 1 : 0);
  PlayerPrefs::SetInt(kSesAnahtari, sesAcik ? 1 : 0);
  PlayerPrefs::SetInt(kBildirimAnahtari, bildirimAcik ? 1 : 0);
  PlayerPrefs::Save();
}

void SettingsManager::ArayuzuGuncelle() {
  AnahtariGoster(muzikIkonu, muzikYazisi, muzikAcik, muzikAcikResim, muzikKapaliResim,
                 "Müzik: Açık", "Müzik: Kapalı");
  AnahtariGoster(sesIkonu, sesYazisi, sesAcik, sesAcikResim, sesKapaliResim, "Ses: Açık",
                 "Ses: Kapalı");
  AnahtariGoster(bildirimIkonu, bildirimYazisi, bildirimAcik, bildirimAcikResim,
                 bildirimKapaliResim, "Bildirim: Açık", "Bildirim: Kapalı");
}

void SettingsManager::MuzikDurumunuDegistir() {
  muzikAcik = !muzikAcik;
  if (engine::AudioSource* m = arkaPlanMuzigi.get()) m->SetMute(!muzikAcik);
  AyarlariKaydet();
  ArayuzuGuncelle();
}

void SettingsManager::SesDurumunuDegistir() {
  sesAcik = !sesAcik;
  if (engine::AudioSource* s = sfxKaynagi.get()) s->SetMute(!sesAcik);
  AyarlariKaydet();
  ArayuzuGuncelle();
}

void SettingsManager::BildirimDurumunuDegistir() {
  bildirimAcik = !bildirimAcik;
  // Off cancels every reminder at once; on schedules nothing until the next background or quit.
  if (NotificationManager* n = NotificationManager::instance.get())
    n->BildirimAyariniUygula(bildirimAcik);
  AyarlariKaydet();
  ArayuzuGuncelle();
}

void SettingsManager::ParaSesiniCal() {
  engine::AudioSource* s = sfxKaynagi.get();
  // Needs the switch on, a source and a sound name; without one of them the call passes silently.
  if (sesAcik && s && !paraSesi.empty()) s->PlayOneShot(paraSesi);
}

void SettingsManager::PromoPaneliniAc() {
  Goster(promoKoduPaneli, true);
  // Puts the prompt back, so the result of an earlier attempt is not shown when the panel opens
  // again.
  if (ui::Label* l = promoMesajYazisi.get()) l->SetText(kPromoIstemi);
}

void SettingsManager::PromoPaneliniKapat() {
  Goster(promoKoduPaneli, false);
}

void SettingsManager::MesajGoster(const std::string& metin) {
  if (ui::Label* l = promoMesajYazisi.get()) l->SetText(metin);
}

void SettingsManager::PromoKodunuKullan() {
  ui::InputField* input = promoInput.get();
  if (!input) return;
  // Upper-cased by the device's rules first: a Turkish "i" becomes "İ" and matches no code.
  const std::string girilen =
      engine::text::TrimWhiteSpace(engine::Culture::current().ToUpper(input->text()));
  // Points into promoKodlari, which nothing below changes, so it stays valid to the end of the
  // method.
  const PromoKodu* kod = nullptr;
  for (const PromoKodu& k : promoKodlari)
    if (k.kod == girilen) {
      kod = &k;
      break;
    }
  if (!kod) {
    MesajGoster(kGecersizKod);
    return;
  }
  // Each code has its own mark: a code ABC is stored under "Kod_ABC". A value other than 0 means
  // it was redeemed, and this is checked before cash is added.
  const std::string anahtar = kKodOnEki + kod->kod;
  if (PlayerPrefs::GetInt(anahtar, 0) != 0) {
    MesajGoster(kKullanilmisKod);
    return;
  }
  MoneyManager* mm = MoneyManager::instance.get();
  if (!mm) return;  // never in the game scene; nothing is granted, nothing is marked
  mm->nakit += kod->miktar;
  PlayerPrefs::SetInt(anahtar, 1);
  // The flag and the cash it paid reach the device together.
  mm->SaveData();
  // Shown last, once the cash is added and SaveData has been called.
  MesajGoster(kod->mesaj);
}

void SettingsManager::SifirlamaPaneliniAc() {
  Goster(sifirlamaPaneli, true);
}

void SettingsManager::SifirlamaPaneliniKapat() {
  Goster(sifirlamaPaneli, false);
}

// The store is emptied before the active scene is loaded again, so the new scene's Start finds no
// keys and the three switches read as on.
void SettingsManager::OyunuTamamenSifirla() {
  // Until the game scene is built again, nothing the old one still does reaches the store.
  PlayerPrefs::DeleteAllAndHold();
  auto& scenes = engine::Engine::current().scenes();
  scenes.LoadScene(scenes.activeBuildIndex());
}

}  // namespace game
