/*
 * Checks the lookups for images and labels below an object, and how a slider limits and reports
 * its value. The lookup tests build small hierarchies under the fixture's root and expect
 * depth-first order, a parent before its children. Image lookups include hidden objects, while
 * label lookups skip them unless asked. The slider test needs no canvas and makes its own engine
 * and scene.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "ui/Find.h"
#include "ui/Image.h"
#include "ui/Label.h"
#include "ui/Slider.h"
#include "ui_fixture.h"

using engine::GameObject;

namespace {

using Finding = UiTest;

// Names in the order found, so that one comparison checks both the content and the order of a
// result.
std::vector<std::string> Names(const std::vector<ui::Image*>& images) {
  std::vector<std::string> out;
  for (auto* i : images) out.push_back(i->gameObject().name());
  return out;
}

// row (image) -> frame (image, hidden) -> Image (image)
//             -> Image (image)
//             -> caption (label)
TEST_F(Finding, ImagesBelowAnObjectIncludeHiddenOnesInHierarchyOrder) {
  auto& row = root().CreateChild("Image");  // the root's own name does not count
  row.AddComponent<ui::Image>();
  auto& frame = row.CreateChild("frame");
  frame.AddComponent<ui::Image>();
  frame.SetActive(false);
  frame.CreateChild("Image").AddComponent<ui::Image>().sprite = "deep";
  row.CreateChild("Image").AddComponent<ui::Image>().sprite = "shallow";
  row.CreateChild("caption").AddComponent<ui::Label>().SetText("Limonata");

  std::vector<ui::Image*> all;
  ui::FindImagesBelow(row, all);
  // The list begins with the row's own image. The lookup by name below leaves the row out;
  // otherwise it would return the row's image instead of the one with the sprite "deep".
  EXPECT_EQ(Names(all), (std::vector<std::string>{"Image", "frame", "Image", "Image"}));

  ui::Image* icon = ui::FindImageNamed(row, "Image");
  ASSERT_NE(icon, nullptr);
  EXPECT_EQ(icon->sprite, "deep");  // first in hierarchy order, though hidden
  EXPECT_EQ(ui::FindImageNamed(row, "missing"), nullptr);

  ui::Label* label = ui::FindLabel(row);
  ASSERT_NE(label, nullptr);
  EXPECT_EQ(label->text(), "Limonata");
  auto& own = row.AddComponent<ui::Label>();
  EXPECT_EQ(ui::FindLabel(row), &own);  // the object's own label comes first
}

TEST_F(Finding, HiddenLabelsAreFoundOnlyWhenAskedFor) {
  auto& fx = root().CreateChild("fx");
  auto& text = fx.CreateChild("text");
  text.AddComponent<ui::Label>();
  text.SetActive(false);
  EXPECT_EQ(ui::FindLabel(fx), nullptr);
  EXPECT_NE(ui::FindLabel(fx, true), nullptr);
}

TEST(SliderValues, ValueStaysWithinTheLimits) {
  engine::Engine engine;
  engine::Scene scene("s", 0);
  auto& o = scene.CreateObject("xpBar");
  auto& fill = o.CreateChild("Fill").AddComponent<ui::RectTransform>();
  auto& s = o.AddComponent<ui::Slider>();
  s.fillRect = fill.ref<ui::RectTransform>();
  // Maximum first, then the value.
  s.SetMaxValue(250);
  s.SetValue(100);
  EXPECT_EQ(s.value(), 100);
  // The fill's right anchor is the value's share of the maximum: 100 / 250 = 0.4.
  EXPECT_FLOAT_EQ(fill.anchorMax.x, 0.4f);
  s.SetValue(400);
  EXPECT_EQ(s.value(), 250);
  s.SetMaxValue(50);  // a lower limit pulls the value in
  EXPECT_EQ(s.value(), 50);
  EXPECT_FLOAT_EQ(fill.anchorMax.x, 1);
  // NaN is ignored and the last value stays.
  s.SetValue(std::nanf(""));
  EXPECT_EQ(s.value(), 50);
  s.SetMaxValue(0);  // empty range: no division by zero
  EXPECT_EQ(s.value(), 0);
  EXPECT_EQ(s.normalizedValue(), 0);
  std::vector<float> seen;
  // Added only now, so the changes above are not recorded. Raising the maximum leaves the value at
  // 0 and reports nothing, the first SetValue(3) reports 3, and the second changes nothing and
  // stays silent.
  s.onValueChanged.AddListener([&](float v) { seen.push_back(v); });
  s.SetMaxValue(10);
  s.SetValue(3);
  s.SetValue(3);
  EXPECT_EQ(seen, (std::vector<float>{3}));
}

}  // namespace
