// Using an active skill: its use counters, then its pay-out, automatic taps or income factor.
#include <climits>
#include <cmath>
#include <limits>
#include <string>

#include "engine/PreferenceStore.h"
#include "game/economy/MoneyManager.h"
#include "game/interface/UIManager.h"
#include "game/progress/StatisticsManager.h"
#include "game/skills/PremiumYetenekManager.h"

namespace game {

namespace {

using engine::PlayerPrefs;

// The ceiling for the money sums and amounts below.
constexpr double kEnBuyukSonlu = std::numeric_limits<double>::max();

void Mesaj(const std::string& metin) {
  if (UIManager* ekran = UIManager::instance.get()) ekran->MesajYaz(metin);
}

// Sums held at the largest finite value, so that a pay-out at the top cannot turn into
// infinity (and then NaN).
void SonluEkle(double& alan, double miktar) {
  // Adding two values near the ceiling gives infinity, which fmin turns back into the ceiling.
  alan = std::fmin(alan + miktar, kEnBuyukSonlu);
}

// Counters stop at their type's maximum instead of overflowing.
template <class T>
void BirArtir(T& sayac) {
  if (sayac < std::numeric_limits<T>::max()) sayac += 1;
}

}  // namespace

void PremiumYetenekManager::YetenekKullan(const std::string& kullanilanYetenekAdi) {
  const AktifYetenekData* yetenek = AktifBul(kullanilanYetenekAdi);
  if (!yetenek) return;

  // The use is counted before the economy is looked up, so it counts even when no MoneyManager is
  // there to pay out.
  if (StatisticsManager* st = StatisticsManager::instance.get()) {
    BirArtir(st->data.kullanilanToplamYetenek);
    const std::string anahtar = "YetenekKullanim_" + kullanilanYetenekAdi;
    int n = PlayerPrefs::GetInt(anahtar, 0);
    BirArtir(n);
    PlayerPrefs::SetInt(anahtar, n);
    // A strict comparison: with a record of 5, a skill's sixth use takes the title, while a tie
    // leaves the earlier holder.
    if (n > PlayerPrefs::GetInt("YetenekRekorKullanim", 0)) {
      PlayerPrefs::SetInt("YetenekRekorKullanim", n);
      st->data.enCokKullanilanYetenek = kullanilanYetenekAdi;
    }
  }

  MoneyManager* mm = MoneyManager::instance.get();
  if (!mm) return;
  // Copied now, so a running effect keeps the level it was started with even if another is bought
  // meanwhile.
  const int32_t seviye = yetenek->seviye;
  const double L = seviye;
  if (kullanilanYetenekAdi == "Zaman Bükücü") {
    // Income 10 with factor 2 at level 3 pays 10 * 2 * 1800 * 3 = 108000.
    OdemeYap(mm->toplamPasifGelir * mm->ToplamNetCarpan() * 1800.0 * L, "Zaman Büküldü! +");
  } else if (kullanilanYetenekAdi == "Kafein Koması") {
    StartRoutine(KafeinKomasiRoutine(seviye));
  } else if (kullanilanYetenekAdi == "Agresif Pazarlama") {
    StartRoutine(AgresifPazarlamaRoutine(seviye));
  } else if (kullanilanYetenekAdi == "Piyasa Şoku") {
    // Level 2 with 1000 in cash pays 2 * 0.05 * 1000 = 100.
    OdemeYap(L * 0.05 * mm->nakit, "Vurgun Yapıldı! +");
  } else if (kullanilanYetenekAdi == "Melek Yatırım Fonu") {
    OdemeYap(L * 0.01 * mm->siradakiHalkaArzHedefi, "Hibe Alındı! +");
  }
}

void PremiumYetenekManager::OdemeYap(double miktar, const std::string& mesajOneki) {
  MoneyManager* mm = MoneyManager::instance.get();
  if (!mm) return;
  // Written as a negation so that NaN becomes 0 along with negatives. It must come before fmin,
  // which ignores a NaN operand and would pay out the ceiling.
  if (!(miktar >= 0)) miktar = 0;
  miktar = std::fmin(miktar, kEnBuyukSonlu);
  SonluEkle(mm->nakit, miktar);
  SonluEkle(mm->toplamKazanilanNakit, miktar);
  mm->XPEkle(miktar);
  if (StatisticsManager* st = StatisticsManager::instance.get())
    SonluEkle(st->data.toplamKazanilanServet, miktar);
  Mesaj(mesajOneki + MoneyManager::ParaFormatla(miktar));
}

// One automatic tap counts as a single tap whatever the level; the level multiplies its yield, so
// a tap power of 50 at level 3 earns 150. The economy and the statistics get the same amount.
void PremiumYetenekManager::OtomatikTikla(int32_t seviye) {
  MoneyManager* mm = MoneyManager::instance.get();
  if (!mm) return;
  double t = std::fmin(mm->MevcutTiklamaGucu() * seviye, kEnBuyukSonlu);
  BirArtir(mm->toplamTiklamaSayisi);
  SonluEkle(mm->nakit, t);
  SonluEkle(mm->toplamKazanilanNakit, t);
  mm->XPEkle(t);
  if (StatisticsManager* st = StatisticsManager::instance.get()) {
    auto& d = st->data;
    SonluEkle(d.tiklamadanGelenNakit, t);
    BirArtir(d.toplamTiklamaSayisi);
    BirArtir(d.buTurTiklamaSayisi);
    SonluEkle(d.toplamKazanilanServet, t);
    if (t > d.enBuyukTekTikKazanci) d.enBuyukTekTikKazanci = t;
  }
}

engine::Routine PremiumYetenekManager::KafeinKomasiRoutine(int32_t seviye) {
  Mesaj("Kafein Koması: OTO TIKLAMA BAŞLADI!");
  // A float sum of 0.1 passes 15 after the 150th wait: 150 taps.
  const float sure = 15;
  float gecenZaman = 0;
  const float beklemeSuresi = 0.1f;
  // The first tap lands at once, before the first wait. OtomatikTikla looks the economy up on each
  // call, so no pointer is held across a wait.
  do {
    OtomatikTikla(seviye);
    gecenZaman += beklemeSuresi;
    co_await engine::WaitForSeconds{beklemeSuresi};
  } while (gecenZaman < sure);
  Mesaj("Kafein Koması Bitti!");
}

engine::Routine PremiumYetenekManager::AgresifPazarlamaRoutine(int32_t seviye) {
  Mesaj("Agresif Pazarlama: GELİRLER KATLANDI!");
  if (MoneyManager* mm = MoneyManager::instance.get())
    mm->geciciYetenekCarpani = static_cast<double>(5LL * seviye);
  co_await engine::WaitForSeconds{20.f};
  // Looked up again, since the manager found before the wait may be gone after 20 seconds.
  if (MoneyManager* mm = MoneyManager::instance.get()) mm->geciciYetenekCarpani = 1;
  Mesaj("Agresif Pazarlama Etkisi Bitti!");
}

}  // namespace game
