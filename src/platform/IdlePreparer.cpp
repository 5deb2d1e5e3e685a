#include "platform/IdlePreparer.h"

#include <algorithm>
#include <chrono>
#include <functional>

#include "platform/FramePainter.h"
#include "platform/TextCache.h"
#include "ui/Canvas.h"

namespace platform {

double IdlePreparer::Now() {
  using namespace std::chrono;
  return duration<double>(steady_clock::now().time_since_epoch()).count();
}

bool IdlePreparer::LookAtLabels(engine::SceneManager& scenes, int width, int height, double end,
                                bool worked) {
  canvases_.clear();
  ui::Canvas::Collect(scenes, canvases_);
  list_.Clear();
  int layouts = kLayoutsPerStep;
  // A long text takes a good part of a millisecond to lay out: a dozen could overrun the frame.
  const std::function<bool()> timeUp = [&layouts, end, worked] {
    return (worked || layouts < kLayoutsPerStep) && Now() >= end;
  };
  bool complete = true;
  for (ui::Canvas* canvas : canvases_)
    complete = ui::BuildHiddenLabels(*canvas, width, height, list_, layouts, timeUp) && complete;
  std::string key;
  for (const ui::DrawLabel& label : list_.labels) {
    // Held ones, and runs held ahead (asked for again below), are kept while hidden.
    if (texts_.Keep(label, list_)) continue;
    for (uint32_t i = 0; i < label.runCount; ++i) {
      const ui::DrawTextRun& run = list_.runs[label.firstRun + i];
      if (run.text.empty()) continue;
      TextCache::RunKey(key, run.text, TextCache::PixelSizeOf(run.pixelSize), run.bold);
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
  // Each part goes on past `end` by one piece of work at most, and only the step's first part
  // does a piece whatever the time: parts that each took one would add up to a late frame.
  bool worked = false;
  switch (phase_) {
    case Phase::Resting:
      if (now < nextLook_) return;
      ++looks_;
      queued_.clear();
      phase_ = Phase::Pictures;
      [[fallthrough]];
    case Phase::Pictures:
      // First, as they decode on worker threads meanwhile. A picture a panel shows may have
      // been set since the last look (a row's icon). Starting a decode costs a thread: the
      // first look, with every picture to start, takes a few steps.
      if (!painter_.PrepareHidden(scenes, width, height, [end] { return Now() >= end; })) return;
      phase_ = Phase::Labels;
      worked = true;
      if (Now() >= end) return;
      [[fallthrough]];
    case Phase::Labels:
      if (LookAtLabels(scenes, width, height, end, worked)) phase_ = Phase::Rasterizing;
      worked = true;
      if (Now() >= end) return;
      [[fallthrough]];
    case Phase::Rasterizing:
    case Phase::Textures:
      break;
  }
  if (phase_ != Phase::Textures) {
    while (!queue_.empty()) {
      if (worked && Now() >= end) break;
      const Run& run = queue_.front();
      worked = texts_.Prepare(run.text, run.pixelSize, run.bold) || worked;
      queue_.pop_front();
    }
    if (phase_ != Phase::Rasterizing || !queue_.empty()) return;
    // Last: the pictures have been decoding on the workers meanwhile.
    phase_ = Phase::Textures;
    nextTexture_ = 0;
    passedOver_ = false;
  }
  if (worked && Now() >= end) return;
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
