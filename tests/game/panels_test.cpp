#include <algorithm>
#include <cmath>
#include <vector>

#include "game/interface/YatirimItemUI.h"
#include "screen_fixture.h"
#include "ui/Button.h"
#include "ui/RectTransform.h"

namespace {

using PanelsTest = ScreenFixture;

std::vector<bool> ContentsShown(game::UIManager& ui) {
  std::vector<bool> out;
  for (auto& c : ui.panelIcerikleri) out.push_back(c && c->activeSelf());
  return out;
}

TEST_F(PanelsTest, SetUpHidesWindowsAndParksThePanel) {
  Load();
  EXPECT_FALSE(ui().offlinePanel && ui().offlinePanel->activeSelf());
  EXPECT_FALSE(ui().basarimlarAnaPaneli->activeSelf());
  EXPECT_FALSE(ui().istatistikPanelObjesi->activeSelf());
  EXPECT_FALSE(ui().basarimlarIcerikPaneli->activeSelf());
  EXPECT_FALSE(ui().yeniAyarlarAnaPaneli->activeSelf());
  EXPECT_FALSE(ui().ayarlarPopUpGolgeliArkaplan->activeSelf());
  // The capsule's laid-out height becomes its full height; the window starts closed.
  EXPECT_FLOAT_EQ(ui().KapsulMaksimumYukseklik(), 372);
  EXPECT_FLOAT_EQ(ui().ayarlarPopUpPencere->size().y, 0);
  EXPECT_FALSE(ui().ayarlarPopUpPencere->gameObject().activeSelf());
  EXPECT_EQ(ui().mevcutHedefY, ui().panelKapaliY);
  EXPECT_EQ(ui().slidingPanel->anchoredPosition, (engine::Vec2{0, -2500}));
  EXPECT_EQ(ui().IkonHedefBuyuklukleri(), std::vector<engine::Vec3>(4, engine::Vec3{1, 1, 1}));
}

TEST_F(PanelsTest, OpenSwitchAndCloseByTheTarget) {
  Load();
  const engine::Vec3 big{1.2f, 1.2f, 1}, one{1, 1, 1};

  ui().OpenInvestments();
  EXPECT_EQ(ui().mevcutPanelIndex, 0);
  EXPECT_EQ(ui().mevcutHedefY, ui().panelAcikY);
  EXPECT_EQ(Text(ui().panelBaslikYazisi), "YATIRIMLAR");
  EXPECT_EQ(ContentsShown(ui()), (std::vector<bool>{true, false, false, false}));
  EXPECT_EQ(ui().IkonHedefBuyuklukleri(), (std::vector<engine::Vec3>{big, one, one, one}));
  EXPECT_EQ(ui().yatirimListesiParent->childCount(), 8u);
  Frames(60);
  EXPECT_NEAR(ui().slidingPanel->anchoredPosition.y, ui().panelAcikY, 1);

  // Switching keeps the panel up and changes title, content and icon.
  ui().OpenMarket();
  EXPECT_EQ(ui().mevcutPanelIndex, 2);
  EXPECT_EQ(ui().mevcutHedefY, ui().panelAcikY);
  EXPECT_EQ(Text(ui().panelBaslikYazisi), "BORSA VE MARKET");
  EXPECT_EQ(ContentsShown(ui()), (std::vector<bool>{false, false, true, false}));
  EXPECT_EQ(ui().IkonHedefBuyuklukleri(), (std::vector<engine::Vec3>{one, one, big, one}));

  // Its own button closes it; title and contents stay as they were while it slides away.
  ui().OpenMarket();
  EXPECT_EQ(ui().mevcutPanelIndex, -1);
  EXPECT_EQ(ui().mevcutHedefY, ui().panelKapaliY);
  EXPECT_EQ(Text(ui().panelBaslikYazisi), "BORSA VE MARKET");
  EXPECT_EQ(ContentsShown(ui()), (std::vector<bool>{false, false, true, false}));
  EXPECT_EQ(ui().IkonHedefBuyuklukleri(), std::vector<engine::Vec3>(4, one));

  // Pressed again while it is still sliding down: it opens at once.
  Frames(2);
  float y = ui().slidingPanel->anchoredPosition.y;
  ASSERT_GT(y, ui().panelKapaliY);
  ASSERT_LT(y, ui().panelAcikY);
  ui().OpenSkills();
  EXPECT_EQ(ui().mevcutHedefY, ui().panelAcikY);
  EXPECT_EQ(Text(ui().panelBaslikYazisi), "YETENEKLER");
  ui().OpenStore();
  EXPECT_EQ(Text(ui().panelBaslikYazisi), "SIRKET MAGAZASI");
  EXPECT_EQ(ContentsShown(ui()), (std::vector<bool>{false, false, false, true}));
}

// The refresh asks the target, not the position or the content: a closed panel still slides
// with its content shown, and its rows must not be refreshed; the statistics follow the capsule.
TEST_F(PanelsTest, RefreshFollowsTheTargetAndTheCapsuleFlag) {
  Load();
  ui().OpenInvestments();
  Frames(60);
  auto* view = ui().yatirimListesiParent->child(1)->GetComponent<game::YatirimItemUI>();
  ASSERT_NE(view, nullptr);
  ASSERT_FALSE(view->satinAlButonu->interactable());  // 100 $ coffee shop, no cash

  ui().ClosePanel();
  ASSERT_TRUE(ui().yatirimListesiParent->activeInHierarchy());
  mm().nakit = 1000;
  Refresh();
  EXPECT_FALSE(view->satinAlButonu->interactable());

  // A panel whose position sits on the open y but whose target is closed counts as closed.
  ui().slidingPanel->anchoredPosition = {0, ui().panelAcikY};
  Refresh();
  EXPECT_FALSE(view->satinAlButonu->interactable());

  ui().OpenInvestments();
  EXPECT_TRUE(view->satinAlButonu->interactable());  // the build refreshes at once
  mm().nakit = 0;
  Refresh();
  EXPECT_FALSE(view->satinAlButonu->interactable());

  mm().toplamTiklamaSayisi = 3;
  ui().OpenCapsuleMenu();
  EXPECT_EQ(Text(ui().statToplamTiklama), "Toplam Tiklama: 3");
  mm().toplamTiklamaSayisi = 4;
  Refresh();
  EXPECT_EQ(Text(ui().statToplamTiklama), "Toplam Tiklama: 4");
  ui().OpenCapsuleMenu();
  mm().toplamTiklamaSayisi = 5;
  Refresh();
  EXPECT_EQ(Text(ui().statToplamTiklama), "Toplam Tiklama: 4");
}

// Only the investments content (or a build with no panel open) makes rows.
TEST_F(PanelsTest, RowsAreBuiltForTheInvestmentsOrNoPanel) {
  Load();
  engine::GameObject& list = *ui().yatirimListesiParent;
  ui().OpenSkills();
  EXPECT_EQ(list.childCount(), 0u);
  ui().OpenStore();
  EXPECT_EQ(list.childCount(), 0u);
  ui().OpenMarket();
  EXPECT_EQ(list.childCount(), 0u);
  ui().OpenMarket();
  ASSERT_EQ(ui().mevcutPanelIndex, -1);
  ui().ListeyiOlustur();
  EXPECT_EQ(list.childCount(), 8u);
}

TEST_F(PanelsTest, PanelSlidesTowardItsTargetWithXHeldAtZero) {
  Load();
  ui().slidingPanel->anchoredPosition = {50, ui().panelKapaliY};
  ui().OpenInvestments();
  float start = ui().slidingPanel->anchoredPosition.y;
  Frames(1, 0.05f);
  // A fraction dt x speed of the remaining distance, 0.4 here.
  float expected = start + (ui().panelAcikY - start) * 0.4f;
  EXPECT_NEAR(ui().slidingPanel->anchoredPosition.y, expected, 1e-2);
  EXPECT_EQ(ui().slidingPanel->anchoredPosition.x, 0);

  // A frame of 1/8 s or more lands it on the target.
  Frames(1, 0.125f);
  EXPECT_EQ(ui().slidingPanel->anchoredPosition.y, ui().panelAcikY);

  // The chosen icon grows toward 1.2; a frame of 1/12 s or more sets it.
  Frames(1, 0.1f);
  engine::Vec3 s0 = ui().navbarIkonlari[0]->localScale, s1 = ui().navbarIkonlari[1]->localScale;
  EXPECT_FLOAT_EQ(s0.x, 1.2f);
  EXPECT_FLOAT_EQ(s0.y, 1.2f);
  EXPECT_FLOAT_EQ(s0.z, 1);
  EXPECT_FLOAT_EQ(s1.x, 1);
}

TEST_F(PanelsTest, CapsuleOpensWithOvershootAndClosesTurningBack) {
  const float dt = 0.02f;
  Load(dt);
  const float m = ui().KapsulMaksimumYukseklik();
  ui::RectTransform& window = *ui().ayarlarPopUpPencere;
  ui::RectTransform& icon = *ui().sagUstAnaButonIkonu;

  ui().OpenCapsuleMenu();
  EXPECT_TRUE(ui().PopUpAcikMi());
  EXPECT_TRUE(window.gameObject().activeSelf());
  // The first step runs inside the press.
  float elapsed = dt;
  std::vector<float> heights{window.size().y};
  std::vector<float> times{elapsed};
  while (elapsed < 0.25f) {
    engine.Step(dt);
    elapsed += dt;
    heights.push_back(window.size().y);
    times.push_back(elapsed);
  }
  // Rising straight to 1.05 x M at 70 % of the time, then settling to M.
  for (size_t i = 0; i + 1 < heights.size(); ++i) {
    float t = times[i] / 0.25f;
    float want = t <= 0.7f ? 1.05f * m * t / 0.7f
                           : 1.05f * m + std::clamp((t - 0.7f) / 0.3f, 0.f, 1.f) * (m - 1.05f * m);
    EXPECT_NEAR(heights[i], want, 0.5f) << "t " << t;
  }
  float peak = *std::max_element(heights.begin(), heights.end());
  EXPECT_GT(peak, m);
  EXPECT_LE(peak, 1.05f * m + 0.01f);
  Frames(2, dt);
  EXPECT_EQ(window.size().y, m);
  EXPECT_NEAR(icon.localEulerAngles().z, 315, 1e-3);
  EXPECT_TRUE(window.gameObject().activeSelf());

  // Closing: from the 315 the toolkit reports, turning down through 315 degrees to 0, height
  // falling linearly, window hidden at the end.
  ui().OpenCapsuleMenu();
  EXPECT_FALSE(ui().PopUpAcikMi());
  float lastAngle = icon.localEulerAngles().z;
  float lastHeight = window.size().y;
  EXPECT_LT(lastAngle, 315);
  EXPECT_GT(lastAngle, 300);
  EXPECT_NEAR(lastHeight, m * (1 - dt / 0.25f), 0.5f);
  for (int i = 0; i < 11; ++i) {
    engine.Step(dt);
    if (!window.gameObject().activeSelf()) break;
    EXPECT_LE(icon.localEulerAngles().z, lastAngle);
    EXPECT_LT(window.size().y, lastHeight);
    lastAngle = icon.localEulerAngles().z;
    lastHeight = window.size().y;
  }
  Frames(2, dt);
  EXPECT_FALSE(window.gameObject().activeSelf());
  EXPECT_EQ(window.size().y, 0);
  EXPECT_NEAR(icon.localEulerAngles().z, 0, 1e-3);
}

// Degrees between two angles, either way round.
float AngleGap(float a, float b) {
  float d = std::fmod(std::fabs(a - b), 360.0f);
  return std::min(d, 360 - d);
}

// A press during an animation stops it and goes on from the current height and angle, so the
// menu never jumps and always ends as the last press asked: never hidden behind an open icon.
TEST_F(PanelsTest, CapsulePressDuringAnAnimationTakesOverFromWhereItIs) {
  const float dt = 0.02f;  // the animation lasts 12.5 frames
  struct Case {
    const char* what;
    std::vector<int> framesBetweenPresses;
  };
  const Case cases[] = {
      {"closed and opened again during the opening", {2, 2}},
      {"closed during the opening", {3}},
      {"closed and opened again within 0.04 s", {20, 2}},
      {"five quick presses", {20, 5, 1, 1}},
      {"reopened during the closing, closed during that opening", {20, 8, 4}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Load(dt);
    const float m = ui().KapsulMaksimumYukseklik();
    ui::RectTransform& window = *ui().ayarlarPopUpPencere;
    ui::RectTransform& icon = *ui().sagUstAnaButonIkonu;
    auto press = [&] {
      const float h = window.size().y, a = icon.localEulerAngles().z;
      ui().OpenCapsuleMenu();
      // The first step runs inside the press: one frame's worth of motion, no jump.
      EXPECT_LT(std::fabs(window.size().y - h), 0.15f * m) << "from height " << h;
      EXPECT_LT(AngleGap(icon.localEulerAngles().z, a), 8) << "from angle " << a;
    };
    press();
    for (int frames : c.framesBetweenPresses) {
      Frames(frames, dt);
      press();
    }
    Frames(20, dt);
    const bool open = (c.framesBetweenPresses.size() + 1) % 2 == 1;
    EXPECT_EQ(ui().PopUpAcikMi(), open);
    EXPECT_EQ(window.gameObject().activeSelf(), open);
    EXPECT_EQ(window.size().y, open ? m : 0);
    EXPECT_LT(AngleGap(icon.localEulerAngles().z, open ? 315 : 0), 1e-3);
  }
}

TEST_F(PanelsTest, CapsuleWithoutItsWindowDoesNothing) {
  sceneData = [](game::UIManager& ui) { ui.ayarlarPopUpPencere.reset(); };
  Load();
  ui().UstMenuAcKapat();
  EXPECT_FALSE(ui().PopUpAcikMi());
}

TEST_F(PanelsTest, WindowHostTogglesBetweenItsContents) {
  Load();
  engine::GameObject& host = *ui().basarimlarAnaPaneli;
  engine::GameObject& stats = *ui().istatistikPanelObjesi;
  engine::GameObject& settings = *ui().yeniAyarlarAnaPaneli;
  engine::GameObject& achievements = *ui().basarimlarIcerikPaneli;

  mm().toplamTiklamaSayisi = 5;
  ui().IstatistikPaneliniAcKapat();
  EXPECT_TRUE(host.activeSelf());
  EXPECT_TRUE(stats.activeSelf());
  EXPECT_EQ(Text(ui().statToplamTiklama), "Toplam Tiklama: 5");  // refreshed when shown
  EXPECT_EQ(host.siblingIndex(), static_cast<int>(host.parent()->childCount()) - 1);

  ui().AyarlarPaneliniAcKapat();
  EXPECT_TRUE(host.activeSelf());
  EXPECT_FALSE(stats.activeSelf());
  EXPECT_TRUE(settings.activeSelf());

  ui().BasarimlarPaneliniAcKapat();
  EXPECT_FALSE(settings.activeSelf());
  EXPECT_TRUE(achievements.activeSelf());

  // Its own toggle hides the host and leaves the content as it is.
  ui().BasarimlarPaneliniAcKapat();
  EXPECT_FALSE(host.activeSelf());
  EXPECT_TRUE(achievements.activeSelf());

  // Opening again with another toggle shows only that one.
  ui().OpenSettings();
  EXPECT_TRUE(host.activeSelf());
  EXPECT_TRUE(settings.activeSelf());
  EXPECT_FALSE(achievements.activeSelf());
  ui().OpenSettings();
  EXPECT_FALSE(host.activeSelf());
}

TEST_F(PanelsTest, AchievementsToggleWithoutItsContentSwitchesTheHost) {
  sceneData = [](game::UIManager& ui) { ui.basarimlarIcerikPaneli.reset(); };
  Load();
  engine::GameObject& host = *ui().basarimlarAnaPaneli;
  ui().BasarimlarPaneliniAcKapat();
  EXPECT_TRUE(host.activeSelf());
  ui().BasarimlarPaneliniAcKapat();
  EXPECT_FALSE(host.activeSelf());
  // With statistics shown, it hides the host and the statistics content.
  ui().IstatistikPaneliniAcKapat();
  ui().BasarimlarPaneliniAcKapat();
  EXPECT_FALSE(host.activeSelf());
  EXPECT_FALSE(ui().istatistikPanelObjesi->activeSelf());
}

}  // namespace
