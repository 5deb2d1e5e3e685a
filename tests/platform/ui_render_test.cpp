#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "platform/IdlePreparer.h"
#include "platform/TtfTextMeasurer.h"
#include "render_support.h"
#include "ui/Canvas.h"
#include "ui/CanvasGroup.h"
#include "ui/Image.h"
#include "ui/Label.h"
#include "ui/RectTransform.h"

namespace {

using engine::Vec2;

constexpr Pixel kWhite{255, 255, 255, 255};
constexpr Pixel kGreen{0, 255, 0, 255};
constexpr Pixel kBlack{0, 0, 0, 255};

// A UI tree on a 540 x 960 window (half the reference canvas), drawn by the software renderer
// with the real font.
class UiRenderTest : public testing::Test {
 protected:
  engine::Engine engine;
  SoftwareTarget target{540, 960};
  platform::TtfTextMeasurer measurer{target.texts()};
  ui::Canvas* canvas = nullptr;
  ui::DrawList list;

  UiRenderTest() {
    ui::TextMeasurer::SetCurrent(&measurer);
    engine.scenes().Register(0, "test", [](engine::Scene&) {});
    engine.scenes().LoadSceneNow(0);
    auto& root = engine.scenes().active()->CreateObject("Canvas");
    root.AddComponent<ui::RectTransform>();
    canvas = &root.AddComponent<ui::Canvas>();
  }
  ~UiRenderTest() override { ui::TextMeasurer::SetCurrent(nullptr); }

  // Point-anchored at the canvas centre plus pos (canvas units).
  engine::GameObject& Element(std::string name, Vec2 pos, Vec2 size,
                              engine::GameObject* parent = nullptr) {
    auto& o = (parent ? *parent : canvas->gameObject()).CreateChild(std::move(name));
    auto& rt = o.AddComponent<ui::RectTransform>();
    rt.anchoredPosition = pos;
    rt.sizeDelta = size;
    return o;
  }
  ui::Label& MakeLabel(std::string name, Vec2 pos, std::string text,
                       engine::GameObject* parent = nullptr) {
    auto& label = Element(std::move(name), pos, {800, 100}, parent).AddComponent<ui::Label>();
    label.SetText(text);
    label.SetFontSize(48);
    return label;
  }

  // One frame as the game runs it: a logic step, then the draw list of every canvas.
  void Frame(int width = 540, int height = 960) {
    engine.Step(1.0f / 60);
    std::vector<ui::Canvas*> canvases;
    ui::Canvas::Collect(engine.scenes(), canvases);
    list.Clear();
    for (ui::Canvas* c : canvases) ui::BuildDrawList(*c, width, height, list);
    target.Render(list);
  }
  // Idle steps until `ready`, with no time left before the next frame in any step (each still
  // gets some work done), or a generous deadline.
  bool StepUntil(platform::IdlePreparer& idle, const std::function<bool()>& ready) {
    auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!ready() && std::chrono::steady_clock::now() < giveUp)
      idle.Step(engine.scenes(), 540, 960, platform::IdlePreparer::Now());
    return ready();
  }
  int64_t rasterized() const {
    return const_cast<UiRenderTest*>(this)->target.texts().rasterizations();
  }
};

TEST_F(UiRenderTest, LabelDrawsItsTextInsideItsRectangle) {
  ASSERT_TRUE(target.texts().ok()) << "DejaVu fonts missing";
  // Canvas (0, 0) is the centre: screen (270, 480); the label box is 400 x 50 pixels there.
  MakeLabel("Cash", {0, 0}, "Nakit: 1.250 ₺ İşçi");
  Frame();
  ASSERT_EQ(list.labels.size(), 1u);
  int inside = target.Count(70, 455, 470, 505, kWhite, 60);
  int total = target.Count(0, 0, 540, 960, kWhite, 60);
  EXPECT_GT(inside, 200);
  EXPECT_EQ(total, inside);
  // The rasterized runs are as wide as the layout measured them, so text fits its box.
  const auto& runs = target.texts().Get(list.labels[0], list);
  ASSERT_EQ(runs.size(), list.labels[0].runCount);
  for (uint32_t i = 0; i < runs.size(); ++i) {
    const ui::DrawTextRun& run = list.runs[list.labels[0].firstRun + i];
    EXPECT_NEAR(runs[i].width, run.width * list.labels[0].scaleX, 3.0) << run.text;
  }
}

