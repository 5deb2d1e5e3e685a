#include <gtest/gtest.h>
#include <sqlite3.h>
#include <stdlib.h>

#include <filesystem>

#include <memory>
#include <string>
#include <vector>

#include "../engine/recording_audio.h"
#include "engine/AudioSource.h"
#include "engine/Culture.h"
#include "engine/Engine.h"
#include "engine/GameSettings.h"
#include "engine/InMemoryNotificationService.h"
#include "engine/Log.h"
#include "engine/PreferenceStore.h"
#include "engine/Random.h"
#include "engine/Scene.h"
#include "game/economy/MoneyManager.h"
#include "game/interface/UIManager.h"
#include "game/progress/StatisticsManager.h"
#include "game/scenes/GameScene.h"
#include "game/scenes/ManagersBuilder.h"
#include "game/startup/SettingsManager.h"
#include "game/store/NotificationManager.h"
#include "ui/Button.h"
#include "ui/Find.h"
#include "ui/Image.h"
#include "ui/InputField.h"
#include "ui/Label.h"

namespace {

using game::SettingsManager;

// The whole game scene with recorded sound and reminders, in a chosen culture.
struct SettingsRun {
  engine::Engine engine;
  // Not owned: the engine takes over the object in SetAudio, so this pointer is valid only while
  // the engine keeps it. The same holds for reminders.
  RecordingAudio* audio = nullptr;
  engine::InMemoryNotificationService* reminders = nullptr;

  // Registers the scene but does not build it, so a test can still put values into prefs() before
  // Load. Without a store argument the run gets a new one that has no file.
  explicit SettingsRun(const char* culture = "en-US",
                       std::unique_ptr<engine::PreferenceStore> store = nullptr) {
    engine.SetPrefs(store ? std::move(store) : std::make_unique<engine::PreferenceStore>());
    engine.SetCulture(engine::Culture::FromName(culture));
    engine.SetRandom(std::make_unique<engine::SeededRandom>(3));
    auto a = std::make_unique<RecordingAudio>();
    // The raw pointer has to be taken before the move, which leaves `a` empty.
    audio = a.get();
    engine.SetAudio(std::move(a));
    auto n = std::make_unique<engine::InMemoryNotificationService>();
    reminders = n.get();
    engine.SetNotifications(std::move(n));
    engine.scenes().Register(1, "Game", game::BuildGameScene);
  }
  // The step after loading runs the scene's first frame, so tests start from a screen that has
  // been updated once.
  void Load() {
    engine.scenes().LoadSceneNow(1);
    engine.Step(1.0f / 60);
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) engine.Step(1.0f / 60);
  }
  // Dereferences the singleton unchecked, as mm() does, so Load must have run first.
  SettingsManager& s() { return *SettingsManager::instance; }
  game::MoneyManager& mm() { return *game::MoneyManager::instance; }
  engine::PreferenceStore& prefs() { return engine.prefs(); }
  static std::string Text(const engine::Ref<ui::Label>& l) { return l ? l->text() : "<none>"; }
  static std::string Sprite(const engine::Ref<ui::Image>& i) { return i ? i->sprite : "<none>"; }
  // The order is music, sound, notifications, the same as in the expected lists of the tests.
  std::vector<std::string> Labels() {
    return {Text(s().muzikYazisi), Text(s().sesYazisi), Text(s().bildirimYazisi)};
  }
  // Opens the settings window from the menu, as the player does.
  void OpenWindow() {
    // The call toggles the window, so it may only run while the window is closed. The panel's
    // parent is asked because the promo panel itself can be closed inside an open window.
    if (!s().promoKoduPaneli->parent()->activeInHierarchy())
      game::UIManager::instance->AyarlarPaneliniAcKapat();
  }
  void Press(engine::GameObject& panel, const char* button) {
    // Redeem reads the message right after this with no frame in between, so it relies on Click
    // running the handler at once.
    ui::FindObjectNamed(panel, button)->GetComponent<ui::Button>()->Click();
  }
  // Types a code into the field and presses the redeem button of the panel.
  std::string Redeem(const std::string& typed) {
    OpenWindow();
    // Opening the panel puts its prompt back into the message label. The text returned below
    // therefore cannot be left over from an earlier redemption.
    s().PromoPaneliniAc();
    s().promoInput->SetText(typed);
    Press(*s().promoKoduPaneli, "PromoKullan");
    return Text(s().promoMesajYazisi);
  }
};

