/*
 * Fills a statistics row either as a centred bold header or as a left-aligned title with its
 * value.
 */
#include "game/progress/StatItemUI.h"

#include "engine/GameObject.h"
#include "ui/Label.h"

namespace game {

void StatItemUI::Kur(const std::string& baslik, const std::string& deger, bool kategoriBasligiMi) {
  ui::Label* b = baslikYazisi.get();
  ui::Label* d = degerYazisi.get();
  if (b) b->SetText(baslik);
  if (kategoriBasligiMi) {
    if (d) d->gameObject().SetActive(false);
    if (b) {
      b->SetAlignment(ui::HAlign::Center, ui::VAlign::Middle);
      b->SetBold(true);
    }
  } else {
    if (d) {
      // Undoes what the header branch hides, so a former header can be reused.
      d->gameObject().SetActive(true);
      d->SetText(deger);
    }
    if (b) {
      b->SetAlignment(ui::HAlign::Left, ui::VAlign::Middle);
      b->SetBold(false);
    }
  }
}

}  // namespace game