// At the small sizes of a phone-sized window the font's hinting makes a run wider than half
// its size would be; the next run must still start after it, with the blank between them.
TEST_F(UiRenderTest, RunsOfOneLineKeepTheBlankBetweenThemAtSmallSizes) {
  ASSERT_TRUE(target.texts().ok());
  // Sizes whose pixel size is rounded up as well as whole ones.
  for (float size = 20; size <= 34; size += 0.5f) {
    SCOPED_TRACE(size);
    engine.scenes().LoadSceneNow(0);
    auto& root = engine.scenes().active()->CreateObject("Canvas");
    root.AddComponent<ui::RectTransform>();
    canvas = &root.AddComponent<ui::Canvas>();
    ui::Label& label =
        MakeLabel("Row", {0, 0}, "Guc: 826,81 aj $ -> <color=#00FF00>950,84 aj $</color>");
    label.SetFontSize(size);
    Frame();
    int lastWhite = -1, firstGreen = 540;
    for (int x = 0; x < 540; ++x) {
      for (int y = 430; y < 530; ++y) {
        Pixel p = target.At(x, y);
        if (p.r > 128 && p.g > 128 && p.b > 128) lastWhite = std::max(lastWhite, x);
        if (p.g > 128 && p.r < 60 && p.b < 60) firstGreen = std::min(firstGreen, x);
      }
    }
    ASSERT_GE(lastWhite, 0);
    ASSERT_LT(firstGreen, 540);
    EXPECT_GE(firstGreen - lastWhite, 3) << "the runs touch";
  }
}

TEST_F(UiRenderTest, RotatedLabelTurnsWithItsRectangle) {
  ASSERT_TRUE(target.texts().ok());
  // A left-aligned label turned a quarter counter-clockwise: its text runs upward from the
  // bottom of where the rectangle now stands (50 x 400 pixels around the centre).
  ui::Label& label = MakeLabel("Turned", {0, 0}, "Nakit");
  label.rectTransform()->SetLocalEulerAngles({0, 0, 90});
  Frame();
  int inside = target.Count(240, 275, 300, 685, kWhite, 60);
  EXPECT_EQ(target.Count(0, 0, 540, 960, kWhite, 60), inside) << "ink outside the rectangle";
  EXPECT_GT(inside, 100);
  int lower = target.Count(240, 480, 300, 685, kWhite, 60);
  EXPECT_EQ(lower, inside) << "the text starts at the wrong end";
}

