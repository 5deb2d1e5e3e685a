#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <set>
#include <vector>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/Scene.h"
#include "engine/Time.h"
#include "game/interface/GezginObjeler.h"
#include "game/interface/NeonNefesEffect.h"
#include "game/interface/SahneAcilisEfekti.h"
#include "game/interface/UstSafeAreaKaydirici.h"
#include "game/scenes/ScreenParts.h"
#include "ui/Canvas.h"
#include "ui/Image.h"
#include "ui/RectTransform.h"

namespace {

using game::screen::Place;

// Float draws are the top of the range, or the bottom when told.
struct EdgeRandom : engine::RandomSource {
  bool low = false;
  int draws = 0;
  float Range(float min, float max) override {
    ++draws;
    return low ? min : max;
  }
  int Range(int min, int) override { return min; }
  engine::Vec2 InsideUnitCircle() override { return {}; }
};

// A canvas with one element on it, holding the component under test.
struct AmbientRun {
  static constexpr float kDt = 1.0f / 60;
  engine::Engine engine;
  EdgeRandom* random = nullptr;
  std::function<void(engine::Scene&, engine::GameObject&)> build;
  engine::GameObject* element = nullptr;

  AmbientRun() {
    auto r = std::make_unique<EdgeRandom>();
    random = r.get();
    engine.SetRandom(std::move(r));
    engine.scenes().Register(1, "Game", [this](engine::Scene& s) {
      engine::GameObject& canvas = s.CreateObject("Canvas");
      canvas.AddComponent<ui::RectTransform>();
      canvas.AddComponent<ui::Canvas>();
      ui::RectTransform& rt =
          game::screen::MakeRect(canvas, "Oge", Place::At(0.5f, 0.5f, 0, 0, 100, 100));
      element = &rt.gameObject();
      build(s, *element);
    });
  }
  void Load() { engine.scenes().LoadSceneNow(1); }
  ui::RectTransform& rect() { return *element->GetComponent<ui::RectTransform>(); }
};

struct AmbientFixture : ::testing::Test, AmbientRun {};

TEST_F(AmbientFixture, DecorationDriftsAndReentersFromTheOtherSideNearItsStartHeight) {
  struct Case {
    float speed;
    bool randomHeight;
    bool lowDraw;
    float startY;
    float reentryX;
    float reentryY;
  };
  const std::vector<Case> cases{
      {50, true, false, 20, -1500, 70},   // right, up to 50 units above the start
      {50, true, true, 20, -1500, -30},   // right, down to 50 units below
      {-50, true, false, 20, 1500, 70},   // left, re-enters at the right edge
      {50, false, false, 20, -1500, 20},  // at exactly the start height
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.speed << " " << c.randomHeight << " " << c.lowDraw);
    AmbientRun f;
    f.random->low = c.lowDraw;
    f.build = [&](engine::Scene&, engine::GameObject& o) {
      o.GetComponent<ui::RectTransform>()->anchoredPosition = {0, c.startY};
      auto& g = o.AddComponent<game::GezginObjeler>();
      g.hiz = c.speed;
      g.rastgeleYukseklik = c.randomHeight;
    };
    f.Load();
    // Every jump of the decoration: when, and where it came back in.
    struct Jump {
      double at;
      engine::Vec3 to;
    };
    std::vector<Jump> jumps;
    engine::Vec3 before = f.rect().localPosition();
    for (int i = 0; i < 100 * 60; ++i) {
      f.engine.Step(kDt);
      engine::Vec3 now = f.rect().localPosition();
      if (std::abs(now.x - before.x) > 100) jumps.push_back({engine::Time::time(), now});
      before = now;
    }
    ASSERT_EQ(jumps.size(), 2u);
    // 1500 units at 50 a second, then 3000 more for each crossing after.
    EXPECT_NEAR(jumps[0].at, 30, 2 * kDt);
    EXPECT_NEAR(jumps[1].at, 90, 3 * kDt);
    for (const Jump& j : jumps) {
      EXPECT_NEAR(j.to.x, c.reentryX, 1e-3f);
      EXPECT_FLOAT_EQ(j.to.y, c.reentryY) << "heights never add up";
    }
  }
}

