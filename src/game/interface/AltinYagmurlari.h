#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/Template.h"

namespace ui {
class RectTransform;
}  // namespace ui

namespace game {

// The coin showers of the main screen and the coins they fly, all stepped from one place once a
// frame rather than by a routine and an object walk per coin. Showers and coins are stepped in
// the order they were started, so the random draws come in the same order as they would from a
// routine each.
//
// A coin whose flight and shrink are over is hidden and kept under the effect layer, and a later
// coin flies it again instead of making a new copy: only when its template is a plain function
// (every call makes the same copy) and nothing in the copy changes by itself, so what the flight
// changed (place, turn and size) is all that has to be put back.
class AltinYagmurlari {
 public:
  static constexpr int kYagmurdakiAltinSayisi = 40;
  static constexpr float kAltinAraligi = 0.01f;
  static constexpr float kKuculmeSuresi = 0.25f;
  // Copies kept hidden at most; coins past it are removed as they end.
  static constexpr size_t kSaklananEnFazla = 512;

  AltinYagmurlari();
  ~AltinYagmurlari();
  AltinYagmurlari(const AltinYagmurlari&) = delete;
  AltinYagmurlari& operator=(const AltinYagmurlari&) = delete;

  // A shower of copies of `kullanilacakPrefab` landing within `sacilmaYaricapi` of the layer's
  // anchor: its first coin is made and takes its first step now, the others come one per wait.
  void Baslat(engine::Template kullanilacakPrefab, float sacilmaYaricapi,
              ui::RectTransform& katman);
  // One frame of every shower and coin due; a shower ends early once the layer is gone.
  void Adim(const engine::Ref<ui::RectTransform>& canvasParent);
  // Nothing is left to step.
  bool Bos() const { return canli_ == 0; }

 private:
  using Sablon = engine::GameObject& (*)(engine::GameObject&);
  struct Yagmur;
  struct Havuz;
  // One shower or one coin.
  struct Is {
    std::unique_ptr<Yagmur> yagmur;  // set for a shower
    engine::Ref<ui::RectTransform> para;
    engine::Vec2 baslangicPozisyonu, hedefPozisyonu;
    float animasyonSuresi = 0, gecenZaman = 0, kuculmeZamani = 0;
    engine::Vec3 orijinalBoyut;
    bool kuculuyor = false;
    bool bitti = false;
    Sablon sablon = nullptr;  // the copy may be kept for another coin
    int64_t sonrakiKare = 0;  // due from this frame
    double sonrakiZaman = 0;  // and from this game time
  };

  // Makes the shower's next coin and its first step.
  void AltinYap(size_t yagmur, ui::RectTransform& katman);
  // A copy of the template, a kept one when there is one.
  engine::GameObject* Kopya(const engine::Template& t, Sablon& sablon, ui::RectTransform& katman);
  // One step of a coin; false when it has ended.
  bool AltinUcmaAnimasyonu(Is& a, float dt, int64_t kare);
  void Bitir(Is& a);

  std::vector<Is> isler_;  // in start order; ended ones are taken out once they are many
  size_t canli_ = 0;
  std::unique_ptr<Havuz> havuz_;
};

}  // namespace game
