/*
 * Start shows the curtain opaque, then a routine lowers its alpha by elapsed time and deactivates
 * it; without a curtain nothing starts.
 */
#include "game/interface/SahneAcilisEfekti.h"

#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Time.h"
#include "ui/Image.h"

namespace game {

void SahneAcilisEfekti::Start() {
  ui::Image* perde = siyahPerde.get();
  if (!perde) return;
  perde->gameObject().SetActive(true);
  // Over everything else of its canvas, whatever was added after it.
  perde->gameObject().SetAsLastSibling();
  perde->SetColor({0, 0, 0, 1});
  StartRoutine(AydinligaGecis());
}

engine::Routine SahneAcilisEfekti::AydinligaGecis() {
  float gecen = 0;
  engine::Color renk = siyahPerde ? siyahPerde->color() : engine::Color{0, 0, 0, 1};
  // A duration of zero skips the loop, so the division below never sees it and the curtain is
  // hidden at once.
  while (gecen < aydinlanmaSuresi) {
    gecen += engine::Time::deltaTime();
    renk.a = 1 - engine::Clamp01(gecen / aydinlanmaSuresi);
    // Fetched anew after each wait, as the image may be gone by then.
    if (ui::Image* perde = siyahPerde.get()) perde->SetColor(renk);
    co_await engine::NextFrame{};
  }
  if (ui::Image* perde = siyahPerde.get()) perde->gameObject().SetActive(false);
}

}  // namespace game
