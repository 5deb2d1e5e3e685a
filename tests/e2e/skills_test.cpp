#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/Clock.h"
#include "engine/Culture.h"
#include "engine/DateTime.h"
#include "engine/Engine.h"
#include "engine/Math.h"
#include "engine/PreferenceStore.h"
#include "engine/Scene.h"
#include "game/scenes/Scenes.h"
#include "game/skills/AktifYetenekUI.h"
#include "game/skills/PremiumYetenekManager.h"
#include "game/skills/SkillButtonController.h"
#include "platform/ImageCache.h"
#include "platform/OffscreenTarget.h"
#include "platform/TtfTextMeasurer.h"
#include "save_file.h"
#include "screen_places.h"
#include "ui/Button.h"
#include "ui/Label.h"
#include "ui/TextMeasurer.h"
#include "virtual_display.h"
#include "wait_until.h"
#include "window_fixture.h"

namespace {

using Clock = std::chrono::steady_clock;
using engine::Rect;
using engine::Vec2;

const char* const kSkill = "Zaman Bükücü";
const std::string kStampKey = std::string(kSkill) + "_SonKullanim";
constexpr float kCooldown = 900;  // level 1

// Where the skill controls are: the skills button of the navigation bar, the first active
// row (its box and its buy button) once the panel has slid in, the panel's close button, and
// the first skill button with its countdown label.
struct SkillPlaces {
  Vec2 skillsButton, buyButton, closeButton, skillButton;
  Rect firstRow, skillBox, countdown;
  bool ok = false;
};

SkillPlaces ReadSkillPlaces() {
  SkillPlaces p;
  const std::string nav = "Canvas/NavBar/NavButon1";
  e2e::WithPanelOpen(nav, [&p, &nav](engine::Scene& scene) {
    auto* pm = game::PremiumYetenekManager::instance.get();
    engine::GameObject* close = scene.Find("Canvas/AltPanel/Kapat");
    engine::GameObject* skill = scene.Find("Canvas/YetenekButonlari/YetenekButonu0");
    if (!pm || pm->AktifSatirlar().empty() || !close || !skill) return;
    game::AktifYetenekUI* row = pm->AktifSatirlar()[0].get();
    engine::GameObject* countdown = skill->Find("GeriSayim");
    if (!row || !row->satinAlButonu || !countdown) return;
    p.skillsButton = e2e::CentreOf(*scene.Find(nav));
    p.buyButton = e2e::CentreOf(row->satinAlButonu->gameObject());
    p.closeButton = e2e::CentreOf(*close);
    p.skillButton = e2e::CentreOf(*skill);
    p.firstRow = e2e::BoxOf(row->gameObject(), 40);
    p.skillBox = e2e::BoxOf(*skill);
    p.countdown = e2e::BoxOf(*countdown);
    p.ok = true;
  });
  return p;
}

// Waits until a value of the save file is there and satisfies `good`.
std::optional<std::string> WaitForStored(const std::string& db, const std::string& key,
                                         bool (*good)(const std::string&), double seconds) {
  std::optional<std::string> v;
  e2e::WaitUntil(
      [&] {
        v = e2e::StoredText(db, key.c_str());
        return v && good(*v);
      },
      seconds);
  return v;
}

// Which pixels are the bright ink of a text (the countdown is near white over the dark veil).
std::vector<bool> Ink(const std::vector<unsigned>& pixels) {
  std::vector<bool> ink;
  ink.reserve(pixels.size());
  for (unsigned p : pixels) {
    unsigned r = (p >> 16) & 0xFF, g = (p >> 8) & 0xFF, b = p & 0xFF;
    ink.push_back(std::min({r, g, b}) >= 170);
  }
  return ink;
}

size_t Difference(const std::vector<bool>& a, const std::vector<bool>& b) {
  size_t n = 0;
  for (size_t i = 0; i < a.size() && i < b.size(); ++i) n += a[i] != b[i];
  return n + (a.size() > b.size() ? a.size() - b.size() : b.size() - a.size());
}

// The game screen drawn offscreen at the window's size with the skill unlocked and cooling,
// so the pixels of any countdown text can be compared with the window's.
class ReferenceScreen {
 public:
  explicit ReferenceScreen(const Rect& box) : box_(box) {
    TTF_Init();
    ui::TextMeasurer::SetCurrent(&measurer_);
    auto store = std::make_unique<engine::PreferenceStore>();
    store->SetString("Nakit", "0");
    store->SetString("P_Para", "1");
    store->SetInt("AktifYetenek_0", 1);
    store->SetInt(std::string("AktifYetenek_") + kSkill, 1);
    store->SetString(kStampKey,
                     std::to_string(engine::DateTime::Now().AddSeconds(-300).ToBinary()));
    engine_.SetPrefs(std::move(store));
    engine_.SetCulture(engine::Culture::FromName("en-US"));
    engine_.device().screenWidth = 540;
    engine_.device().screenHeight = 960;
    game::RegisterScenes(engine_.scenes());
    engine_.scenes().LoadSceneNow(game::kGameScene);
    // Past the opening fade from black, as the window's screen is when it is looked at.
    for (int i = 0; i < 80; ++i) engine_.Step(1.0f / 60);
  }
  ~ReferenceScreen() {
    engine_.scenes().UnloadAll();
    ui::TextMeasurer::SetCurrent(nullptr);
  }