TEST_F(UiRenderTest, SteadyFramesRasterizeNoLabelAgain) {
  ASSERT_TRUE(target.texts().ok());
  auto& group = Element("Panel", {0, 0}, {1080, 1920});
  auto& fade = group.AddComponent<ui::CanvasGroup>();
  ui::Label& cash = MakeLabel("Cash", {0, 300}, "Nakit", &group);
  ui::Label& income =
      MakeLabel("Income", {0, 0}, "<b>Gelir</b> <color=#2ECC71>+5/sn</color>", &group);
  MakeLabel("Level", {0, -300}, "Seviye 3", &group);

  Frame();
  EXPECT_EQ(rasterized(), 3);
  for (int i = 0; i < 30; ++i) Frame();
  EXPECT_EQ(rasterized(), 3) << "a steady frame rasterized labels again";

  struct Change {
    const char* what;
    std::function<void()> apply;
    int64_t more;  // labels rasterized again
  };
  const std::vector<Change> changes = {
      {"same text set again", [&] { cash.SetText("Nakit"); }, 0},
      {"group alpha", [&] { fade.alpha = 0.5f; }, 0},
      {"label alpha",
       [&] {
         cash.SetColor({1, 1, 1, 0.3f});
       },
       0},
      {"text", [&] { cash.SetText("Nakit 2"); }, 1},
      {"colour",
       [&] {
         income.SetColor({1, 0.8f, 0, 1});
       },
       1},
      {"size", [&] { income.SetFontSize(40); }, 1},
      {"style", [&] { cash.SetBold(true); }, 1},
      // A narrower box that changes nothing of the layout needs no new texture; one that
      // wraps the text does.
      {"width, same layout",
       [&] {
         cash.rectTransform()->sizeDelta = {600, 100};
       },
       0},
      {"width, wrapped",
       [&] {
         cash.rectTransform()->sizeDelta = {150, 200};
       },
       1},
  };
  for (const Change& c : changes) {
    SCOPED_TRACE(c.what);
    int64_t before = rasterized();
    c.apply();
    Frame();
    Frame();
    EXPECT_EQ(rasterized() - before, c.more);
  }

  // Hidden for a moment and shown again: the texture is still there.
  int64_t before = rasterized();
  group.SetActive(false);
  Frame();
  group.SetActive(true);
  Frame();
  EXPECT_EQ(rasterized(), before);

  // A resized window draws text at another pixel size: each label once, then steady again.
  Frame(1080, 1920);
  EXPECT_EQ(rasterized() - before, 3);
  Frame(1080, 1920);
  EXPECT_EQ(rasterized() - before, 3);
}

TEST_F(UiRenderTest, RunsRasterizedAheadServeLabelsMadeLater) {
  ASSERT_TRUE(target.texts().ok());
  platform::TextCache& texts = target.texts();
  // Font size 48 on a half-size window: 24 pixels.
  EXPECT_TRUE(texts.Prepare("Toplam Kazanç", 24, false));
  EXPECT_FALSE(texts.Prepare("Toplam Kazanç", 24, false)) << "held already";
  EXPECT_TRUE(texts.Prepare("Toplam Kazanç", 24, true)) << "bold is another run";
  EXPECT_TRUE(texts.Prepare("Gelir", 24, false));
  EXPECT_EQ(texts.preparations(), 3);

  // A label made only now, showing a run held ahead, draws without rasterizing.
  ui::Label& made = MakeLabel("Made", {0, 300}, "Toplam Kazanç");
  Frame();
  EXPECT_EQ(rasterized(), 0);
  Pixel ink{255, 255, 255, 255};
  int drawn = target.Count(0, 0, 540, 480, ink, 60);
  EXPECT_GT(drawn, 50);
  // The same as its own rasterization would have drawn.
  texts.Clear();
  Frame();
  EXPECT_EQ(rasterized(), 1);
  EXPECT_EQ(target.Count(0, 0, 540, 480, ink, 60), drawn);

  struct Case {
    const char* what;
    std::string text;
    float fontSize;
    int64_t rasterized;
  };
  const std::vector<Case> cases = {
      {"held run", "Gelir", 48, 0},
      {"other size", "Gelir", 40, 1},
      {"one of two runs held", "Gelir <b>Toplam</b>", 48, 1},
  };
  texts.Clear();
  texts.Prepare("Gelir", 24, false);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    int64_t before = rasterized();
    made.SetText(c.text);
    made.SetFontSize(c.fontSize);
    Frame();
    EXPECT_EQ(rasterized() - before, c.rasterized);
  }

  // Runs nobody took, nor asked for again, go after a while; a label that took one keeps it.
  texts.Clear();
  texts.Prepare("Gelir", 24, false);
  texts.Prepare("Unused", 24, false);
  made.SetText("Gelir");
  made.SetFontSize(48);
  Frame();
  int64_t before = rasterized();
  for (int i = 0; i < 700; ++i) Frame();
  EXPECT_EQ(texts.preparedRuns(), 0u);
  EXPECT_EQ(rasterized(), before);
  EXPECT_GT(target.Count(0, 0, 540, 480, ink, 60), 20) << "the taken run is still drawn";
  EXPECT_TRUE(texts.Prepare("Unused", 24, false));
}

