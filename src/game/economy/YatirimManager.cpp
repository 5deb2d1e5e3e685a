/*
 * Builds the investment and skill lists from fixed tables, sells their levels and shows a desk
 * object for each owned investment. A purchase asks MoneyManager for a quantity and its total,
 * takes the money, raises level and next price, then saves. Levels are the shared state: the two
 * bonus sums and the desk visibility are derived from them. Awake has to fill the lists before the
 * delayed desk refresh from Start reads them.
 */
#include "game/economy/YatirimManager.h"

#include <cmath>
#include <cstdint>
#include <limits>

#include "engine/Math.h"
#include "engine/Time.h"
#include "game/economy/MoneyManager.h"
#include "game/progress/StatisticsManager.h"
#include "ui/CanvasGroup.h"

namespace game {

engine::Ref<YatirimManager> YatirimManager::instance;

namespace {

struct YatirimSatiri {
  const char* ad;
  double fiyat;
  double getiri;
};

// Row order matters: a row's position is the index SatinalYatirim takes and the slot of its desk
// in yatirimObjeleri.
constexpr YatirimSatiri kYatirimTablosu[] = {
    {"Limonata Standı", 15, 1},
    {"Kahve Dükkanı", 100, 8},
    {"Süpermarket", 1100, 45},
    {"Gece Kulübü", 12000, 200},
    {"Fabrika", 150000, 1200},
    {"Kripto Maden Çiftliği", 1800000, 10000},
    {"AI Yazılım Şirketi", 25000000, 90000},
    {"Uzay Limanı", 450000000, 1500000},
};

struct YetenekSatiri {
  const char* ad;
  double fiyat;
};

constexpr YetenekSatiri kYetenekTablosu[] = {
    {"Vergi Muafiyeti", 1},    {"Hızlı İşlemler", 2},     {"Borsa Dehası", 5},
    {"Otomasyon Uzmanı", 10},  {"Reklam Kampanyası", 25}, {"Yatırım Danışmanı", 50},
    {"Kara Para Aklama", 100}, {"Zentara Yapısı", 250},   {"Lobi Faaliyetleri", 500},
    {"Küresel Tekel", 1000},
};

// Ceiling for prices, so repeated growth ends at a finite number rather than infinity.
constexpr double kEnBuyukSonlu = std::numeric_limits<double>::max();

}  // namespace

void YatirimManager::Awake() {
  auto* current = instance.get();
  // An earlier instance that is still alive keeps the slot; an empty or destroyed one is replaced.
  if (!current || current->isDestroyed()) instance = ref<YatirimManager>();
  for (auto& obj : yatirimObjeleri)
    if (auto* o = obj.get()) o->SetActive(false);
  YatirimlariOlustur();
  YetenekleriOlustur();
}

void YatirimManager::Start() {
  // After the economy has loaded the levels in its own first-frame step.
  Invoke([this] { GorselObjeleriYukle(); }, 0.1f);
}

void YatirimManager::YatirimlariOlustur() {
  yatirimlar.clear();
  for (const auto& row : kYatirimTablosu) {
    YatirimTanimi inv;
    inv.yatirimAdi = row.ad;
    inv.maliyet = row.fiyat;
    // Stays at the table price while maliyet grows, which lets TumYatirimlariSifirla restore it.
    inv.baslangicMaliyeti = row.fiyat;
    inv.saniyelikGetiri = row.getiri;
    inv.fiyatArtisOrani = 1.12f;
    inv.seviye = 0;
    yatirimlar.push_back(inv);
  }
}

void YatirimManager::YetenekleriOlustur() {
  yetenekMarketi.clear();
  for (const auto& row : kYetenekTablosu) {
    PrestijYetenegi sk;
    sk.yetenekAdi = row.ad;
    sk.maliyet = row.fiyat;
    sk.baslangicMaliyeti = row.fiyat;
    sk.seviye = 0;
    yetenekMarketi.push_back(sk);
  }
}

// Buys as many levels as MoneyManager grants; a bad index, a quantity below 1 or too little cash
// leaves everything unchanged.
void YatirimManager::SatinalYatirim(int secilenIndex) {
  auto* mm = MoneyManager::instance.get();
  if (!mm || secilenIndex < 0 || secilenIndex >= static_cast<int>(yatirimlar.size())) return;
  auto& inv = yatirimlar[secilenIndex];
  int n = mm->GetMiktar(mm->nakit, inv.maliyet, inv.fiyatArtisOrani);
  double total = mm->ToplamMaliyetHesapla(inv.maliyet, inv.fiyatArtisOrani, n);
  if (!MoneyManager::Karsilar(mm->nakit, total) || n < 1) return;
  mm->nakit -= total;
  inv.seviye += n;
  // The next price grows once per level bought: two levels from 15 at 1.12 give about 18.82. If
  // the power overflows, fmin picks the finite ceiling.
  inv.maliyet =
      std::fmin(inv.maliyet * std::pow(static_cast<double>(inv.fiyatArtisOrani), n), kEnBuyukSonlu);
  if (auto* st = StatisticsManager::instance.get()) {
    st->data.sahipOlunanToplamBina += n;
    st->data.binalaraHarcananPara += total;
    if (inv.seviye > st->data.maksimumBinaSeviyesi) st->data.maksimumBinaSeviyesi = inv.seviye;
  }
  // Runs after the level has risen and before the save, so both work from the new level.
  mm->toplamPasifGelirGuncelle();
  GorselObjeleriGuncelle();
  mm->SaveData();
}

void YatirimManager::SatinalMarket(int secilenIndex) {
  auto* mm = MoneyManager::instance.get();
  if (!mm || secilenIndex < 0 || secilenIndex >= static_cast<int>(yetenekMarketi.size())) return;
  auto& sk = yetenekMarketi[secilenIndex];
  // Skill prices double per level. The 2 here, in the total and in the power below must stay
  // equal, or the amount charged and the next price would follow different curves.
  int n = mm->GetMiktar(mm->harcanabilirPrestijParasi, sk.maliyet, 2);
  double total = mm->ToplamMaliyetHesapla(sk.maliyet, 2, n);
  if (!MoneyManager::Karsilar(mm->harcanabilirPrestijParasi, total) || n < 1) return;
  mm->harcanabilirPrestijParasi -= total;
  sk.seviye += n;
  sk.maliyet = std::fmin(sk.maliyet * std::pow(2.0, n), kEnBuyukSonlu);
  mm->SaveData();
}

double YatirimManager::ToplamSinerjiCarpani() const {
  // Summed wide: levels read from a damaged store must not overflow the sum.
  int64_t toplam = 0;
  for (const auto& inv : yatirimlar) toplam += inv.seviye;
  // Each investment level adds 0.001, so 250 levels in all give 0.25.
  return static_cast<double>(toplam) * 0.001;
}

double YatirimManager::ToplamYetenekBonusu() const {
  double bonus = 0;
  // Levels 3 and 2 on two skills give 1.0; which skill holds the level makes no difference.
  for (const auto& sk : yetenekMarketi) bonus += sk.seviye * 0.2;
  return bonus;
}

// Sets each desk straight from its level, without a fade, and also hides those at level 0, which
// the reset relies on.
void YatirimManager::GorselObjeleriYukle() {
  for (size_t i = 0; i < yatirimlar.size() && i < yatirimObjeleri.size(); ++i)
    if (auto* o = yatirimObjeleri[i].get()) o->SetActive(yatirimlar[i].seviye > 0);
}

void YatirimManager::GorselObjeleriGuncelle() {
  for (size_t i = 0; i < yatirimlar.size() && i < yatirimObjeleri.size(); ++i) {
    auto* o = yatirimObjeleri[i].get();
    // Desks already showing are skipped, so the fade plays just for a first purchase and not on
    // each further level.
    if (!o || yatirimlar[i].seviye <= 0 || o->activeSelf()) continue;
    o->SetActive(true);
    StartRoutine(MasaGirisAnimasyonu(yatirimObjeleri[i]));
  }
}

engine::Routine YatirimManager::MasaGirisAnimasyonu(engine::Ref<engine::GameObject> hedef) {
  auto* o = hedef.get();
  if (!o) co_return;
  auto* grup = o->GetComponent<ui::CanvasGroup>();
  if (!grup) grup = &o->AddComponent<ui::CanvasGroup>();
  // A raw pointer could dangle across the waits below, so the group is held by reference and
  // looked up again after each one.
  engine::Ref<ui::CanvasGroup> grupRef = grup->ref<ui::CanvasGroup>();
  grup->alpha = 0;
  const float sure = kMasaGirisSuresi;
  float gecen = 0;
  while (gecen < sure) {
    // The desk may go away while the fade runs.
    auto* g = grupRef.get();
    if (!g) co_return;
    gecen += engine::Time::deltaTime();
    // Linear fade: 0.3 s into the 0.6 s gives alpha 0.5, and a long frame is held at 1.
    g->alpha = engine::Clamp01(gecen / sure);
    co_await engine::NextFrame{};
  }
  if (auto* g = grupRef.get()) g->alpha = 1;
}

// Returns investments to level 0 and their starting price; skills keep their levels.
void YatirimManager::TumYatirimlariSifirla() {
  for (auto& inv : yatirimlar) {
    inv.seviye = 0;
    inv.maliyet = inv.baslangicMaliyeti;
  }
  GorselObjeleriYukle();
}

}  // namespace game