// Does not call Load itself; each test does, after storing whatever it wants the scene to find.
struct Settings : ::testing::Test, SettingsRun {};

TEST_F(Settings, FirstStartHasEverythingOnAndTheWindowFilled) {
  Load();
  ASSERT_TRUE(SettingsManager::instance);
  EXPECT_EQ(Labels(), (std::vector<std::string>{"Müzik: Açık", "Ses: Açık", "Bildirim: Açık"}));
  EXPECT_EQ(Sprite(s().muzikIkonu), "music_on");
  EXPECT_EQ(Sprite(s().sesIkonu), "sound_on");
  EXPECT_EQ(Sprite(s().bildirimIkonu), "bell_on");
  EXPECT_FALSE(s().promoKoduPaneli->activeSelf());
  EXPECT_FALSE(s().sifirlamaPaneli->activeSelf());
  // The music plays from the start, unmuted; nothing is stored before a switch is touched.
  EXPECT_EQ(audio->music, "music");
  EXPECT_FALSE(audio->musicMuted);
  EXPECT_FALSE(prefs().HasKey(SettingsManager::kMuzikAnahtari));
  // The window shows no "soon" note any more.
  engine::GameObject* content =
      ui::FindObjectNamed(engine.scenes().active()->root(), "AyarlarIcerik");
  ASSERT_NE(content, nullptr);
  EXPECT_EQ(content->Find("Yakinda"), nullptr);
}

TEST_F(Settings, SwitchesFlipStoreAllThreeKeysAndDriveTheSources) {
  Load();
  struct Step {
    // A pointer to member lets one loop drive the three switch methods.
    void (SettingsManager::*flip)();
    std::vector<int> stored;  // Ayar_Muzik, Ayar_Ses, Ayar_Bildirim after the flip
    std::vector<std::string> labels;
    // musicMuted mirrors the first stored value and effectsMuted the second: 1, 0, 0 means music
    // audible and effects muted.
    bool musicMuted, effectsMuted;
  };
  // The steps build on each other. The first expects 0, 1, 1 although no key existed before it, so
  // one flip must also write the two switches it did not touch. The fourth flips music back on and
  // leaves the others off, giving 1, 0, 0.
  const std::vector<Step> steps{
      {&SettingsManager::MuzikDurumunuDegistir,
       {0, 1, 1},
       {"Müzik: Kapalı", "Ses: Açık", "Bildirim: Açık"},
       true,
       false},
      {&SettingsManager::SesDurumunuDegistir,
       {0, 0, 1},
       {"Müzik: Kapalı", "Ses: Kapalı", "Bildirim: Açık"},
       true,
       true},
      {&SettingsManager::BildirimDurumunuDegistir,
       {0, 0, 0},
       {"Müzik: Kapalı", "Ses: Kapalı", "Bildirim: Kapalı"},
       true,
       true},
      {&SettingsManager::MuzikDurumunuDegistir,
       {1, 0, 0},
       {"Müzik: Açık", "Ses: Kapalı", "Bildirim: Kapalı"},
       false,
       true},
  };
  for (size_t i = 0; i < steps.size(); ++i) {
    SCOPED_TRACE(i);
    (s().*steps[i].flip)();
    // The default of -1 tells a key that was never written from a stored 0.
    EXPECT_EQ((std::vector<int>{prefs().GetInt("Ayar_Muzik", -1), prefs().GetInt("Ayar_Ses", -1),
                                prefs().GetInt("Ayar_Bildirim", -1)}),
              steps[i].stored);
    EXPECT_EQ(Labels(), steps[i].labels);
    EXPECT_EQ(audio->musicMuted, steps[i].musicMuted);
    EXPECT_EQ(audio->effectsMuted, steps[i].effectsMuted);
  }
  EXPECT_EQ(Sprite(s().muzikIkonu), "music_on");
  EXPECT_EQ(Sprite(s().sesIkonu), "sound_off");
  EXPECT_EQ(Sprite(s().bildirimIkonu), "bell_off");
  EXPECT_EQ(audio->music, "music") << "muted music keeps its place";
}

