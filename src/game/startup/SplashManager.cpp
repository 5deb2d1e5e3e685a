/*
 * Plays a loading sequence whose progress comes from random steps, not from measured work. Start
 * launches AkilliYuklemeSimulasyonu, which fills the bar, halts twice, waits for the fade and
 * loads the game scene. Status lines go through YeniYaziTetikle, which keeps a single DaktiloYaz
 * running. Update moves the logo and backdrop independently of that progress.
 * KaranligaGecisAnimasyonu reports its end to the loader through kararmaBitti.
 */
#include "game/startup/SplashManager.h"

#include <algorithm>
#include <cmath>

#include "engine/Culture.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/NumberText.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "game/scenes/Scenes.h"
#include "ui/Image.h"
#include "ui/Label.h"
#include "ui/RectTransform.h"
#include "ui/Slider.h"
#include "ui/Utf8.h"

namespace game {

SplashManager::SplashManager()
    : yaziHavuzu{"Kripto Cüzdanlar Eşitleniyor...", "Borsa Emirleri Giriliyor...",
                 "Gizli Kasalar Mühürleniyor...",   "Balina Hareketleri İzleniyor...",
                 "Nakit Akışı Düzenleniyor...",     "Hisse Portföyü Güncelleniyor...",
                 "Blockchain Ağı Doğrulanıyor...",  "Milyarlık İşlemler Onaylanıyor...",
                 "Offshore Hesaplar Gizleniyor...", "Arbitraj Botları Başlatılıyor..."} {}

void SplashManager::Start() {
  if (ui::Slider* bar = yuklemeCubugu.get()) bar->SetValue(0);
  if (ui::Image* overlay = siyahGecisEkrani.get()) {
    overlay->gameObject().SetActive(true);
    // Active but fully transparent, so it hides nothing until the fade raises its alpha.
    overlay->SetColor({0, 0, 0, 0});
  }
  YeniYaziTetikle(kAcilisMetni);
  StartRoutine(AkilliYuklemeSimulasyonu());
}

void SplashManager::Update() {
  SenkronizeAnimasyonSistemi();
}

void SplashManager::YeniYaziTetikle(std::string yeniMetin) {
  // DaktiloYaz appends to whatever the label holds, so two running at once would mix their
  // characters.
  if (aktifDaktiloIslemi) StopRoutine(aktifDaktiloIslemi);
  aktifDaktiloIslemi = StartRoutine(DaktiloYaz(std::move(yeniMetin)));
}

engine::Routine SplashManager::AkilliYuklemeSimulasyonu() {
  float ilerleme = 0;
  // Both halts are drawn anew for each run. Their ranges do not overlap, so the first always comes
  // before the second.
  const float durak1 = engine::Random::Range(0.25f, 0.4f);
  const float durak2 = engine::Random::Range(0.85f, 0.92f);
  bool durak1Gecildi = false;
  bool durak2Gecildi = false;
  const float adimSuresi = 0.05f;
  // Mean progress per step. A target of 6 gives 0.05 / 2.5 = 0.02, about 50 steps or 2.5 seconds
  // of waiting plus the halts. The lower bound of 1 keeps the divisor positive for short targets:
  // 3 gives 0.05 per step.
  const float ortalamaArtis = 0.05f / std::max(hedefYuklemeSuresi - 3.5f, 1.0f);

  while (ilerleme < 1) {
    // Each step is half to one and a half times the mean, and the cap makes the bar end at exactly
    // 1.
    ilerleme = std::min(
        ilerleme + engine::Random::Range(ortalamaArtis * 0.5f, ortalamaArtis * 1.5f), 1.0f);
    if (ui::Slider* bar = yuklemeCubugu.get()) bar->SetValue(ilerleme);
    if (ui::Label* yuzde = yuzdeYazisi.get())
      yuzde->SetText("%" + engine::text::Fixed(ilerleme * 100.0, 0, engine::Culture::current()));

    if (!durak1Gecildi && ilerleme >= durak1) {
      YeniYaziTetikle(yaziHavuzu[engine::Random::Range(0, static_cast<int>(yaziHavuzu.size()))]);
      co_await engine::WaitForSeconds{engine::Random::Range(1.0f, 1.5f)};
      durak1Gecildi = true;
    } else if (!durak2Gecildi && ilerleme >= durak2) {
      YeniYaziTetikle(yaziHavuzu[engine::Random::Range(0, static_cast<int>(yaziHavuzu.size()))]);
      co_await engine::WaitForSeconds{engine::Random::Range(1.5f, 2.5f)};
      durak2Gecildi = true;
    }
    co_await engine::WaitForSeconds{adimSuresi};
  }

  YeniYaziTetikle(kBitisMetni);
  co_await engine::WaitForSeconds{1.0f};
  // Without an overlay there is nothing to fade, and the scene is loaded straight away.
  if (siyahGecisEkrani) {
    // Cleared before the fade starts; clearing it afterwards could erase a finished signal and
    // leave the wait below without an end.
    kararmaBitti = false;
    StartRoutine(KaranligaGecisAnimasyonu());
    while (!kararmaBitti) co_await engine::NextFrame{};
  }
  engine::Engine::current().scenes().LoadScene(kGameScene);
}

// Takes the text by value, because the routine goes on reading it after its caller has returned.
engine::Routine SplashManager::DaktiloYaz(std::string metin) {
  if (!anaBilgiYazisi) co_return;
  anaBilgiYazisi->SetText("");
  for (size_t i = 0; i < metin.size();) {
    // Steps by whole UTF-8 characters, so a letter such as "ş", two bytes long, is never shown
    // half written.
    size_t next = ui::utf8::Next(metin, i);
    // The line may be gone between steps.
    if (ui::Label* line = anaBilgiYazisi.get())
      line->SetText(line->text() + metin.substr(i, next - i));
    i = next;
    co_await engine::WaitForSeconds{daktiloHizi};
  }
}

engine::Routine SplashManager::KaranligaGecisAnimasyonu() {
  float gecenSure = 0;
  ui::Image* overlay = siyahGecisEkrani.get();
  // Keeps the overlay's own colour; only the alpha changes during the fade.
  engine::Color renk = overlay ? overlay->color() : engine::Color{0, 0, 0, 0};
  while (gecenSure < kararmaSuresi) {
    // Time is added before the alpha is set, so the last pass reaches 1 and the fade ends opaque.
    // At 0.6 of 1.2 seconds the alpha is 0.5. A duration of 0 skips the loop and its division.
    gecenSure += engine::Time::deltaTime();
    renk.a = engine::Clamp01(gecenSure / kararmaSuresi);
    if (ui::Image* o = siyahGecisEkrani.get()) o->SetColor(renk);
    co_await engine::NextFrame{};
  }
  kararmaBitti = true;
}

void SplashManager::SenkronizeAnimasyonSistemi() {
  // Positions and scales are computed from total time instead of being accumulated, so they cannot
  // drift. At speed 0.2 one breath of the logo takes about 31 seconds.
  const float t = static_cast<float>(engine::Time::time()) * genelAnimasyonHizi;
  if (ui::RectTransform* logo = logoIkonu.get()) {
    const float s = 1 + std::sin(t) * nefesAlmaMiktari;
    logo->localScale = {s, s, 1};
  }
  if (ui::RectTransform* bg = arkaPlanResmi.get()) {
    // With a distance of 15 the backdrop moves up to 15 units sideways and 7.5 vertically, the
    // vertical swing at half the pace.
    bg->anchoredPosition = {std::sin(t) * suzulmeMesafesi,
                            std::cos(0.5f * t) * 0.5f * suzulmeMesafesi};
    // Swings between 1.03 and 1.07, so the backdrop is always drawn a little enlarged.
    const float k = 1.05f + std::sin(0.2f * t) * 0.02f;
    bg->localScale = {k, k, 1};
  }
}

}  // namespace game
