/*
 * Runs the premium skills from catalogue to purchase. Awake fills empty catalogues and loads the
 * levels into them, Start builds a shop row per skill, and Update keeps the buy buttons in step
 * with the YP balance. A click goes through SeviyeAl, which checks, charges and raises the level;
 * the row is then redrawn and the levels are stored. Rows, icons and one family of store keys go
 * by list position, another family of keys by skill name, so the order and the names of the
 * catalogue both matter.
 */
#include "game/skills/PremiumYetenekManager.h"

#include <algorithm>
#include <string>

#include "engine/PreferenceStore.h"
#include "engine/Scene.h"
#include "game/economy/KayitliDeger.h"
#include "game/economy/MoneyManager.h"
#include "game/interface/UIManager.h"
#include "game/skills/AktifYetenekUI.h"
#include "game/skills/PasifYetenekUI.h"
#include "game/skills/SkillButtonController.h"
#include "ui/Button.h"
#include "ui/Find.h"
#include "ui/Image.h"
#include "ui/Label.h"
#include "ui/Slider.h"

namespace game {

engine::Ref<PremiumYetenekManager> PremiumYetenekManager::instance;

namespace {

using engine::PlayerPrefs;

// The prefixes serve both key families: "AktifYetenek_Kafein Koması" holds a level by name and
// "AktifYetenek_1" the same skill by position. They stay apart as long as no skill is named with a
// bare number.
constexpr const char* kAktifOnek = "AktifYetenek_";
constexpr const char* kPasifOnek = "PasifYetenek_";

// The names are also store keys and the strings YetenekKullan compares, so renaming a skill loses
// its level stored by name and its effect. Reordering the list would hand a skill the level stored
// by position for another one.
std::vector<AktifYetenekData> HazirAktifYetenekler() {
  auto y = [](const char* ad, const char* aciklama, float cooldown) {
    AktifYetenekData d;
    d.yetenekAdi = ad;
    d.aciklama = aciklama;
    d.maxSeviye = 10;
    d.baslangicMaliyeti = 1;
    d.tabanCooldown = cooldown;
    return d;
  };
  return {
      y("Zaman Bükücü", "30 dakikalık pasif geliri anında kasaya indirir.", 900),
      y("Kafein Koması", "15 saniye boyunca saniyede 10 kere otomatik tıklar.", 900),
      y("Agresif Pazarlama", "20 saniye boyunca tüm gelirleri 5'e katlar.", 1200),
      y("Piyasa Şoku", "Net servetinin %5'i kadar anında dev vurgun yaparsın.", 1800),
      y("Melek Yatırım Fonu", "Sıradaki Halka Arz hedefinin %1'ini anında hibe alırsın.", 1800),
  };
}

// The last argument is the strength per level. GetOfflineKasaLimitSuresiSaat reads it as hours, so
// 1.0f there adds one hour a level; the two names taken from the class constants must match what
// other code looks up.
std::vector<PasifYetenekData> HazirPasifYetenekler() {
  auto y = [](std::string_view ad, const char* aciklama, float guc) {
    PasifYetenekData d;
    d.yetenekAdi = std::string(ad);
    d.aciklama = aciklama;
    d.maxSeviye = 100;
    d.baslangicMaliyeti = 1;
    d.carpanGucu = guc;
    return d;
  };
  return {
      y(PremiumYetenekManager::kGelecegeYatirim,
        "Halka Arz (IPO) olmak için gereken hedef parayı her seviyede %0.5 ucuzlatır.", 0.005f),
      y(PremiumYetenekManager::kOfflineImparatorluk,
        "Taban 2 saat olmak üzere, oyundan uzaktayken biriken çevrimdışı kazanç sınırını her "
        "seviyede +1 saat artırır.",
        1.0f),
      y("Borsa Kurdu",
        "Borsa ve Kripto fiyatlarının dalgalanma şansını oyuncu lehine artırır (Kârı artırır, "
        "çöküşü azaltır).",
        1.05f),
      y("CEO Unvanı: Zentara Lideri",
        "Küresel tüm şirket gelirlerine kalıcı %5 prestij bonusu kazandırır.", 1.05f),
  };
}

// A stored level: one that is negative, above the maximum or not an integer loads as the nearest
// sound level (0 for one that is no integer) with one warning.
int32_t KayitliSeviyeOku(const std::string& anahtar, int32_t maxSeviye) {
  // A negative maximum counts as 0, so the returned level can't be pushed below zero by it.
  const int ust = std::max(maxSeviye, 0);
  int seviye = KayitliSayiOku(anahtar, 0, 0);
  // With a maximum of 10, a stored 7 passes unchanged, while a stored 14 is reported and read as
  // 10.
  if (seviye <= ust) return seviye;
  KayitliDegerOkunamadi(anahtar, std::to_string(seviye) + " en yüksek seviyenin üstünde; " +
                                     std::to_string(ust) + " kullanılıyor");
  return ust;
}

// The price of the next level of a skill (active or passive); wide, so a scene's large base
// price cannot overflow.
template <class Yetenek>
int64_t SonrakiFiyat(const Yetenek& y) {
  // With a base price of 1, the step from level 3 to 4 costs 1 + 3 = 4 YP, and ten levels from
  // zero cost 1 + 2 + ... + 10 = 55.
  return static_cast<int64_t>(y.baslangicMaliyeti) + y.seviye;
}

// Whether the next level of a skill can be bought with this much YP.
template <class Yetenek>
bool Alinabilir(const Yetenek& y, double yp) {
  return y.seviye < y.maxSeviye && yp >= static_cast<double>(SonrakiFiyat(y));
}

template <class Yetenek>
std::string FiyatYazisi(const Yetenek& y) {
  // The maximum is tested first, because a finished skill still has a computable next price that
  // must not be shown.
  if (y.seviye >= y.maxSeviye) return "Tamamlandı";
  return std::to_string(SonrakiFiyat(y)) + " YP";
}

// Each row's buy button, paired with the skill at its position, enabled while the next level
// can be paid.
template <class Yetenek, class Gorunum>
void ButonlariAyarla(const std::vector<Yetenek>& yetenekler,
                     const std::vector<engine::Ref<Gorunum>>& satirlar, double yp) {
  // Stops at the shorter list, so it does nothing before the rows are built; rows or buttons that
  // are gone are skipped.
  for (size_t i = 0; i < yetenekler.size() && i < satirlar.size(); ++i)
    if (Gorunum* g = satirlar[i].get())
      if (ui::Button* b = g->satinAlButonu.get()) b->SetInteractable(Alinabilir(yetenekler[i], yp));
}

void Yaz(const engine::Ref<ui::Label>& label, const std::string& metin) {
  if (ui::Label* l = label.get()) l->SetText(metin);
}

void Mesaj(const std::string& metin) {
  if (UIManager* ekran = UIManager::instance.get()) ekran->MesajYaz(metin);
}

// A copy of a row template as the last child of parent, its "Image" child given the icon at
// position i when there is one. Null without a template or parent.
engine::GameObject* SatirKopyala(const engine::Template& sablon,
                                 const engine::Ref<engine::GameObject>& parent,
                                 const std::vector<std::string>& ikonlar, size_t i,
                                 ui::Image** ikon) {
  engine::GameObject* p = parent.get();
  if (!p) return nullptr;
  engine::GameObject* satir = engine::Instantiate(sablon, *p);
  if (!satir) return nullptr;
  *ikon = nullptr;
  // Without an icon name the template's own picture stays and the caller gets null, which tells it
  // there is nothing to copy.
  if (i < ikonlar.size() && !ikonlar[i].empty()) {
    if (ui::Image* resim = ui::FindImageNamed(*satir, "Image")) {
      resim->sprite = ikonlar[i];
      *ikon = resim;
    }
  }
  return satir;
}

}  // namespace

void PremiumYetenekManager::Awake() {
  auto* current = instance.get();
  // The first living manager keeps the role; a later one takes over only when the reference is
  // empty or its object is destroyed.
  if (!current || current->isDestroyed()) instance = ref<PremiumYetenekManager>();
  // The catalogues must be filled before loading, because the load walks their entries and would
  // find nothing to set in an empty list.
  if (aktifYetenekler.empty()) aktifYetenekler = HazirAktifYetenekler();
  if (pasifYetenekler.empty()) pasifYetenekler = HazirPasifYetenekler();
  VerileriYukle();
  // The economy's load overrides these levels with its own before the first frame; reading
  // them here already gives every first-frame step the same levels, whoever starts first.
  if (PlayerPrefs::HasKey("Nakit")) KonumSeviyeleriniYukle();
}

void PremiumYetenekManager::Start() {
  ListeleriInsaEt();
}

void PremiumYetenekManager::Update() {
  ButonEtkilesimleriniGuncelle();
}

void PremiumYetenekManager::VerileriYukle() {
  for (auto& a : aktifYetenekler)
    a.seviye = KayitliSeviyeOku(kAktifOnek + a.yetenekAdi, a.maxSeviye);
  for (auto& p : pasifYetenekler)
    p.seviye = KayitliSeviyeOku(kPasifOnek + p.yetenekAdi, p.maxSeviye);
}

// Stores both lists under the skill names, whichever skill was bought, and flushes them. The
// position keys are left to KonumSeviyeleriniKaydet.
void PremiumYetenekManager::VerileriKaydet() {
  for (const auto& a : aktifYetenekler) PlayerPrefs::SetInt(kAktifOnek + a.yetenekAdi, a.seviye);
  for (const auto& p : pasifYetenekler) PlayerPrefs::SetInt(kPasifOnek + p.yetenekAdi, p.seviye);
  PlayerPrefs::Save();
}

void PremiumYetenekManager::KonumSeviyeleriniYukle() {
  // A later call must not read again: it would replace levels bought since then with the older
  // stored ones.
  if (konumSeviyeleriOkundu) return;
  konumSeviyeleriOkundu = true;
  for (size_t i = 0; i < aktifYetenekler.size(); ++i)
    aktifYetenekler[i].seviye =
        KayitliSeviyeOku(kAktifOnek + std::to_string(i), aktifYetenekler[i].maxSeviye);
  for (size_t i = 0; i < pasifYetenekler.size(); ++i)
    pasifYetenekler[i].seviye =
        KayitliSeviyeOku(kPasifOnek + std::to_string(i), pasifYetenekler[i].maxSeviye);
}

// Sets the values without calling PlayerPrefs::Save itself, so flushing is up to the caller.
void PremiumYetenekManager::KonumSeviyeleriniKaydet() const {
  for (size_t i = 0; i < aktifYetenekler.size(); ++i)
    PlayerPrefs::SetInt(kAktifOnek + std::to_string(i), aktifYetenekler[i].seviye);
  for (size_t i = 0; i < pasifYetenekler.size(); ++i)
    PlayerPrefs::SetInt(kPasifOnek + std::to_string(i), pasifYetenekler[i].seviye);
}

void PremiumYetenekManager::ListeleriInsaEt() {
  // The click handlers hold references and an index, not pointers: a manager that is gone makes
  // the click do nothing, and a catalogue that has reallocated is still addressed correctly.
  engine::Ref<PremiumYetenekManager> ben = ref<PremiumYetenekManager>();
  for (size_t i = 0; i < aktifYetenekler.size(); ++i) {
    ui::Image* ikon = nullptr;
    engine::GameObject* satir =
        SatirKopyala(aktifYetenekPrefab, aktifYeteneklerContent, aktifYetenekIkonlari, i, &ikon);
    if (!satir) continue;
    AktifYetenekUI* gorunum = satir->GetComponent<AktifYetenekUI>();
    if (!gorunum) continue;
    // Appended in catalogue order, because ButonlariAyarla pairs views and skills by position.
    aktifUIBilesenleri.push_back(gorunum->ref<AktifYetenekUI>());
    Yaz(gorunum->yetenekAdiYazisi, aktifYetenekler[i].yetenekAdi);
    Yaz(gorunum->aciklamaYazisi, aktifYetenekler[i].aciklama);
    // The row view may name an icon image of its own; it gets the same picture, but only if the
    // list supplied one.
    if (ui::Image* resim = gorunum->yetenekIkonu.get(); resim && ikon) resim->sprite = ikon->sprite;
    AktifYetenekUIGuncelle(gorunum, aktifYetenekler[i]);
    if (ui::Button* b = gorunum->satinAlButonu.get()) {
      engine::Ref<AktifYetenekUI> satirRef = gorunum->ref<AktifYetenekUI>();
      b->onClick.AddListener([ben, i, satirRef] {
        if (PremiumYetenekManager* m = ben.get(); m && i < m->aktifYetenekler.size())
          m->AktifYetenekSatinAl(m->aktifYetenekler[i], satirRef.get());
      });
    }
  }
  for (size_t i = 0; i < pasifYetenekler.size(); ++i) {
    ui::Image* ikon = nullptr;
    engine::GameObject* satir =
        SatirKopyala(pasifYetenekPrefab, pasifYeteneklerContent, pasifYetenekIkonlari, i, &ikon);
    if (!satir) continue;
    PasifYetenekUI* gorunum = satir->GetComponent<PasifYetenekUI>();
    if (!gorunum) continue;
    pasifUIBilesenleri.push_back(gorunum->ref<PasifYetenekUI>());
    PasifYetenekUIGuncelle(gorunum, pasifYetenekler[i]);
    if (ui::Button* b = gorunum->satinAlButonu.get()) {
      engine::Ref<PasifYetenekUI> satirRef = gorunum->ref<PasifYetenekUI>();
      b->onClick.AddListener([ben, i, satirRef] {
        // No range check is needed here, since PasifYetenekSatinAl tests the index itself.
        if (PremiumYetenekManager* m = ben.get())
          m->PasifYetenekSatinAl(static_cast<int32_t>(i), satirRef.get());
      });
    }
  }
}

void PremiumYetenekManager::ButonEtkilesimleriniGuncelle() {
  MoneyManager* mm = MoneyManager::instance.get();
  // Without an economy the buttons keep the state they last had.
  if (!mm) return;
  ButonlariAyarla(aktifYetenekler, aktifUIBilesenleri, mm->harcanabilirPrestijParasi);
  ButonlariAyarla(pasifYetenekler, pasifUIBilesenleri, mm->harcanabilirPrestijParasi);
}

void PremiumYetenekManager::AktifYetenekUIGuncelle(AktifYetenekUI* uiBileseni,
                                                   const AktifYetenekData& aktif) {
  if (!uiBileseni) return;
  if (ui::Slider* s = uiBileseni->seviyeSlider.get()) {
    // The maximum goes in before the value, so the level is set against this skill's range and not
    // the template's.
    s->SetMaxValue(static_cast<float>(aktif.maxSeviye));
    s->SetValue(static_cast<float>(aktif.seviye));
  }
  bool dolu = aktif.seviye >= aktif.maxSeviye;
  // Level 3 of 10 reads "Lvl 3 / 10"; at level 10 it reads "MAX".
  Yaz(uiBileseni->seviyeRakamYazisi,
      dolu ? std::string("MAX")
           : "Lvl " + std::to_string(aktif.seviye) + " / " + std::to_string(aktif.maxSeviye));
  Yaz(uiBileseni->maliyetYazisi, FiyatYazisi(aktif));
}

void PremiumYetenekManager::PasifYetenekUIGuncelle(PasifYetenekUI* uiBileseni,
                                                   const PasifYetenekData& pasif) {
  if (!uiBileseni) return;
  bool dolu = pasif.seviye >= pasif.maxSeviye;
  Yaz(uiBileseni->baslikYazisi,
      "<b>" + pasif.yetenekAdi + "</b> " +
          (dolu ? std::string("MAX") : "Lvl " + std::to_string(pasif.seviye)));
  Yaz(uiBileseni->aciklamaYazisi, pasif.aciklama);
  Yaz(uiBileseni->fiyatYazisi, FiyatYazisi(pasif));
  Yaz(uiBileseni->miktarYazisi, "+1 Geliştir");
  // Level 25 of 100 fills 0.25. A maximum of 0 or less shows a full bar, in line with the "MAX"
  // title, and avoids dividing by zero.
  if (ui::Image* dolum = uiBileseni->arkaplanDolanResim.get())
    dolum->SetFillAmount(pasif.maxSeviye > 0 ? static_cast<float>(pasif.seviye) /
                                                   static_cast<float>(pasif.maxSeviye)
                                             : 1.f);
}

template <class Yetenek>
bool PremiumYetenekManager::SeviyeAl(Yetenek& yetenek) {
  // Checks again although the button reflects affordability, because that state is refreshed per
  // frame and the balance may have changed since.
  MoneyManager* mm = MoneyManager::instance.get();
  if (!mm || !Alinabilir(yetenek, mm->harcanabilirPrestijParasi)) return false;
  // The charge must come before the raise, as the price depends on the current level: going from 3
  // to 4 costs 4 YP with a base of 1, but would cost 5 if the level rose first.
  mm->harcanabilirPrestijParasi -= static_cast<double>(SonrakiFiyat(yetenek));
  yetenek.seviye += 1;
  Mesaj(yetenek.yetenekAdi + " Geliştirildi!");
  return true;
}

void PremiumYetenekManager::AktifYetenekSatinAl(AktifYetenekData& aktif,
                                                AktifYetenekUI* uiBileseni) {
  // A refused purchase ends here, leaving the row, the store and the skill buttons untouched.
  if (!SeviyeAl(aktif)) return;
  AktifYetenekUIGuncelle(uiBileseni, aktif);
  VerileriKaydet();
  // Inactive buttons are searched too, so one on a hidden panel is unlocked as well. This runs
  // after each level bought, not just the first.
  for (SkillButtonController* buton :
       scene().root().GetComponentsInChildren<SkillButtonController>(true))
    if (buton->yetenekID == aktif.yetenekAdi) buton->UnlockSkill();
}

void PremiumYetenekManager::PasifYetenekSatinAl(int32_t index, PasifYetenekUI* uiBileseni) {
  // The negative test must precede the cast, which would turn -1 into a huge unsigned value.
  if (index < 0 || static_cast<size_t>(index) >= pasifYetenekler.size()) return;
  PasifYetenekData& pasif = pasifYetenekler[static_cast<size_t>(index)];
  if (!SeviyeAl(pasif)) return;
  PasifYetenekUIGuncelle(uiBileseni, pasif);
  VerileriKaydet();
}

// Returns a pointer into the catalogue, valid until that vector is changed or reallocated. The
// first exact match wins, and null means an unknown name.
const AktifYetenekData* PremiumYetenekManager::AktifBul(std::string_view ad) const {
  for (const auto& a : aktifYetenekler)
    if (a.yetenekAdi == ad) return &a;
  return nullptr;
}

bool PremiumYetenekManager::YetenekAcikMi(std::string_view arananYetenekAdi) const {
  const AktifYetenekData* a = AktifBul(arananYetenekAdi);
  return a && a->seviye > 0;
}

float PremiumYetenekManager::GetYetenekCooldown(std::string_view arananYetenekAdi) const {
  const AktifYetenekData* a = AktifBul(arananYetenekAdi);
  if (!a) return 900.f;
  // Each level after the first adds 900 seconds: a base of 1200 at level 3 gives 1200 + 2 * 900 =
  // 3000. An unknown name gets a flat 900 above.
  return a->tabanCooldown + static_cast<float>(a->seviye - 1) * 900.f;
}

// Keeps "no such skill" (nullopt) apart from "known but not bought" (0).
std::optional<int32_t> PremiumYetenekManager::PasifSeviye(std::string_view yetenekAdi) const {
  for (const auto& p : pasifYetenekler)
    if (p.yetenekAdi == yetenekAdi) return p.seviye;
  return std::nullopt;
}

// Strength times level on top of 2 hours: 1.0 at level 5 gives 7. At level 0, or without the
// skill, it stays at 2.
float PremiumYetenekManager::GetOfflineKasaLimitSuresiSaat() const {
  for (const auto& p : pasifYetenekler)
    if (p.yetenekAdi == kOfflineImparatorluk)
      return p.carpanGucu * static_cast<float>(p.seviye) + 2.f;
  return 2.f;
}

}  // namespace game
