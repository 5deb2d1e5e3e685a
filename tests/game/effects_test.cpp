#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <numbers>
#include <optional>
#include <utility>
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
#include "ui/Image.h"
#include "ui/ImageCopies.h"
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

  // The copies on screen: an ended tap text is kept hidden for the next tap.
  std::vector<GameObject*> Kopyalar(const char* ad) const {
    std::vector<GameObject*> out;
    for (auto& c : katman->gameObject().children())
      if (!c->destroyed() && c->activeSelf() && c->name() == ad) out.push_back(c.get());
    return out;
  }
  size_t Gosterilenler() const {
    size_t n = 0;
    for (auto& c : katman->gameObject().children()) n += !c->destroyed() && c->activeSelf();
    return n;
  }

  // The coins drawn as copies of one picture, in drawing order.
  std::vector<ui::ImageCopies::Copy> CizilenAltinlar() const {
    std::vector<ui::ImageCopies::Copy> out;
    for (auto& c : katman->gameObject().children())
      if (!c->destroyed() && c->activeSelf())
        if (auto* kopyalar = c->GetComponent<ui::ImageCopies>())
          for (const auto& k : kopyalar->copies)
            if (k.shown) out.push_back(k);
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
    EXPECT_TRUE(kopya && kopya->activeInHierarchy()) << "still shown at 0.75 s";
    Calistir(0.1, 0.05f);
    EXPECT_FALSE(kopya && kopya->activeInHierarchy()) << "off the screen by 0.85 s";
    EXPECT_TRUE(Kopyalar("TiklamaEfekti").empty());
  }
}

// The rise is in screen pixels as the window is now: a window made smaller mid-flight makes the
// text cover more canvas units from then on.
TEST_F(Effects, TapTextRiseFollowsTheWindowSizeOfEachFrame) {
  Kur(1080, 1920);
  ekran->EfektOlustur(1);
  auto kopyalar = Kopyalar("TiklamaEfekti");
  ASSERT_EQ(kopyalar.size(), 1u);
  auto* rt = kopyalar[0]->GetComponent<ui::RectTransform>();
  const float bas = rt->anchoredPosition.y;
  Calistir(0.25, 0.05f);  // 100 pixels, one unit each
  engine.device().screenWidth = 540;
  engine.device().screenHeight = 960;
  Calistir(0.25, 0.05f);  // 100 pixels, two units each
  EXPECT_NEAR(rt->anchoredPosition.y - bas, 100 + 200, 1e-2);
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
  ASSERT_EQ(Gosterilenler(), 0u);
  const size_t kalan = katman->gameObject().childCount();

  ekran->tiklamaEfektPrefab = nullptr;
  ekran->jackpotEfektPrefab = nullptr;
  ekran->EfektOlustur(50);
  ekran->JackpotEfektiniTetikleDisaridan();
  Calistir(1);
  EXPECT_EQ(katman->gameObject().childCount(), kalan) << "neither template: nothing is made";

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
  EXPECT_EQ(katman->gameObject().childCount(), kalan) << "no effect layer: nothing is made";
}

