#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Culture.h"
#include "engine/Engine.h"
#include "engine/PreferenceStore.h"
#include "engine/Random.h"
#include "engine/Scene.h"
#include "engine/Time.h"
#include "game/scenes/Scenes.h"
#include "game/scenes/SplashScene.h"
#include "game/startup/SplashManager.h"
#include "ui/Image.h"
#include "ui/Label.h"
#include "ui/RectTransform.h"
#include "ui/Slider.h"
#include "ui/Utf8.h"

namespace {

using game::SplashManager;

// Float draws come from a rule of the test (the middle of the range unless told otherwise);
// integer draws give `pick`.
struct RuleRandom : engine::RandomSource {
  std::function<float(float, float)> rule = [](float a, float b) { return (a + b) / 2; };
  int pick = 0;
  std::vector<std::pair<float, float>> floatRanges;
  float Range(float min, float max) override {
    floatRanges.push_back({min, max});
    return rule(min, max);
  }
  int Range(int min, int max) override { return std::min(min + pick, max - 1); }
  engine::Vec2 InsideUnitCircle() override { return {}; }
};

// What the loading screen showed in one frame.
struct Frame {
  double time;
  float bar;
  std::string percent, status;
  float overlayAlpha;
  bool overlayShown;
  std::string scene;
};

constexpr float kDt = 1.0f / 60;

// The real loading screen on a fresh engine, handing over to a stand-in game scene.
struct SplashRun {
  engine::Engine engine;
  RuleRandom* random = nullptr;
  std::function<void(SplashManager&)> sceneData;

  SplashRun() {
    engine.SetPrefs(std::make_unique<engine::PreferenceStore>());
    auto r = std::make_unique<RuleRandom>();
    random = r.get();
    engine.SetRandom(std::move(r));
    engine.scenes().Register(game::kSplashScene, "Splash", [this](engine::Scene& s) {
      game::BuildSplashScene(s);
      if (sceneData)
        if (auto* m = s.root().GetComponentInChildren<SplashManager>(true)) sceneData(*m);
    });
    // A stand-in for the game scene: these tests look only at the hand-over.
    engine.scenes().Register(game::kGameScene, "Game",
                             [](engine::Scene& s) { s.CreateObject("Oyun"); });
  }

  SplashManager* splash() {
    engine::Scene* s = engine.scenes().active();
    return s ? s->root().GetComponentInChildren<SplashManager>(true) : nullptr;
  }

