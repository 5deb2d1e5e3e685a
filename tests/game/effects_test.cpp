#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>
#include <vector>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/Scene.h"
#include "engine/Template.h"
#include "engine/Time.h"
#include "game/economy/MoneyManager.h"
#include "game/interface/FloatingText.h"
#include "game/interface/UIManager.h"
#include "game/scenes/EffectTemplates.h"
#include "ui/Canvas.h"
#include "ui/Label.h"
#include "ui/RectTransform.h"

using namespace engine;
using game::UIManager;

namespace {

// A seeded source that also remembers the points it gave: the coin shower draws one point per
// coin and nothing else draws points, so the k-th point is the k-th coin's landing spot.
struct KayitliRastgele : RandomSource {
  SeededRandom ic{20240611};
  std::vector<Vec2> noktalar;
  float ucusSuresi = 0;          // when set, every coin's flight takes this long
  std::optional<float> yatay;    // when set, every draw in [-500, 500]: start x and spin
  std::optional<float> tiklama;  // when set, the tap's draw in [0, 100]
  float Range(float a, float b) override {
    if (ucusSuresi > 0 && a == 0.5f && b == 0.9f) return ucusSuresi;
    if (yatay && a == -500.0f && b == 500.0f) return *yatay;
    if (tiklama && a == 0.0f && b == 100.0f) return *tiklama;
    return ic.Range(a, b);
  }
  int Range(int a, int b) override { return ic.Range(a, b); }
  Vec2 InsideUnitCircle() override {
    noktalar.push_back(ic.InsideUnitCircle());
    return noktalar.back();
  }
};

// What a test coin looked like after the last step it lived through.
struct AltinKaydi {
  Vec2 konum;
  Vec3 boyut;
  bool yokEdildi = false;
  double olusma = 0, yokOlma = 0;
};

struct AltinGozcusu : Component {
  std::vector<AltinKaydi>* kayitlar = nullptr;
  size_t sira = 0;
  void Awake() override { (*kayitlar)[sira].olusma = Time::time(); }
  void LateUpdate() override {
    auto* rt = gameObject().GetComponent<ui::RectTransform>();
    (*kayitlar)[sira].konum = rt->anchoredPosition;
    (*kayitlar)[sira].boyut = rt->localScale;
  }
  void OnDestroy() override {
    (*kayitlar)[sira].yokEdildi = true;
    (*kayitlar)[sira].yokOlma = Time::time();
  }
};

struct Effects : ::testing::Test {
  // Before the engine, so that coins removed with the scene still find their records.
  std::vector<AltinKaydi> altinlar;
  Engine engine;
  KayitliRastgele* rastgele = nullptr;
  UIManager* ekran = nullptr;
  ui::RectTransform* katman = nullptr;
  bool paraYoneticisiOlsun = true;

  Effects() {
    engine.scenes().Register(1, "test", [this](Scene& s) {
      if (paraYoneticisiOlsun) s.CreateObject("Para").AddComponent<game::MoneyManager>();
      GameObject& tuval = s.CreateObject("Tuval");
      tuval.AddComponent<ui::RectTransform>();
      tuval.AddComponent<ui::Canvas>();
      ekran = &s.CreateObject("Ekran").AddComponent<UIManager>();
      game::BuildEffectTemplates(tuval, *ekran);
      katman = ekran->canvasParent.get();
    });
  }

  // Loads a fresh scene; tests that loop over cases call it once per case.
  void Kur(int genislik = 1080, int yukseklik = 1920) {
    engine.device().screenWidth = genislik;
    engine.device().screenHeight = yukseklik;
    auto r = std::make_unique<KayitliRastgele>();
    rastgele = r.get();
    engine.SetRandom(std::move(r));
    // The coins of an earlier scene report their end while it is replaced; clear after that.
    engine.scenes().LoadSceneNow(1);
    altinlar.clear();
    engine.Step(1.0f / 60);
  }

  // Replaces the coin template with one whose copies report what happened to them.
  void GozcuAltinlariKullan() {
    ekran->jackpotEfektPrefab = [this](GameObject& parent) -> GameObject& {
      GameObject& o = parent.CreateChild("TestAltini");
      o.AddComponent<ui::RectTransform>().sizeDelta = {50, 50};
      auto& g = o.AddComponent<AltinGozcusu>();
      altinlar.emplace_back();
      g.kayitlar = &altinlar;
      g.sira = altinlar.size() - 1;
      return o;
    };
  }

