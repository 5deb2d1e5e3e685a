/*
 * Steps a real engine frame by frame and checks when component timers fire and in what order
 * coroutine routines resume. The fixture loads a scene with one host component, which owns the
 * timers and routines. The coroutine functions between the tests push lines into a log as they
 * advance, and the tests compare it with the order they expect. StartRoutine runs the first step
 * at once and engine.Step the later ones, so the number of frames decides how far a log gets.
 */
#include <gtest/gtest.h>

#include "engine/RoutineScheduler.h"
#include "engine/Template.h"
#include "test_support.h"

using namespace engine;

namespace {

struct Host : Component {};

struct TimersAndRoutines : ::testing::Test {
  Engine engine;
  Host* host = nullptr;
  std::vector<std::string> log;

  void SetUp() override {
    // The builder runs again when scene 1 is reloaded, so host then points at the new component
    // and not at the destroyed one.
    engine.scenes().Register(
        1, "game", [this](Scene& s) { host = &s.CreateObject("host").AddComponent<Host>(); });
    engine.scenes().LoadSceneNow(1);
  }
  // Steps frames of dt until the game time reaches t.
  void RunUntil(double t, float dt = 0.1f) {
    while (Time::time() + 1e-9 < t) engine.Step(dt);
  }
};

TEST_F(TimersAndRoutines, OneShotAndRepeatingTimersFireAtTheirTimes) {
  std::vector<double> once, repeat;
  host->Invoke([&] { once.push_back(Time::time()); }, 0.5f);
  host->InvokeRepeating([&] { repeat.push_back(Time::time()); }, 2.f, 2.f);
  // Steps of 0.1 s stop at about 7.1 s, past the repeat at 6 and short of the one due at 8.
  RunUntil(7.05);
  ASSERT_EQ(once.size(), 1u);
  EXPECT_NEAR(once[0], 0.5, 1e-6);
  ASSERT_EQ(repeat.size(), 3u);
  EXPECT_NEAR(repeat[0], 2.0, 1e-5);
  EXPECT_NEAR(repeat[1], 4.0, 1e-5);
  EXPECT_NEAR(repeat[2], 6.0, 1e-5);
}

TEST_F(TimersAndRoutines, TimersEndWithTheirComponent) {
  int calls = 0;
  host->InvokeRepeating([&] { ++calls; }, 0.1f, 0.1f);
  RunUntil(0.35);
  EXPECT_GE(calls, 3);
  Destroy(host->gameObject());
  engine.Step(0.1f);  // removed at the end of this frame
  // Counted after the removing frame, because the timer may still fire during it.
  int before = calls;
  RunUntil(1.0);
  EXPECT_EQ(calls, before);
}

Routine Steps(std::vector<std::string>& log) {
  log.push_back("first");
  co_await NextFrame{};
  log.push_back("second@" + std::to_string(Time::frameCount()));
  co_await WaitForSeconds{1.f};
  log.push_back("third@" + std::to_string(Time::frameCount()));
}

TEST_F(TimersAndRoutines, RoutineRunsFirstStepAtOnceThenOneFrameThenItsWait) {
  engine.Step(0.25f);  // frame 1
  host->StartRoutine(Steps(log));
  EXPECT_EQ(log, (std::vector<std::string>{"first"}));
  engine.Step(0.25f);  // frame 2
  EXPECT_EQ(log.back(), "second@2");
  engine.Step(0.25f);
  engine.Step(0.25f);
  engine.Step(0.25f);
  // Frames 3 to 5 add 0.75 s of the 1 s wait. A step of 0.25 has no rounding in binary, so the
  // wait ends in frame 6 and not one later.
  EXPECT_EQ(log.size(), 2u);
  engine.Step(0.25f);  // frame 6: 1 s after frame 2
  EXPECT_EQ(log.back(), "third@6");
}

// tag is taken by value so that the coroutine keeps its own copy; log is a reference and must
// outlive the routine. After its last entry the routine still waits one frame before it ends.
Routine Tagged(std::vector<std::string>& log, std::string tag, int steps) {
  for (int i = 0; i < steps; ++i) {
    log.push_back(tag + std::to_string(i));
    co_await NextFrame{};
  }
}

TEST_F(TimersAndRoutines, RoutinesInterleaveInStartOrderAndAHandleStopsOne) {
  auto a = host->StartRoutine(Tagged(log, "a", 3));
  host->StartRoutine(Tagged(log, "b", 3));
  engine.Step(0.1f);
  host->StopRoutine(a);
  engine.Step(0.1f);
  engine.Step(0.1f);
  EXPECT_EQ(log, (std::vector<std::string>{"a0", "b0", "a1", "b1", "b2"}));
}

TEST_F(TimersAndRoutines, RoutinesEndWithTheirOwnerAndWithTheScene) {
  host->StartRoutine(Tagged(log, "x", 100));
  engine.Step(0.1f);
  EXPECT_EQ(log.size(), 2u);
  engine.scenes().LoadScene(1);
  engine.Step(0.1f);  // the reload happens at the end of this frame
  // The old scene's routine may still step in the frame that reloads, so the count is taken after
  // it.
  size_t n = log.size();
  engine.Step(0.1f);
  engine.Step(0.1f);
  EXPECT_EQ(log.size(), n);
  EXPECT_EQ(engine.routines().size(), 0u);
}

TEST_F(TimersAndRoutines, DeactivatingTheObjectStopsItsRoutines) {
  host->StartRoutine(Tagged(log, "x", 100));
  host->gameObject().SetActive(false);
  host->gameObject().SetActive(true);
  engine.Step(0.1f);
  EXPECT_EQ(log, (std::vector<std::string>{"x0"}));
}

Routine SelfDestroying(Host& h, std::vector<std::string>& log) {
  log.push_back("go");
  co_await NextFrame{};
  // h must not be used after this line, since its object is gone; log belongs to the fixture and
  // stays valid.
  DestroyImmediate(h.gameObject());
  log.push_back("after destroy");  // the step still finishes; nothing resumes later
  co_await NextFrame{};
  log.push_back("never");
}

TEST_F(TimersAndRoutines, ARoutineMayDestroyItsOwnObject) {
  host->StartRoutine(SelfDestroying(*host, log));
  engine.Step(0.1f);
  engine.Step(0.1f);
  EXPECT_EQ(log, (std::vector<std::string>{"go", "after destroy"}));
}

TEST_F(TimersAndRoutines, AnEndedRoutinesHandleNeverStopsTheOneThatTookItsPlace) {
  auto ended = host->StartRoutine(Tagged(log, "a", 1));
  engine.Step(0.1f);  // a ends here and gives its place back
  auto taker = host->StartRoutine(Tagged(log, "b", 3));
  // The handles must differ even if b reuses a's place, or stopping the stale one below would end
  // b.
  EXPECT_NE(ended, taker);
  host->StopRoutine(ended);
  host->StopRoutine(ended);
  engine.Step(0.1f);
  engine.Step(0.1f);
  EXPECT_EQ(log, (std::vector<std::string>{"a0", "b0", "b1", "b2"}));
  EXPECT_EQ(engine.routines().size(), 1u);  // b waits for its last frame
}

Routine Spawner(std::vector<Host*>& hosts, std::vector<std::string>& log, RoutineHandle& victim) {
  // Starts a routine on every host from inside a step, so the scheduler grows while it runs,
  // and stops one of them again before the next frame.
  for (size_t i = 0; i < hosts.size(); ++i) {
    auto h = hosts[i]->StartRoutine(Tagged(log, "h" + std::to_string(i) + ".", 2));
    if (i == 1) victim = h;
  }
  co_await NextFrame{};
  // The spawner started first and so resumes first: h1 is stopped before its second step, which is
  // why h1.1 is missing from the log.
  hosts[0]->StopRoutine(victim);
  log.push_back("spawner done");
}

TEST_F(TimersAndRoutines, RoutinesStartedAndStoppedInsideAStepKeepTheirOrderAndOwners) {
  std::vector<Host*> hosts;
  for (int i = 0; i < 40; ++i)
    hosts.push_back(&host->gameObject().CreateChild("h").AddComponent<Host>());
  RoutineHandle victim;
  host->StartRoutine(Spawner(hosts, log, victim));
  ASSERT_EQ(log.size(), 40u);
  EXPECT_EQ(log[0], "h0.0");
  EXPECT_EQ(log[39], "h39.0");
  log.clear();
  // Deactivating one host stops its routines only.
  hosts[2]->gameObject().SetActive(false);
  engine.Step(0.1f);
  std::vector<std::string> expected{"spawner done", "h0.1"};
  for (int i = 3; i < 40; ++i) expected.push_back("h" + std::to_string(i) + ".1");
  EXPECT_EQ(log, expected);
  engine.Step(0.1f);
  EXPECT_EQ(engine.routines().size(), 0u);
}

}  // namespace