TEST_F(Settings, StoredSwitchesAreReadBackAndOnlyOneMeansOn) {
  // These values must be in the store before Load, because the manager takes its switch states
  // from there when the scene starts.
  prefs().SetInt("Ayar_Muzik", 0);
  prefs().SetInt("Ayar_Ses", 2);  // neither 1 nor 0: off, and written back as 0
  prefs().SetInt("Ayar_Bildirim", 1);
  Load();
  EXPECT_EQ(Labels(), (std::vector<std::string>{"Müzik: Kapalı", "Ses: Kapalı", "Bildirim: Açık"}));
  EXPECT_TRUE(audio->musicMuted);
  EXPECT_TRUE(audio->effectsMuted);
  // Flipping notifications writes all three keys, which is how the odd 2 under Ayar_Ses turns into
  // 0 without the sound switch being touched.
  s().BildirimDurumunuDegistir();
  EXPECT_EQ(prefs().GetInt("Ayar_Ses", -1), 0);
}

TEST_F(Settings, MoneySoundPlaysOnlyWhileSoundIsOn) {
  Load();
  s().ParaSesiniCal();
  // The main button chimes too.
  ui::FindObjectNamed(engine.scenes().active()->root(), "AnaButon")
      ->GetComponent<ui::Button>()
      ->Click();
  // One coin came from the direct call and one from the main button.
  EXPECT_EQ(audio->Shots("coin"), 2);
  s().SesDurumunuDegistir();
  s().ParaSesiniCal();
  EXPECT_EQ(audio->Shots("coin"), 2);
  s().SesDurumunuDegistir();
  s().ParaSesiniCal();
  EXPECT_EQ(audio->Shots("coin"), 3);
  // Sound is on again here, so the count staying at 3 can only be due to the empty clip name.
  s().paraSesi.clear();
  s().ParaSesiniCal();
  EXPECT_EQ(audio->Shots("coin"), 3);
}

TEST_F(Settings, SwitchingNotificationsOffCancelsEveryReminderAndOnSchedulesNone) {
  Load();
  auto* n = game::NotificationManager::instance.get();
  ASSERT_NE(n, nullptr);
  // Going to the background schedules the cash-box reminder.
  engine.SetBackground(true);
  engine.SetBackground(false);
  // Without a pending reminder, the emptiness check after switching off would prove nothing.
  ASSERT_FALSE(reminders->scheduled().empty());
  // Taken after the trip to the background, so the +1 below measures the switch alone.
  const int cancels = reminders->cancelAllCount();
  s().BildirimDurumunuDegistir();
  EXPECT_FALSE(n->bildirimlerAktif);
  EXPECT_EQ(reminders->cancelAllCount(), cancels + 1);
  EXPECT_TRUE(reminders->scheduled().empty());
  s().BildirimDurumunuDegistir();
  EXPECT_TRUE(n->bildirimlerAktif);
  EXPECT_TRUE(reminders->scheduled().empty()) << "switching on schedules nothing";
  // Off, the next trip to the background schedules nothing either.
  s().BildirimDurumunuDegistir();
  engine.SetBackground(true);
  engine.SetBackground(false);
  EXPECT_TRUE(reminders->scheduled().empty());
}

TEST_F(Settings, PanelsOpenAndCloseAndTheTypedCodeStays) {
  Load();
  // Typed before the panel opens: opening resets the message label but must leave the input field
  // as it was.
  s().promoInput->SetText("abc");
  s().PromoPaneliniAc();
  EXPECT_TRUE(s().promoKoduPaneli->activeSelf());
  EXPECT_EQ(Text(s().promoMesajYazisi), "Şifreyi giriniz...");
  EXPECT_EQ(s().promoInput->text(), "abc");
  s().PromoPaneliniKapat();
  EXPECT_FALSE(s().promoKoduPaneli->activeSelf());
  s().SifirlamaPaneliniAc();
  EXPECT_TRUE(s().sifirlamaPaneli->activeSelf());
  s().SifirlamaPaneliniKapat();
  EXPECT_FALSE(s().sifirlamaPaneli->activeSelf());
}

