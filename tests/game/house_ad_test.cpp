/*
 * Tests the countdown ad run without a service: a fixture puts it alone in an empty scene and
 * counts its reward and close reports. Game time moves only when a test steps the engine, so each
 * countdown plays out exactly as far as asked. One test lets the ad finish, the other leaves it
 * early in four ways and then runs past its full length to catch late or repeated reports.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/PreferenceStore.h"
#include "engine/Scene.h"
#include "engine/Template.h"
#include "game/scenes/HouseAdScreen.h"
#include "game/store/HouseAd.h"
#include "ui/Button.h"
#include "ui/Image.h"
#include "ui/Label.h"

namespace {

// The game's own ad alone in a scene, with its two reports counted.
struct HouseAdOnScreen : ::testing::Test {
  engine::Engine engine;
  // Shared with the ad's callbacks, which may still run when the scene goes after the test.
  std::shared_ptr<int> earned = std::make_shared<int>(0);
  std::shared_ptr<int> closed = std::make_shared<int>(0);
  // Goes stale once the ad has left the screen, so OnScreen searches the scene instead of reading
  // it.
  game::HouseAd* ad = nullptr;

  HouseAdOnScreen() {
    engine.SetPrefs(std::make_unique<engine::PreferenceStore>());
    engine.scenes().Register(1, "Bos", [](engine::Scene&) {});
    engine.scenes().LoadSceneNow(1);
  }
  void Show(float seconds) {
    ad = &game::ShowHouseAd(
        *engine.scenes().active(), seconds, [e = earned] { ++*e; }, [c = closed] { ++*c; });
  }
  void Seconds(float s) {
    // Adding 0.5 rounds to the nearest step, so a product just under a whole number loses no step:
    // 1 s gives 10 steps of 0.1 s.
    for (int i = 0; i < static_cast<int>(s * 10 + 0.5f); ++i) engine.Step(0.1f);
  }
  bool OnScreen() {
    return engine.scenes().active()->root().GetComponentInChildren<game::HouseAd>() != nullptr;
  }
};

TEST_F(HouseAdOnScreen, CountsDownInGameTimeAndRewardsOnceAtTheEnd) {
  Show(3);
  engine.Step(0.1f);
  ASSERT_TRUE(ad->geriSayimYazisi);
  EXPECT_EQ(ad->geriSayimYazisi->text(), "Ödül 3 sn sonra");
  Seconds(1);
  // 1.1 s have passed and 1.9 s are left, shown rounded up as 2.
  EXPECT_EQ(ad->geriSayimYazisi->text(), "Ödül 2 sn sonra");
  EXPECT_NEAR(ad->ilerlemeCubugu->fillAmount(), 1.1f / 3, 0.02f);
  EXPECT_EQ(*earned, 0);
  Seconds(2);
  EXPECT_EQ(*earned, 1);
  EXPECT_EQ(*closed, 1);
  Seconds(1);
  EXPECT_FALSE(OnScreen());
  EXPECT_EQ(*earned, 1);
  EXPECT_EQ(*closed, 1);
}

TEST_F(HouseAdOnScreen, EveryWayOffTheScreenReportsOneCloseAndARewardOnlyAtTheEnd) {
  struct Case {
    const char* what;
    std::function<void(HouseAdOnScreen&)> leave;
    int earned;
  };
  const Case cases[] = {
      {"its close control",
       [](HouseAdOnScreen& t) {
         engine::GameObject* x = t.ad->gameObject().Find("Perde/Kapat");
         ASSERT_NE(x, nullptr);
         EXPECT_TRUE(x->GetComponent<ui::Button>()->Click());
       },
       0},
      {"the scene replaced", [](HouseAdOnScreen& t) { t.engine.scenes().LoadSceneNow(1); }, 0},
      {"its object removed",
       [](HouseAdOnScreen& t) { engine::DestroyImmediate(t.ad->gameObject()); }, 0},
      {"closed twice",
       [](HouseAdOnScreen& t) {
         t.ad->Kapat();
         t.ad->Kapat();
       },
       0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    *earned = *closed = 0;
    engine.scenes().LoadSceneNow(1);
    Show(5);
    Seconds(1);
    c.leave(*this);
    // With the second before leaving this makes 7 s, past the ad's 5, so a countdown still running
    // would have paid by now.
    Seconds(6);
    EXPECT_EQ(*earned, c.earned);
    EXPECT_EQ(*closed, 1);
    EXPECT_FALSE(OnScreen());
  }
}

}  // namespace
