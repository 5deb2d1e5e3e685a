/*
 * Checks the life cycle of components and the order of the object tree by building small scenes
 * and stepping the engine frame by frame. Recorder components write entries such as "a:Update"
 * into a shared journal, and the tests compare its contents and order. Many clear the journal
 * after the setup so that only the frame under test is left in it. Tests that run several cases
 * over fresh scenes unload everything between cases.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "engine/Template.h"
#include "test_support.h"

using namespace engine;

namespace {

using ObjectModel = JournalFixture<Recorder>;

// Waking goes object by object, with OnEnable straight after that object's Awake. Start waits for
// the first Step, which then runs phase by phase: every Start, every Update, every LateUpdate.
TEST_F(ObjectModel, EveryAwakeOfASceneRunsBeforeAnyStart) {
  Load([this](Scene& s) {
    Add(s.CreateObject("a"), "a");
    Add(s.CreateObject("b"), "b");
  });
  EXPECT_EQ(journal, (std::vector<std::string>{"a:Awake", "a:OnEnable", "b:Awake", "b:OnEnable"}));
  journal.clear();
  engine.Step(1 / 60.f);
  EXPECT_EQ(journal, (std::vector<std::string>{"a:Start", "b:Start", "a:Update", "b:Update",
                                               "a:LateUpdate", "b:LateUpdate"}));
}

TEST_F(ObjectModel, SceneDataIsSetBeforeAwake) {
  // The field is filled after AddComponent returns, so Awake has to wait until the build callback
  // is done. A result of 0 would mean that it ran inside AddComponent, and -1 that it never ran.
  struct Reader : Component {
    int value = 0, seenInAwake = -1;
    void Awake() override { seenInAwake = value; }
  };
  Reader* r = nullptr;
  Load([&](Scene& s) {
    r = &s.CreateObject("m").AddComponent<Reader>();
    r->value = 7;
  });
  EXPECT_EQ(r->seenInAwake, 7);
}

TEST_F(ObjectModel, InactiveObjectsWakeWhenActivatedAndGetNoFrames) {
  GameObject* child = nullptr;
  Load([&](Scene& s) {
    auto& parent = s.CreateObject("p");
    // Switched off before the child exists, so the child is active itself but not in the
    // hierarchy, and nothing wakes it.
    parent.SetActive(false);
    child = &parent.CreateChild("c");
    Add(*child, "c");
  });
  engine.Step(0.1f);
  EXPECT_TRUE(journal.empty());
  EXPECT_FALSE(child->activeInHierarchy());
  // Awake and OnEnable run inside this call, without waiting for the next Step.
  child->parent()->SetActive(true);
  EXPECT_EQ(journal, (std::vector<std::string>{"c:Awake", "c:OnEnable"}));
  engine.Step(0.1f);
  // The two waking entries plus Start, Update and LateUpdate from this one frame.
  EXPECT_EQ(journal.size(), 5u);
  child->parent()->SetActive(false);
  EXPECT_EQ(journal.back(), "c:OnDisable");
}

TEST_F(ObjectModel, ReferencesReadAsMissingAfterDestruction) {
  Ref<GameObject> objRef;
  Ref<Recorder> compRef;
  Load([&](Scene& s) {
    auto& o = s.CreateObject("o");
    objRef = o.ref();
    compRef = Add(o, "o").ref<Recorder>();
  });
  ASSERT_TRUE(objRef);
  // Only marks the object. It stays alive, and its references stay valid, until the end of the
  // next Step.
  Destroy(*objRef);
  EXPECT_TRUE(objRef) << "removal waits for the end of the frame";
  engine.Step(0.1f);
  EXPECT_FALSE(objRef);
  EXPECT_FALSE(compRef);
  EXPECT_EQ(compRef.get(), nullptr);
  // The journal outlives the component, so it can still show that OnDestroy was the last hook
  // called.
  EXPECT_EQ(journal.back(), "o:OnDestroy");
}

TEST_F(ObjectModel, DelayedDestroyWaitsItsTime) {
  Ref<GameObject> ref;
  Load([&](Scene& s) { ref = s.CreateObject("fx").ref(); });
  Destroy(*ref, 0.8f);
  // At 60 frames a second 0.8 seconds is 48 frames, and 47 of them come to about 0.783. The two
  // steps that follow reach about 0.817, so float rounding around frame 48 cannot decide the
  // result.
  for (int i = 0; i < 47; ++i) engine.Step(1 / 60.f);
  EXPECT_TRUE(ref);
  engine.Step(1 / 60.f);
  engine.Step(1 / 60.f);
  EXPECT_FALSE(ref);
}

TEST_F(ObjectModel, SiblingOrderAndFind) {
  Load([](Scene& s) {
    auto& list = s.CreateObject("list");
    list.CreateChild("a");
    list.CreateChild("b").CreateChild("Image");
    list.CreateChild("c");
  });
  Scene& s = *engine.scenes().active();
  GameObject* list = s.Find("list");
  ASSERT_NE(list, nullptr);
  EXPECT_NE(s.Find("list/b/Image"), nullptr);
  EXPECT_EQ(s.Find("list/x"), nullptr);
  // Moves "a" from the front to the back: a, b, c becomes b, c, a, and the indices must follow.
  list->child(0)->SetAsLastSibling();
  EXPECT_EQ(list->child(0)->name(), "b");
  EXPECT_EQ(list->child(2)->name(), "a");
  EXPECT_EQ(list->child(2)->siblingIndex(), 2);
}

TEST_F(ObjectModel, TemplateCopiesWakeWithTheirFieldsSet) {
  // The start values tell the failures apart: seen stays -2 if Awake never ran, and becomes -1 if
  // it ran before the template set index.
  struct Row : Component {
    int index = -1, seen = -2;
    void Awake() override { seen = index; }
  };
  // Builds one copy under the given parent and returns its root. The parent is already live here,
  // yet Awake must wait until the template has finished.
  Template rowTemplate = [](GameObject& parent) -> GameObject& {
    auto& o = parent.CreateChild("row");
    o.AddComponent<Row>().index = 3;
    o.CreateChild("Image");
    return o;
  };
  Load([](Scene& s) { s.CreateObject("list"); });
  GameObject* list = engine.scenes().active()->Find("list");
  GameObject* a = Instantiate(rowTemplate, *list);
  GameObject* b = Instantiate(rowTemplate, *list);
  ASSERT_TRUE(a && b);
  EXPECT_NE(a, b);
  EXPECT_EQ(a->GetComponent<Row>()->seen, 3);
  EXPECT_EQ(list->childCount(), 2u);
  // An empty template gives null instead of an object.
  EXPECT_EQ(Instantiate(Template{}, *list), nullptr);
}

TEST_F(ObjectModel, SceneLoadReplacesAtEndOfFrameAndKeepsKeepAlive) {
  Ref<GameObject> kept, dropped;
  int builds = 0;
  engine.scenes().Register(1, "game", [&](Scene& s) {
    ++builds;
    auto& k = s.CreateObject("keeper");
    Add(k, "k" + std::to_string(builds));
    // Only the first keeper is marked to survive. The builder runs again for the second load, and
    // without this check kept would point to the new keeper and prove nothing.
    if (builds == 1) {
      kept = k.ref();
      DontDestroyOnLoad(k);
    }
    dropped = s.CreateObject("plain").ref();
  });
  engine.scenes().LoadSceneNow(1);
  // Copied now because the second build overwrites dropped with its own object.
  Ref<GameObject> firstPlain = dropped;
  // Only asks for the load: builds stays at 1 until the end of the next Step, unlike LoadSceneNow,
  // which has already built the scene when it returns.
  engine.scenes().LoadScene(1);
  EXPECT_EQ(builds, 1);
  engine.Step(0.1f);
  EXPECT_EQ(builds, 2);
  EXPECT_TRUE(kept);
  EXPECT_FALSE(firstPlain);
  EXPECT_TRUE(dropped);
  // The kept object still gets its frames.
  journal.clear();
  engine.Step(0.1f);
  EXPECT_NE(std::find(journal.begin(), journal.end(), "k1:Update"), journal.end());
}

// Repeated calls must not repeat the hooks: two calls for background give one Pause, and two calls
// to Quit give one Quit.
TEST_F(ObjectModel, BackgroundAndQuitReachEveryActiveComponent) {
  Load([this](Scene& s) { Add(s.CreateObject("a"), "a"); });
  engine.Step(0.1f);
  journal.clear();
  engine.SetBackground(true);
  engine.SetBackground(true);
  engine.SetBackground(false);
  engine.Quit();
  engine.Quit();
  EXPECT_EQ(journal, (std::vector<std::string>{"a:Pause", "a:Resume", "a:Quit"}));
}

TEST_F(ObjectModel, DestroyImmediateDuringUpdateIsSafe) {
  Ref<GameObject> victim;
  Load([&](Scene& s) {
    // Created before the victim, so its Update comes first and removes an object that the same
    // walk has yet to reach.
    auto& killer = s.CreateObject("killer");
    Add(killer, "k").onUpdate = [&](Recorder&) {
      // The reference is empty from the second frame on, so the check keeps the hook from
      // dereferencing it again.
      if (victim) DestroyImmediate(*victim);
    };
    auto& v = s.CreateObject("victim");
    Add(v, "v");
    victim = v.ref();
  });
  engine.Step(0.1f);
  EXPECT_FALSE(victim);
  engine.Step(0.1f);
}

// The walk holds plain pointers: what a hook tears out of the tree, the walk's own path
// included, must stay readable until the walk has stepped past it (ASan proves it).
TEST_F(ObjectModel, AnUpdateThatDestroysItsOwnBranchLeavesTheWalkOnSoundGround) {
  Ref<GameObject> branch;
  Load([&](Scene& s) {
    auto& b = s.CreateObject("branch");
    auto& mid = b.CreateChild("mid");
    // The leaf removes the branch that holds it, so its own component, its parent and its siblings
    // are torn out while its Update is still running.
    Add(mid.CreateChild("leaf"), "leaf").onUpdate = [&](Recorder&) {
      if (branch) DestroyImmediate(*branch);
    };
    Add(mid.CreateChild("leaf sibling"), "sibling");
    Add(b.CreateChild("branch sibling"), "bsibling");
    Add(s.CreateObject("after"), "after");
    branch = b.ref();
  });
  engine.Step(0.1f);
  EXPECT_FALSE(branch);
  auto count = [&](const std::string& e) { return std::count(journal.begin(), journal.end(), e); };
  EXPECT_EQ(count("leaf:OnDestroy"), 1);
  EXPECT_EQ(count("sibling:Update"), 0) << "destroyed before its turn";
  EXPECT_EQ(count("bsibling:Update"), 0);
  EXPECT_EQ(count("after:Update"), 1) << "the walk goes on past the torn-out branch";
  // A second frame shows that the walk still works on the tree that is left.
  engine.Step(0.1f);
  EXPECT_EQ(count("after:Update"), 2);
}

// The frame walks pass branches where nothing has an Update; whatever comes alive in such a
// branch later gets its frames from the next one on.
TEST_F(ObjectModel, AnIdleBranchGetsFramesAgainWhenSomethingInItComesAlive) {
  engine::GameObject* deep = nullptr;
  engine::GameObject* hidden = nullptr;
  Load([&](Scene& s) {
    auto& branch = s.CreateObject("branch");
    deep = &branch.CreateChild("a").CreateChild("b");
    // A plain component without an Update of its own, so the branch has something in it but no
    // frame work.
    deep->AddComponent<engine::Component>();
    hidden = &branch.CreateChild("hidden");
    hidden->SetActive(false);
    Add(*hidden, "hidden");
  });
  for (int i = 0; i < 3; ++i) engine.Step(0.1f);  // the branch is known idle by now
  auto count = [&](const std::string& e) { return std::count(journal.begin(), journal.end(), e); };
  // The changes run in turn on the same scene and build on each other. Each has its own journal
  // name, so entries from an earlier case cannot satisfy a later one.
  struct Case {
    const char* name;
    std::function<void()> change;
    const char* update;
  } cases[] = {
      {"a component added deep inside", [&] { Add(*deep, "added"); }, "added:Update"},
      {"a hidden object shown", [&] { hidden->SetActive(true); }, "hidden:Update"},
      {"a child made under an idle object", [&] { Add(deep->CreateChild("c"), "child"); },
       "child:Update"},
  };
  for (auto& c : cases) {
    SCOPED_TRACE(c.name);
    c.change();
    // Two frames are stepped and at least one Update is wanted, so it may begin in the frame after
    // the change.
    engine.Step(0.1f);
    engine.Step(0.1f);
    EXPECT_GE(count(c.update), 1);
  }
  // A component switched off and on again in an idle branch.
  auto& late = deep->CreateChild("late");
  Recorder& r = Add(late, "late");
  // Disabled before its first frame, so no Update may appear until it is enabled again.
  r.SetEnabled(false);
  for (int i = 0; i < 3; ++i) engine.Step(0.1f);
  EXPECT_EQ(count("late:Update"), 0);
  r.SetEnabled(true);
  engine.Step(0.1f);
  EXPECT_GE(count("late:Update"), 1);
}

}  // namespace

// Among many idle siblings, the few with frame work still get their Updates in child order,
// however they were reordered or moved since the walks last saw them.
TEST_F(ObjectModel, BusyChildrenAmongIdleOnesUpdateInChildOrder) {
  // Each case changes the row once its idle children are known, then lists the Updates wanted from
  // the next frame.
  struct Case {
    const char* name;
    std::function<void(GameObject& row, GameObject& other)> change;
    std::vector<std::string> updates;
  } cases[] = {
      {"unchanged", [](GameObject&, GameObject&) {}, {"a:Update", "b:Update", "c:Update"}},
      {"the last one moved first",
       [](GameObject& row, GameObject&) { row.Find("c")->SetAsFirstSibling(); },
       {"c:Update", "a:Update", "b:Update"}},
      {"the first one moved last",
       [](GameObject& row, GameObject&) { row.Find("a")->SetAsLastSibling(); },
       {"b:Update", "c:Update", "a:Update"}},
      {"one moved to another parent and back to the end",
       [](GameObject& row, GameObject& other) {
         GameObject* b = row.Find("b");
         // Coming back puts the child at the end, so b loses its place between a and c. Switching
         // it off and on, as in the next case, keeps the place.
         b->SetParent(other);
         b->SetParent(row);
       },
       {"a:Update", "c:Update", "b:Update"}},
      {"one switched off and on again",
       [](GameObject& row, GameObject&) {
         row.Find("b")->SetActive(false);
         row.Find("b")->SetActive(true);
       },
       {"a:Update", "b:Update", "c:Update"}},
  };
  for (auto& c : cases) {
    SCOPED_TRACE(c.name);
    GameObject *row = nullptr, *other = nullptr;
    Load([&](Scene& s) {
      row = &s.CreateObject("row");
      other = &s.CreateObject("other");
      for (int i = 0; i < 30; ++i) {
        row->CreateChild("idle").AddComponent<Component>();
        // Puts a busy child after the idle ones numbered 4, 14 and 24; for 14 the division gives
        // 1, hence "b".
        if (i % 10 == 4)
          Add(row->CreateChild(std::string(1, char('a' + i / 10))), {char('a' + i / 10)});
      }
    });
    for (int i = 0; i < 3; ++i) engine.Step(0.1f);  // the idle rows are known idle by now
    c.change(*row, *other);
    // Drops the entries of the warm-up frames, which hold Updates in the old order.
    journal.clear();
    engine.Step(0.1f);
    std::vector<std::string> updates;
    // The colon in the suffix matters: without it the LateUpdate entries would match too.
    for (auto& e : journal)
      if (e.ends_with(":Update")) updates.push_back(e);
    EXPECT_EQ(updates, c.updates);
    // The next case builds its own row, and a scene left loaded would add its Updates to the
    // journal.
    engine.scenes().UnloadAll();
  }
}

// Children removed together, wherever they sit, leave the others in their order; a child added
// afterwards comes last, and every index read back matches the list.
TEST_F(ObjectModel, RemovingManyChildrenAtOnceKeepsTheRestInOrder) {
  // The numbers are positions in the full row of ten, which are also the names of the children.
  struct Case {
    const char* name;
    std::vector<int> removed;
  } cases[] = {
      {"the first ones", {0, 1, 2}},
      {"from the middle", {3, 5, 6}},
      {"the last ones", {7, 8, 9}},
      {"the last and some before it", {4, 8, 9}},
      {"all but one", {0, 1, 2, 3, 4, 5, 7, 8, 9}},
      {"every other one", {0, 2, 4, 6, 8}},
  };
  for (auto& c : cases) {
    SCOPED_TRACE(c.name);
    GameObject* row = nullptr;
    Load([&](Scene& s) {
      row = &s.CreateObject("row");
      for (int i = 0; i < 10; ++i) Add(row->CreateChild(std::to_string(i)), std::to_string(i));
    });
    engine.Step(0.1f);
    // The pointers are copied before anything is removed, so the positions in the case keep their
    // meaning.
    std::vector<GameObject*> all(row->children().size());
    for (size_t i = 0; i < all.size(); ++i) all[i] = row->child(i);
    // Destroy only marks each child, so the whole set leaves together at the end of the next Step.
    for (int i : c.removed) Destroy(*all[i]);
    engine.Step(0.1f);
    Add(row->CreateChild("new"), "new");
    // Worked out from the case alone: removing 0, 2, 4, 6 and 8 must leave 1, 3, 5, 7, 9 and then
    // "new".
    std::vector<std::string> want;
    for (int i = 0; i < 10; ++i)
      if (std::find(c.removed.begin(), c.removed.end(), i) == c.removed.end())
        want.push_back(std::to_string(i));
    want.push_back("new");
    std::vector<std::string> names;
    for (size_t i = 0; i < row->childCount(); ++i) {
      names.push_back(row->child(i)->name());
      // Checks the index kept by the child and the lookup by name against the list itself.
      EXPECT_EQ(row->child(i)->siblingIndex(), static_cast<int>(i));
      EXPECT_EQ(row->Find(row->child(i)->name()), row->child(i));
    }
    EXPECT_EQ(names, want);
    journal.clear();
    engine.Step(0.1f);
    std::vector<std::string> updates;
    // The suffix is seven characters long, so "new:Update" is cut to "new" and can be compared
    // with the names.
    for (auto& e : journal)
      if (e.ends_with(":Update")) updates.push_back(e.substr(0, e.size() - 7));
    EXPECT_EQ(updates, want) << "the new one's Start runs first; the frames go in child order";
    engine.scenes().UnloadAll();
  }
}

// Children moved to the end while others are taken out around them (holes not closed yet, as
// when many effects come and go in one frame) keep exactly the order of the moves: in the list,
// in their indices and in the order of their frames.
TEST_F(ObjectModel, MovesToTheEndAmongRemovalsKeepTheOrderOfTheMoves) {
  GameObject* row = nullptr;
  Load([&](Scene& s) {
    row = &s.CreateObject("row");
    for (int i = 0; i < 40; ++i) {
      GameObject& o = row->CreateChild(std::to_string(i));
      // Only every third child has frame work, so the frame order is tested with idle children in
      // between.
      if (i % 3 == 0) Add(o, std::to_string(i));
    }
  });
  engine.Step(0.1f);
  // A plain vector that repeats each step by simple means and serves as the expected order.
  std::vector<GameObject*> want(row->children().size());
  for (size_t i = 0; i < want.size(); ++i) want[i] = row->child(i);
  // Without reading the list in between: each step takes one out or moves one to the end.
  for (int step = 0; step < 60; ++step) {
    // Scatters the steps over the row in a fixed way. Step 0 moves the child at 3 to the end; step
    // 1 takes position 10, which by then holds "11", and destroys it.
    const size_t at = (static_cast<size_t>(step) * 7 + 3) % want.size();
    GameObject* o = want[at];
    want.erase(want.begin() + static_cast<std::ptrdiff_t>(at));
    // True for 15 of the 60 steps, so 25 of the 40 children remain and the remainder above never
    // divides by zero.
    if (step % 4 == 1) {
      // Takes the child out at once, with no Step in between, so later moves meet the gaps it
      // leaves.
      DestroyImmediate(*o);
    } else {
      o->SetAsLastSibling();
      want.push_back(o);
    }
  }
  // Stops on a wrong count, since the loop below reads the row by the indices of the expected
  // list.
  ASSERT_EQ(row->childCount(), want.size());
  std::vector<std::string> updatesWanted;
  for (size_t i = 0; i < want.size(); ++i) {
    EXPECT_EQ(row->child(i), want[i]) << i;
    EXPECT_EQ(want[i]->siblingIndex(), static_cast<int>(i));
    // The name still tells which children were given a Recorder, wherever they have moved to.
    if (std::stoi(want[i]->name()) % 3 == 0) updatesWanted.push_back(want[i]->name() + ":Update");
  }
  journal.clear();
  engine.Step(0.1f);
  std::vector<std::string> updates;
  for (auto& e : journal)
    if (e.ends_with(":Update")) updates.push_back(e);
  EXPECT_EQ(updates, updatesWanted);
}