// Codes as typed on devices of two cultures.
TEST(PromoCodes, UpperCasedByTheCultureTrimmedAndRedeemedOncePerDevice) {
  struct Case {
    const char* culture;
    const char* typed;
    const char* message;
    // Zero also marks a refused code: the expected number of redeemed flags is worked out from
    // this field.
    double paid;
  };
  const char* kOk50 = "<color=#00FF00>Başarılı! 50.000$ Kazandın!</color>";
  const char* kOk100 = "<color=#00FF00>Başarılı! 100.000$ Kazandın!</color>";
  const char* kBad = "<color=#FF0000>Geçersiz kod.</color>";
  // Trimming removes outer white space only: "  mavizarf \t" becomes MAVIZARF, while "MAVI ZARF"
  // keeps its inner space and is refused. Upper-casing follows the culture, so the same "mavizarf"
  // matches under en-US but turns into MAVİZARF under tr-TR.
  const std::vector<Case> cases{
      {"en-US", "  mavizarf \t", kOk50, 50000},
      {"en-US", "MaviZarf", kOk50, 50000},
      {"en-US", "KASIRGA4173", kOk100, 100000},
      // The dotless "ı" upper-cases to "I" in every culture.
      {"en-US", "kasırga4173", kOk100, 100000},
      {"tr-TR", "kasırga4173", kOk100, 100000},
      {"tr-TR", "MAVIZARF", kOk50, 50000},
      // Under Turkish rules a lower-case "i" becomes "İ": no such code.
      {"tr-TR", "mavizarf", kBad, 0},
      {"tr-TR", "kasirga4173", kBad, 0},
      {"en-US", "MAVI ZARF", kBad, 0},
      {"en-US", "", kBad, 0},
      {"en-US", "\u00a0MAVIZARF\u3000", kOk50, 50000},  // no-break and ideographic spaces
      {"en-US", "MAVIZARF'; DROP TABLE prefs; --", kBad, 0},
      {"en-US", "ＭＡＶＩＺＡＲＦ", kBad, 0},  // full-width letters are other letters
      // Broken bytes never reach the code: the field drops them as they come.
      {"en-US", "\xff\xfeMAVIZARF", kOk50, 50000},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.culture) + " '" + c.typed + "'");
    // Each case gets its own engine and store. With a shared store, the second MAVIZARF row would
    // be answered as already used.
    SettingsRun run(c.culture);
    run.Load();
    const double before = run.mm().nakit;
    EXPECT_EQ(run.Redeem(c.typed), c.message);
    EXPECT_DOUBLE_EQ(run.mm().nakit - before, c.paid);
    // Only a matching code ever reaches the store, under its own key.
    int flags = 0;
    // A missing key reads as 0, so the sum is 1 when exactly one code was marked and 0 after a
    // refusal.
    for (const char* key : {"Kod_MAVIZARF", "Kod_KASIRGA4173"}) flags += run.prefs().GetInt(key);
    EXPECT_EQ(flags, c.paid > 0 ? 1 : 0);
    EXPECT_TRUE(run.s().promoKoduPaneli->activeSelf()) << "the panel stays open";
  }
}

