/*
 * Runs the live economy: taps, passive income and random bonuses add to the cash balance and feed
 * XPEkle, which settles level-ups through SeviyeKontrol. ToplamNetCarpan scales both tap power and
 * the income that Update pays each frame. A tap upgrade asks GetMiktar for a count,
 * ToplamMaliyetHesapla for the price and Karsilar for permission before any money moves. Other
 * managers are looked up at each use and may be absent.
 */
#include "game/economy/MoneyManager.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <limits>
#include <string>

#include "engine/Engine.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "game/economy/YatirimManager.h"
#include "game/interface/UIManager.h"
#include "game/progress/StatisticsManager.h"
#include "game/store/StoreManager.h"

namespace game {

engine::Ref<MoneyManager> MoneyManager::instance;

namespace {
constexpr double kEnBuyukSonlu = std::numeric_limits<double>::max();
}

void MoneyManager::Awake() {
  auto* current = instance.get();
  // A live instance keeps its place; one that is gone or marked destroyed gives way to this
  // component.
  if (!current || current->isDestroyed()) instance = ref<MoneyManager>();
}

void MoneyManager::Start() {
  auto& device = engine::Engine::current().device();
  device.targetFrameRate = 60;
  device.vSyncCount = 1;
  // The stored game is read before the flag goes up and before the autosave timer is registered,
  // so neither can lead to a save of the defaults.
  LoadData();
  veriYuklendi = true;
  InvokeRepeating([this] { KriptoFiyatiniGuncelle(); }, 2.f, 2.f);
  InvokeRepeating([this] { RastgeleOlayTetikle(); }, 20.f, 45.f);
  InvokeRepeating([this] { SaveData(); }, 30.f, 30.f);
}

double MoneyManager::ToplamNetCarpan() const {
  double g = geciciYetenekCarpani;
  double s = 1, b = 1;
  if (auto* y = YatirimManager::instance.get()) {
    s = 1 + y->ToplamSinerjiCarpani();
    b = 1 + y->ToplamYetenekBonusu();
  }
  // Each prestige point adds a tenth: 5 points give 1.5, and the visa below doubles that to 3. A
  // factor whose manager is absent stays 1.
  double p = 1 + 0.1 * toplamPrestijPuani;
  StoreManager* magaza = StoreManager::instance.get();
  double v = magaza && magaza->altinVizeSatinAlindi ? 2 : 1;
  return g * (s * (b * p)) * v;
}

double MoneyManager::MevcutTiklamaGucu() const {
  return TiklamaGucu(tiklamaSeviyesi);
}

double MoneyManager::TiklamaGucu(double seviye) const {
  // Level 1 has exponent 0 and so yields the base power; level 3 yields 10 * 1.3225 = 13.225
  // before the multiplier.
  return temelTiklamaGucu * std::pow(1.15, seviye - 1) * ToplamNetCarpan();
}

void MoneyManager::ElleParaKazan() {
  double a = MevcutTiklamaGucu();
  float r = engine::Random::Range(0.f, 100.f);
  // The hundredfold is applied before anything is booked, so cash, XP and statistics all see the
  // same amount.
  if (r <= 0.5f) {
    a *= 100;
    if (auto* ui = UIManager::instance.get()) {
      ui->MesajYaz(" MEGA TIKLAMA! 100X KAZANÇ! ");
      ui->JackpotEfektiniTetikleDisaridan();
    }
  }
  nakit += a;
  toplamKazanilanNakit += a;
  toplamTiklamaSayisi += 1;
  XPEkle(a);
  // Pooled here until Update publishes the sum as the tap income of the last second.
  havuzdakiTiklamaGeliri += a;
  if (auto* st = StatisticsManager::instance.get()) {
    auto& d = st->data;
    d.toplamKazanilanServet += a;
    d.tiklamadanGelenNakit += a;
    d.toplamTiklamaSayisi += 1;
    d.buTurTiklamaSayisi += 1;
    if (a > d.enBuyukTekTikKazanci) d.enBuyukTekTikKazanci = a;
  }
  if (auto* ui = UIManager::instance.get()) ui->EfektOlustur(a);
}

void MoneyManager::Update() {
  float dt = engine::Time::deltaTime();
  const double saniyelik = toplamPasifGelir * ToplamNetCarpan();
  double i = saniyelik * static_cast<double>(dt);
  auto* st = StatisticsManager::instance.get();
  // Also false for NaN, which would otherwise stick in the balance for good.
  if (i > 0) {
    nakit += i;
    toplamKazanilanNakit += i;
    XPEkle(i);
    if (st) {
      st->data.pasifUretimdenGelenNakit += i;
      st->data.toplamKazanilanServet += i;
    }
  }
  birSaniyeSayaci += dt;
  if (birSaniyeSayaci >= 1.0f) {
    anlikTiklamaGeliri = havuzdakiTiklamaGeliri;
    havuzdakiTiklamaGeliri = 0;
    // Subtracting instead of zeroing carries the remainder over: 1.02 leaves 0.02 for the next
    // second.
    birSaniyeSayaci -= 1.0f;
  }
  toplamOyunSuresi += dt;
  if (nakit > enYuksekNakit) enYuksekNakit = nakit;
  if (st) {
    if (nakit > st->data.anlikEnYuksekKasa) st->data.anlikEnYuksekKasa = nakit;
    if (saniyelik > st->data.zirveSaniyelikGelir) st->data.zirveSaniyelikGelir = saniyelik;
  }
}

void MoneyManager::SeviyeKontrol() {
  constexpr double kEnBuyuk = std::numeric_limits<double>::max();
  // XP stays a finite number: an overflowing sum stays at the largest one, and the target of a
  // level never runs past it either.
  if (std::isnan(mevcutXP)) mevcutXP = 0;
  mevcutXP = std::clamp(mevcutXP, 0.0, kEnBuyuk);
  // The negated test catches NaN as well as 0. With a target of 0 the loop below would take no XP
  // away and climb to INT_MAX. Level 3 gets 1000 * 6.25 = 6250.
  if (!(hedefXP > 0)) hedefXP = std::min(1000 * std::pow(2.5, sirketLeveli - 1), kEnBuyuk);
  const int baslangic = sirketLeveli;
  // Each target is 2.5 times the last, so even the largest XP ends this in under 800 rounds.
  while (mevcutXP >= hedefXP && sirketLeveli < INT_MAX) {
    int onceki = sirketLeveli;
    mevcutXP -= hedefXP;
    sirketLeveli = onceki + 1;
    // The old level is the new level minus one, so this matches the formula above. With 4000 XP at
    // level 1, 3000 remain at level 2 (target 2500), then 500 at level 3 (target 6250).
    hedefXP = std::min(1000 * std::pow(2.5, onceki), kEnBuyuk);
  }
  if (sirketLeveli == baslangic) return;
  // One message with the level reached, and one coin shower a frame however many levels.
  if (auto* ui = UIManager::instance.get()) {
    ui->MesajYaz(" LEVEL UP! Şirket Seviyesi " + std::to_string(sirketLeveli) + " Oldu!");
    if (engine::Time::frameCount() != seviyeEfektiKaresi) {
      seviyeEfektiKaresi = engine::Time::frameCount();
      ui->JackpotEfektiniTetikleDisaridan();
    }
  }
}

void MoneyManager::XPEkle(double kazanilanMiktar) {
  double yeni = mevcutXP + xpCarpani * kazanilanMiktar;
  // A NaN gain is dropped and the XP held so far survives.
  if (!std::isnan(yeni)) mevcutXP = yeni;
  SeviyeKontrol();
}

int MoneyManager::GetMiktar(double guncelBakiye, double temelBirimMaliyeti,
                            float artisCarpaniOrani) const {
  if (mevcutMod == "10") return 10;
  if (mevcutMod == "100") return 100;
  if (mevcutMod != "MAX") return 1;
  // Less than one unit's price, or a NaN on either side, buys nothing in "MAX".
  if (!(guncelBakiye >= temelBirimMaliyeti)) return 0;
  double r = artisCarpaniOrani;
  // Solves the geometric price sum of ToplamMaliyetHesapla for the count. Balance 200, price 50
  // and rate 1.45 give log(2.8) / log(1.45), about 2.77, hence 2 units for 122.5; a third would
  // bring the total to about 227.6.
  double n = std::floor(std::log((r - 1) * guncelBakiye / temelBirimMaliyeti + 1) / std::log(r));
  // An infinite balance or a rate of 1 gives no finite count; the largest int stands for "all".
  if (!(n < static_cast<double>(INT_MAX))) return INT_MAX;
  if (!(n >= 0)) return 0;
  return static_cast<int>(n);
}

double MoneyManager::ToplamMaliyetHesapla(double tabanMaliyeti, float artisCarpani,
                                          int satinAlinacakMiktar) const {
  // A count of 0 also returns the price of one unit, so a caller must check the count itself
  // before charging. For a single unit this avoids dividing by zero at a rate of 1.
  if (satinAlinacakMiktar < 2) return tabanMaliyeti;
  double r = artisCarpani;
  return (std::pow(r, satinAlinacakMiktar) - 1) * tabanMaliyeti / (r - 1);
}

void MoneyManager::TiklamaSeviyesiniYukselt() {
  const float r = kTiklamaMaliyetArtisi;
  int n = GetMiktar(nakit, tiklamaGelistirmeMaliyeti, r);
  double c = ToplamMaliyetHesapla(tiklamaGelistirmeMaliyeti, r, n);
  if (n >= 1 && Karsilar(nakit, c)) {
    nakit -= c;
    tiklamaSeviyesi += n;
    // Moves the price on by all n levels at once: two levels at 1.45 take 50 to about 105.1.
    tiklamaGelistirmeMaliyeti =
        std::fmin(tiklamaGelistirmeMaliyeti * std::pow(static_cast<double>(r), n), kEnBuyukSonlu);
    if (auto* st = StatisticsManager::instance.get()) st->data.yukseltmelereHarcananPara += c;
    SaveData();
    if (auto* ui = UIManager::instance.get()) ui->MesajYaz("Tık Gücü Artırıldı!");
  } else if (auto* ui = UIManager::instance.get()) {
    ui->MesajYaz("Yetersiz Nakit!");
  }
}

void MoneyManager::CokluAlimModunuCevir() {
  // Wraps from "MAX" back to "1".
  modIndex = (modIndex + 1) % static_cast<int>(modSecenekleri.size());
  mevcutMod = modSecenekleri[modIndex];
  // Redraw at once only while the bottom panel is open or opening.
  if (auto* ui = UIManager::instance.get(); ui && ui->PanelAcikMi()) ui->EkraniGuncelle();
}

// Rebuilt from the investment levels, without the net multiplier, because Update applies that each
// frame; including it here would count it twice.
void MoneyManager::toplamPasifGelirGuncelle() {
  toplamPasifGelir = 0;
  if (auto* y = YatirimManager::instance.get())
    for (auto& inv : y->yatirimlar) toplamPasifGelir += inv.saniyelikGetiri * inv.seviye;
}

void MoneyManager::KriptoFiyatiniGuncelle() {
  float f = engine::Random::Range(0.88f, 1.15f);
  // Held at the largest finite value so that the price and the net worth stay numbers.
  kriptoFiyati = std::fmin(kriptoFiyati * static_cast<double>(f), kEnBuyukSonlu);
}

void MoneyManager::RastgeleOlayTetikle() {
  float r = engine::Random::Range(0.f, 100.f);
  if (!(r > 85.f)) return;
  // Worth 100 seconds of passive income before the multiplier.
  double b = toplamPasifGelir * 100;
  nakit += b;
  XPEkle(b);
  if (auto* st = StatisticsManager::instance.get()) st->data.toplamKazanilanServet += b;
  if (auto* ui = UIManager::instance.get()) ui->MesajYaz("Şanslı Bonus! (100x Gelir)");
}

}  // namespace game