// An ended tap text is hidden and set going again by a later tap: it must stand and move as a
// copy made fresh in the same frame does, over everything made before it.
TEST_F(Effects, AReusedTapTextStartsAndGoesLikeAFreshCopy) {
  Kur();
  engine.input().mousePresent = true;
  engine.input().mousePosition = {640, 1160};
  ekran->EfektOlustur(1);
  ASSERT_EQ(Kopyalar("TiklamaEfekti").size(), 1u);
  GameObject* eski = Kopyalar("TiklamaEfekti")[0];
  Calistir(1.0);
  ASSERT_TRUE(Kopyalar("TiklamaEfekti").empty());

  struct Gorunus {
    bool gosteriliyor;
    Vec2 anchorMin, anchorMax, pivot, konum, boyut;
    Vec3 olcek, aci;
    std::string metin;
    Color renk, kenarRengi;
    float kenar, yaziBoyu;
    bool hareketli;
  };
  auto Bak = [](GameObject& o) {
    auto* rt = o.GetComponent<ui::RectTransform>();
    auto* l = o.GetComponentInChildren<ui::Label>(true);
    auto* ft = o.GetComponent<game::FloatingText>();
    return Gorunus{o.activeInHierarchy(),
                   rt->anchorMin,
                   rt->anchorMax,
                   rt->pivot,
                   rt->anchoredPosition,
                   rt->sizeDelta,
                   rt->localScale,
                   rt->localEulerAngles(),
                   l->text(),
                   l->color(),
                   l->outlineColor(),
                   l->outlineWidth(),
                   l->fontSize(),
                   ft && ft->isActiveAndEnabled()};
  };
  auto Ayni = [](const Gorunus& a, const Gorunus& b) {
    EXPECT_EQ(a.gosteriliyor, b.gosteriliyor);
    EXPECT_EQ(a.anchorMin, b.anchorMin);
    EXPECT_EQ(a.anchorMax, b.anchorMax);
    EXPECT_EQ(a.pivot, b.pivot);
    EXPECT_EQ(a.konum, b.konum);
    EXPECT_EQ(a.boyut, b.boyut);
    EXPECT_EQ(a.olcek, b.olcek);
    EXPECT_EQ(a.aci, b.aci);
    EXPECT_EQ(a.metin, b.metin);
    EXPECT_EQ(a.renk, b.renk);
    EXPECT_EQ(a.kenarRengi, b.kenarRengi);
    EXPECT_EQ(a.kenar, b.kenar);
    EXPECT_EQ(a.yaziBoyu, b.yaziBoyu);
    EXPECT_EQ(a.hareketli, b.hareketli);
  };

  // Once with the amount written over the template's text, once with the template's own text
  // (no economy manager any more).
  for (bool paraVar : {true, false}) {
    SCOPED_TRACE(paraVar);
    if (!paraVar) DestroyImmediate(game::MoneyManager::instance->gameObject());
    ekran->JackpotEfektiniTetikleDisaridan();  // made before the taps: under them
    engine.input().mousePosition = {300, 500};
    ekran->EfektOlustur(1234.5);  // takes the ended text
    ekran->EfektOlustur(1234.5);  // none left: a fresh copy
    auto kopyalar = Kopyalar("TiklamaEfekti");
    ASSERT_EQ(kopyalar.size(), 2u);
    GameObject& tekrar = *kopyalar[0];
    GameObject& taze = *kopyalar[1];
    EXPECT_EQ(&tekrar, eski) << "the ended text is used again";
    const auto& cocuklar = katman->gameObject().children();
    ASSERT_GE(cocuklar.size(), 3u);
    EXPECT_EQ(cocuklar[cocuklar.size() - 2].get(), &tekrar) << "last but the fresh one";
    EXPECT_NE(cocuklar[cocuklar.size() - 3]->GetComponent<ui::ImageCopies>(), nullptr)
        << "over the coins made before it";
    EXPECT_EQ(tekrar.GetComponentInChildren<ui::Label>()->text(),
              paraVar ? "+" + game::MoneyManager::ParaFormatla(1234.5) : "+");
    // Side by side through their whole life, and off the screen in the same frame.
    for (int kare = 0; kare < 20; ++kare) {
      SCOPED_TRACE(kare);
      Ayni(Bak(tekrar), Bak(taze));
      engine.Step(0.05f);
    }
    EXPECT_FALSE(tekrar.activeInHierarchy());
    EXPECT_TRUE(Kopyalar("TiklamaEfekti").empty());
    Calistir(1.5);  // the coins end too
  }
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

// A shower can start in the middle of a frame (a level reached through the income of an
// Update): its first coin takes its first step at once and no second one in that frame, whether
// the showers' step has yet to come in that frame or starts with this shower.
TEST_F(Effects, AShowerStartedWithinAFrameStepsItsFirstCoinOnceThatFrame) {
  struct Tetikci : Component {
    UIManager* ekran = nullptr;
    KayitliRastgele* rastgele = nullptr;
    bool bekliyor = true;
    size_t nokta = 0;
    void Update() override {
      if (!std::exchange(bekliyor, false)) return;
      ekran->JackpotEfektiniTetikleDisaridan();
      nokta = rastgele->noktalar.size() - 1;
    }
  };
  for (const bool baskaYagmurVar : {false, true}) {
    SCOPED_TRACE(baskaYagmurVar ? "another shower going" : "the only shower");
    Kur();
    rastgele->ucusSuresi = 0.5f;
    rastgele->yatay = 200;           // starts at x 200 and turns 200 degrees a second
    constexpr float dt = 1.0f / 32;  // exact in binary, as are the eased steps below
    if (baskaYagmurVar) {
      // Its coins are objects of their own, so the drawn copies are the new shower's only.
      const Template oyunAltini = ekran->jackpotEfektPrefab;
      GozcuAltinlariKullan();
      ekran->JackpotEfektiniTetikleDisaridan();
      engine.Step(dt);
      ekran->jackpotEfektPrefab = oyunAltini;
    }
    auto& tetikci = katman->gameObject().parent()->CreateChild("Tetikci").AddComponent<Tetikci>();
    tetikci.ekran = ekran;
    tetikci.rastgele = rastgele;
    engine.Step(dt);
    ASSERT_FALSE(tetikci.bekliyor);
    auto cizilen = CizilenAltinlar();
    ASSERT_EQ(cizilen.size(), 1u);
    const Vec2 u = rastgele->noktalar.at(tetikci.nokta);
    const Vec2 bas{200, 1000}, hedef{u.x * 0.25f * 1080, u.y * 0.25f * 1080};
    const float p = 1 - 0.9375f * 0.9375f * 0.9375f;  // eased after one step of 1/16 the flight
    EXPECT_NEAR(cizilen[0].anchoredPosition.x, bas.x + (hedef.x - bas.x) * p, 1e-3);
    EXPECT_NEAR(cizilen[0].anchoredPosition.y, bas.y + (hedef.y - bas.y) * p, 1e-3);
    EXPECT_NEAR(cizilen[0].zDegrees, 200 * dt, 1e-4);
  }
}

// Every draw a shower and its coins make, in the order they are made, kept with its value.
struct CekilisKaydi : RandomSource {
  struct Cekilis {
    char tur;  // 'r': in [-500, 500], 'd': a flight time, 'u': a point of the unit circle
    float deger;
    Vec2 nokta;
  };
  SeededRandom ic{97531};
  std::vector<Cekilis> cekilisler;
  float Range(float a, float b) override {
    const float v = ic.Range(a, b);
    cekilisler.push_back({a == 0.5f && b == 0.9f ? 'd' : (a == -500.0f ? 'r' : '?'), v, {}});
    return v;
  }
  int Range(int a, int b) override { return ic.Range(a, b); }
  Vec2 InsideUnitCircle() override {
    const Vec2 p = ic.InsideUnitCircle();
    cekilisler.push_back({'u', 0, p});
    return p;
  }
};

// Showers and coins take their draws in the order they were started, every frame: a shower
// draws x, a point and a flight time for its new coin, whose first step draws its first turn at
// once; every coin already flying draws a new turn. Replaying the draws in that order must give
// every coin's place, turn and size, with even frames and with frame times that change from
// frame to frame (coins that landed in different frames then shrink at different times).
TEST_F(Effects, ShowersAndCoinsDrawInTheOrderTheyWereStarted) {
  for (const bool degisen : {false, true}) {
    SCOPED_TRACE(degisen ? "changing frame times" : "even frames");
    Kur();
    auto kayit = std::make_unique<CekilisKaydi>();
    CekilisKaydi& r = *kayit;
    engine.SetRandom(std::move(kayit));
    float dt = 1.0f / 60;  // the last frame's, which a shower started between frames steps with
    // Each at least a coin's wait, so a shower makes a coin every frame either way.
    const float sureler[] = {1.0f / 60, 1.0f / 40, 1.0f / 80, 1.0f / 60, 1.0f / 50, 1.0f / 70};
    size_t kareSayisi = 0;
    const float yaricap = 0.25f * 1080;

    struct Beklenen {
      Vec2 bas, hedef;
      float sure, gecen = 0, aci = 0, kuculme = -1;  // -1: still flying
      bool bitti = false;
    };
    std::vector<Beklenen> altinlar;
    struct Yagmur {
      int yapilan = 0;
    };
    // Showers and coins in start order: >= 0 a coin's index, < 0 a shower's (-1 - index).
    std::vector<int> sira;
    std::vector<Yagmur> yagmurlar;
    size_t okunan = 0;
    auto Al = [&](char tur) {
      EXPECT_LT(okunan, r.cekilisler.size());
      if (okunan >= r.cekilisler.size()) return CekilisKaydi::Cekilis{tur, 0, {}};
      EXPECT_EQ(r.cekilisler[okunan].tur, tur) << "draw " << okunan;
      return r.cekilisler[okunan++];
    };
    auto Donus = [&](Beklenen& a) {
      if (a.gecen < a.sure) {
        a.gecen += dt;
        a.aci += Al('r').deger * dt;
      } else if (a.kuculme < 0.25f) {
        a.kuculme = std::max(a.kuculme, 0.0f) + dt;  // no draw while it shrinks
      } else {
        a.bitti = true;
      }
    };
    auto AltinYap = [&]() {
      Beklenen a;
      a.bas = {Al('r').deger, 1000};
      const Vec2 u = Al('u').nokta;
      a.hedef = {u.x * yaricap, u.y * yaricap};
      a.sure = Al('d').deger;
      Donus(a);
      altinlar.push_back(a);
      sira.push_back(static_cast<int>(altinlar.size()) - 1);
    };
    auto Yagdir = [&]() {
      ekran->JackpotEfektiniTetikleDisaridan();
      yagmurlar.emplace_back();
      sira.push_back(-static_cast<int>(yagmurlar.size()));
      AltinYap();
      yagmurlar.back().yapilan = 1;
    };
    auto Kare = [&]() {
      if (degisen) dt = sureler[kareSayisi++ % std::size(sureler)];
      engine.Step(dt);
      const size_t n = sira.size();
      for (size_t k = 0; k < n; ++k) {
        if (sira[k] >= 0) {
          if (!altinlar[sira[k]].bitti) Donus(altinlar[sira[k]]);
        } else if (Yagmur& y = yagmurlar[-1 - sira[k]]; y.yapilan < 40) {
          AltinYap();
          ++y.yapilan;
        }
      }
    };

    Yagdir();
    Yagdir();
    for (int i = 0; i < 4; ++i) Kare();
    Yagdir();  // a later shower's coins come after every coin started before them
    for (int i = 0; i < 60; ++i) Kare();
    Yagdir();  // once the first coins are over, so its coins fly their copies again
    for (int i = 0; i < 20; ++i) Kare();
    EXPECT_EQ(okunan, r.cekilisler.size()) << "no draw left unexplained";

    // On screen in the order they were made, each at the place, turn and size of its own draws.
    const std::vector<ui::ImageCopies::Copy> ekrandakiler = CizilenAltinlar();
    std::vector<const Beklenen*> canlilar;
    for (const Beklenen& a : altinlar)
      if (!a.bitti) canlilar.push_back(&a);
    ASSERT_EQ(altinlar.size(), 3u * 40 + 21);
    ASSERT_GT(canlilar.size(), 40u);
    ASSERT_EQ(ekrandakiler.size(), canlilar.size());
    for (size_t i = 0; i < canlilar.size(); ++i) {
      SCOPED_TRACE(i);
      const Beklenen& a = *canlilar[i];
      const float kalan = 1 - a.gecen / a.sure;
      const float p = Clamp01(1 - kalan * kalan * kalan);
      const Vec2 yer = p >= 1 ? a.hedef : a.bas + (a.hedef - a.bas) * p;
      EXPECT_NEAR(ekrandakiler[i].anchoredPosition.x, yer.x, 1e-2);
      EXPECT_NEAR(ekrandakiler[i].anchoredPosition.y, yer.y, 1e-2);
      const float fark = std::remainder(ekrandakiler[i].zDegrees - a.aci, 360.0f);
      EXPECT_NEAR(fark, 0, 1e-2);
      const float t = std::max(a.kuculme, 0.0f);
      const float boyut = a.kuculme < 0 ? 1
                                        : (1 + 0.2f * std::sin(t * 4 * std::numbers::pi_v<float>)) *
                                              (1 - Clamp01(t * 4));
      EXPECT_NEAR(ekrandakiler[i].scale.x, boyut, 1e-4);
      EXPECT_NEAR(ekrandakiler[i].scale.y, boyut, 1e-4);
    }
  }
}

// The game's coins are copies of one picture drawn by a copy of the template on the layer. Once
// its coins have ended, that copy draws the coins of a later shower: moved over what came on
// the layer meanwhile, and each coin starting exactly as the coin of a fresh copy does.
TEST_F(Effects, AReusedCoinStartsLikeAFreshCopyAndComesLast) {
  Kur();
  struct Durum {
    Vec2 konum;
    float aci = 0;
    Vec2 olcek;
  };
  struct Gorunus {
    Vec2 boyutFarki;
    Vec3 aci, olcek;
    Color renk;
    std::string resim;
  };
  auto Grup = [&]() -> GameObject* {
    for (auto& c : katman->gameObject().children())
      if (c->GetComponent<ui::ImageCopies>()) return c.get();
    return nullptr;
  };
  auto Ilk = [&]() {
    auto altinlar = CizilenAltinlar();
    EXPECT_FALSE(altinlar.empty());
    if (altinlar.empty()) return Durum{};
    return Durum{altinlar[0].anchoredPosition, altinlar[0].zDegrees, altinlar[0].scale};
  };
  auto Ayni = [](const Durum& a, const Durum& b) {
    EXPECT_EQ(a.konum, b.konum);
    EXPECT_EQ(a.aci, b.aci);
    EXPECT_EQ(a.olcek, b.olcek);
  };
  auto Bak = [](GameObject& o) {
    auto* rt = o.GetComponent<ui::RectTransform>();
    auto* resim = o.GetComponent<ui::Image>();
    return Gorunus{rt->sizeDelta, rt->localEulerAngles(), rt->localScale,
                   resim ? resim->color() : Color{}, resim ? resim->sprite : ""};
  };

  engine.SetRandom(std::make_unique<SeededRandom>(5));
  ekran->JackpotEfektiniTetikleDisaridan();
  GameObject* grup = Grup();
  ASSERT_NE(grup, nullptr) << "the coin is drawn by a copy of the template";
  EXPECT_EQ(katman->gameObject().childCount(), 1u);
  const Durum taze = Ilk();
  const Gorunus gorunus = Bak(*grup);
  const Durum tazeSonra = (engine.Step(1.0f / 60), Ilk());
  Calistir(2.5);
  EXPECT_TRUE(CizilenAltinlar().empty()) << "nothing of the shower is left on screen";
  ASSERT_EQ(katman->gameObject().childCount(), 1u) << "one copy drew the 40 coins";

  // The same draws again, after a tap text that the coin must cover.
  engine.SetRandom(std::make_unique<SeededRandom>(5));
  ekran->EfektOlustur(1);
  ekran->JackpotEfektiniTetikleDisaridan();
  EXPECT_EQ(katman->gameObject().childCount(), 2u) << "no new copy besides the tap text";
  ASSERT_EQ(Grup(), grup) << "the same copy draws again";
  EXPECT_EQ(katman->gameObject().children().back().get(), grup) << "over the tap text";
  EXPECT_EQ(CizilenAltinlar().size(), 1u);
  Ayni(Ilk(), taze);
  engine.Step(1.0f / 60);
  Ayni(Ilk(), tazeSonra);
  const Gorunus simdi = Bak(*grup);
  EXPECT_EQ(simdi.boyutFarki, gorunus.boyutFarki);
  EXPECT_EQ(simdi.aci, gorunus.aci);
  EXPECT_EQ(simdi.olcek, gorunus.olcek);
  EXPECT_EQ(simdi.renk, gorunus.renk);
  EXPECT_EQ(simdi.resim, gorunus.resim);

  // A shower started after a tap text while coins are still flying puts its coins over it too.
  ekran->EfektOlustur(2);
  ekran->JackpotEfektiniTetikleDisaridan();
  ASSERT_EQ(katman->gameObject().childCount(), 4u);
  GameObject* sonraki = katman->gameObject().children().back().get();
  ASSERT_NE(sonraki->GetComponent<ui::ImageCopies>(), nullptr);
  EXPECT_NE(sonraki, grup);
  EXPECT_EQ(sonraki->GetComponent<ui::ImageCopies>()->copies.size(), 1u);
}

// Replacing the scene in the middle of showers takes every coin with it, and the next scene's
// showers start from nothing.
TEST_F(Effects, ASceneReplacedMidShowerLeavesNoCoin) {
  Kur();
  ekran->JackpotEfektiniTetikleDisaridan();
  Calistir(1.0);
  ekran->JackpotEfektiniTetikleDisaridan();  // while some of the first shower's coins fly
  Calistir(0.4);
  std::vector<Ref<GameObject>> eskiler;
  for (auto& c : katman->gameObject().children()) eskiler.push_back(c->ref());
  ASSERT_FALSE(eskiler.empty());
  ASSERT_FALSE(CizilenAltinlar().empty());

  Kur();
  for (auto& e : eskiler) EXPECT_FALSE(e);
  EXPECT_EQ(katman->gameObject().childCount(), 0u);
  Calistir(1.5);
  EXPECT_EQ(katman->gameObject().childCount(), 0u) << "nothing of the old showers comes back";
  ekran->JackpotEfektiniTetikleDisaridan();
  Calistir(0.5);
  EXPECT_GT(CizilenAltinlar().size(), 20u);
  Calistir(2.0);
  EXPECT_EQ(katman->gameObject().childCount(), 1u);
  EXPECT_TRUE(CizilenAltinlar().empty());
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