  // The countdown's pixels with the label showing `text`.
  std::vector<unsigned> With(const std::string& text) {
    engine_.Step(0);
    if (auto* b = Button()) b->cooldownText->SetText(text);
    target_.Paint(engine_.scenes());
    // The window's own rounding of canvas points to pixels (540 x 960: half a unit a pixel).
    auto px = [](float x) { return static_cast<int>(x * 0.5f + 0.5f); };
    auto py = [](float y) { return static_cast<int>((1920 - y) * 0.5f + 0.5f); };
    int left = px(box_.x), right = px(box_.x + box_.width);
    int top = py(box_.y + box_.height), bottom = py(box_.y);
    std::vector<unsigned> out;
    for (int y = top; y < bottom; ++y)
      for (int x = left; x < right; ++x) {
        auto p = target_.At(x, y);
        out.push_back(static_cast<unsigned>(p.r << 16 | p.g << 8 | p.b));
      }
    return out;
  }
  bool cooling() {
    auto* b = Button();
    return b && b->IsOnCooldown();
  }

 private:
  game::SkillButtonController* Button() {
    engine::Scene* s = engine_.scenes().active();
    engine::GameObject* o = s ? s->Find("Canvas/YetenekButonlari/YetenekButonu0") : nullptr;
    return o ? o->GetComponent<game::SkillButtonController>() : nullptr;
  }
  Rect box_;
  engine::Engine engine_;
  platform::OffscreenTarget target_{540, 960, platform::ImageCache::DefaultDirectory()};
  platform::TtfTextMeasurer measurer_{target_.texts()};
};

class SkillWindow : public e2e::WindowFixture {
 protected:
  SkillWindow() : WindowFixture("zentara-skills-") {}
};

// A save with prestige currency: the player buys the first level of "Zaman Bükücü" in the
// skills panel, uses it from its button above the desk and quits. Started again as if the clock
// had moved on five minutes, the button is still cooling, shows the countdown of the time left,
// and a tap on it does nothing.
TEST_F(SkillWindow, ABoughtAndUsedSkillIsStillCoolingAfterARestart) {
  SkillPlaces at = ReadSkillPlaces();
  ASSERT_TRUE(at.ok) << "the screen has no skills button, skill rows or skill buttons";
  const std::string db = data() + "/prefs.db";
  {
    std::filesystem::create_directories(data());
    engine::PreferenceStore store(db);
    store.SetString("Nakit", "0");
    store.SetString("P_Para", "2");
    ASSERT_TRUE(store.Save());
  }
  ASSERT_TRUE(game_->Launch(data(), {"--culture", "en-US"})) << log();
  ASSERT_TRUE(WaitForGameScene()) << log();

  // Buy the first level in the skills panel.
  const Rect& row = at.firstRow;
  auto closed = game_->CaptureCanvas(row.x, row.y, row.width, row.height);
  ASSERT_TRUE(closed.has_value());
  ASSERT_TRUE(game_->ClickCanvas(at.skillsButton.x, at.skillsButton.y));
  ASSERT_TRUE(game_->WaitUntilStill(row, *closed, 60)) << "the skills panel never settled\n"
                                                       << log();
  ASSERT_TRUE(game_->ClickCanvas(at.buyButton.x, at.buyButton.y));
  auto level = WaitForStored(
      db, std::string("AktifYetenek_") + kSkill, [](const std::string& v) { return v == "1"; }, 30);
  ASSERT_EQ(level, "1") << "the purchase did not reach the file\n" << log();

  // Close the panel; the skill's button stands above the desk. Use it.
  const Rect& box = at.skillBox;
  auto covered = game_->CaptureCanvas(box.x, box.y, box.width, box.height);
  ASSERT_TRUE(covered.has_value());
  ASSERT_TRUE(game_->ClickCanvas(at.closeButton.x, at.closeButton.y));
  ASSERT_TRUE(game_->WaitUntilStill(box, *covered, 60)) << "the panel never went away\n" << log();
  ASSERT_TRUE(game_->ClickCanvas(at.skillButton.x, at.skillButton.y));
  auto used = WaitForStored(
      db, kStampKey, [](const std::string& v) { return !v.empty(); }, 30);
  ASSERT_TRUE(used.has_value()) << "the use did not reach the file\n" << log();
  ASSERT_TRUE(game_->Close());
  auto code = game_->WaitExit(30);
  ASSERT_TRUE(code.has_value()) << log();
  ASSERT_EQ(*code, 0) << log();

  engine::Engine local;  // the local clock, to read and move the stamp
  {
    engine::PreferenceStore store(db);
    EXPECT_EQ(store.GetInt("AktifYetenek_0", -1), 1) << "the economy's quit save holds the level";
    EXPECT_EQ(store.GetString("P_Para"), "1");
    EXPECT_EQ(store.GetInt(std::string("YetenekKullanim_") + kSkill, -1), 1);
    engine::DateTime stamp = engine::DateTime::FromBinary(std::stoll(store.GetString(kStampKey)));
    double age = engine::DateTime::Now().SecondsSince(stamp.ToLocal());
    EXPECT_GE(age, -1);
    EXPECT_LT(age, 120);
    // The clock moves on five minutes before the next start.
    store.SetString(kStampKey, std::to_string(stamp.AddSeconds(-300).ToBinary()));
    ASSERT_TRUE(store.Save());
  }
  const std::string moved = e2e::StoredText(db, kStampKey.c_str()).value_or("");
  const engine::DateTime usedAt = engine::DateTime::FromBinary(std::stoll(moved)).ToLocal();

  ASSERT_TRUE(game_->Launch(data(), {"--culture", "en-US"})) << log();
  ASSERT_TRUE(WaitForGameScreenShown()) << log();
  const Rect& text = at.countdown;
  auto shot = game_->CaptureCanvas(text.x, text.y, text.width, text.height);
  const double left = kCooldown - engine::DateTime::Now().SecondsSince(usedAt);
  ASSERT_TRUE(shot.has_value());
  EXPECT_GT(left, 550);
  EXPECT_LT(left, 601);

  // The window's countdown is the text of the time left (the game's clock can only lag the
  // wall clock, by a few seconds at most), and it reads as no other.
  ReferenceScreen reference(text);
  ASSERT_TRUE(reference.cooling());
  const std::vector<bool> seen = Ink(*shot);
  size_t inked = 0;
  for (bool b : seen) inked += b;
  EXPECT_GT(inked, 40u) << "no countdown text on the button";
  int best = -1;
  size_t bestDiff = SIZE_MAX;
  for (int s = static_cast<int>(left) - 3; s <= static_cast<int>(left) + 6; ++s) {
    size_t d = Difference(
        seen, Ink(reference.With(game::SkillButtonController::GeriSayimYazisi(s + 0.5f))));
    if (d < bestDiff) bestDiff = d, best = s;
  }
  EXPECT_GE(best, static_cast<int>(left) - 2) << "best match " << best << " for " << left;
  EXPECT_LE(best, static_cast<int>(left) + 5) << "best match " << best << " for " << left;
  size_t empty = Difference(seen, Ink(reference.With("")));
  size_t readyLong = Difference(seen, Ink(reference.With("15:00")));
  EXPECT_LT(bestDiff * 4, empty) << "the countdown does not look like its text";
  EXPECT_LT(bestDiff * 2, readyLong);

  // Cooling: a tap does nothing, and the stamp stays as it was.
  ASSERT_TRUE(game_->ClickCanvas(at.skillButton.x, at.skillButton.y));
  std::this_thread::sleep_for(std::chrono::milliseconds(300));
  ASSERT_TRUE(game_->Close());
  code = game_->WaitExit(30);
  ASSERT_TRUE(code.has_value()) << log();
  ASSERT_EQ(*code, 0) << log();
  engine::PreferenceStore store(db);
  EXPECT_EQ(store.GetInt(std::string("YetenekKullanim_") + kSkill, -1), 1);
  EXPECT_EQ(store.GetString(kStampKey), moved);
}

}  // namespace
