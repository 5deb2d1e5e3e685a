#pragma once

#include <deque>
#include <string>
#include <unordered_set>
#include <vector>

#include "ui/DrawList.h"

namespace engine {
class SceneManager;
}
namespace ui {
class Canvas;
}

namespace platform {

class FramePainter;
class TextCache;

// Work for the time a frame leaves before the next one is due: the labels of hidden panels and
// windows are rasterized ahead, a few runs at a time, their pictures are sent to decode and then
// made into the textures they are drawn with, a few at a time, so that a first opening draws at
// once what it shows and no idle frame runs late either. What is
// hidden is looked at again now and then, as texts and pictures change while nobody sees them.
class IdlePreparer {
 public:
  // One step never takes longer than this, whatever time the frame leaves ...
  static constexpr double kMaxStepSeconds = 0.004;
  // ... and leaves this much before the next frame.
  static constexpr double kMarginSeconds = 0.002;
  // How often the hidden panels and windows are looked at again once all is prepared.
  static constexpr double kLookAgainSeconds = 0.25;
  // Labels laid out in one step at most, as laying a text out costs about as much as
  // rasterizing it; fewer when the step's time is up first.
  static constexpr int kLayoutsPerStep = 12;

  IdlePreparer(FramePainter& painter, TextCache& texts) : painter_(painter), texts_(texts) {}

  // Does what fits before `deadline` (seconds of the steady clock, when the next frame is due),
  // but always some of it, so that a loop without any frame pacing gets there too. Call after a
  // frame is drawn, with the size it was drawn at.
  void Step(engine::SceneManager& scenes, int width, int height, double deadline);
  // Whether everything hidden is prepared, as of the last look.
  bool done() const { return phase_ == Phase::Resting && looks_ > 0; }
  // Runs waiting to be rasterized.
  size_t waiting() const { return queue_.size(); }
  // Times the hidden panels and windows were looked at.
  int lookedAt() const { return looks_; }

  static double Now();

 private:
  struct Run {
    std::string text;
    float pixelSize = 0;
    bool bold = false;
  };
  enum class Phase { Resting, Pictures, Labels, Rasterizing, Textures };
  // Queues the runs of hidden labels not held yet, laying them out until `end` (at least one
  // unless the step `worked` already); false while some are left to lay out.
  bool LookAtLabels(engine::SceneManager& scenes, int width, int height, double end, bool worked);

  FramePainter& painter_;
  TextCache& texts_;
  Phase phase_ = Phase::Resting;
  std::deque<Run> queue_;
  std::unordered_set<std::string> queued_;  // in this look
  std::vector<ui::Canvas*> canvases_;
  ui::DrawList list_;
  size_t nextTexture_ = 0;   // where the round of hidden pictures' textures goes on
  bool passedOver_ = false;  // pictures of this round were still decoding
  double nextLook_ = 0;
  int looks_ = 0;
};

}  // namespace platform