TEST_F(Settings, ASecondRedemptionPaysNothingAndTheOtherCodeStillWorks) {
  Load();
  const double start = mm().nakit;
  const double runEarnings = mm().toplamKazanilanNakit;
  const double xp = mm().mevcutXP;
  const double lifetime = game::StatisticsManager::instance->data.toplamKazanilanServet;
  EXPECT_EQ(Redeem("MAVIZARF"), "<color=#00FF00>Başarılı! 50.000$ Kazandın!</color>");
  // The text is upper-cased before the lookup, so the lower-case spelling meets the same
  // Kod_MAVIZARF flag.
  EXPECT_EQ(Redeem("mavizarf"), "<color=#FF0000>Bu kodu zaten kullandın!</color>");
  EXPECT_EQ(Redeem("KASIRGA4173"), "<color=#00FF00>Başarılı! 100.000$ Kazandın!</color>");
  EXPECT_EQ(Redeem("KASIRGA4173"), "<color=#FF0000>Bu kodu zaten kullandın!</color>");
  // 50000 + 100000: the two repeated attempts add nothing.
  EXPECT_DOUBLE_EQ(mm().nakit - start, 150000);
  EXPECT_EQ(s().promoInput->text(), "KASIRGA4173") << "the typed text stays";
  // Cash only: no run earnings, XP or lifetime statistics.
  EXPECT_EQ(mm().toplamKazanilanNakit, runEarnings);
  EXPECT_EQ(mm().mevcutXP, xp);
  EXPECT_EQ(game::StatisticsManager::instance->data.toplamKazanilanServet, lifetime);
  // A flag that is not 0 counts as redeemed, whatever its value.
  prefs().SetInt("Kod_MAVIZARF", 7);
  EXPECT_EQ(Redeem("MAVIZARF"), "<color=#FF0000>Bu kodu zaten kullandın!</color>");
}

TEST(PromoCodesStorage, ARedeemedCodeReachesTheFileWithItsCashAtOnce) {
  std::string dir = (std::filesystem::temp_directory_path() / "zentara-promo-XXXXXX").string();
  ASSERT_NE(mkdtemp(dir.data()), nullptr);
  const std::string path = dir + "/prefs.db";
  {
    // The inner scope ends the run, and with it the open store, before the folder is removed.
    SettingsRun run("en-US", std::make_unique<engine::PreferenceStore>(path));
    run.Load();
    run.Redeem("MAVIZARF");
    // Read from the file as it stands, without any later save of the game.
    engine::PreferenceStore file(path);
    EXPECT_EQ(file.GetInt("Kod_MAVIZARF"), 1);
    // Cash is stored as text. A new game starts at 0, so the reward alone makes "50000".
    EXPECT_EQ(file.GetString("Nakit"), "50000");
  }
  std::filesystem::remove_all(dir);
}

TEST(PromoCodesSettings, CodesComeFromTheSettingsAndABrokenListFallsBack) {
  struct Case {
    const char* name;
    const char* json;
    std::vector<std::string> codes;
    // Whether the log must mention the promoKodlari key.
    bool warns;
  };
  // A missing key quietly gives the built-in codes, while an empty list is valid and leaves no
  // codes at all. One wrong entry discards the whole list: in the last case the good code "A" is
  // dropped along with the 3.
  const std::vector<Case> cases{
      {"missing key", "{}", {"MAVIZARF", "KASIRGA4173"}, false},
      {"own list",
       R"({"promoKodlari": [{"kod": "YAZ2026", "miktar": 7.5, "mesaj": "ok"}]})",
       {"YAZ2026"},
       false},
      {"empty list", R"({"promoKodlari": []})", {}, false},
      {"not a list", R"({"promoKodlari": "MAVIZARF"})", {"MAVIZARF", "KASIRGA4173"}, true},
      {"no amount",
       R"({"promoKodlari": [{"kod": "A", "mesaj": "m"}]})",
       {"MAVIZARF", "KASIRGA4173"},
       true},
      {"amount as text",
       R"({"promoKodlari": [{"kod": "A", "miktar": "5", "mesaj": "m"}]})",
       {"MAVIZARF", "KASIRGA4173"},
       true},
      {"negative amount",
       R"({"promoKodlari": [{"kod": "A", "miktar": -5, "mesaj": "m"}]})",
       {"MAVIZARF", "KASIRGA4173"},
       true},
      {"empty code",
       R"({"promoKodlari": [{"kod": " ", "miktar": 5, "mesaj": "m"}]})",
       {"MAVIZARF", "KASIRGA4173"},
       true},
      {"one bad entry of two",
       R"({"promoKodlari": [{"kod": "A", "miktar": 5, "mesaj": "m"}, 3]})",
       {"MAVIZARF", "KASIRGA4173"},
       true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Created anew for each case, so a warning from one case cannot satisfy the check of the next.
    engine::LogCapture log;
    auto list = game::PromoKodu::Ayarlardan(engine::GameSettings::FromJsonText(c.json));
    std::vector<std::string> codes;
    for (auto& k : list) codes.push_back(k.kod);
    EXPECT_EQ(codes, c.codes);
    EXPECT_EQ(log.Contains("promoKodlari"), c.warns);
  }
  // The shipped file holds the design's two codes.
  EXPECT_EQ(game::PromoKodu::Ayarlardan(
                engine::GameSettings::FromFile(ZENTARA_SOURCE_DIR "/assets/settings.json")),
            game::PromoKodu::Varsayilanlar());
}

TEST(PromoCodesSettings, AnOwnCodeFromTheSettingsPaysItsAmount) {
  // The current settings are shared by the whole process. They are set before the run is built and
  // put back to defaults at the end, so that other tests do not see this list.
  engine::GameSettings::SetCurrent(engine::GameSettings::FromJsonText(
      R"({"promoKodlari": [{"kod": "YAZ2026", "miktar": 7.5, "mesaj": "<b>Yaz!</b>"}]})"));
  SettingsRun run;
  run.Load();
  EXPECT_EQ(run.Redeem("yaz2026"), "<b>Yaz!</b>");
  EXPECT_DOUBLE_EQ(run.mm().nakit, 7.5);
  // A list from the settings replaces the built-in codes instead of adding to them.
  EXPECT_EQ(run.Redeem("MAVIZARF"), "<color=#FF0000>Geçersiz kod.</color>");
  engine::GameSettings::SetCurrent(engine::GameSettings());
}

}  // namespace

