#include "platform/IdlePreparer.h"

#include <algorithm>
#include <chrono>

#include "platform/FramePainter.h"
#include "platform/TextCache.h"
#include "ui/Canvas.h"

namespace platform {

double IdlePreparer::Now() {
  using namespace std::chrono;
  return duration<double>(steady_clock::now().time_since_epoch()).count();
}

bool IdlePreparer::LookAtLabels(engine::SceneManager& scenes, int width, int height) {
  canvases_.clear();
  ui::Canvas::Collect(scenes, canvases_);
  list_.Clear();
  int layouts = kLayoutsPerStep;
  bool complete = true;
  for (ui::Canvas* canvas : canvases_)
    complete = ui::BuildHiddenLabels(*canvas, width, height, list_, layouts) && complete;
  std::string key;
  for (const ui::DrawLabel& label : list_.labels) {
    // Held ones, and runs held ahead (asked for again below), are kept while hidden.
    if (texts_.Keep(label, list_)) continue;
    for (uint32_t i = 0; i < label.runCount; ++i) {
      const ui::DrawTextRun& run = list_.runs[label.firstRun + i];
      if (run.text.empty()) continue;
      key = std::to_string(TextCache::PixelSizeOf(run.pixelSize));
      key += run.bold ? 'b' : 'r';
      key += run.text;
      // Copied: the list's views last only until the scenes change.
      if (queued_.insert(key).second)
        queue_.push_back({std::string(run.text), run.pixelSize, run.bold});
    }
  }
  list_.Clear();
  return complete;
}

void IdlePreparer::Step(engine::SceneManager& scenes, int width, int height, double deadline) {
  const double now = Now();
  const double end = std::min(deadline - kMarginSeconds, now + kMaxStepSeconds);
  switch (phase_) {
    case Phase::Resting:
      if (now < nextLook_) return;
      ++looks_;
      queued_.clear();
      phase_ = Phase::Pictures;
      [[fallthrough]];
    case Phase::Pictures:
      // First, as they decode on worker threads meanwhile. A picture a panel shows may have
      // been set since the last look (a row's icon).
      painter_.PrepareHidden(scenes, width, height);
      phase_ = Phase::Labels;
      if (Now() >= end) return;
      [[fallthrough]];
    case Phase::Labels:
      if (LookAtLabels(scenes, width, height)) phase_ = Phase::Rasterizing;
      if (Now() >= end) return;
      [[fallthrough]];
    case Phase::Rasterizing:
    case Phase::Textures:
      break;
  }
  if (phase_ != Phase::Textures) {
    bool rasterized = false;
    while (!queue_.empty()) {
      if (rasterized && Now() >= end) break;
      const Run& run = queue_.front();
      rasterized = texts_.Prepare(run.text, run.pixelSize, run.bold) || rasterized;
      queue_.pop_front();
    }
    if (phase_ != Phase::Rasterizing || !queue_.empty()) return;
    // Last: the pictures have been decoding on the workers meanwhile.
    phase_ = Phase::Textures;
    nextTexture_ = 0;
    passedOver_ = false;
    if (rasterized && Now() >= end) return;
  }
  if (!painter_.MakeHiddenTextures(scenes, width, height, nextTexture_, passedOver_,
                                   [end] { return Now() >= end; }))
    return;
  if (passedOver_) {
    // Another round for those, once they have decoded.
    nextTexture_ = 0;
    passedOver_ = false;
    return;
  }
  phase_ = Phase::Resting;
  nextLook_ = Now() + kLookAgainSeconds;
}

}  // namespace platform
