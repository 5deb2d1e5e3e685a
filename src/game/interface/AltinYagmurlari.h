#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/Template.h"

namespace ui {
class ImageCopies;
class RectTransform;
}  // namespace ui

namespace game {

// The coin showers of the main screen and the coins they fly, all stepped from one place once a
// frame rather than by a routine and an object walk per coin. Showers and coins are stepped in
// the order they were started, so the random draws come in the same order as they would from a
// routine each.
//
// A coin whose template is a plain picture (a plain function making a rectangle with an image
// and nothing else, which every call makes the same) is not an object of its own: it is a copy
// in the list of one copy of the template that draws its picture once per coin (a group). A
// group stands among the effect layer's children where its first coin started; coins started
// after something else was put on the layer go to a group placed after it, so the coins cover
// what came before them as objects of their own would. Other templates make an object per coin.
class AltinYagmurlari {
 public:
  static constexpr int kYagmurdakiAltinSayisi = 40;
  static constexpr float kAltinAraligi = 0.01f;
  static constexpr float kKuculmeSuresi = 0.25f;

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
  static constexpr uint32_t kGrupsuz = UINT32_MAX;
  struct Yagmur;
  // Copies of one plain picture drawn as coins.
  struct Grup {
    engine::Ref<ui::ImageCopies> kopyalar;
    Sablon sablon = nullptr;
    size_t canli = 0;  // its coins still going
  };
  // One shower or one coin.
  struct Is {
    std::unique_ptr<Yagmur> yagmur;       // set for a shower
    engine::Ref<ui::RectTransform> para;  // a coin that is an object of its own
    uint32_t grup = kGrupsuz, kopya = 0;  // a drawn coin: its group and its copy there
    engine::Vec2 baslangicPozisyonu, hedefPozisyonu;
    float animasyonSuresi = 0, gecenZaman = 0, kuculmeZamani = 0;
    engine::Vec3 orijinalBoyut;
    bool kuculuyor = false;
    bool bitti = false;
    int64_t sonrakiKare = 0;  // due from this frame
    double sonrakiZaman = 0;  // and from this game time
  };

  // Makes the shower's next coin and its first step.
  void AltinYap(size_t yagmur, ui::RectTransform& katman);
  // Starts a drawn coin of the template when it is a plain picture, at the end of the layer; the
  // group's index, or kGrupsuz with `kopya` set to an object of the template's (or to null).
  uint32_t GrubaKat(const engine::Template& t, ui::RectTransform& katman,
                    engine::GameObject*& kopya);
  // One step of a coin; false when it has ended.
  bool AltinUcmaAnimasyonu(Is& a, float dt, int64_t kare);
  // The flight and the shrink, on what shows the coin; false once they are over.
  template <class Yer>
  static bool Ucus(Is& a, float dt, int64_t kare, Yer yer);
  void Bitir(Is& a);
  // Takes out the ended entries and the copies of ended coins.
  void Topla();

  std::vector<Is> isler_;  // in start order; ended ones are taken out once they are many
  size_t canli_ = 0;
  std::vector<Grup> gruplar_;
  uint32_t sonGrup_ = kGrupsuz;    // where the latest drawn coin went
  Sablon resimOlmayan_ = nullptr;  // a plain template found not to be a plain picture
};

}  // namespace game