  std::vector<GameObject*> Kopyalar(const char* ad) const {
    std::vector<GameObject*> out;
    for (auto& c : katman->gameObject().children())
      if (!c->destroyed() && c->name() == ad) out.push_back(c.get());
    return out;
  }

  void Calistir(double saniye, float dt = 1.0f / 60) {
    const double son = Time::time() + saniye;
    while (Time::time() + 1e-9 < son) engine.Step(dt);
  }
};

TEST_F(Effects, TapTextAppearsAtThePointerWithTheAmountRisesFadesAndGoesAfterPointEightSeconds) {
  struct Durum {
    int genislik, yukseklik;
    Vec2 fare;       // lower-left pixels
    Vec2 yerel;      // expected point on the effect layer (centre origin)
    float yukselis;  // canvas units per second
  };
  for (const Durum& d : {Durum{1080, 1920, {640, 1160}, {100, 200}, 400},
                         // Half-size window: pixels are half a unit, so the rise doubles.
                         Durum{540, 960, {320, 580}, {100, 200}, 800}}) {
    SCOPED_TRACE(d.genislik);
    Kur(d.genislik, d.yukseklik);
    engine.input().mousePresent = true;
    engine.input().mousePosition = d.fare;

    ekran->EfektOlustur(1234.5);
    auto kopyalar = Kopyalar("TiklamaEfekti");
    ASSERT_EQ(kopyalar.size(), 1u);
    auto* rt = kopyalar[0]->GetComponent<ui::RectTransform>();
    auto* yazi = kopyalar[0]->GetComponentInChildren<ui::Label>();
    EXPECT_NEAR(rt->anchoredPosition.x, d.yerel.x, 1e-3);
    EXPECT_NEAR(rt->anchoredPosition.y, d.yerel.y, 1e-3);
    EXPECT_EQ(yazi->text(), "+" + game::MoneyManager::ParaFormatla(1234.5));

    Ref<GameObject> kopya = kopyalar[0]->ref();
    Calistir(0.5, 0.1f);
    ASSERT_TRUE(kopya);
    EXPECT_NEAR(rt->anchoredPosition.y, d.yerel.y + d.yukselis * 0.5f, 1e-2);
    EXPECT_NEAR(rt->anchoredPosition.x, d.yerel.x, 1e-3);
    EXPECT_NEAR(yazi->color().a, 1 - 1.2f * 0.5f, 1e-4);
    Calistir(0.25, 0.05f);
    EXPECT_TRUE(kopya) << "still there at 0.75 s";
    Calistir(0.1, 0.05f);
    EXPECT_FALSE(kopya) << "removed by 0.85 s";
  }
}

TEST_F(Effects, PointerComesFromTouchScreenThenMouseThenPlainTouchesThenMousePosition) {
  Kur();
  struct Durum {
    const char* ad;
    bool dokunmatik, fare;
    std::vector<Vec2> yuvalar;
    std::vector<Touch> dokunuslar;
    Vec2 beklenen;  // lower-left pixels
  };
  const Vec2 fareKonumu{700, 900};
  const std::vector<Durum> durumlar{
      {"touch screen slot", true, true, {{100, 150}, {5, 5}}, {{0, {300, 300}}}, {100, 150}},
      {"touch screen without slots falls to the mouse",
       true,
       true,
       {},
       {{0, {300, 300}}},
       fareKonumu},
      {"mouse device", false, true, {}, {{0, {300, 300}}}, fareKonumu},
      {"no devices, an active touch", false, false, {}, {{3, {300, 320}}, {4, {9, 9}}}, {300, 320}},
      {"no devices, no touch", false, false, {}, {}, fareKonumu},
  };
  for (const Durum& d : durumlar) {
    SCOPED_TRACE(d.ad);
    Input& in = engine.input();
    in.touchscreenPresent = d.dokunmatik;
    in.mousePresent = d.fare;
    in.touchscreenSlots = d.yuvalar;
    in.touches = d.dokunuslar;
    in.mousePosition = fareKonumu;
    ekran->EfektOlustur(1);
    auto kopyalar = Kopyalar("TiklamaEfekti");
    ASSERT_FALSE(kopyalar.empty());
    Vec2 p = kopyalar.back()->GetComponent<ui::RectTransform>()->anchoredPosition;
    // The layer fills the 1080 x 1920 canvas with its pivot in the middle.
    EXPECT_NEAR(p.x, d.beklenen.x - 540, 1e-3);
    EXPECT_NEAR(p.y, d.beklenen.y - 960, 1e-3);
  }
}

TEST_F(Effects, MissingTemplateOrLayerMakesNoEffectAndNoMoneyManagerKeepsTheTemplateText) {
  paraYoneticisiOlsun = false;
  Kur();
  ekran->EfektOlustur(50);
  auto kopyalar = Kopyalar("TiklamaEfekti");
  ASSERT_EQ(kopyalar.size(), 1u);
  EXPECT_EQ(kopyalar[0]->GetComponentInChildren<ui::Label>()->text(), "+");
  Calistir(1);
  ASSERT_EQ(katman->gameObject().childCount(), 0u);

  ekran->tiklamaEfektPrefab = nullptr;
  ekran->jackpotEfektPrefab = nullptr;
  ekran->EfektOlustur(50);
  ekran->JackpotEfektiniTetikleDisaridan();
  Calistir(1);
  EXPECT_EQ(katman->gameObject().childCount(), 0u) << "neither template: nothing is made";

  auto bos = [](GameObject& p) -> GameObject& {
    GameObject& o = p.CreateChild("Bos");
    o.AddComponent<ui::RectTransform>();
    return o;
  };
  ekran->tiklamaEfektPrefab = bos;
  ekran->jackpotEfektPrefab = bos;
  ekran->canvasParent.reset();
  ekran->EfektOlustur(50);
  ekran->JackpotEfektiniTetikleDisaridan();
  Calistir(1);
  EXPECT_EQ(katman->gameObject().childCount(), 0u) << "no effect layer: nothing is made";
}

TEST_F(Effects, EveryCoinLandsExactlyOnItsTargetAndShrinksToZeroWhateverTheFrameTimes) {
  for (float dt : {1.0f / 60, 1.0f / 30, 0.1f, 0.37f}) {
    SCOPED_TRACE(dt);
    Kur();
    GozcuAltinlariKullan();
    const size_t noktaOnce = rastgele->noktalar.size();
    ekran->JackpotEfektiniTetikleDisaridan();
    Calistir(40 * std::max(dt, 0.01f) + 0.9 + 0.25 + 3 * dt, dt);

    ASSERT_EQ(altinlar.size(), 40u);
    ASSERT_EQ(rastgele->noktalar.size() - noktaOnce, 40u);
    const float yaricap = 0.25f * 1080;
    for (size_t i = 0; i < altinlar.size(); ++i) {
      SCOPED_TRACE(i);
      const Vec2 u = rastgele->noktalar[noktaOnce + i];
      EXPECT_TRUE(altinlar[i].yokEdildi);
      EXPECT_EQ(altinlar[i].konum, (Vec2{u.x * yaricap, u.y * yaricap}));
      EXPECT_EQ(altinlar[i].boyut, (Vec3{0, 0, 0}));
      // Flight of 0.5 to 0.9 s and a 0.25 s shrink, give or take a frame each.
      const double omur = altinlar[i].yokOlma - altinlar[i].olusma;
      EXPECT_GE(omur, 0.75 - 1e-6);
      EXPECT_LE(omur, 1.15 + 2 * dt + 1e-6);
    }
    EXPECT_TRUE(Kopyalar("TestAltini").empty());
  }
}

TEST_F(Effects, CoinEasesOutOnItsWayWobblesOnlyInFlightAndPulsesAsItShrinks) {
  Kur();
  GozcuAltinlariKullan();
  rastgele->ucusSuresi = 0.5f;
  rastgele->yatay = 200;           // starts at x 200 and turns 200 degrees a second
  constexpr float dt = 1.0f / 32;  // exact in binary, so the steps below land on the marks
  engine.Step(dt);
  ekran->JackpotEfektiniTetikleDisaridan();
  auto kopyalar = Kopyalar("TestAltini");
  ASSERT_EQ(kopyalar.size(), 1u);
  auto* rt = kopyalar[0]->GetComponent<ui::RectTransform>();
  Ref<GameObject> para = kopyalar[0]->ref();
  const Vec2 bas{200, 1000};
  const Vec2 u = rastgele->noktalar.at(0);
  const Vec2 hedef{u.x * 0.25f * 1080, u.y * 0.25f * 1080};
  // The first step ran at once with this frame's time; each frame adds one more.
  auto Ucus = [&](int adim) { return adim * dt; };
  int adim = 1;
  auto Ilerle = [&](int hedefAdim) {
    for (; adim < hedefAdim; ++adim) engine.Step(dt);
  };

  Ilerle(8);  // half the flight: an ease-out cubic is 7/8 of the way
  ASSERT_EQ(Ucus(adim), 0.25f);
  EXPECT_NEAR(rt->anchoredPosition.x, bas.x + (hedef.x - bas.x) * 0.875f, 1e-3);
  EXPECT_NEAR(rt->anchoredPosition.y, bas.y + (hedef.y - bas.y) * 0.875f, 1e-3);
  EXPECT_NEAR(rt->localEulerAngles().z, 200 * 0.25f, 1e-3);
  EXPECT_EQ(rt->localScale, (Vec3{1, 1, 1}));

  Ilerle(16);  // the last flight step
  EXPECT_EQ(rt->anchoredPosition, hedef);
  EXPECT_NEAR(rt->localEulerAngles().z, 200 * 0.5f, 1e-3);

  Ilerle(20);  // 0.125 s into the shrink: pulse at its top, half the size gone
  EXPECT_EQ(rt->anchoredPosition, hedef);
  EXPECT_NEAR(rt->localEulerAngles().z, 100, 1e-3) << "no turning while it shrinks";
  EXPECT_NEAR(rt->localScale.x, 0.6f, 1e-5);
  EXPECT_NEAR(rt->localScale.y, 0.6f, 1e-5);
  EXPECT_NEAR(rt->localScale.z, 0.6f, 1e-5);

  Ilerle(24);  // 0.25 s into the shrink: gone to nothing, removed at the end of the next frame
  EXPECT_EQ(rt->localScale, (Vec3{0, 0, 0}));
  ASSERT_TRUE(para);
  Ilerle(25);
  EXPECT_FALSE(para);
}

TEST_F(Effects, TapsShowTheCreditedAmountAndTheLevelsOfOneFrameStartOneShower) {
  Kur();
  GozcuAltinlariKullan();
  engine.input().mousePresent = true;
  engine.input().mousePosition = {540 + 100, 960 - 300};
  game::MoneyManager& para = *game::MoneyManager::instance;
  auto SonYazi = [&]() -> std::string {
    auto kopyalar = Kopyalar("TiklamaEfekti");
    if (kopyalar.empty()) return "<none>";
    auto* rt = kopyalar.back()->GetComponent<ui::RectTransform>();
    EXPECT_NEAR(rt->anchoredPosition.x, 100, 1e-3);
    EXPECT_NEAR(rt->anchoredPosition.y, -300, 1e-3);
    return kopyalar.back()->GetComponentInChildren<ui::Label>()->text();
  };

  rastgele->tiklama = 50;
  const double guc = para.MevcutTiklamaGucu();
  para.ElleParaKazan();
  EXPECT_EQ(SonYazi(), "+" + game::MoneyManager::ParaFormatla(guc));
  Calistir(2);
  EXPECT_TRUE(altinlar.empty()) << "a plain tap brings no coins";

  para.xpCarpani = 0;  // a mega tap without the level it would bring
  rastgele->tiklama = 0.5f;
  para.ElleParaKazan();
  EXPECT_EQ(SonYazi(), "+" + game::MoneyManager::ParaFormatla(guc * 100));
  Calistir(2);
  EXPECT_EQ(altinlar.size(), 40u);

  para.xpCarpani = 1;
  para.XPEkle(1000 + 2500);  // levels 2 and 3 at once
  ASSERT_EQ(para.sirketLeveli, 3);
  para.XPEkle(6250);  // and level 4 in the same frame
  ASSERT_EQ(para.sirketLeveli, 4);
  Calistir(2);
  EXPECT_EQ(altinlar.size(), 80u);
  para.XPEkle(15625);  // a later frame has its own
  ASSERT_EQ(para.sirketLeveli, 5);
  Calistir(2);
  EXPECT_EQ(altinlar.size(), 120u);
  for (auto& a : altinlar) EXPECT_TRUE(a.yokEdildi);
}

TEST_F(Effects, CoinsComeOnePerFrameFromHighAboveAndTwoShowersMakeEighty) {
  Kur();
  GozcuAltinlariKullan();
  ekran->JackpotEfektiniTetikleDisaridan();
  ekran->JackpotEfektiniTetikleDisaridan();
  EXPECT_EQ(altinlar.size(), 2u) << "each shower makes its first coin at once";
  engine.Step(1.0f / 60);
  EXPECT_EQ(altinlar.size(), 4u);
  // Right after it is made a coin is still near its start row, 1000 units up.
  for (auto* o : Kopyalar("TestAltini")) {
    Vec2 p = o->GetComponent<ui::RectTransform>()->anchoredPosition;
    EXPECT_GT(p.y, 700);
    EXPECT_LE(p.x, 500 + 1e-3);
    EXPECT_GE(p.x, -500 - 1e-3);
  }
  Calistir(2);
  EXPECT_EQ(altinlar.size(), 80u);
  for (auto& a : altinlar) EXPECT_TRUE(a.yokEdildi);
}

TEST_F(Effects, WithoutACoinTemplateTheShowerFliesTapTextsAndRemovesThemWhenTheirShrinkEnds) {
  Kur();
  rastgele->ucusSuresi = 0.9f;  // so every copy lives 0.9 s + 0.25 s
  ekran->jackpotEfektPrefab = nullptr;
  ekran->JackpotEfektiniTetikleDisaridan();
  auto ilk = Kopyalar("TiklamaEfekti");
  ASSERT_EQ(ilk.size(), 1u);
  Ref<GameObject> ilkKopya = ilk[0]->ref();
  Calistir(1.0);
  auto kopyalar = Kopyalar("TiklamaEfekti");
  EXPECT_EQ(kopyalar.size(), 40u);
  EXPECT_TRUE(ilkKopya) << "not removed after 0.8 s like a tap text";
  for (auto* k : kopyalar) {
    EXPECT_NE(k->GetComponent<game::FloatingText>(), nullptr);
    EXPECT_EQ(k->GetComponentInChildren<ui::Label>()->text(), "+");
  }
  Calistir(0.2);
  EXPECT_FALSE(ilkKopya) << "gone once its shrink is over";
  Calistir(1.0);
  EXPECT_TRUE(Kopyalar("TiklamaEfekti").empty());
}

TEST_F(Effects, ChangedModeLabelPopsAndShrinksBackAndALaterPopOnTopEndsAtOne) {
  Kur();
  GameObject& o = katman->gameObject().parent()->CreateChild("AlimModuYazisi");
  auto& rt = o.AddComponent<ui::RectTransform>();
  auto& yazi = o.AddComponent<ui::Label>();
  ekran->cokluAlimModuYazilari = {yazi.ref<ui::Label>()};
  engine.Step(0.05f);  // the pop's first step runs at once, with this frame's time

  ekran->EkraniGuncelle();
  EXPECT_EQ(yazi.text(), "x1");
  EXPECT_NEAR(rt.localScale.x, 1.2f, 1e-5);  // 1.3 - 0.3 * 0.05 / 0.15
  EXPECT_NEAR(rt.localScale.y, 1.2f, 1e-5);
  EXPECT_EQ(rt.localScale.z, 1);
  engine.Step(0.05f);
  EXPECT_NEAR(rt.localScale.x, 1.1f, 1e-5);

  game::MoneyManager::instance->CokluAlimModunuCevir();
  ekran->EkraniGuncelle();
  EXPECT_EQ(yazi.text(), "x10");
  EXPECT_NEAR(rt.localScale.x, 1.2f, 1e-5) << "the second pop starts again from 1.3";
  engine.Step(0.05f);
  EXPECT_NEAR(rt.localScale.x, 1.1f, 1e-5) << "the first pop is done; the second goes on";
  engine.Step(0.05f);
  engine.Step(0.05f);
  EXPECT_EQ(rt.localScale, (Vec3{1, 1, 1}));

  // An unchanged text does not pop again.
  ekran->EkraniGuncelle();
  engine.Step(0.05f);
  EXPECT_EQ(rt.localScale, (Vec3{1, 1, 1}));
}

}  // namespace
