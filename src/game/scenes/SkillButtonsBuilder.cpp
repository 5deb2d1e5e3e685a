#include "game/scenes/SkillButtonsBuilder.h"

#include <array>
#include <string>

#include "game/scenes/ScreenParts.h"
#include "game/skills/SkillButtonController.h"
#include "ui/Button.h"
#include "ui/Image.h"
#include "ui/Label.h"

namespace game {

namespace {

using screen::MakeImage;
using screen::MakeLabel;
using screen::Place;
namespace colors = screen::colors;

// Between the top of the main button and the status line, in canvas units from the bottom.
constexpr float kSatirAlti = 1056;
constexpr float kButonBoyu = 112;
constexpr float kAralik = 150;
constexpr engine::Color kBeklemePerdesi{0.02f, 0.03f, 0.08f, 0.7f};

constexpr std::array<const char*, 5> kYetenekler{
    "Zaman Bükücü", "Kafein Koması", "Agresif Pazarlama", "Piyasa Şoku", "Melek Yatırım Fonu"};

}  // namespace

void BuildSkillButtons(engine::Scene& scene) {
  engine::GameObject* canvas = scene.Find("Canvas");
  if (!canvas) return;
  ui::RectTransform& row = screen::MakeRect(*canvas, "YetenekButonlari",
                                            Place::At(0.5f, 0, 0, kSatirAlti, 1080, kButonBoyu));
  // Under the panel, the menus and the effects, which are built before: the row goes behind.
  if (engine::GameObject* arz = canvas->Find("HalkaArz"))
    row.gameObject().SetSiblingIndex(arz->siblingIndex());

  const float ilkX = 540 - kAralik * (kYetenekler.size() - 1) / 2.0f;
  for (size_t i = 0; i < kYetenekler.size(); ++i) {
    ui::Button& button = screen::MakeButton(
        row.gameObject(), "YetenekButonu" + std::to_string(i),
        Place::At(0, 0, ilkX + kAralik * i - kButonBoyu / 2, 0, kButonBoyu, kButonBoyu),
        "skill_active_" + std::to_string(i), colors::kGoldDeep);
    engine::GameObject& b = button.gameObject();
    auto& controller = b.AddComponent<SkillButtonController>();
    controller.yetenekID = kYetenekler[i];
    controller.skillButton = button.ref<ui::Button>();

    // A dark veil in the picture's own shape that shrinks clockwise as the cooldown runs out.
    ui::Image& veil = MakeImage(b, "Bekleme", Place::Fill(), "skill_active_" + std::to_string(i),
                                kBeklemePerdesi, {0, 0, 0, 0.7f});
    veil.fillMethod = ui::FillMethod::Radial360;
    veil.fillOrigin = 2;
    veil.raycastTarget = false;
    controller.cooldownOverlay = veil.ref<ui::Image>();
    controller.cooldownText = MakeLabel(b, "GeriSayim", Place::Fill(-20, 0, -20, 0), "",
                                        {.size = 34, .color = colors::kText, .bold = true})
                                  .ref<ui::Label>();

    engine::Ref<SkillButtonController> ref = controller.ref<SkillButtonController>();
    button.onClick.AddPersistentListener([ref] {
      if (SkillButtonController* c = ref.get()) c->UseSkill();
    });
  }
}

}  // namespace game