TEST_F(UiRenderTest, IdleStepsPrepareHiddenLabelsSoTheirFirstShowingRasterizesNothing) {
  ASSERT_TRUE(target.texts().ok());
  MakeLabel("Shown", {0, 600}, "Nakit");
  auto& panel = Element("Panel", {0, 0}, {1080, 1920});
  panel.SetActive(false);
  MakeLabel("Title", {0, 300}, "İSTATİSTİKLER", &panel);
  ui::Label& value = MakeLabel("Value", {0, 0}, "Toplam <b>Tıklama</b>", &panel);
  MakeLabel("Empty", {0, -300}, "", &panel);
  Frame();
  const int64_t shownOnly = rasterized();

  platform::IdlePreparer idle(target.painter(), target.texts());
  auto stepUntil = [&](const std::function<bool()>& ready) { return StepUntil(idle, ready); };
  ASSERT_TRUE(stepUntil([&] { return idle.done(); }));
  EXPECT_EQ(target.texts().preparations(), 3) << "the title, and the two runs of the value";
  EXPECT_EQ(rasterized(), shownOnly) << "shown labels are not prepared again";

  panel.SetActive(true);
  Frame();
  EXPECT_EQ(rasterized(), shownOnly);

  // Hidden for longer than an unused run is kept: the looks in between keep the runs.
  panel.SetActive(false);
  Frame();
  for (int k = 0; k < 8; ++k) {
    for (int i = 0; i < 100; ++i) Frame();
    int looks = idle.lookedAt();
    ASSERT_TRUE(stepUntil([&] { return idle.lookedAt() > looks && idle.done(); }));
  }
  EXPECT_EQ(target.texts().preparations(), 3) << "nothing was rasterized again";
  panel.SetActive(true);
  Frame();
  EXPECT_EQ(rasterized(), shownOnly);

  // A text changed while hidden is prepared at a later look.
  panel.SetActive(false);
  Frame();
  value.SetText("Toplam Tıklama: 12");
  ASSERT_TRUE(stepUntil([&] { return target.texts().preparations() == 4 && idle.done(); }));
  panel.SetActive(true);
  Frame();
  EXPECT_EQ(rasterized(), shownOnly);
}

// A frame that left no time still gets some preparation done, but one piece only: pieces of
// each kind in one step would add up to a late frame.
TEST_F(UiRenderTest, AnIdleStepPastItsTimeDoesOnePieceOfWork) {
  ASSERT_TRUE(target.texts().ok());
  auto& panel = Element("Panel", {0, 0}, {1080, 1920});
  panel.SetActive(false);
  MakeLabel("Title", {0, 300}, "İSTATİSTİKLER", &panel);
  MakeLabel("Value", {0, 0}, "Toplam <b>Tıklama</b>", &panel);
  Frame();
  platform::IdlePreparer idle(target.painter(), target.texts());
  auto lateStep = [&] { idle.Step(engine.scenes(), 540, 960, platform::IdlePreparer::Now()); };

  lateStep();  // the hidden pictures are sent to decode
  EXPECT_EQ(idle.lookedAt(), 1);
  EXPECT_EQ(idle.waiting(), 0u);
  lateStep();  // one hidden label is laid out, its run queued
  EXPECT_EQ(idle.waiting(), 1u);
  lateStep();  // the other one, with its two runs
  EXPECT_EQ(idle.waiting(), 3u);
  EXPECT_EQ(target.texts().preparations(), 0);
  lateStep();
  EXPECT_EQ(idle.waiting(), 2u);
  EXPECT_EQ(target.texts().preparations(), 1);
}

