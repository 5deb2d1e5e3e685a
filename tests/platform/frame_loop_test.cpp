#include "platform/FrameLoop.h"

#include <gtest/gtest.h>

namespace {

using platform::FrameLoop;

engine::Device Settings(int targetFrameRate, int vSyncCount) {
  engine::Device d;
  d.targetFrameRate = targetFrameRate;
  d.vSyncCount = vSyncCount;
  return d;
}

TEST(FrameLoop, FixedStepIsOneSixtiethAndNeverWaits) {
  FrameLoop loop(true);
  for (double now : {0.0, 0.0, 5.0, 4.0}) {
    EXPECT_FLOAT_EQ(loop.BeginFrame(now), 1.0f / 60);
    EXPECT_LE(loop.NextFrameAt(Settings(30, 1), 60), now);
  }
}

TEST(FrameLoop, RealTimeFramesMeasureElapsedTimeClampedToAThird) {
  FrameLoop loop(false);
  EXPECT_FLOAT_EQ(loop.BeginFrame(100.0), 1.0f / 60);  // nothing to measure yet
  EXPECT_FLOAT_EQ(loop.BeginFrame(100.02), 0.02f);
  EXPECT_FLOAT_EQ(loop.BeginFrame(130.0), FrameLoop::kMaxFrameTime);
  EXPECT_FLOAT_EQ(loop.BeginFrame(129.0), 0.0f);  // a clock stepping back is not negative time
  loop.Reset();
  EXPECT_FLOAT_EQ(loop.BeginFrame(500.0), 1.0f / 60);  // the pause before is not counted
}

TEST(FrameLoop, MinimumIntervalFollowsFrameRateAndVsync) {
  struct Row {
    int target, vsync, refresh;
    double interval;
  };
  const Row rows[] = {
      {-1, 0, 60, 1.0 / 60},    // uncapped: no faster than the display
      {-1, 0, 144, 1.0 / 144},  //
      {60, 0, 144, 1.0 / 60},   // cap only
      {-1, 1, 144, 1.0 / 144},  // every blank
      {-1, 2, 60, 2.0 / 60},    // every second blank
      {60, 1, 60, 1.0 / 60},    // the game's own setting
      {30, 1, 60, 1.0 / 30},    // the lower rate wins
      {120, 1, 60, 1.0 / 60},   //
      {-1, 1, 0, 1.0 / 60},     // unknown refresh rate
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(testing::Message() << r.target << "/" << r.vsync << "/" << r.refresh);
    EXPECT_DOUBLE_EQ(FrameLoop::MinFrameInterval(Settings(r.target, r.vsync), r.refresh),
                     r.interval);
  }
}

TEST(FrameLoop, CappedLoopKeepsTheAverageRateWithoutCatchingUpBursts) {
  FrameLoop loop(false);
  engine::Device d = Settings(50, 0);
  // Frames that take no time start exactly 20 ms apart.
  double now = 0;
  for (int i = 0; i < 10; ++i) {
    loop.BeginFrame(now);
    now = loop.NextFrameAt(d, 60);
  }
  EXPECT_NEAR(now, 0.2, 1e-9);
  // A frame starting 5 ms late does not push the next one back: the pace holds.
  loop.BeginFrame(now + 0.005);
  EXPECT_NEAR(loop.NextFrameAt(d, 60), 0.22, 1e-9);
  // After a stall of a second, the next frame is one interval later, not a burst of 50.
  loop.BeginFrame(1.5);
  EXPECT_NEAR(loop.NextFrameAt(d, 60), 1.52, 1e-9);
  loop.BeginFrame(1.52);
  EXPECT_NEAR(loop.NextFrameAt(d, 60), 1.54, 1e-9);
}

}  // namespace
