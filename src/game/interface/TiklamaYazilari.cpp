#include "game/interface/TiklamaYazilari.h"

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "game/interface/FloatingText.h"
#include "ui/Label.h"

namespace game {

engine::GameObject* TiklamaYazilari::Yap(const engine::Template& sablon, engine::GameObject& katman,
                                         float omur) {
  const Sablon* hedef = sablon ? sablon.target<Sablon>() : nullptr;
  const Sablon fonksiyon = hedef ? *hedef : nullptr;
  const double simdi = engine::Time::time();
  // As a delayed removal would count it.
  const double bitis = simdi + omur;
  for (size_t i = 0; fonksiyon && i < yazilar_.size();) {
    Yazi& y = yazilar_[i];
    engine::GameObject* o = y.kopya.get();
    FloatingText* hareket = y.hareket.get();
    ui::Label* etiket = y.etiket.get();
    if (!o || !hareket || !etiket) {
      y = std::move(yazilar_.back());
      yazilar_.pop_back();
      continue;
    }
    if (y.sablon != fonksiyon || o->parent() != &katman || simdi < y.bitis) {
      ++i;
      continue;
    }
    etiket->SetColor(y.tazeRenk);
    if (etiket->text() != y.tazeMetin) etiket->SetText(y.tazeMetin);
    o->SetActive(true);
    o->SetAsLastSibling();
    hareket->Yeniden(bitis);
    y.bitis = bitis;
    return o;
  }
  engine::GameObject* kopya = engine::Instantiate(sablon, katman);
  if (!kopya) return nullptr;
  FloatingText* hareket = fonksiyon ? kopya->GetComponent<FloatingText>() : nullptr;
  ui::Label* etiket = hareket ? kopya->GetComponentInChildren<ui::Label>() : nullptr;
  if (!etiket) {
    engine::Destroy(*kopya, omur);
    return kopya;
  }
  hareket->Bitis(bitis);
  yazilar_.push_back({kopya->ref(), hareket->ref<FloatingText>(), etiket->ref<ui::Label>(),
                      fonksiyon, etiket->color(), etiket->text(), bitis});
  return kopya;
}

}  // namespace game