TEST_F(UiRenderTest, IdleStepsMakeHiddenPicturesTexturesSoTheirFirstShowingMakesNone) {
  auto picture = [&](std::string name, Vec2 pos, Vec2 size, const char* sprite,
                     engine::GameObject* parent) -> ui::Image& {
    auto& img = Element(std::move(name), pos, size, parent).AddComponent<ui::Image>();
    img.sprite = sprite;
    return img;
  };
  picture("Shown", {0, 800}, {300, 150}, "bands", nullptr);
  auto& window = Element("Window", {0, 0}, {1000, 1200});
  window.SetActive(false);
  // Each form a picture is drawn in: at its size, tinted (multiplied in by the software
  // renderer), and sliced into one composed texture.
  picture("Plain", {-250, 300}, {300, 200}, "bands", &window);
  picture("Tinted", {250, 300}, {300, 200}, "checker", &window).SetColor({1, 0.5f, 0.5f, 1});
  ui::Image& sliced = picture("Sliced", {0, -250}, {700, 400}, "checker", &window);
  sliced.type = ui::ImageType::Sliced;
  sliced.border = {8, 6, 8, 6};
  sliced.spritePixelSize = {32, 24};
  sliced.borderScale = 2;

  auto& images = target.images();
  // Frames as the window draws them, so pictures not drawn for a while go.
  auto paint = [&] {
    engine.Step(1.0f / 60);
    target.Paint(engine.scenes());
  };
  paint();
  const int64_t shownOnly = images.texturesMade();

  platform::IdlePreparer idle(target.painter(), target.texts());
  auto stepUntil = [&](const std::function<bool()>& ready) { return StepUntil(idle, ready); };
  ASSERT_TRUE(stepUntil([&] { return idle.done(); }));
  const int64_t ahead = images.texturesMade();
  EXPECT_GT(ahead, shownOnly) << "the hidden pictures' textures are made in idle steps";

  window.SetActive(true);
  paint();
  EXPECT_EQ(images.texturesMade(), ahead) << "the first showing makes none";
  // And it shows what a screen that made nothing ahead shows.
  SoftwareTarget fresh{540, 960};
  fresh.Paint(engine.scenes());
  EXPECT_EQ(DifferingPixels(target, fresh), 0);
  EXPECT_GT(fresh.images().texturesMade(), 4) << "the fresh screen made them as it drew";
  EXPECT_GT(target.Count(40, 310, 190, 410, {255, 0, 0, 255}), 1000) << "the plain picture";

  // Hidden for longer than an undrawn texture is kept: the looks in between keep them.
  window.SetActive(false);
  paint();
  for (int k = 0; k < 8; ++k) {
    for (int i = 0; i < 100; ++i) paint();
    int looks = idle.lookedAt();
    ASSERT_TRUE(stepUntil([&] { return idle.lookedAt() > looks && idle.done(); }));
  }
  EXPECT_EQ(images.texturesMade(), ahead) << "nothing was made again";
  window.SetActive(true);
  paint();
  EXPECT_EQ(images.texturesMade(), ahead);
}