namespace {

// Returns -1 when the file cannot be opened or the table cannot be read. An expected 0 therefore
// means that the table exists and is empty, not that the file is gone.
int RowsIn(const std::string& path) {
  sqlite3* db = nullptr;
  int rows = -1;
  // Read-only, so that a missing file is reported as an error and not created.
  if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(db, "SELECT count(*) FROM prefs", -1, &st, nullptr) == SQLITE_OK &&
        sqlite3_step(st) == SQLITE_ROW)
      rows = sqlite3_column_int(st, 0);
    // st is still null if the prepare failed; sqlite3_finalize accepts that and does nothing.
    sqlite3_finalize(st);
  }
  // Called after a failed open too, since SQLite usually hands back a handle that must be closed
  // even then.
  sqlite3_close(db);
  return rows;
}

// A game with something of every kind stored: cash and a purchase, a redeemed code, switches
// turned off, the statistics and the rest saved by a trip to the background.
void PlayAndSave(SettingsRun& run) {
  run.Load();
  // Typed in capitals, so the code also matches when the run uses Turkish rules, as the reset test
  // does.
  run.Redeem("MAVIZARF");
  // Both switches leave their default here, so finding them on after a reset shows that the reset
  // did it.
  run.s().MuzikDurumunuDegistir();
  run.s().BildirimDurumunuDegistir();
  run.mm().ElleParaKazan();
  run.Frames(10);
  run.engine.SetBackground(true);
  run.engine.SetBackground(false);
}

// The reset as the player confirms it in the window.
void ConfirmReset(SettingsRun& run) {
  run.OpenWindow();
  run.s().SifirlamaPaneliniAc();
  // Returns with the reload still to come: the old scene lives until the end of the next frame.
  // The caller can therefore place another event between the reset and the reload.
  run.Press(*run.s().sifirlamaPaneli, "SifirlamaEvet");
}

}  // namespace

