/*
 * Opens the statistics panel of the real game scene through its menu button and checks the rows
 * that appear under the list. The fixture builds the scene on an empty in-memory store and looks
 * up the list and the button by object name. The test then writes to the statistics manager's
 * data, presses the button and reads the labels back, so the path runs from record to press to
 * text. Label texts depend on the Turkish culture set before the scene loads.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>

#include "engine/Culture.h"
#include "engine/Engine.h"
#include "engine/PreferenceStore.h"
#include "game/progress/StatItemUI.h"
#include "game/progress/StatisticsManager.h"
#include "game/scenes/Scenes.h"
#include "ui/Button.h"
#include "ui/Label.h"

namespace {

// Searches depth first, the root itself included, and returns the first match in child order, or
// nullptr when no object has the name.
engine::GameObject* FindDeep(engine::GameObject& root, std::string_view name) {
  if (root.name() == name) return &root;
  for (const auto& child : root.children())
    if (auto* found = FindDeep(*child, name)) return found;
  return nullptr;
}

// The real game scene, with its menu control and list.
struct StatisticsPanel : ::testing::Test {
  engine::Engine engine;
  engine::GameObject* list = nullptr;
  ui::Button* control = nullptr;

  StatisticsPanel() {
    engine.SetPrefs(std::make_unique<engine::PreferenceStore>());
    engine.SetCulture(engine::Culture::FromName("tr-TR"));
    game::RegisterScenes(engine.scenes());
    engine.scenes().LoadSceneNow(game::kGameScene);
    engine.Step(1.0f / 60);
    engine::GameObject& root = engine.scenes().active()->root();
    list = FindDeep(root, "IstatistikListesiIcerik");
    // The entry is looked up inside the menu's own subtree, so an object of the same name
    // elsewhere in the scene is not taken for it. If either is missing, control stays null and the
    // test's assertion reports it.
    if (auto* menu = FindDeep(root, "KapsulMenu"))
      if (auto* entry = FindDeep(*menu, "Istatistik")) control = entry->GetComponent<ui::Button>();
  }
  // Nothing is checked here: the index must be below the child count and the child must carry a
  // StatItemUI, which is why the test asserts the count first.
  game::StatItemUI& Row(size_t i) { return *list->child(i)->GetComponent<game::StatItemUI>(); }
};

TEST_F(StatisticsPanel, ControlBuildsHeadersAndRowsOnce) {
  ASSERT_NE(list, nullptr);
  ASSERT_NE(control, nullptr);
  auto& data = game::StatisticsManager::instance->data;
  data.halkaArzSayisi = 2;
  data.borsaBasariliIslem = 1;
  data.borsaToplamIslem = 3;
  control->onClick.Invoke();
  // The second press must rebuild the list instead of appending to it: 3 headers and 28 value rows
  // make 31 children, where appending would give 62.
  control->onClick.Invoke();
  ASSERT_EQ(list->childCount(), 31u);

  game::StatItemUI& header = Row(0);
  EXPECT_EQ(header.baslikYazisi->text(), "--- FİNANSAL İMPARATORLUK ---");
  EXPECT_TRUE(header.baslikYazisi->bold());
  EXPECT_EQ(header.baslikYazisi->horizontalAlignment(), ui::HAlign::Center);
  // Headers and value rows share one row type, so a header has a value label too, and it has to be
  // switched off.
  EXPECT_FALSE(header.degerYazisi->gameObject().activeSelf());

  game::StatItemUI& offerings = Row(4);
  EXPECT_EQ(offerings.baslikYazisi->text(), "Halka Arz (Prestij)");
  EXPECT_EQ(offerings.degerYazisi->text(), "2 Kez");
  EXPECT_TRUE(offerings.degerYazisi->gameObject().activeSelf());
  EXPECT_FALSE(offerings.baslikYazisi->bold());
  EXPECT_EQ(offerings.baslikYazisi->horizontalAlignment(), ui::HAlign::Left);
  EXPECT_EQ(Row(11).baslikYazisi->text(), "--- OPERASYONEL GÜÇ ---");
  EXPECT_EQ(Row(24).degerYazisi->text(), "%33,3");
  EXPECT_EQ(Row(30).baslikYazisi->text(), "Satın Alınan Mağaza Ürünü");

  // The panel shows the record of the moment it was built.
  data.halkaArzSayisi = 3;
  // Changing the record leaves the labels alone until the next press builds the rows again.
  EXPECT_EQ(Row(4).degerYazisi->text(), "2 Kez");
  control->onClick.Invoke();
  EXPECT_EQ(list->childCount(), 31u);
  EXPECT_EQ(Row(4).degerYazisi->text(), "3 Kez");
}

}  // namespace