TEST_F(AmbientFixture, DecorationWithoutSpeedStaysAndDrawsNothing) {
  build = [](engine::Scene&, engine::GameObject& o) {
    o.GetComponent<ui::RectTransform>()->anchoredPosition = {1600, 5};
    o.AddComponent<game::GezginObjeler>().hiz = 0;
  };
  Load();
  for (int i = 0; i < 600; ++i) engine.Step(kDt);
  EXPECT_EQ(rect().localPosition().x, 1600) << "beyond the bound but standing still";
  EXPECT_EQ(random->draws, 0);
}

TEST_F(AmbientFixture, NeonGlowSwingsItsAlphaBetweenItsLimitsKeepingItsColour) {
  ui::Image* image = nullptr;
  build = [&](engine::Scene&, engine::GameObject& o) {
    image = &o.AddComponent<ui::Image>();
    image->SetColor({0.2f, 0.4f, 0.6f, 0.95f});  // its own alpha plays no part
    o.AddComponent<game::NeonNefesEffect>();
  };
  Load();
  float lowest = 1, highest = 0;
  // In even steps: never further from the smooth swing than half a step, and only the
  // step's values, so the frames between two steps draw nothing new.
  const float step = 0.5f / game::NeonNefesEffect::kBrightnessSteps;
  std::set<float> values;
  for (int i = 0; i < 60 * 9; ++i) {
    engine.Step(kDt);
    const float s = static_cast<float>(engine::Time::time());
    const engine::Color c = image->color();
    EXPECT_NEAR(c.a, 0.1f + 0.5f * (std::sin(s * 1.5f) + 1) * 0.5f, step / 2 + 1e-5f);
    values.insert(c.a);
    EXPECT_EQ(c.r, 0.2f);
    EXPECT_EQ(c.g, 0.4f);
    EXPECT_EQ(c.b, 0.6f);
    lowest = std::min(lowest, c.a);
    highest = std::max(highest, c.a);
  }
  // Two periods of 4.19 s reach both limits.
  EXPECT_NEAR(lowest, 0.1f, 1e-3f);
  EXPECT_NEAR(highest, 0.6f, 1e-3f);
  EXPECT_LE(values.size(), size_t(game::NeonNefesEffect::kBrightnessSteps + 1));
}

TEST_F(AmbientFixture, NeonGlowWithoutAnImageDoesNothing) {
  build = [](engine::Scene&, engine::GameObject& o) { o.AddComponent<game::NeonNefesEffect>(); };
  Load();
  engine.Step(kDt);
  EXPECT_EQ(element->GetComponent<ui::Image>(), nullptr);
}

