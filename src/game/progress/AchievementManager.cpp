/*
 * Moves each achievement line through a cycle of measuring, flagging and claiming. Awake fills the
 * list and then restores tier, progress and flag by list position, so the list has to exist before
 * loading and keep its order. The timed check measures open lines from the other managers and
 * flags those that meet their target. A flagged line stands still until its reward is claimed,
 * which moves it to the next tier and saves it. Screen rows pair with lines by index and show the
 * current state without measuring anything.
 */
#include "game/progress/AchievementManager.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <string>

#include "engine/Culture.h"
#include "engine/Log.h"
#include "engine/PreferenceStore.h"
#include "engine/Time.h"
#include "game/economy/MoneyManager.h"
#include "game/economy/TutarMetni.h"
#include "game/economy/YatirimManager.h"
#include "game/interface/UIManager.h"
#include "game/progress/StatisticsManager.h"
#include "game/store/StoreManager.h"
#include "ui/Button.h"
#include "ui/Image.h"
#include "ui/Label.h"

namespace game {

// Row buttons reach the manager through this reference at click time instead of holding a pointer
// to it.
engine::Ref<AchievementManager> AchievementManager::instance;

namespace {

using engine::PlayerPrefs;

// The index of a finished line, one past the last tier index of 4.
constexpr int kTamamlandi = AchievementManager::kKademeSayisi;

// The {0} in aciklama stands for the target of the shown tier and is filled in when the row is
// drawn.
struct VarsayilanBasarim {
  BasarimTipi tip;
  const char* baslik;
  const char* aciklama;
  std::array<double, AchievementManager::kKademeSayisi> hedefler;
};

// The order is part of the stored format: the keys are indexed by position.
constexpr std::array<VarsayilanBasarim, 10> kVarsayilanlar{{
    {BasarimTipi::ToplamNakit,
     "Nakit Dağları",
     "Toplam {0} kazan.",
     {1e15, 1e23, 5e32, 1e46, 1e92}},
    {BasarimTipi::ToplamTiklama,
     "Parmak İdmanı",
     "Ekrana toplam {0} kere dokun.",
     {25000, 100000, 250000, 1e6, 2.5e6}},
    {BasarimTipi::Senkronizasyon,
     "Zentara Senkronu",
     "Tüm yatırımlarını Lvl {0} yap.",
     {100, 250, 500, 750, 1000}},
    {BasarimTipi::SektorLideri,
     "Sektör Lideri",
     "Tek bir yatırımı Lvl {0} yap.",
     {250, 500, 1000, 2500, 5000}},
    {BasarimTipi::SaniyelikGelir,
     "Darphane",
     "Saniyelik gelirini {0}/s yap.",
     {1e13, 5e16, 1e22, 5e30, 1e48}},
    {BasarimTipi::OfflineKazanc,
     "Uykusunda Zengin",
     "Çevrimdışı toplam {0} kazan.",
     {1e16, 5e20, 1e26, 5e34, 1e51}},
    {BasarimTipi::BorsaKarYuzdesi,
     "Wall Street Balinası",
     "Borsadan tek işlemde {0} net kâr et.",
     {100, 250, 500, 1000, 1500}},
    {BasarimTipi::ReklamIzleme,
     "Medya Patronu",
     "Toplam {0} kere reklam izle.",
     {25, 75, 150, 300, 500}},
    {BasarimTipi::YetenekKullanimi,
     "Yetenekli CEO",
     "Aktif yetenekleri {0} kere kullan.",
     {100, 250, 500, 1000, 2500}},
    {BasarimTipi::PrestijSayisi,
     "Küllerinden Doğan",
     "Şirketi {0} kere Halka Arz et.",
     {10, 25, 50, 100, 250}},
}};

// The list position is part of the key: "BasarimKademe_" with 3 gives "BasarimKademe_3".
std::string Anahtar(const char* onEk, size_t i) {
  return onEk + std::to_string(i);
}

// A line is measured and claimed only on a tier that exists; a scene line with fewer than five
// tiers is complete after its last one.
bool AcikKademe(const BasarimData& b) {
  // Callers index kademeler right after this test, so it has to cover both bounds. A line with
  // three tiers is closed at index 3, although 3 is below kTamamlandi.
  return b.mevcutKademeIndex >= 0 && b.mevcutKademeIndex < kTamamlandi &&
         b.mevcutKademeIndex < static_cast<int>(b.kademeler.size());
}

// Money text without its " $": the achievements show counts with the same suffixes.
std::string SadeMetin(double miktar) {
  std::string metin = MoneyManager::ParaFormatla(miktar);
  constexpr std::string_view kSon = " $";
  if (metin.ends_with(kSon)) metin.erase(metin.size() - kSon.size());
  return metin;
}

// The search resumes behind the inserted text, so a replacement that contains the pattern is not
// expanded again. The pattern must not be empty, because an empty one matches at every position
// and the loop would not end.
void Degistir(std::string& metin, std::string_view ne, const std::string& neyle) {
  for (size_t pos = metin.find(ne); pos != std::string::npos; pos = metin.find(ne, pos)) {
    metin.replace(pos, ne.size(), neyle);
    pos += neyle.size();
  }
}

}  // namespace

// The first living instance keeps the shared reference; a later one takes it over only when the
// holder is gone or destroyed. Loading comes last because it walks the list and would restore
// nothing into an empty one.
void AchievementManager::Awake() {
  auto* current = instance.get();
  if (!current || current->isDestroyed()) instance = ref<AchievementManager>();
  EksikBasarimlariOlustur();
  VerileriYukle();
}

void AchievementManager::Start() {
  // Rows come first, since the refresh returns at once while there are none.
  UIOlustur();
  UIGuncelle();
}

void AchievementManager::Update() {
  // The timer restarts from 0 and drops the excess, so checks are at least two seconds apart: with
  // frames of 0.3 s they run about every 2.1 s. Measuring precedes the redraw so that the rows
  // show the new values.
  kontrolZamanlayici += engine::Time::deltaTime();
  if (kontrolZamanlayici >= 2.0f) {
    IlerlemeleriKontrolEt();
    UIGuncelle();
    kontrolZamanlayici = 0;
  }
}

void AchievementManager::EksikBasarimlariOlustur() {
  // Lines set up beforehand win as a whole: a list with even one entry is not topped up from the
  // table.
  if (!basarimlar.empty()) return;
  for (const auto& v : kVarsayilanlar) EkleVarsayilanBasarim(v.tip, v.baslik, v.aciklama);
}

// Targets are looked up by type, while rewards follow from the tier number: 5, 10, 15, 20 and 25
// Gold Coin.
void AchievementManager::EkleVarsayilanBasarim(BasarimTipi tip, const std::string& baslik,
                                               const std::string& aciklama) {
  BasarimData yeni;
  yeni.tip = tip;
  yeni.baslik = baslik;
  yeni.aciklamaSablonu = aciklama;
  auto it = std::find_if(kVarsayilanlar.begin(), kVarsayilanlar.end(),
                         [tip](const VarsayilanBasarim& v) { return v.tip == tip; });
  for (int n = 1; n <= kKademeSayisi; ++n) {
    double hedef = it != kVarsayilanlar.end() ? it->hedefler[n - 1] : 0;
    yeni.kademeler.push_back({hedef, 5 * n});
  }
  basarimlar.push_back(std::move(yeni));
}

// A line without stored keys starts at tier 0 with no progress and no waiting reward. Unusable
// values are replaced in memory and logged, so a damaged progress text leaves the tier intact. The
// tier is restored before the flag because the flag's check depends on it.
void AchievementManager::VerileriYukle() {
  const engine::Culture& kultur = engine::Culture::current();
  for (size_t i = 0; i < basarimlar.size(); ++i) {
    BasarimData& b = basarimlar[i];
    int kademe = PlayerPrefs::GetInt(Anahtar("BasarimKademe_", i), 0);
    // The range includes 5, the finished state. A stored 7 is read as 5 and a stored -2 as 0.
    if (kademe < 0 || kademe > kTamamlandi) {
      int duzgun = std::clamp(kademe, 0, kTamamlandi);
      engine::Log::Warning("Başarım " + std::to_string(i) + ": kayıtlı kademe " +
                           std::to_string(kademe) + " geçersiz, " + std::to_string(duzgun) +
                           " olarak okundu");
      kademe = duzgun;
    }
    b.mevcutKademeIndex = kademe;

    std::string metin = PlayerPrefs::GetString(Anahtar("BasarimIlerleme_", i), "0");
    auto ilerleme = TutarMetniOku(metin, kultur);
    // Infinity is refused even if it parses, since it would meet every finite target at once.
    if (!ilerleme || !std::isfinite(*ilerleme)) {
      engine::Log::Warning("Başarım " + std::to_string(i) + ": kayıtlı ilerleme \"" + metin +
                           "\" okunamadı, 0 olarak okundu");
      ilerleme = 0;
    }
    b.anlikIlerleme = *ilerleme;

    b.odulBekliyorMu = PlayerPrefs::GetInt(Anahtar("BasarimOdulBekliyor_", i), 0) == 1;
    if (b.odulBekliyorMu && !AcikKademe(b)) {
      // A finished line has no tier left to pay: the flag would pay a reward that does not exist.
      engine::Log::Warning("Başarım " + std::to_string(i) +
                           ": tamamlanmış satırda bekleyen ödül bayrağı yok sayıldı");
      b.odulBekliyorMu = false;
    }
  }
}

// Writing and flushing are separate steps so that a claim can write its keys first and let a later
// flush store them together with the reward.
void AchievementManager::VerileriKaydet() {
  AnahtarlariYaz();
  PlayerPrefs::Save();
}

void AchievementManager::AnahtarlariYaz() {
  const engine::Culture& kultur = engine::Culture::current();
  for (size_t i = 0; i < basarimlar.size(); ++i) {
    const BasarimData& b = basarimlar[i];
    PlayerPrefs::SetInt(Anahtar("BasarimKademe_", i), b.mevcutKademeIndex);
    // Nothing that is not a number may reach the store: it would read back as 0 anyway.
    double ilerleme = b.anlikIlerleme;
    if (std::isnan(ilerleme)) ilerleme = 0;
    // An infinite progress is stored as the largest finite double with its sign. Loading would
    // refuse infinity and restart the line at 0, while this value still meets the targets.
    if (std::isinf(ilerleme))
      ilerleme = std::copysign(std::numeric_limits<double>::max(), ilerleme);
    PlayerPrefs::SetString(Anahtar("BasarimIlerleme_", i), TutarMetniYaz(ilerleme, kultur));
    PlayerPrefs::SetInt(Anahtar("BasarimOdulBekliyor_", i), b.odulBekliyorMu ? 1 : 0);
  }
}

// Adds one row per line in list order, since the refresh pairs them by index. Earlier rows are not
// cleared, so a second call would add another set.
void AchievementManager::UIOlustur() {
  engine::GameObject* yuva = basarimContentYuvasi.get();
  if (!yuva || !basarimItemPrefab) return;
  for (const BasarimData& b : basarimlar) {
    engine::GameObject* satir = engine::Instantiate(basarimItemPrefab, *yuva);
    if (!satir) continue;
    satir->SetAsLastSibling();
    auto* view = satir->GetComponent<AchievementItemUI>();
    if (!view) continue;
    uretilenUIBilesenleri.push_back(view->ref<AchievementItemUI>());
    if (ui::Button* buton = view->odulButonu.get()) {
      buton->onClick.RemoveAllListeners();
      // The listener captures the type rather than the line's address, which would dangle if the
      // list grew and moved its elements.
      buton->onClick.AddListener([tip = b.tip] {
        if (auto* am = AchievementManager::instance.get()) am->OduluAl(tip);
      });
    }
  }
}

// Only draws what the lines hold at the moment; fresh numbers need IlerlemeleriKontrolEt to run
// before it.
void AchievementManager::UIGuncelle() {
  if (!MoneyManager::instance || uretilenUIBilesenleri.empty()) return;
  size_t n = std::min(basarimlar.size(), uretilenUIBilesenleri.size());
  for (size_t i = 0; i < n; ++i) {
    AchievementItemUI* view = uretilenUIBilesenleri[i].get();
    if (!view) continue;
    const BasarimData& b = basarimlar[i];
    const int k = b.mevcutKademeIndex;
    // A negative index is not open either, so the second test keeps such a line from being shown
    // as finished.
    const bool tamam = !AcikKademe(b) && k >= 0;
    const BasarimKademesi* gosterilen = nullptr;
    // A finished line keeps showing its last target: index 5 is clamped to 4, or to 2 in a line
    // with three tiers. The empty case is kept out because size() - 1 would wrap round.
    if (!b.kademeler.empty())
      gosterilen = &b.kademeler[std::clamp<size_t>(
          std::max(k, 0), 0, std::min<size_t>(b.kademeler.size() - 1, kKademeSayisi - 1))];
    std::string hedef = gosterilen ? SadeMetin(gosterilen->hedefDeger) : std::string();

    if (auto* l = view->baslikYazisi.get()) l->SetText(b.baslik);
    if (auto* l = view->aciklamaYazisi.get()) {
      // The placeholder is replaced in a copy, so the template can take the next tier's target
      // later.
      std::string aciklama = b.aciklamaSablonu;
      Degistir(aciklama, "{0}", hedef);
      l->SetText(aciklama);
    }
    if (auto* l = view->ilerlemeYazisi.get())
      l->SetText(tamam ? std::string("MAX") : SadeMetin(b.anlikIlerleme) + " / " + hedef);

    // At tier 2, stars 0 and 1 are full and the rest are empty. The size test also keeps the index
    // inside the list.
    if (view->yildizImajlari.size() == kKademeSayisi) {
      for (int j = 0; j < kKademeSayisi; ++j)
        if (ui::Image* yildiz = view->yildizImajlari[j].get())
          yildiz->sprite = (tamam || j < k) ? view->yildizDolu : view->yildizBos;
    }

    ui::Button* buton = view->odulButonu.get();
    ui::Label* butonYazisi = view->odulButonYazisi.get();
    if (buton && butonYazisi) {
      // The finished state is tested before the waiting reward, so a completed line cannot offer a
      // claim.
      if (tamam) {
        butonYazisi->SetText("TAMAMLANDI");
        buton->SetInteractable(false);
      } else if (b.odulBekliyorMu && gosterilen) {
        butonYazisi->SetText("AL (" + std::to_string(gosterilen->odulGC) + " GC)");
        buton->SetInteractable(true);
      } else {
        butonYazisi->SetText("KİLİTLİ");
        buton->SetInteractable(false);
      }
    }
  }
}

void AchievementManager::IlerlemeleriKontrolEt() {
  if (!MoneyManager::instance) return;
  for (BasarimData& b : basarimlar) {
    // A line with a waiting reward is not measured, so its progress stays at the value that
    // reached the tier until the claim.
    if (!AcikKademe(b) || b.odulBekliyorMu) continue;
    GuncelleIlerlemeDegeri(b);
    // Meeting the target exactly is enough. One check flags at most one tier per line: with 120000
    // taps the 25000 tier is flagged first, the 100000 tier only at a check after the claim, and
    // 250000 stays open.
    if (b.kademeler[b.mevcutKademeIndex].hedefDeger <= b.anlikIlerleme) {
      b.odulBekliyorMu = true;
      VerileriKaydet();
    }
  }
}

// Each source value replaces the progress instead of adding to it. When the manager that supplies
// the value is absent, the last progress stays.
void AchievementManager::GuncelleIlerlemeDegeri(BasarimData& b) {
  MoneyManager* mm = MoneyManager::instance.get();
  if (!mm) return;
  YatirimManager* ym = YatirimManager::instance.get();
  StatisticsManager* sm = StatisticsManager::instance.get();
  // Levels 120, 300 and 90 give 90 as the lowest and 300 as the highest. The search for the lowest
  // starts at infinity, so an empty list must return first or infinity would become the progress.
  auto seviyeler = [&](bool enDusuk) {
    if (!ym || ym->yatirimlar.empty()) return;
    double deger = enDusuk ? std::numeric_limits<double>::infinity() : 0;
    for (const auto& y : ym->yatirimlar)
      deger = enDusuk ? std::min(deger, static_cast<double>(y.seviye))
                      : std::max(deger, static_cast<double>(y.seviye));
    b.anlikIlerleme = deger;
  };
  // Takes a pointer to a statistics field, so counters and money amounts share one conversion to
  // double.
  auto kayit = [&](auto alan) {
    if (sm) b.anlikIlerleme = static_cast<double>(sm->data.*alan);
  };
  switch (b.tip) {
    case BasarimTipi::ToplamNakit:
      b.anlikIlerleme = mm->toplamKazanilanNakit;
      break;
    case BasarimTipi::ToplamTiklama:
      b.anlikIlerleme = mm->toplamTiklamaSayisi;
      break;
    case BasarimTipi::Senkronizasyon:
      seviyeler(true);
      break;
    case BasarimTipi::SektorLideri:
      seviyeler(false);
      break;
    case BasarimTipi::SaniyelikGelir:
      // Measures the income after multipliers: a passive income of 1e12 with a multiplier of 10
      // reaches the first target of 1e13.
      b.anlikIlerleme = mm->toplamPasifGelir * mm->ToplamNetCarpan();
      break;
    case BasarimTipi::OfflineKazanc:
      kayit(&StatisticsData::cevrimdisiKazanilanNakit);
      break;
    case BasarimTipi::BorsaKarYuzdesi:
      kayit(&StatisticsData::enBuyukBorsaVurgunu);
      break;
    case BasarimTipi::ReklamIzleme:
      kayit(&StatisticsData::izlenenToplamReklam);
      break;
    case BasarimTipi::YetenekKullanimi:
      kayit(&StatisticsData::kullanilanToplamYetenek);
      break;
    case BasarimTipi::PrestijSayisi:
      kayit(&StatisticsData::halkaArzSayisi);
      break;
  }
}

// Returns the first line of the type, or null. The pointer leads into the list and is valid only
// until the list changes size.
BasarimData* AchievementManager::Bul(BasarimTipi tip) {
  auto it = std::find_if(basarimlar.begin(), basarimlar.end(),
                         [tip](const BasarimData& b) { return b.tip == tip; });
  return it == basarimlar.end() ? nullptr : &*it;
}

void AchievementManager::OduluAl(BasarimTipi tip) {
  BasarimData* b = Bul(tip);
  // A second click finds the flag already cleared and stops here, so a tier is not paid twice.
  if (!b || !b->odulBekliyorMu || !AcikKademe(*b)) return;
  // The reward is read before the index moves. Afterwards a claim on the first tier would pay 10
  // instead of 5, and one on the last tier would read past the end.
  const int32_t odul = b->kademeler[b->mevcutKademeIndex].odulGC;
  // The tier moves on before the store flushes the reward, so that one flush holds both: a
  // crash between two flushes would leave the reward paid and still waiting to be claimed.
  b->odulBekliyorMu = false;
  // Progress is not reset: the targets are running totals, so it counts towards the next tier as
  // well.
  b->mevcutKademeIndex += 1;
  AnahtarlariYaz();
  if (StoreManager* store = StoreManager::instance.get()) {
    // Gold Coin stays at its largest value instead of wrapping round to a debt.
    store->GoldCoinEkle(odul);
    store->VerileriKaydet();
    // The balance label would otherwise show the old balance until the next grant.
    store->ArayuzuGuncelle();
  }
  if (UIManager* ui = UIManager::instance.get())
    ui->MesajYaz("Başarım Tamamlandı! +" + std::to_string(odul) + " GC");
  VerileriKaydet();
  UIGuncelle();
}

// With a progress of 100, adding 20 gives 120, while reporting 80 without ustuneEkle leaves 100,
// because that mode keeps the highest value. Amounts reported while a reward waits are not
// counted. The periodic check later writes its own measurement over this value when the source is
// available, and its refresh brings the change to the screen.
void AchievementManager::DisaridanIlerlemeEkle(BasarimTipi tip, double miktar, bool ustuneEkle) {
  BasarimData* b = Bul(tip);
  if (!b || !AcikKademe(*b) || b->odulBekliyorMu) return;
  if (ustuneEkle)
    b->anlikIlerleme += miktar;
  else if (miktar > b->anlikIlerleme)
    b->anlikIlerleme = miktar;
  if (b->kademeler[b->mevcutKademeIndex].hedefDeger <= b->anlikIlerleme) b->odulBekliyorMu = true;
  VerileriKaydet();
}

}  // namespace game
