/*
 * Runs the scene's skill buttons through whole game loads and checks when they show, when they can
 * be pressed and how their cooldown counts down. A test seeds the preference store, adds a scene
 * hook if it needs one, and then loads, because levels and last-use stamps are read during the
 * load. From there it uses or buys skills and steps frames. Two kinds of time are kept apart:
 * frames run a live countdown, while the fixture's clock sets how much of a stamped cooldown is
 * left at the next load.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Log.h"
#include "engine/Time.h"
#include "skills_fixture.h"
#include "ui/Button.h"
#include "ui/Image.h"

namespace {

using game::SkillButtonController;

struct SkillButtons : SkillsFixture {
  // The scene's button of the skill, tested for presence.
  SkillButtonController& buton(const std::string& ad) {
    SkillButtonController* b = Buton(ad);
    EXPECT_NE(b, nullptr) << ad;
    return *b;
  }
  static bool Gorunur(const SkillButtonController& b) { return b.gameObject().activeSelf(); }
  // A controller without a button counts as not ready, so this also works on bare controllers
  // added by a test.
  static bool Hazir(const SkillButtonController& b) {
    return b.skillButton && b.skillButton->interactable();
  }
  // Dolum, PerdeAcik and Sayac suit the scene's own buttons. The buttons that tests add leave
  // overlay and text unset and are checked with Gorunur and Hazir.
  static float Dolum(const SkillButtonController& b) { return b.cooldownOverlay->fillAmount(); }
  static bool PerdeAcik(const SkillButtonController& b) {
    return b.cooldownOverlay->gameObject().activeSelf();
  }
  static std::string Sayac(const SkillButtonController& b) { return Text(b.cooldownText); }
  // A store with the skill at the level in both families, as a saved game holds it.
  void Level(const std::string& ad, int seviye) {
    // The position keys written below count only when an economy save exists, so that save is made
    // first.
    EconomySave();
    prefs().SetInt("AktifYetenek_" + ad, seviye);
    // Both families get the same level, so the result does not depend on which one wins. "Piyasa
    // Şoku" is at index 3 and is stored under its name and under "AktifYetenek_3".
    for (size_t i = 0; i < kNames.size(); ++i)
      if (kNames[i] == ad) prefs().SetInt("AktifYetenek_" + std::to_string(i), seviye);
  }
  // The order is part of the key format: an index here is the position in the game's list of
  // active skills.
  const std::vector<std::string> kNames{"Zaman Bükücü", "Kafein Koması", "Agresif Pazarlama",
                                        "Piyasa Şoku", "Melek Yatırım Fonu"};
};

TEST_F(SkillButtons, CountdownTextShowsWholeMinutesAndSeconds) {
  struct Case {
    float seconds;
    const char* text;
  };
  // Fractions are cut, not rounded: 125.5 s is 2 min 5 s, and 59.9 s stays at 00:59. Minutes do
  // not roll over into hours, so 9900 s reads 165:00, and a negative time reads as zero.
  for (auto c : {Case{125.5f, "02:05"}, Case{59.9f, "00:59"}, Case{0.4f, "00:00"},
                 Case{9900, "165:00"}, Case{3600, "60:00"}, Case{600, "10:00"}, Case{-3, "00:00"}})
    EXPECT_EQ(SkillButtonController::GeriSayimYazisi(c.seconds), c.text) << c.seconds;
}

TEST_F(SkillButtons, ALockedSkillsButtonIsHiddenUntilItsFirstLevelIsBought) {
  // Declared outside the hook so that the icon made during the load can still be checked after the
  // purchase.
  engine::Ref<engine::GameObject> lock;
  extraSceneData = [&lock, this](engine::Scene& s) {
    for (auto* c : s.root().GetComponentsInChildren<SkillButtonController>(true))
      if (c->yetenekID == "Piyasa Şoku") {
        lock = c->gameObject().CreateChild("Kilit").ref();
        c->kilitIkonu = lock;
      }
  };
  LoadGame();
  for (const auto& name : kNames) {
    SCOPED_TRACE(name);
    EXPECT_FALSE(Gorunur(buton(name)));
    EXPECT_FALSE(buton(name).IsUnlocked());
  }
  // One point is the exact price of a first level.
  mm().harcanabilirPrestijParasi = 1;
  // The purchase reaches the button at once, with no frame or reload between. It is made without a
  // shop row, hence the null.
  pm().AktifYetenekSatinAl(aktif("Piyasa Şoku"), nullptr);
  SkillButtonController& b = buton("Piyasa Şoku");
  EXPECT_TRUE(Gorunur(b));
  EXPECT_TRUE(b.IsUnlocked());
  EXPECT_TRUE(Hazir(b));
  EXPECT_FALSE(lock->activeSelf());
  EXPECT_FALSE(PerdeAcik(b));
  EXPECT_EQ(Sayac(b), "");
  // The other buttons stay hidden.
  EXPECT_FALSE(Gorunur(buton("Zaman Bükücü")));
}

TEST_F(SkillButtons, AUseRunsTheSkillAndCoolsDownForItsLevelsCooldown) {
  Level("Piyasa Şoku", 2);  // 2700 s
  LoadGame();
  SkillButtonController& b = buton("Piyasa Şoku");
  ASSERT_TRUE(Gorunur(b));
  ASSERT_TRUE(Hazir(b));
  mm().nakit = 1000;
  b.skillButton->Click();
  // Level 2 pays 5 % of the cash per level: 1000 + 10 % = 1100.
  EXPECT_DOUBLE_EQ(mm().nakit, 1100);
  EXPECT_TRUE(b.IsOnCooldown());
  EXPECT_EQ(b.CurrentCooldownTimer(), 2700);
  EXPECT_FALSE(Hazir(b));
  // The stamp is the clock's binary time as decimal text. The comparison is exact because nothing
  // advances the clock between the click and this line.
  EXPECT_EQ(prefs().GetString("Piyasa Şoku_SonKullanim"),
            std::to_string(engine::DateTime::Now().ToBinary()));
  // Overlay and countdown follow with the next frame.
  Frames(1, 0.5f);
  EXPECT_TRUE(PerdeAcik(b));
  // One frame of 0.5 s leaves 2699.5 s, which is 44 minutes and 59.5 seconds; the overlay shows
  // that share of the full 2700.
  EXPECT_FLOAT_EQ(Dolum(b), 2699.5f / 2700);
  EXPECT_EQ(Sayac(b), "44:59");
  // A tap while cooling does nothing.
  b.UseSkill();
  EXPECT_DOUBLE_EQ(mm().nakit, 1100);
  EXPECT_EQ(sm().data.kullanilanToplamYetenek, 1);

  // Brings the remaining 2699.5 s down to 0.25 s. Quarter-second steps are exact in binary, so the
  // button is still cooling while its text already reads 00:00, and the next step lands exactly on
  // the end.
  RunUntil(engine::Time::time() + 2699.25, 0.25f);
  EXPECT_TRUE(b.IsOnCooldown());
  EXPECT_EQ(Sayac(b), "00:00");
  Frames(1, 0.25f);
  EXPECT_FALSE(b.IsOnCooldown());
  EXPECT_TRUE(Hazir(b));
  EXPECT_FALSE(PerdeAcik(b));
  EXPECT_EQ(Dolum(b), 0);
  EXPECT_EQ(Sayac(b), "");
  b.UseSkill();
  EXPECT_EQ(sm().data.kullanilanToplamYetenek, 2);
}

// The time left is the level's cooldown minus the stamp's age, held between 0 and the full 900 s.
// A use 300 s ago leaves 600, and one exactly 900 s ago leaves none. A stamp 600 s in the future
// would give 1500, so it is cut to 900 with a warning. Text that cannot be read leaves the skill
// ready, also with a warning.
TEST_F(SkillButtons, ACooldownRunsOnInRealTimeAcrossARestart) {
  struct Case {
    const char* what;
    std::string stamp;  // "" for none; otherwise seconds ago unless it is text
    double secondsAgo;
    bool cooling;
    float remaining;
    bool warned;
  };
  const Case cases[] = {
      {"no use yet", "", 0, false, 0, false},
      {"five minutes ago", "ago", 300, true, 600, false},
      {"a moment ago", "ago", 0, true, 900, false},
      {"exactly one cooldown ago", "ago", 900, false, 0, false},
      {"long ago", "ago", 86400 * 30, false, 0, false},
      {"clock turned back", "ago", -600, true, 900, true},
      {"clock turned far back", "ago", -86400 * 365.0, true, 900, true},
      {"unreadable", "yesterday", 0, false, 0, true},
      {"empty", " ", 0, false, 0, true},
      {"year one", "0", 0, false, 0, false},
      {"past the last date", "9223372036854775807", 0, true, 900, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Clears the stamp of the case before, which would otherwise decide this one.
    prefs().DeleteAll();
    Level("Zaman Bükücü", 1);  // 900 s
    if (c.stamp == "ago")
      Stamp("Zaman Bükücü", c.secondsAgo);
    else if (!c.stamp.empty())
      prefs().SetString("Zaman Bükücü_SonKullanim", c.stamp);
    // The capture has to exist before the load, since that is when the stamp is read and warned
    // about.
    engine::LogCapture log;
    // A zero frame time keeps the load itself from taking anything off the countdown.
    LoadGame(0.0f);
    SkillButtonController& b = buton("Zaman Bükücü");
    EXPECT_TRUE(Gorunur(b));
    EXPECT_EQ(b.IsOnCooldown(), c.cooling);
    EXPECT_EQ(Hazir(b), !c.cooling);
    EXPECT_NEAR(b.CurrentCooldownTimer(), c.remaining, 0.01);
    EXPECT_EQ(b.MaxCooldown(), 900);
    EXPECT_EQ(PerdeAcik(b), c.cooling);
    EXPECT_LE(Dolum(b), 1.f);
    if (c.cooling) {
      EXPECT_NEAR(Dolum(b), c.remaining / 900, 1e-4);
      Frames(1, 0.5f);
      // For the use 300 s ago this compares with 599.5 s, shown as 09:59.
      EXPECT_EQ(Sayac(b), SkillButtonController::GeriSayimYazisi(c.remaining - 0.5f));
    } else {
      EXPECT_EQ(Sayac(b), "");
    }
    bool warned = false;
    // Matches on the stamp's key, so other warnings of the load do not count.
    for (const auto& line : log.lines())
      warned |= line.level == engine::LogLevel::Warning &&
                line.text.find("Zaman Bükücü_SonKullanim") != std::string::npos;
    EXPECT_EQ(warned, c.warned);
    // A stamp is never removed by the load.
    EXPECT_EQ(prefs().HasKey("Zaman Bükücü_SonKullanim"), !c.stamp.empty());
  }
}

// Here the stamp comes from a real use, so this also checks that what a use writes can be read by
// the next load. At level 1 the cooldown is 900 s, and 250 s on the clock leave 650.
TEST_F(SkillButtons, ARestartCountsFromTheStampWithTheClocksTime) {
  Level("Kafein Koması", 1);
  LoadGame();
  buton("Kafein Koması").UseSkill();
  // Quit; the clock moves on 4 minutes 10 seconds before the game starts again.
  clock->Advance(250);
  LoadGame(0.0f);
  SkillButtonController& b = buton("Kafein Koması");
  EXPECT_TRUE(b.IsOnCooldown());
  EXPECT_FLOAT_EQ(b.CurrentCooldownTimer(), 650);
  Frames(1, 0.25f);
  EXPECT_EQ(Sayac(b), "10:49");
}

TEST_F(SkillButtons, ALevelBoughtDuringACooldownCountsFromTheNextLoad) {
  Level("Agresif Pazarlama", 1);  // 1200 s
  LoadGame();
  SkillButtonController& b = buton("Agresif Pazarlama");
  b.UseSkill();
  RunUntil(100);
  // No frame runs between this reading and the comparison after the purchase, so the two must be
  // equal to the bit.
  const float before = b.CurrentCooldownTimer();
  mm().harcanabilirPrestijParasi = 2;
  pm().AktifYetenekSatinAl(aktif("Agresif Pazarlama"), nullptr);
  ASSERT_EQ(aktif("Agresif Pazarlama").seviye, 2);
  EXPECT_EQ(b.CurrentCooldownTimer(), before);
  EXPECT_TRUE(b.IsOnCooldown());
  EXPECT_FALSE(Hazir(b));
  // The purchase stored the level under the skill's name, but a load after an economy save goes by
  // the position keys. Without this save the next load would find level 1 and its 1200 s.
  mm().SaveData();
  // Stepping frames does not move this clock: the 100 s played above do not age the stamp, and
  // these 100 s do.
  clock->Advance(100);
  LoadGame(0.0f);
  // 2100 s at level 2, 100 s of which have passed.
  EXPECT_FLOAT_EQ(buton("Agresif Pazarlama").CurrentCooldownTimer(), 2000);
  EXPECT_EQ(buton("Agresif Pazarlama").MaxCooldown(), 2100);
}

// Both buttons use the stamp key of their skill, but each runs its own countdown. A use therefore
// leaves the twin ready until the next load, when both read the same stamp: 1800 s at level 1 less
// 60 s is 1740.
TEST_F(SkillButtons, TwoButtonsOfOneSkillUnlockTogetherAndShareTheirStamp) {
  extraSceneData = [](engine::Scene& s) {
    engine::GameObject& o = s.CreateObject("IkinciButon");
    auto& button = o.AddComponent<ui::Button>();
    auto& c = o.AddComponent<SkillButtonController>();
    c.yetenekID = "Melek Yatırım Fonu";
    c.skillButton = button.ref<ui::Button>();
  };
  LoadGame();
  // The argument includes inactive objects; locked buttons are hidden and would otherwise be
  // missed.
  auto all = engine.scenes().active()->root().GetComponentsInChildren<SkillButtonController>(true);
  std::vector<SkillButtonController*> twins;
  for (auto* c : all)
    if (c->yetenekID == "Melek Yatırım Fonu") twins.push_back(c);
  ASSERT_EQ(twins.size(), 2u);
  for (auto* t : twins) EXPECT_FALSE(Gorunur(*t));
  mm().harcanabilirPrestijParasi = 1;
  pm().AktifYetenekSatinAl(aktif("Melek Yatırım Fonu"), nullptr);
  for (auto* t : twins) EXPECT_TRUE(Hazir(*t));
  twins[0]->UseSkill();
  EXPECT_FALSE(Hazir(*twins[0]));
  EXPECT_TRUE(Hazir(*twins[1]));
  mm().SaveData();
  clock->Advance(60);
  LoadGame(0.0f);
  for (auto* c :
       engine.scenes().active()->root().GetComponentsInChildren<SkillButtonController>(true))
    if (c->yetenekID == "Melek Yatırım Fonu") {
      EXPECT_FLOAT_EQ(c->CurrentCooldownTimer(), 1740);
    }
}

// The stamp is read at load time. A running countdown lives in the button, so deleting the key
// does not stop it, but the next load has nothing to count from.
TEST_F(SkillButtons, ADeletedStampLeavesTheRunningCountdownAndTheNextLoadReady) {
  Level("Zaman Bükücü", 1);
  LoadGame();
  buton("Zaman Bükücü").UseSkill();
  Frames(10);
  prefs().DeleteKey("Zaman Bükücü_SonKullanim");
  Frames(10);
  EXPECT_TRUE(buton("Zaman Bükücü").IsOnCooldown());
  LoadGame(0.0f);
  EXPECT_FALSE(buton("Zaman Bükücü").IsOnCooldown());
  EXPECT_TRUE(Hazir(buton("Zaman Bükücü")));
}

// The economy's load and the buttons' first-frame check run in one phase in either order;
// the buttons must see the loaded levels.
TEST_F(SkillButtons, TheUnlockCheckSeesTheLoadedLevelsWhicheverStartsFirst) {
  struct Case {
    bool buttonFirst;
    int byName, byPosition;
  };
  // Each start order is tried with the level in one family and zero in the other. The economy save
  // makes the position key the valid one, so a button that went by the name key would be wrong in
  // all four cases.
  for (auto c : {Case{true, 0, 1}, Case{false, 0, 1}, Case{true, 1, 0}, Case{false, 1, 0}}) {
    SCOPED_TRACE(std::to_string(c.buttonFirst) + " " + std::to_string(c.byName));
    prefs().DeleteAll();
    EconomySave();
    prefs().SetInt("AktifYetenek_Kafein Koması", c.byName);
    prefs().SetInt("AktifYetenek_1", c.byPosition);
    Stamp("Kafein Koması", 100);
    // The hook refers to this pass's case, so it is set anew in each pass before the load that
    // runs it.
    extraSceneData = [&c](engine::Scene& s) {
      engine::GameObject& o = s.CreateObject("OnceBaslayan");
      if (c.buttonFirst) o.SetAsFirstSibling();
      auto& button = o.AddComponent<ui::Button>();
      auto& sb = o.AddComponent<SkillButtonController>();
      sb.yetenekID = "Kafein Koması";
      sb.skillButton = button.ref<ui::Button>();
    };
    LoadGame(0.0f);
    auto* b = engine.scenes().active()->Find("OnceBaslayan")->GetComponent<SkillButtonController>();
    EXPECT_EQ(b->IsUnlocked(), c.byPosition > 0);
    EXPECT_EQ(Gorunur(*b), c.byPosition > 0);
    // A stamp alone starts no cooldown: at level 0 the button stays locked and idle, and at level
    // 1 the stamp from 100 s ago leaves 800 of 900 s.
    EXPECT_EQ(b->IsOnCooldown(), c.byPosition > 0);
    if (c.byPosition > 0) {
      EXPECT_FLOAT_EQ(b->CurrentCooldownTimer(), 800);
    }
  }
}

TEST_F(SkillButtons, WithoutTheSkillManagerAButtonStaysAsPlacedAndCoolsWithoutTheSkill) {
  extraSceneData = [](engine::Scene& s) {
    // Removed while the scene is being set up, so the buttons never find a manager, not even in
    // their first frame.
    engine::DestroyImmediate(*s.Find("Managers/PremiumYetenekManager"));
  };
  LoadGame();
  ASSERT_FALSE(game::PremiumYetenekManager::instance);
  SkillButtonController& b = buton("Piyasa Şoku");
  EXPECT_TRUE(Gorunur(b));
  EXPECT_FALSE(b.IsUnlocked());
  b.UnlockSkill();
  mm().nakit = 100;
  b.UseSkill();
  // The pay-out is the manager's work. The button alone still stamps the use and cools for a
  // stand-alone time of 1 s.
  EXPECT_EQ(mm().nakit, 100);
  EXPECT_TRUE(b.IsOnCooldown());
  EXPECT_EQ(b.CurrentCooldownTimer(), 1);
  EXPECT_TRUE(prefs().HasKey("Piyasa Şoku_SonKullanim"));
  Frames(61);
  EXPECT_TRUE(Hazir(b));
}

// The name belongs to a passive skill, so it is not found among the active ones: the button hides
// and keeps the general cooldown of 900 s. It also has no ui::Button, overlay or text, which the
// controller must cope with.
TEST_F(SkillButtons, AButtonForNoActiveSkillStaysLocked) {
  extraSceneData = [](engine::Scene& s) {
    engine::GameObject& o = s.CreateObject("Yabanci");
    o.AddComponent<SkillButtonController>().yetenekID = "Borsa Kurdu";
  };
  LoadGame();
  auto* b = engine.scenes().active()->Find("Yabanci")->GetComponent<SkillButtonController>();
  EXPECT_FALSE(b->IsUnlocked());
  EXPECT_FALSE(Gorunur(*b));
  EXPECT_EQ(b->MaxCooldown(), 900);
}

}  // namespace