TEST(FullReset, ClearsEveryKeyEvenWhenSavesFallInTheSameFrame) {
  struct Case {
    const char* name;
    // Runs after the reset is confirmed and before the next frame, while the old managers still
    // hold the old game.
    void (*sameFrame)(engine::Engine&);
  };
  const Case cases[] = {
      {"nothing else", [](engine::Engine&) {}},
      {"going to the background",
       [](engine::Engine& e) {
         // This same trip makes PlayAndSave store the game; after a reset it must write nothing
         // back.
         e.SetBackground(true);
         e.SetBackground(false);
       }},
      {"quitting", [](engine::Engine& e) { e.Quit(); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::string dir = (std::filesystem::temp_directory_path() / "zentara-reset-XXXXXX").string();
    ASSERT_NE(mkdtemp(dir.data()), nullptr);
    const std::string path = dir + "/prefs.db";
    {
      SettingsRun run("tr-TR", std::make_unique<engine::PreferenceStore>(path));
      PlayAndSave(run);
      // A well-filled table first, so that the 0 rows below come from the reset and not from a
      // game that never saved.
      ASSERT_GT(RowsIn(path), 20) << "the game before the reset is stored";
      ASSERT_EQ(engine::PreferenceStore(path).GetInt("Kod_MAVIZARF"), 1);

      ConfirmReset(run);
      c.sameFrame(run.engine);
      EXPECT_EQ(RowsIn(path), 0) << "nothing came back before the reload";
      // A run that has quit gets no further frames, so the checks of the new game are left out for
      // it.
      if (!run.engine.quitDone()) {
        run.Frames(1);  // the old scene's last frame ends with the reload
        EXPECT_EQ(RowsIn(path), 0);
        run.Frames(2);
        // A new game: every switch on, every code redeemable again, no cash.
        EXPECT_EQ(run.Labels(),
                  (std::vector<std::string>{"Müzik: Açık", "Ses: Açık", "Bildirim: Açık"}));
        EXPECT_FALSE(run.audio->musicMuted);
        EXPECT_TRUE(game::NotificationManager::instance->bildirimlerAktif);
        EXPECT_EQ(run.mm().nakit, 0);
        EXPECT_EQ(run.Redeem("MAVIZARF"), "<color=#00FF00>Başarılı! 50.000$ Kazandın!</color>");
      }
    }
    // Checked after the run is destroyed, which covers writes made during teardown as well. The
    // other cases redeemed a code in the new game, so their files are no longer empty.
    if (std::string(c.name) == "quitting") {
      EXPECT_EQ(RowsIn(path), 0) << "the quit wrote nothing";
    }
    std::filesystem::remove_all(dir);
  }
}

namespace {

// The settings manager of a scene that gave it none of its panels, labels or icons: every
// control's operation is skipped where it needs them, never a crash, and the switches still
// store their state.
TEST(SettingsWithoutScreen, EveryOperationSkipsWhatTheSceneDidNotSet) {
  engine::Engine engine;
  engine.SetPrefs(std::make_unique<engine::PreferenceStore>());
  engine.SetCulture(engine::Culture::FromName("tr-TR"));
  engine.SetNotifications(std::make_unique<engine::InMemoryNotificationService>());
  // BuildManagers alone takes the place of the full scene builder, so nothing connects the manager
  // to a screen.
  engine.scenes().Register(1, "Game", game::BuildManagers);
  engine.scenes().LoadSceneNow(1);
  engine.Step(1.0f / 60);
  SettingsManager* s = SettingsManager::instance.get();
  ASSERT_NE(s, nullptr);
  // These fix the precondition: if the builder began to set the references, the calls below would
  // no longer test the skipped paths.
  ASSERT_FALSE(s->promoKoduPaneli);
  ASSERT_FALSE(s->sifirlamaPaneli);
  ASSERT_FALSE(s->promoMesajYazisi);
  ASSERT_FALSE(s->promoInput);

  s->PromoPaneliniAc();
  // With no input field there is no code to read, so the cash checked below has to stay at 0.
  s->PromoKodunuKullan();
  s->PromoPaneliniKapat();
  s->SifirlamaPaneliniAc();
  s->SifirlamaPaneliniKapat();
  s->ParaSesiniCal();
  s->MuzikDurumunuDegistir();
  s->SesDurumunuDegistir();
  s->BildirimDurumunuDegistir();
  // Each switch was flipped once from its default of on, hence 0; -1 would mean that the missing
  // labels had stopped the store.
  EXPECT_EQ(engine.prefs().GetInt("Ayar_Muzik", -1), 0);
  EXPECT_EQ(engine.prefs().GetInt("Ayar_Ses", -1), 0);
  EXPECT_EQ(engine.prefs().GetInt("Ayar_Bildirim", -1), 0);
  EXPECT_EQ(game::MoneyManager::instance->nakit, 0) << "no code was redeemed";
  // One more frame after the calls shows that the managers can also keep updating without a
  // screen.
  engine.Step(1.0f / 60);
}

}  // namespace
