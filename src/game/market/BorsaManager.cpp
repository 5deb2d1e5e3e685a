#include "game/market/BorsaManager.h"

#include <array>
#include <cmath>
#include <limits>
#include <string>

#include "engine/PreferenceStore.h"
#include "engine/Random.h"
#include "game/economy/MoneyManager.h"
#include "game/interface/UIManager.h"
#include "game/progress/StatisticsManager.h"
#include "ui/Label.h"

namespace game {

engine::Ref<BorsaManager> BorsaManager::instance;

namespace {

constexpr double kEnBuyukSonlu = std::numeric_limits<double>::max();

struct Enstruman {
  const char* ad;
  double fiyat;
  float volatilite;
};

// The order is the order of the stored keys.
constexpr std::array<Enstruman, BorsaManager::kEnstrumanSayisi> kEnstrumanlar{{
    {"FruitCorp (Düşük Risk)", 15, 0.02f},
    {"MegaTech (Orta Risk)", 150, 0.06f},
    {"EcoEnergy (Orta Risk)", 850, 0.09f},
    {"Solana (Yüksek Risk)", 2500, 0.12f},
    {"Ethereum (Yüksek Risk)", 12000, 0.15f},
    {"Bitcoin (Aşırı Risk)", 65000, 0.18f},
    {"DogeCoin (Çılgın Risk)", 5, 0.25f},
    {"PepeCoin (Kumar)", 1, 0.4f},
}};

// A sum that stays finite: a balance or a counter at the top stays at the largest double.
double SonluTopla(double a, double b) {
  return std::fmin(a + b, kEnBuyukSonlu);
}

void Mesaj(const std::string& metin) {
  if (UIManager* ui = UIManager::instance.get()) ui->MesajYaz(metin);
}

}  // namespace

double BorsaManager::BaslangicFiyati(size_t index) {
  return index < kEnstrumanlar.size() ? kEnstrumanlar[index].fiyat : kTabanFiyat;
}

void BorsaManager::Awake() {
  auto* current = instance.get();
  if (!current || current->isDestroyed()) instance = ref<BorsaManager>();
  BorsayiOlustur();
}

void BorsaManager::Start() {
  BorsaYukle();
  ModYazisiniGuncelle();
  InvokeRepeating([this] { BorsaFiyatiniGuncelle(); }, kFiyatAraligi, kFiyatAraligi);
  InvokeRepeating([this] { BorsaKaydet(); }, kKayitAraligi, kKayitAraligi);
}

void BorsaManager::BorsayiOlustur() {
  borsaHisseleri.clear();
  for (const Enstruman& e : kEnstrumanlar) {
    HisseSenedi s;
    s.hisseAdi = e.ad;
    s.mevcutFiyat = e.fiyat;
    s.volatilite = e.volatilite;
    borsaHisseleri.push_back(std::move(s));
  }
}

void BorsaManager::BorsaFiyatiniGuncelle() {
  for (HisseSenedi& s : borsaHisseleri) {
    s.oncekiFiyat = s.mevcutFiyat;
    const float v = s.volatilite;
    // The range leans upward: on average a price drifts up by half a percent a tick.
    float r = engine::Random::Range(-v, v + 0.01f);
    float carpan = r + 1.0f;
    // Held at the largest finite value, so that the price and every total built on it stay
    // numbers.
    s.mevcutFiyat = std::fmin(s.mevcutFiyat * static_cast<double>(carpan), kEnBuyukSonlu);
    if (!(s.mevcutFiyat >= kTabanFiyat)) s.mevcutFiyat = kTabanFiyat;
  }
  if (UIManager* ui = UIManager::instance.get(); ui && ui->mevcutPanelIndex == 2)
    BorsaButonlariniGuncelle();
}

double BorsaManager::BorsaMiktarHesapla(double hisseBirimFiyati, double anaPara) const {
  MoneyManager* mm = MoneyManager::instance.get();
  const std::string mod = mm ? mm->mevcutMod : std::string("1");
  double taban = hisseBirimFiyati > 0 ? anaPara / hisseBirimFiyati : anaPara;
  if (mod == "10") return std::fmin(10.0, std::floor(taban));
  if (mod == "100") return std::fmin(100.0, std::floor(taban));
  if (mod == "MAX") return std::floor(taban);
  return 1;
}

void BorsaManager::BorsaIslemModunuDegistir() {
  borsaAlimModu = !borsaAlimModu;
  ModYazisiniGuncelle();
  BorsaButonlariniGuncelle();
}

void BorsaManager::ModYazisiniGuncelle() {
  if (ui::Label* l = alSatModuYazisi.get()) l->SetText(borsaAlimModu ? "MOD: AL" : "MOD: SAT");
}

void BorsaManager::BorsaIslemYap(int32_t secilenIndex) {
  // No row passes a position outside the list; a stray call trades nothing.
  if (secilenIndex < 0 || static_cast<size_t>(secilenIndex) >= borsaHisseleri.size()) return;
  HisseSenedi& s = borsaHisseleri[static_cast<size_t>(secilenIndex)];
  bool degisti = borsaAlimModu ? HisseAl(s) : HisseSat(s);

  // The positions and the cash they cost or paid go to the store in one flush, so a crash
  // right after a trade never keeps one without the other.
  BorsaYaz();
  if (degisti)
    if (MoneyManager* mm = MoneyManager::instance.get()) mm->SaveData();
  engine::PlayerPrefs::Save();
  BorsaButonlariniGuncelle();
}

bool BorsaManager::HisseAl(HisseSenedi& s) {
  MoneyManager* mm = MoneyManager::instance.get();
  if (!mm) return false;
  const double p = s.mevcutFiyat;
  double q = BorsaMiktarHesapla(p, mm->nakit);
  double maliyet = q * p;
  if (!(q > 0) || !MoneyManager::Karsilar(mm->nakit, maliyet)) {
    Mesaj("Yetersiz Nakit!");
    return false;
  }
  double eski = s.sahipOlunanMiktar;
  s.sahipOlunanMiktar = SonluTopla(eski, q);
  mm->nakit -= maliyet;
  double ortalama = (maliyet + s.alisOrtalamasi * eski) / (q + eski);
  // Near the top of the range the plain formula overflows; the weighted shares do not.
  if (!std::isfinite(ortalama))
    ortalama = s.alisOrtalamasi * (eski / (q + eski)) + p * (q / (q + eski));
  s.alisOrtalamasi = ortalama;
  Mesaj(AdetYazisi(q) + " Adet " + s.hisseAdi + " Alındı!");
  if (StatisticsManager* st = StatisticsManager::instance.get()) st->data.borsaToplamIslem += 1;
  return true;
}

bool BorsaManager::HisseSat(HisseSenedi& s) {
  MoneyManager* mm = MoneyManager::instance.get();
  if (!mm) return false;
  const double p = s.mevcutFiyat;
  double q = BorsaMiktarHesapla(0, s.sahipOlunanMiktar);
  if (!(q > 0) || q > s.sahipOlunanMiktar) {
    Mesaj("Yeterli Hisse Yok!");
    return false;
  }
  double gelir = std::fmin(q * p, kEnBuyukSonlu);
  if (StatisticsManager* st = StatisticsManager::instance.get()) {
    auto& d = st->data;
    d.borsaToplamIslem += 1;
    double kar = q * p - q * s.alisOrtalamasi;
    if (!std::isfinite(kar)) kar = q * (p - s.alisOrtalamasi);
    if (kar > 0) {
      d.borsaBasariliIslem += 1;
      d.borsaToplamKari = SonluTopla(d.borsaToplamKari, kar);
      if (kar > d.enBuyukBorsaVurgunu) d.enBuyukBorsaVurgunu = std::fmin(kar, kEnBuyukSonlu);
    } else if (kar < 0) {
      d.borsaToplamZarari = SonluTopla(d.borsaToplamZarari, std::fabs(kar));
    }
  }
  mm->nakit = SonluTopla(mm->nakit, gelir);
  s.sahipOlunanMiktar -= q;
  mm->toplamKazanilanNakit = SonluTopla(mm->toplamKazanilanNakit, gelir);
  if (!(s.sahipOlunanMiktar > 0)) s.alisOrtalamasi = 0;
  Mesaj(AdetYazisi(q) + " Adet " + s.hisseAdi + " Satıldı!");
  return true;
}

void BorsaManager::TumBorsayiSifirla() {
  for (HisseSenedi& s : borsaHisseleri) {
    s.sahipOlunanMiktar = 0;
    s.alisOrtalamasi = 0;
  }
  BorsaKaydet();
}

}  // namespace game
