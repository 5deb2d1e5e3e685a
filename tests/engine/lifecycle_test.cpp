/*
 * Checks the order and number of hook calls while the hooks themselves destroy, move, switch or
 * load things. Load builds a scene from a lambda, Add puts an Actor with a tag on an object, and a
 * hook that runs leaves an entry such as "row:Awake" in `journal`. The tests then drive frames
 * with engine.Step and compare counts or order. Some clear the journal between the setup and the
 * step under test, so that their counts cover that step only.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "engine/RoutineScheduler.h"
#include "engine/Template.h"
#include "test_support.h"

using namespace engine;

namespace {

// A component whose hooks run a chosen action, for the orders a scene must keep while its
// hooks reshape the tree.
struct Actor : Recorder {
  // An empty function leaves the hook as Recorder has it. The action for Start, `onStart`, is
  // inherited and takes a Recorder&.
  std::function<void(Actor&)> onAwake, onEnable, onUpdateAct, onDestroyAct;
  void Awake() override {
    // The base goes first, so this hook's entry is in the journal before those the action causes.
    Recorder::Awake();
    if (onAwake) onAwake(*this);
  }
  void OnEnable() override {
    Recorder::OnEnable();
    if (onEnable) onEnable(*this);
  }
  void Update() override {
    Recorder::Update();
    if (onUpdateAct) onUpdateAct(*this);
  }
  void OnDestroy() override {
    Recorder::OnDestroy();
    if (onDestroyAct) onDestroyAct(*this);
  }
};

struct Lifecycle : JournalFixture<Actor> {
  int Count(const std::string& entry) const {
    return int(std::count(journal.begin(), journal.end(), entry));
  }
};

TEST_F(Lifecycle, AnAwakeThatReshapesTheSceneSkipsNoSiblingsWake) {
  struct Case {
    const char* name;
    std::function<void(Actor&)> firstAwake;
  } cases[] = {
      {"keeps itself alive across loads", [](Actor& a) { DontDestroyOnLoad(a.gameObject()); }},
      {"destroys itself", [](Actor& a) { DestroyImmediate(a.gameObject()); }},
      {"moves itself to the end", [](Actor& a) { a.gameObject().SetAsLastSibling(); }},
  };
  for (auto& c : cases) {
    SCOPED_TRACE(c.name);
    journal.clear();
    // "first" gives up its place while the waking walk stands on it. If the walk counted by index,
    // "second" would slip into slot 0, the walk would go on at slot 1, and "second" would not
    // wake.
    Load([&](Scene& s) {
      Add(s.CreateObject("first"), "first").onAwake = c.firstAwake;
      Add(s.CreateObject("second"), "second");
      Add(s.CreateObject("third"), "third");
    });
    engine.Step(1 / 60.f);
    for (const char* tag : {"second", "third"}) {
      EXPECT_EQ(Count(std::string(tag) + ":Awake"), 1) << tag;
      EXPECT_EQ(Count(std::string(tag) + ":Start"), 1) << tag;
      EXPECT_EQ(Count(std::string(tag) + ":Update"), 1) << tag;
    }
    engine.scenes().UnloadAll();
  }
}

TEST_F(Lifecycle, AnUpdateThatReshapesTheSceneSkipsNoSiblingsFrame) {
  struct Case {
    const char* name;
    std::function<void(Actor&)> firstUpdate;
  } cases[] = {
      {"destroys itself now", [](Actor& a) { DestroyImmediate(a.gameObject()); }},
      {"moves itself to the end", [](Actor& a) { a.gameObject().SetAsLastSibling(); }},
      {"moves itself under another object",
       [](Actor& a) { a.gameObject().SetParent(*a.scene().Find("third")); }},
  };
  for (auto& c : cases) {
    SCOPED_TRACE(c.name);
    Load([&](Scene& s) {
      Add(s.CreateObject("first"), "first");
      Add(s.CreateObject("second"), "second");
      Add(s.CreateObject("third"), "third");
    });
    // A plain frame first, so that all three have started and the frame counted below holds only
    // the reshaping.
    engine.Step(1 / 60.f);
    auto* first = engine.scenes().active()->Find("first")->GetComponent<Actor>();
    first->onUpdateAct = c.firstUpdate;
    journal.clear();
    engine.Step(1 / 60.f);
    EXPECT_EQ(Count("second:Update"), 1);
    EXPECT_EQ(Count("third:Update"), 1);
    // Moved to the end or under "third", "first" lies ahead of the walk again and could be met
    // twice.
    EXPECT_LE(Count("first:Update"), 1) << "once a frame, wherever it moved";
    engine.scenes().UnloadAll();
  }
}

// Every OnEnable of a component is followed by its OnDisable before the next OnEnable.
::testing::AssertionResult EnablesPair(const std::vector<std::string>& journal,
                                       const std::string& tag) {
  // Only the alternation is judged: a journal that ends with the component still enabled passes,
  // and so does one without the tag.
  bool on = false;
  for (auto& e : journal) {
    if (e == tag + ":OnEnable") {
      if (on) return ::testing::AssertionFailure() << tag << " enabled twice in a row";
      on = true;
    } else if (e == tag + ":OnDisable") {
      if (!on) return ::testing::AssertionFailure() << tag << " disabled while not enabled";
      on = false;
    }
  }
  return ::testing::AssertionSuccess();
}

TEST_F(Lifecycle, EnableAndDisableComeInPairsWhateverHandlersDo) {
  Actor *panel = nullptr, *row = nullptr, *other = nullptr;
  Load([&](Scene& s) {
    auto& p = s.CreateObject("panel");
    panel = &Add(p, "panel");
    row = &Add(p.CreateChild("row"), "row");
    other = &Add(p.CreateChild("other"), "other");
  });
  engine.Step(1 / 60.f);
  GameObject& p = panel->gameObject();
  // The row switches the panel off again while the panel is being switched on.
  p.SetActive(false);
  // This SetActive(false) runs inside the SetActive(true) below, before that call has returned.
  // The inner call must win, yet no component may get an OnDisable without an OnEnable before it.
  row->onEnable = [&](Actor&) { p.SetActive(false); };
  p.SetActive(true);
  // Cleared, or the later SetActive(true) calls would be undone as well.
  row->onEnable = nullptr;
  EXPECT_FALSE(p.activeSelf());
  // A component switched off while its object is hidden, then the object shown and hidden.
  other->SetEnabled(false);
  p.SetActive(true);
  p.SetActive(false);
  // Between this call and the SetActive below, "other" may get only one OnEnable.
  other->SetEnabled(true);
  p.SetActive(true);
  // Destroyed while disabled: no OnDisable for it.
  panel->SetEnabled(false);
  // From here the pointers and `p` are dead; the checks below read only the journal.
  DestroyImmediate(p);
  for (const char* tag : {"panel", "row", "other"}) EXPECT_TRUE(EnablesPair(journal, tag));
  for (const char* tag : {"panel", "row", "other"})
    EXPECT_EQ(Count(std::string(tag) + ":OnDestroy"), 1) << tag;
  EXPECT_EQ(Count("panel:OnDisable"), Count("panel:OnEnable"));
}

TEST_F(Lifecycle, ATemplateBuiltIntoARunningSceneMaySwitchOtherObjects) {
  GameObject *sleeper = nullptr, *awake = nullptr, *list = nullptr;
  Load([&](Scene& s) {
    sleeper = &s.CreateObject("sleeper");
    // Switched off before the component is added, so "sleeper" has not woken when the template
    // runs.
    sleeper->SetActive(false);
    Add(*sleeper, "sleeper");
    awake = &s.CreateObject("awake");
    Add(*awake, "awake");
    list = &s.CreateObject("list");
  });
  engine.Step(1 / 60.f);
  journal.clear();
  Template row = [&](GameObject& parent) -> GameObject& {
    sleeper->SetActive(true);  // shown for the first time while the row is built
    awake->SetActive(false);
    auto& o = parent.CreateChild("row");
    Add(o, "row");
    return o;
  };
  Instantiate(row, *list);
  // Switching off acts at once, while waking waits until the row is complete: "sleeper" was
  // switched on first, yet its hooks come after the row's.
  EXPECT_EQ(journal, (std::vector<std::string>{"awake:OnDisable", "row:Awake", "row:OnEnable",
                                               "sleeper:Awake", "sleeper:OnEnable"}));
  engine.Step(1 / 60.f);
  EXPECT_EQ(Count("sleeper:Start"), 1);
  EXPECT_EQ(Count("row:Start"), 1);
}

TEST_F(Lifecycle, StartRunsBeforeTheFirstUpdateHoweverAComponentComesAlive) {
  Actor *disabled = nullptr, *hidden = nullptr;
  GameObject* holder = nullptr;
  Load([&](Scene& s) {
    disabled = &Add(s.CreateObject("disabled"), "disabled");
    disabled->SetEnabled(false);
    auto& h = s.CreateObject("hidden");
    h.SetActive(false);
    hidden = &Add(h, "hidden");
    holder = &s.CreateObject("holder");
  });
  // Several frames pass first, so the scene's own starting round is long over when the four
  // components come alive.
  for (int i = 0; i < 5; ++i) engine.Step(1 / 60.f);
  EXPECT_EQ(Count("disabled:Start"), 0);
  disabled->SetEnabled(true);
  hidden->gameObject().SetActive(true);
  Add(*holder, "late");
  auto& kept = engine.scenes().persistent().CreateObject("kept");
  Add(kept, "kept");
  engine.Step(1 / 60.f);
  for (const char* tag : {"disabled", "hidden", "late", "kept"}) {
    std::string t(tag);
    auto start = std::find(journal.begin(), journal.end(), t + ":Start");
    auto update = std::find(journal.begin(), journal.end(), t + ":Update");
    ASSERT_NE(start, journal.end()) << tag;
    EXPECT_LT(start, update) << tag;
  }
}

TEST_F(Lifecycle, AnObjectMovedBehindTheStartWalkStillStarts) {
  Load([&](Scene& s) {
    s.CreateObject("done");
    // When "mover" starts, the walk has passed "done" and not yet reached "late"; the move puts
    // "late" behind it. Over the two frames below it must still get one Start, and one Update
    // rather than two.
    Add(s.CreateObject("mover"), "mover").onStart = [](Recorder& r) {
      r.scene().Find("late")->SetParent(*r.scene().Find("done"));
    };
    Add(s.CreateObject("late"), "late");
  });
  engine.Step(1 / 60.f);
  engine.Step(1 / 60.f);
  EXPECT_EQ(Count("late:Start"), 1);
  EXPECT_EQ(Count("late:Update"), 1) << "a frame after its Start";
}

TEST_F(Lifecycle, DestroyedTargetsReadAsMissingDuringTheRestOfTheTeardown) {
  Ref<Recorder> managerSeen;
  bool managerMissingInRowTeardown = false, objectMissingInSecondTeardown = false;
  Load([&](Scene& s) {
    auto& top = s.CreateObject("managers");
    auto& manager = Add(top, "manager");
    auto& second = Add(top, "second");
    Ref<Recorder> managerRef = manager.ref<Recorder>();
    Ref<GameObject> topRef = top.ref();
    // The refs are captured by copy, since the builder's locals are gone when the scene is torn
    // down.
    second.onDestroyAct = [&, managerRef, topRef](Actor&) {
      objectMissingInSecondTeardown = !topRef && !managerRef;
    };
    Add(top.CreateChild("row"), "row").onDestroyAct = [&, managerRef](Actor&) {
      managerMissingInRowTeardown = managerRef.get() == nullptr;
    };
  });
  engine.scenes().UnloadAll();
  EXPECT_TRUE(objectMissingInSecondTeardown);
  EXPECT_TRUE(managerMissingInRowTeardown);
}

TEST_F(Lifecycle, ALoadAskedForInsideAFrameWaitsForItsEnd) {
  int builds = 0;
  engine.scenes().Register(1, "game", [&](Scene& s) {
    ++builds;
    Add(s.CreateObject("a"), "a").onUpdateAct = [&](Actor&) {
      // Only the first build asks; otherwise each frame would load the scene again.
      if (builds == 1) engine.scenes().LoadSceneNow(1);
    };
    Add(s.CreateObject("b"), "b");
  });
  engine.scenes().LoadSceneNow(1);
  engine.Step(1 / 60.f);
  // The first load came from outside a frame and ran at once; the second, asked for in Update, ran
  // before Step returned.
  EXPECT_EQ(builds, 2);
  EXPECT_EQ(Count("b:Update"), 1) << "the frame ran to its end on the old scene";
  EXPECT_EQ(Count("a:LateUpdate"), 1);
  engine.Step(1 / 60.f);
  EXPECT_EQ(Count("b:Update"), 2);
}

TEST_F(Lifecycle, ARemovedComponentGoesAtTheEndOfTheFrameAndItsObjectStays) {
  Actor* extra = nullptr;
  Load([&](Scene& s) {
    auto& o = s.CreateObject("o");
    Add(o, "keep");
    extra = &Add(o, "extra");
  });
  engine.Step(1 / 60.f);
  Ref<Actor> ref = extra->ref<Actor>();
  int calls = 0;
  extra->InvokeRepeating([&] { ++calls; }, 0, 1 / 60.f);
  // Destroy does not act at once: the component still gets its LateUpdate in this frame, and
  // OnDisable and OnDestroy come after that.
  extra->onUpdateAct = [](Actor& a) { Destroy(a); };
  journal.clear();
  engine.Step(1 / 60.f);
  EXPECT_EQ(journal,
            (std::vector<std::string>{"keep:Update", "extra:Update", "keep:LateUpdate",
                                      "extra:LateUpdate", "extra:OnDisable", "extra:OnDestroy"}));
  EXPECT_FALSE(ref);
  GameObject* o = engine.scenes().active()->Find("o");
  ASSERT_NE(o, nullptr);
  EXPECT_EQ(o->components().size(), 1u);
  int before = calls;
  engine.Step(1 / 60.f);
  // The repeating timer went with its component, so another frame adds no call.
  EXPECT_EQ(calls, before);
}

TEST_F(Lifecycle, ALoadAskedForWhileASceneWakesWaitsForTheEndOfTheFirstFrame) {
  int builds = 0;
  engine.scenes().Register(1, "game", [&](Scene& s) {
    ++builds;
    Add(s.CreateObject("loader"), "loader").onAwake = [&](Actor&) {
      if (builds == 1) engine.scenes().LoadSceneNow(1);
    };
    Add(s.CreateObject("after"), "after");
  });
  engine.scenes().LoadSceneNow(1);
  // The request made in Awake has not been carried out though the outer LoadSceneNow has returned:
  // the scene was still waking, and "after" must get its Awake first.
  EXPECT_EQ(builds, 1);
  EXPECT_EQ(Count("after:Awake"), 1);
  engine.Step(1 / 60.f);
  EXPECT_EQ(builds, 2);
  EXPECT_EQ(Count("after:Awake"), 2);
}

// Counts the frames it lives through and has no end of its own. `n` is held by reference, so it
// must outlive the routine.
Routine Ticks(int& n) {
  for (;;) {
    ++n;
    co_await NextFrame{};
  }
}

TEST_F(Lifecycle, TimersAndRoutinesOfKeptObjectsOutliveTheLoadOthersEndWithTheirScene) {
  int keptTimer = 0, sceneTimer = 0, keptRoutine = 0, sceneRoutine = 0;
  int builds = 0;
  engine.scenes().Register(1, "game", [&](Scene& s) {
    // The second build is left empty, so no second "kept" or "plain" can blur the counts.
    if (++builds > 1) return;
    auto& kept = s.CreateObject("kept");
    DontDestroyOnLoad(kept);
    Add(kept, "kept");
    Add(s.CreateObject("plain"), "plain");
  });
  engine.scenes().LoadSceneNow(1);
  auto* kept = engine.scenes().persistent().Find("kept")->GetComponent<Actor>();
  auto* plain = engine.scenes().active()->Find("plain")->GetComponent<Actor>();
  kept->InvokeRepeating([&] { ++keptTimer; }, 0, 1 / 60.f);
  plain->InvokeRepeating([&] { ++sceneTimer; }, 0, 1 / 60.f);
  kept->StartRoutine(Ticks(keptRoutine));
  plain->StartRoutine(Ticks(sceneRoutine));
  // Due after about 60 frames; the 90 below run past that, so a timer that outlived its scene
  // would show as a jump of 1000.
  plain->Invoke([&] { sceneTimer += 1000; }, 1.f);
  engine.Step(1 / 60.f);
  engine.scenes().LoadScene(1);
  engine.Step(1 / 60.f);  // replaced at the end of this frame
  // Taken after the load, so that calls from the scene's last frame are not held against it.
  // `plain` is gone by now and only the counters are read.
  int sceneTimerAtLoad = sceneTimer, sceneRoutineAtLoad = sceneRoutine;
  int keptTimerAtLoad = keptTimer, keptRoutineAtLoad = keptRoutine;
  for (int i = 0; i < 90; ++i) engine.Step(1 / 60.f);
  EXPECT_EQ(sceneTimer, sceneTimerAtLoad);
  EXPECT_LT(sceneTimer, 1000);
  EXPECT_EQ(sceneRoutine, sceneRoutineAtLoad);
  // The interval equals the frame length, so 90 frames give exactly 90 calls.
  EXPECT_EQ(keptTimer, keptTimerAtLoad + 90);
  EXPECT_EQ(keptRoutine, keptRoutineAtLoad + 90);
}

}  // namespace