  // Runs from the load until the game scene is up (or a minute of game time), frame by frame.
  std::vector<Frame> Play() {
    engine.scenes().LoadSceneNow(game::kSplashScene);
    std::vector<Frame> frames;
    for (int i = 0; i < 60 * 60; ++i) {
      SplashManager* m = splash();
      engine::Ref<ui::Slider> bar = m ? m->yuklemeCubugu : nullptr;
      engine::Ref<ui::Label> percent = m ? m->yuzdeYazisi : nullptr;
      engine::Ref<ui::Label> status = m ? m->anaBilgiYazisi : nullptr;
      engine::Ref<ui::Image> overlay = m ? m->siyahGecisEkrani : nullptr;
      engine.Step(kDt);
      Frame f{engine::Time::time(),
              bar ? bar->value() : -1,
              percent ? percent->text() : "",
              status ? status->text() : "",
              overlay ? overlay->color().a : -1,
              overlay && overlay->gameObject().activeInHierarchy(),
              engine.scenes().active()->name()};
      frames.push_back(f);
      if (f.scene == "Game") break;
    }
    return frames;
  }
};

struct SplashFixture : ::testing::Test, SplashRun {};

TEST_F(SplashFixture, FirstFrameAlreadyShowsTheFirstStepAndTheFirstLetter) {
  std::vector<Frame> frames = Play();
  ASSERT_FALSE(frames.empty());
  const Frame& first = frames.front();
  EXPECT_FLOAT_EQ(first.bar, 0.02f);  // the middle of [0.01, 0.03] with the 6 s target
  EXPECT_EQ(first.percent, "%2");
  EXPECT_EQ(first.status, "O");
  EXPECT_TRUE(first.overlayShown);
  EXPECT_FLOAT_EQ(first.overlayAlpha, 0);
  // The two stop points and the first step were drawn from their ranges, in that order.
  ASSERT_GE(random->floatRanges.size(), 3u);
  EXPECT_EQ(random->floatRanges[0], std::make_pair(0.25f, 0.4f));
  EXPECT_EQ(random->floatRanges[1], std::make_pair(0.85f, 0.92f));
  EXPECT_EQ(random->floatRanges[2], std::make_pair(0.01f, 0.03f));
}

TEST_F(SplashFixture, SequenceStopsTwiceThenTypesTheFinalTextFadesAndLoadsTheGame) {
  random->pick = 3;  // "Balina Hareketleri İzleniyor..." at both stops
  std::vector<Frame> frames = Play();
  ASSERT_EQ(frames.back().scene, "Game") << "the game scene never came";

  // The bar only grows, and reaches 100 % exactly.
  size_t full = frames.size();
  for (size_t i = 1; i < frames.size() && frames[i].scene == "Splash"; ++i) {
    EXPECT_GE(frames[i].bar, frames[i - 1].bar) << "frame " << i;
    if (full == frames.size() && frames[i].bar == 1) full = i;
  }
  ASSERT_LT(full, frames.size());
  EXPECT_EQ(frames[full].percent, "%100");

  // The holds: the bar stands still 1.25 s at the first stop (0.325) and 2 s at the second
  // (0.885), each plus the ordinary 0.05 s step; every other hold is one step.
  std::vector<std::pair<float, double>> holds;  // value, how long it stood
  double since = frames[0].time;
  for (size_t i = 1; i <= full; ++i)
    if (frames[i].bar != frames[i - 1].bar) {
      holds.push_back({frames[i - 1].bar, frames[i].time - since});
      since = frames[i].time;
    }
  std::vector<std::pair<float, double>> longHolds;
  for (auto& h : holds)
    if (h.second > 0.1) longHolds.push_back(h);
  ASSERT_EQ(longHolds.size(), 2u);
  EXPECT_GE(longHolds[0].first, 0.325f);
  EXPECT_LT(longHolds[0].first, 0.325f + 0.02f);
  EXPECT_NEAR(longHolds[0].second, 1.25 + 0.05, 2.5 * kDt);
  EXPECT_GE(longHolds[1].first, 0.885f);
  EXPECT_LT(longHolds[1].first, 0.885f + 0.02f);
  EXPECT_NEAR(longHolds[1].second, 2.0 + 0.05, 2.5 * kDt);
  // About 50 steps of 0.02 fill the bar.
  EXPECT_GE(holds.size(), 48u);
  EXPECT_LE(holds.size(), 52u);

  // The stops show the drawn pool text, typed from its first letter.
  const std::string pool = "Balina Hareketleri İzleniyor...";
  bool sawPool = false;
  for (const Frame& f : frames) sawPool = sawPool || f.status == pool;
  EXPECT_TRUE(sawPool);

  // After 100 % (and its ordinary step): the final text starts, the fade begins 1 s later and
  // lasts 1.2 s, then the game scene replaces the loading screen.
  size_t fadeStart = full;
  while (fadeStart < frames.size() && !(frames[fadeStart].overlayAlpha > 0)) ++fadeStart;
  ASSERT_LT(fadeStart, frames.size());
  EXPECT_NEAR(frames[fadeStart].time - frames[full].time, 0.05 + 1.0, 1.5 * kDt);
  EXPECT_NEAR(frames.back().time - frames[fadeStart].time, 1.2, 3.5 * kDt);
  // The final text is still being typed when the fade begins (34 letters at 0.05 s).
  const std::string final = SplashManager::kBitisMetni;
  EXPECT_EQ(ui::utf8::Count(final), 34u);
  EXPECT_NE(frames[fadeStart].status, final);
  EXPECT_EQ(final.rfind(frames[fadeStart].status, 0), 0u) << frames[fadeStart].status;
  // The overlay darkens steadily and is opaque in the last frame of the splash.
  for (size_t i = fadeStart + 1; i + 1 < frames.size(); ++i)
    EXPECT_GE(frames[i].overlayAlpha, frames[i - 1].overlayAlpha);
  EXPECT_FLOAT_EQ(frames[frames.size() - 2].overlayAlpha, 1);
}

TEST_F(SplashFixture, TypewriterWalksLettersNotBytes) {
  std::vector<Frame> frames = Play();
  const std::string opening = SplashManager::kAcilisMetni;
  // Every status shown is whole letters, never a letter cut in two.
  for (const Frame& f : frames) {
    if (f.scene != "Splash") continue;
    for (size_t i = 0; i < f.status.size();) {
      size_t n = ui::utf8::SequenceLength(f.status, i);
      ASSERT_GT(n, 0u) << "a letter cut in two: " << f.status;
      i += n;
    }
  }
  // One letter per 0.05 s (three frames), so the opening text grows a letter every third frame.
  ASSERT_GE(frames.size(), 10u);
  EXPECT_EQ(frames[0].status, "O");
  EXPECT_EQ(frames[3].status, "Of");
  EXPECT_EQ(frames[6].status, "Ofi");
  // The dotless "ı" of "Ortamı" comes whole, in one step; the final text ends as written.
  bool sawOrtami = false, sawFinal = false;
  for (const Frame& f : frames) {
    sawOrtami = sawOrtami || f.status == "Ofis Ortamı";
    sawFinal = sawFinal || f.status == SplashManager::kBitisMetni;
  }
  EXPECT_TRUE(sawOrtami);
  EXPECT_TRUE(sawFinal);
}

TEST_F(SplashFixture, FadeLengthOrAMissingOverlayChangesOnlyTheFade) {
  struct Case {
    const char* name;
    std::function<void(SplashManager&)> data;
    double afterFull;  // from 100 % to the game scene, its last 0.05 s step included
  };
  const std::vector<Case> cases{
      {"default fade", nullptr, 2.25},
      {"no fade length", [](SplashManager& m) { m.kararmaSuresi = 0; }, 1.05},
      {"no overlay", [](SplashManager& m) { m.siyahGecisEkrani = nullptr; }, 1.05},
      {"nothing set at all",
       [](SplashManager& m) {
         m.yuklemeCubugu = nullptr;
         m.anaBilgiYazisi = nullptr;
         m.yuzdeYazisi = nullptr;
         m.logoIkonu = nullptr;
         m.arkaPlanResmi = nullptr;
         m.siyahGecisEkrani = nullptr;
       },
       -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SplashRun f;
    f.sceneData = c.data;
    std::vector<Frame> frames = f.Play();
    ASSERT_EQ(frames.back().scene, "Game");
    if (c.afterFull < 0) continue;
    size_t full = 0;
    while (frames[full].bar < 1) ++full;
    EXPECT_NEAR(frames.back().time - frames[full].time, c.afterFull, 3.5 * kDt);
  }
}

TEST_F(SplashFixture, TargetDurationSetsTheMeanStep) {
  struct Case {
    float target;
    float meanStep;
  };
  for (Case c : {Case{3, 0.05f}, Case{4.5f, 0.05f}, Case{6, 0.02f}, Case{15, 0.05f / 11.5f}}) {
    SCOPED_TRACE(c.target);
    SplashRun f;
    f.sceneData = [&](SplashManager& m) { m.hedefYuklemeSuresi = c.target; };
    std::vector<Frame> frames = f.Play();
    ASSERT_EQ(frames.back().scene, "Game");
    EXPECT_FLOAT_EQ(frames[0].bar, c.meanStep);
    ASSERT_GE(f.random->floatRanges.size(), 3u);
    EXPECT_FLOAT_EQ(f.random->floatRanges[2].first, 0.5f * c.meanStep);
    EXPECT_FLOAT_EQ(f.random->floatRanges[2].second, 1.5f * c.meanStep);
  }
}

TEST_F(SplashFixture, LogoBreathesAndBackdropDrifts) {
  engine.scenes().LoadSceneNow(game::kSplashScene);
  SplashManager* m = splash();
  ASSERT_NE(m, nullptr);
  for (int i = 0; i < 200; ++i) {
    engine.Step(kDt);
    const float t = static_cast<float>(engine::Time::time()) * 0.2f;
    ASSERT_TRUE(m->logoIkonu && m->arkaPlanResmi);
    engine::Vec3 logo = m->logoIkonu->localScale;
    EXPECT_NEAR(logo.x, 1 + std::sin(t) * 0.05f, 1e-5f);
    EXPECT_EQ(logo.x, logo.y);
    EXPECT_EQ(logo.z, 1);
    engine::Vec2 at = m->arkaPlanResmi->anchoredPosition;
    EXPECT_NEAR(at.x, std::sin(t) * 15, 1e-4f);
    EXPECT_NEAR(at.y, std::cos(0.5f * t) * 7.5f, 1e-4f);
    EXPECT_NEAR(m->arkaPlanResmi->localScale.x, 1.05f + std::sin(0.2f * t) * 0.02f, 1e-5f);
  }
}

}  // namespace