TEST_F(AmbientFixture, TopPanelClearsTheCutOutInCanvasUnitsAndFollowsChanges) {
  struct Case {
    int width, height;
    engine::Rect safe;
    float shift;  // canvas units below the authored place
  };
  const std::vector<Case> cases{
      {1080, 2400, {0, 0, 1080, 2300}, 100},   // 1 pixel per unit
      {540, 1200, {0, 0, 540, 1150}, 100},     // half a pixel per unit: 50 pixels are 100 units
      {1080, 1920, {0, 0, 1080, 1920}, 0},     // the desktop: no cut-out
      {1080, 2400, {0, 80, 1080, 2220}, 100},  // a bottom inset does not move it
      // A safe area reported taller than the screen is no cut-out: never moved up.
      {540, 960, {0, 0, 1080, 1920}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.width << "x" << c.height);
    AmbientRun f;
    f.engine.device().screenWidth = c.width;
    f.engine.device().screenHeight = c.height;
    f.engine.device().safeArea = c.safe;
    f.build = [](engine::Scene&, engine::GameObject& o) {
      o.GetComponent<ui::RectTransform>()->anchoredPosition = {30, -40};
      o.AddComponent<game::UstSafeAreaKaydirici>();
    };
    f.Load();
    EXPECT_EQ(f.rect().anchoredPosition.x, 30);
    EXPECT_FLOAT_EQ(f.rect().anchoredPosition.y, -40 - c.shift);
    // The cut-out goes away (a rotation): back in the first frame that sees it.
    f.engine.device().safeArea = {0, 0, static_cast<float>(c.width), static_cast<float>(c.height)};
    f.engine.Step(kDt);
    EXPECT_FLOAT_EQ(f.rect().anchoredPosition.y, -40);
    // And comes back.
    f.engine.device().safeArea = c.safe;
    f.engine.Step(kDt);
    EXPECT_FLOAT_EQ(f.rect().anchoredPosition.y, -40 - c.shift);
  }
}

TEST_F(AmbientFixture, OpeningCurtainFadesFromBlackAndHidesTheFrameAfterItIsClear) {
  struct Case {
    float duration;
    int framesToClear;  // the frame whose alpha first reads 0
  };
  for (Case c : {Case{1.2f, 72}, Case{0.5f, 30}}) {
    SCOPED_TRACE(c.duration);
    AmbientRun f;
    ui::Image* curtain = nullptr;
    f.build = [&](engine::Scene& s, engine::GameObject& o) {
      curtain = &o.AddComponent<ui::Image>();
      curtain->SetColor({0.3f, 0.3f, 0.3f, 0});
      o.SetActive(false);
      auto& fx = s.CreateObject("Acilis").AddComponent<game::SahneAcilisEfekti>();
      fx.siyahPerde = curtain->ref<ui::Image>();
      fx.aydinlanmaSuresi = c.duration;
    };
    f.Load();
    std::vector<float> alphas;
    int hiddenAt = -1;
    for (int i = 1; i <= 120 && hiddenAt < 0; ++i) {
      f.engine.Step(kDt);
      if (!f.element->activeSelf())
        hiddenAt = i;
      else
        alphas.push_back(curtain->color().a);
    }
    ASSERT_FALSE(alphas.empty());
    // Opaque black made at the start, then one step of dt / duration per frame.
    EXPECT_NEAR(alphas[0], 1 - kDt / c.duration, 1e-4f);
    // (The last step may be shorter: the sum of frame times lands a hair below the duration,
    // and the alpha cannot go below 0.)
    for (size_t i = 1; i + 1 < alphas.size(); ++i)
      EXPECT_NEAR(alphas[i - 1] - alphas[i], kDt / c.duration, 1e-3f) << i;
    EXPECT_EQ(curtain->color().r, 0);
    ASSERT_GE(static_cast<int>(alphas.size()), c.framesToClear - 1);
    EXPECT_NEAR(alphas.back(), 0, 1e-4f);
    EXPECT_NEAR(hiddenAt, c.framesToClear + 1, 1) << "hidden the frame after it reached 0";
  }
}

TEST_F(AmbientFixture, OpeningCurtainWithNoDurationHidesAtOnceAndWithoutOneNothingHappens) {
  ui::Image* curtain = nullptr;
  build = [&](engine::Scene& s, engine::GameObject& o) {
    curtain = &o.AddComponent<ui::Image>();
    auto& fx = s.CreateObject("Acilis").AddComponent<game::SahneAcilisEfekti>();
    fx.siyahPerde = curtain->ref<ui::Image>();
    fx.aydinlanmaSuresi = 0;
    s.CreateObject("PerdesizAcilis").AddComponent<game::SahneAcilisEfekti>();
  };
  Load();
  engine.Step(kDt);
  EXPECT_FALSE(element->activeSelf());
}

}  // namespace