TEST_F(UiRenderTest, FilledImagesShowTheirShare) {
  // 200 x 200 units = 100 x 100 pixels centred at screen (270, 480): x 220..320, y 430..530.
  auto& img = Element("Fill", {0, 0}, {200, 200}).AddComponent<ui::Image>();
  img.SetColor({0, 1, 0, 1});
  struct Row {
    ui::FillMethod method;
    int origin;
    float amount;
    // Green share expected in each quarter: top-left, top-right, bottom-left, bottom-right.
    float quarters[4];
  };
  const Row rows[] = {
      {ui::FillMethod::None, 0, 0.3f, {1, 1, 1, 1}},
      {ui::FillMethod::Horizontal, 0, 0.5f, {1, 0, 1, 0}},
      {ui::FillMethod::Horizontal, 1, 0.5f, {0, 1, 0, 1}},
      {ui::FillMethod::Horizontal, 0, 0.25f, {0.5f, 0, 0.5f, 0}},
      {ui::FillMethod::Radial360, 0, 0.25f, {0, 0, 1, 0}},  // from the bottom, clockwise
      {ui::FillMethod::Radial360, 0, 0.75f, {1, 1, 1, 0}},
      {ui::FillMethod::Radial360, 2, 0.5f, {0, 1, 0, 1}},  // from the top, clockwise
      {ui::FillMethod::Radial360, 0, 0.0f, {0, 0, 0, 0}},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(testing::Message() << int(r.method) << "/" << r.origin << "/" << r.amount);
    img.fillMethod = r.method;
    img.fillOrigin = r.origin;
    img.SetFillAmount(r.amount);
    Frame();
    const int x[2] = {220, 270}, y[2] = {430, 480};
    for (int q = 0; q < 4; ++q) {
      int x0 = x[q % 2], y0 = y[q / 2];
      float share = target.Count(x0, y0, x0 + 50, y0 + 50, kGreen) / 2500.0f;
      EXPECT_NEAR(share, r.quarters[q], 0.04) << "quarter " << q;
    }
    EXPECT_EQ(target.Count(0, 0, 540, 430, kBlack), 540 * 430);  // nothing above it
  }
}

// At start the first frame's texts are rasterized before the window's renderer exists; once it
// comes, the label is drawn from those glyphs without rasterizing again.
TEST_F(UiRenderTest, TextsPreparedBeforeTheRendererExistsAreDrawnOnceItComes) {
  ASSERT_TRUE(target.texts().ok());
  MakeLabel("Cash", {0, 0}, "Nakit: 1.250 ₺ İşçi");
  engine.Step(1.0f / 60);
  std::vector<ui::Canvas*> canvases;
  ui::Canvas::Collect(engine.scenes(), canvases);
  for (ui::Canvas* c : canvases) ui::BuildDrawList(*c, 540, 960, list);
  ASSERT_EQ(list.labels.size(), 1u);

  platform::TextCache early(nullptr);
  const ui::DrawLabel& label = list.labels[0];
  for (uint32_t i = 0; i < label.runCount; ++i) {
    const ui::DrawTextRun& run = list.runs[label.firstRun + i];
    early.Prepare(run.text, run.pixelSize, run.bold);
  }
  EXPECT_GT(early.preparations(), 0) << "rasterized without a renderer";
  early.SetRenderer(target.renderer());
  platform::Renderer draw(target.renderer(), target.images(), early);
  draw.Clear({0, 0, 0, 1});
  draw.Draw(list);
  target.Flush();
  EXPECT_EQ(early.rasterizations(), 0) << "drawn from the glyphs rasterized ahead";
  int inside = target.Count(70, 455, 470, 505, kWhite, 60);
  EXPECT_GT(inside, 200);
  EXPECT_EQ(target.Count(0, 0, 540, 960, kWhite, 60), inside);
}

TEST(TtfTextMeasurer, MeasuresLikeTheFontAtEverySize) {
  platform::TextCache fonts(nullptr);
  ASSERT_TRUE(fonts.ok());
  platform::TtfTextMeasurer m(fonts);
  float w36 = m.Width("Kahve Dükkanı", 36, false);
  EXPECT_GT(w36, 36 * 5);
  EXPECT_NEAR(m.Width("Kahve Dükkanı", 72, false), 2 * w36, w36 * 0.05f);
  EXPECT_GT(m.Width("Kahve Dükkanı", 36, true), w36);
  EXPECT_FLOAT_EQ(m.Width("", 36, false), 0);
  EXPECT_NEAR(m.LineHeight(40, false), 40 * 1.16f, 40 * 0.1f);
}

}  // namespace
