#pragma once

#include <cstdint>
#include <vector>

#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/Template.h"

namespace engine {
class RandomDraws;
}  // namespace engine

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
  // Copies of one plain picture drawn as coins.
  struct Grup {
    engine::Ref<ui::ImageCopies> kopyalar;
    Sablon sablon = nullptr;
    size_t canli = 0;  // its coins still going
    // How a fresh copy of the template is turned and scaled.
    float tazeAci = 0;
    engine::Vec2 tazeBoyut{1, 1};
  };
  struct Yagmur {
    engine::Template kullanilacakPrefab;
    float sacilmaYaricapi = 0;
    int32_t i = 0;      // coins made
    uint64_t sira = 0;  // start order among showers and coins
    bool bitti = false;
    int64_t sonrakiKare = 0;  // due from this frame
    double sonrakiZaman = 0;  // and from this game time
  };
  struct Altin {
    float gecenZaman = 0, animasyonSuresi = 0;
    engine::Vec2 baslangicPozisyonu, fark;  // fark: from the start to the target
    engine::Vec2 hedefPozisyonu;
    float kuculmeZamani = 0;
    bool kuculuyor = false;
    bool bitti = false;
    // A drawn coin: its group and its copy there; an object of its own: kGrupsuz and its place
    // in nesneler_.
    uint32_t grup = kGrupsuz, kopya = 0;
    int64_t sonrakiKare = 0;  // due from this frame
    uint64_t sira = 0;
    engine::Vec3 orijinalBoyut;
  };

  // Makes the shower's next coin and its first step.
  void AltinYap(size_t yagmur, ui::RectTransform& katman);
  // Starts a drawn coin of the template when it is a plain picture, at the end of the layer; the
  // group's index, or kGrupsuz with `kopya` set to an object of the template's (or to null).
  uint32_t GrubaKat(const engine::Template& t, ui::RectTransform& katman,
                    engine::GameObject*& kopya);
  // One step of a coin; false when it has ended (and was put away).
  bool AltinUcmaAnimasyonu(Altin& a, float dt, int64_t kare, engine::RandomDraws& rastgele);
  // The flight and the shrink, on what shows the coin; false once they are over.
  template <class Yer>
  bool Ucus(Altin& a, float dt, int64_t kare, Yer yer, engine::RandomDraws& rastgele);
  // Steps the due coins of [bas, son).
  void Adimla(size_t bas, size_t son, float dt, int64_t kare, engine::RandomDraws& rastgele);
  void Bitir(Altin& a);
  // 1 + 0.2 sin(t 4 pi), the shrink's pulse at time t. Coins that began shrinking in the same
  // frame are at the same time, so a frame works out only a few sines however many shrink.
  float Nabiz(float t);
  // Where each group's copies are now (null once a group is gone).
  void GruplariBul();
  // Takes out the ended showers and coins and the copies of ended coins.
  void Topla();

  std::vector<Yagmur> yagmurlar_;                         // in start order
  std::vector<Altin> altinlar_;                           // in start order
  std::vector<engine::Ref<ui::RectTransform>> nesneler_;  // coins that are objects of their own
  size_t canli_ = 0, bitenAltin_ = 0;
  uint64_t sonSira_ = 0;
  std::vector<Grup> gruplar_;
  std::vector<ui::ImageCopies*> grupYeri_;  // gruplar_'s copies, as GruplariBul found them
  uint32_t sonGrup_ = kGrupsuz;             // where the latest drawn coin went
  Sablon resimOlmayan_ = nullptr;           // a plain template found not to be a plain picture
  static constexpr size_t kNabizYeri = 64;
  float nabizZamani_[kNabizYeri];
  float nabizDegeri_[kNabizYeri] = {};
};

}  // namespace game
