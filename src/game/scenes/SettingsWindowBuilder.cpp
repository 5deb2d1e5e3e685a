/*
 * Builds the settings window and connects it to the scene's SettingsManager in both directions.
 * The manager receives references to the sounds, icons, labels and panels, while each control gets
 * a listener that calls one of the manager's methods. Sound and picture names are set first and do
 * not depend on the window; the switches, buttons and overlays need its content object. The
 * overlays for the promo code and the reset start hidden and are built last, so they lie over the
 * controls.
 */
#include "game/scenes/SettingsWindowBuilder.h"

#include <array>
#include <string>

#include "engine/AudioSource.h"
#include "engine/Template.h"
#include "game/scenes/ScreenParts.h"
#include "game/startup/SettingsManager.h"
#include "ui/Find.h"
#include "ui/InputField.h"

namespace game {

namespace {

using screen::MakeButton;
using screen::MakeImage;
using screen::MakeLabel;
using screen::Place;
namespace colors = screen::colors;

// Controls call the manager through its instance, so a control never holds a manager.
void OnSettings(ui::Button& button, void (SettingsManager::*action)()) {
  // The manager is looked up at the moment of the press, so the listener keeps nothing but the
  // method pointer, and a press without a manager does nothing.
  button.onClick.AddPersistentListener([action] {
    if (SettingsManager* s = SettingsManager::instance.get()) (s->*action)();
  });
}

// Gives a button the row card. The picture is set before slicing, since the callers create these
// buttons with no picture and SetSliced skips an image without one.
void RowLook(ui::Button& b) {
  if (auto* img = b.gameObject().GetComponent<ui::Image>()) {
    screen::SetPicture(*img, "row_bg", colors::kNavyRow);
    screen::SetSliced(*img, screen::kRowBorder);
  }
}

// Expects the picture to be set already by MakeButton; on a plain colour it changes nothing.
void ButtonLook(ui::Button& b) {
  if (auto* img = b.gameObject().GetComponent<ui::Image>())
    screen::SetSliced(*img, screen::kButtonBorder);
}

// One switch: a row with its icon and its label, flipped by a press anywhere on it.
struct Switch {
  // Both references go to the manager, which needs them to show the switch's state.
  engine::Ref<ui::Image> icon;
  engine::Ref<ui::Label> label;
};
// Builds the row as one large button. The icon spans 28 to 124 from the left edge and the label
// starts at 150, so they never overlap. The label starts empty, and the picture passed in is only
// the initial one.
Switch MakeSwitch(engine::GameObject& parent, const char* name, float top, const char* picture,
                  void (SettingsManager::*action)()) {
  ui::Button& row = MakeButton(parent, name, Place::Top(top, 130, 40), "", colors::kNavyRow);
  RowLook(row);
  OnSettings(row, action);
  ui::Image& icon = MakeImage(row.gameObject(), "Ikon", Place::At(0, 0.5f, 28, 0, 96, 96), picture,
                              colors::kGold);
  // Otherwise the icon would catch presses meant for the row.
  icon.raycastTarget = false;
  ui::Label& label =
      MakeLabel(row.gameObject(), "Yazi", Place::Fill(150, 0, 24, 0), "",
                {.size = 44, .color = colors::kText, .bold = true, .h = ui::HAlign::Left});
  return {icon.ref<ui::Image>(), label.ref<ui::Label>()};
}

// A panel over the window content below its title, hidden until its button opens it.
engine::GameObject& MakeOverlay(engine::GameObject& content, const char* name, const char* title) {
  // The top inset of 100 leaves the window's own title uncovered.
  ui::Image& panel = MakeImage(content, name, Place::Fill(0, 0, 0, 100), "", colors::kCream);
  engine::GameObject& p = panel.gameObject();
  MakeLabel(p, std::string(name) + "Baslik", Place::Top(0, 80), title,
            {.size = 44, .color = colors::kNavyRow, .bold = true});
  // Callers go on adding children after this; the panel being inactive does not stop them from
  // being built.
  p.SetActive(false);
  return p;
}

// Builds the code field, the message line and the two buttons, and hands the manager the panel,
// the field and the message label. The listeners carry no text themselves, so the manager reads
// the code through promoInput.
void BuildPromoPanel(engine::GameObject& content, SettingsManager& s) {
  engine::GameObject& panel = MakeOverlay(content, "PromoPaneli", "PROMO KODU");
  s.promoKoduPaneli = panel.ref();

  ui::Image& box =
      MakeImage(panel, "PromoInput", Place::Top(100, 130, 60), "row_bg", colors::kNavyRow);
  screen::SetSliced(box, screen::kRowBorder);
  auto& field = box.gameObject().AddComponent<ui::InputField>();
  field.characterLimit = 32;
  ui::Label& typed =
      MakeLabel(box.gameObject(), "Text", Place::Fill(36, 0, 36, 0), "",
                {.size = 52, .color = colors::kText, .bold = true, .h = ui::HAlign::Left});
  // The player's input is shown literally, so markup typed into the field does not style the text.
  typed.SetRichText(false);
  ui::Label& hint = MakeLabel(box.gameObject(), "Placeholder", Place::Fill(36, 0, 36, 0), "KOD",
                              {.size = 48, .color = colors::kMuted, .h = ui::HAlign::Left});
  field.textComponent = typed.ref<ui::Label>();
  field.placeholder = hint.ref<ui::Label>();
  // Comes after both labels are assigned, so that the refresh can work with them.
  field.Refresh();
  s.promoInput = field.ref<ui::InputField>();

  s.promoMesajYazisi = MakeLabel(panel, "PromoMesaj", Place::Top(260, 90, 40), "",
                                 {.size = 42, .color = colors::kNavyDark, .bold = true})
                           .ref<ui::Label>();

  // The pivot is the middle of the top edge, so this button spans -380 to -20 around the centre
  // line and the next one 20 to 380, leaving a gap of 40. Both start at 400, below the message
  // line that ends at 260 + 90 = 350.
  ui::Button& use =
      MakeButton(panel, "PromoKullan", Place::At(0.5f, 1, -200, -400, 360, 140), "button_bg",
                 colors::kEmerald, "KULLAN", {.size = 46, .color = colors::kText, .bold = true});
  ButtonLook(use);
  OnSettings(use, &SettingsManager::PromoKodunuKullan);
  ui::Button& close =
      MakeButton(panel, "PromoKapat", Place::At(0.5f, 1, 200, -400, 360, 140), "", colors::kNavyRow,
                 "KAPAT", {.size = 46, .color = colors::kText, .bold = true});
  RowLook(close);
  OnSettings(close, &SettingsManager::PromoPaneliniKapat);
}

// The second step of a reset: the window's reset button only opens this panel, and the wipe is
// bound to the confirming button here. The warning ends at 100 + 320 = 420, just above the buttons
// at 450.
void BuildResetPanel(engine::GameObject& content, SettingsManager& s) {
  engine::GameObject& panel = MakeOverlay(content, "SifirlamaPaneli", "OYUNU SIFIRLA");
  s.sifirlamaPaneli = panel.ref();
  MakeLabel(panel, "SifirlamaUyarisi", Place::Top(100, 320, 50),
            "Tüm ilerlemen silinecek: nakit, yatırımlar, borsa, yetenekler, mağaza, başarımlar ve "
            "istatistikler. Bu işlem geri alınamaz!",
            {.size = 42, .color = colors::kNavyDark, .wrap = true});
  ui::Button& yes =
      MakeButton(panel, "SifirlamaEvet", Place::At(0.5f, 1, -200, -450, 360, 140), "button_red",
                 colors::kGoldDeep, "SIFIRLA", {.size = 46, .color = colors::kText, .bold = true});
  ButtonLook(yes);
  OnSettings(yes, &SettingsManager::OyunuTamamenSifirla);
  ui::Button& no =
      MakeButton(panel, "SifirlamaVazgec", Place::At(0.5f, 1, 200, -450, 360, 140), "",
                 colors::kNavyRow, "VAZGEÇ", {.size = 46, .color = colors::kText, .bold = true});
  RowLook(no);
  OnSettings(no, &SettingsManager::SifirlamaPaneliniKapat);
}

}  // namespace

void BuildSettingsWindow(engine::Scene& scene) {
  auto* s = scene.root().GetComponentInChildren<SettingsManager>(true);
  // Without a manager there is nothing to connect, so not even the sound objects are created.
  if (!s) return;

  // The background music loops from the start; muting keeps it going silently.
  engine::GameObject& sound = scene.CreateObject("Ses");
  auto& music = sound.CreateChild("ArkaPlanMuzigi").AddComponent<engine::AudioSource>();
  music.bus = engine::AudioSource::Bus::Music;
  music.clip = "music";
  music.playOnAwake = true;
  s->arkaPlanMuzigi = music.ref<engine::AudioSource>();
  s->sfxKaynagi = sound.CreateChild("SfxKaynagi")
                      .AddComponent<engine::AudioSource>()
                      .ref<engine::AudioSource>();
  s->paraSesi = "coin";

  // Only names are stored here, one pair per switch; the switches below start with the "on"
  // picture of each pair.
  s->muzikAcikResim = "music_on";
  s->muzikKapaliResim = "music_off";
  s->sesAcikResim = "sound_on";
  s->sesKapaliResim = "sound_off";
  s->bildirimAcikResim = "bell_on";
  s->bildirimKapaliResim = "bell_off";

  // Every tap on the main button chimes.
  if (auto* tap = ui::FindObjectNamed(scene.root(), "AnaButon"))
    if (auto* b = tap->GetComponent<ui::Button>()) OnSettings(*b, &SettingsManager::ParaSesiniCal);

  engine::GameObject* content = ui::FindObjectNamed(scene.root(), "AyarlarIcerik");
  // The sounds and the main button's chime are already set up, so they work even when the window
  // content is absent.
  if (!content) return;
  if (auto* soon = content->Find("Yakinda")) engine::DestroyImmediate(*soon);

  // The rows are 130 high and start 150 apart, at 120, 270 and 420, which leaves gaps of 20. The
  // last ends at 550, above the promo button at 620.
  Switch m = MakeSwitch(*content, "MuzikAnahtari", 120, "music_on",
                        &SettingsManager::MuzikDurumunuDegistir);
  s->muzikIkonu = m.icon;
  s->muzikYazisi = m.label;
  Switch e =
      MakeSwitch(*content, "SesAnahtari", 270, "sound_on", &SettingsManager::SesDurumunuDegistir);
  s->sesIkonu = e.icon;
  s->sesYazisi = e.label;
  Switch n = MakeSwitch(*content, "BildirimAnahtari", 420, "bell_on",
                        &SettingsManager::BildirimDurumunuDegistir);
  s->bildirimIkonu = n.icon;
  s->bildirimYazisi = n.label;

  ui::Button& promo = MakeButton(*content, "PromoKoduButonu", Place::Top(620, 140, 120),
                                 "button_bg", colors::kEmerald, "PROMO KODU",
                                 {.size = 46, .color = colors::kText, .bold = true});
  ButtonLook(promo);
  OnSettings(promo, &SettingsManager::PromoPaneliniAc);
  ui::Button& reset = MakeButton(*content, "SifirlamaButonu", Place::Top(800, 140, 120),
                                 "button_red", colors::kGoldDeep, "OYUNU SIFIRLA",
                                 {.size = 46, .color = colors::kText, .bold = true});
  ButtonLook(reset);
  OnSettings(reset, &SettingsManager::SifirlamaPaneliniAc);

  // Later children are drawn over earlier ones, so the overlays must follow the switches and
  // buttons to cover them.
  BuildPromoPanel(*content, *s);
  BuildResetPanel(*content, *s);
}

}  // namespace game
