/*
 * Owns the services of one running game and drives its frames. Step advances time, then runs
 * starts, updates, timers, routines, late updates and destruction in that order, and handles a
 * requested scene load last. Engines form a chain through previous_, with g_current at its newest
 * end, so that destroying the current one brings back the one before it. Destruction is queued by
 * ScheduleDestroy and carried out in ProcessDestroys.
 */
#include "engine/Engine.h"

#include <cstdio>
#include <cstdlib>

#include "engine/InMemoryNotificationService.h"
#include "engine/RoutineScheduler.h"
#include "engine/Scene.h"
#include "engine/TimerQueue.h"

namespace engine {

namespace {
Engine* g_current = nullptr;

// Marks the scenes as being walked, so that a load asked for meanwhile waits.
class Walking {
 public:
  explicit Walking(SceneManager& s) : s_(s) { s_.EnterWalk(); }
  ~Walking() { s_.LeaveWalk(); }
  Walking(const Walking&) = delete;
  Walking& operator=(const Walking&) = delete;

 private:
  SceneManager& s_;
};
}  // namespace

Engine::Engine()
    : random_(std::make_unique<SeededRandom>(1)),
      clock_(std::make_unique<SystemClock>()),
      prefs_(std::make_unique<PreferenceStore>()),
      notifications_(std::make_unique<InMemoryNotificationService>()),
      audio_(std::make_unique<SilentAudio>()),
      culture_(Culture::Invariant()),
      timers_(std::make_unique<TimerQueue>()),
      routines_(std::make_unique<RoutineScheduler>()),
      scenes_(std::make_unique<SceneManager>()),
      previous_(g_current) {
  // previous_ took the old value in the initializer list, before this line replaces it.
  g_current = this;
  Random::Follow(random_.get());
  // A full reset holds the store's writes until the scene it asked for is being built.
  scenes_->SetBetweenScenes([this] { prefs_->ReleaseWrites(); });
}

Engine::~Engine() {
  // Scenes go first, while the timers, routines and preferences still exist for components that
  // use them on the way out.
  scenes_->UnloadAll();
  scenes_.reset();
  if (g_current == this) {
    g_current = previous_;
    Random::Follow(previous_ ? previous_->random_.get() : nullptr);
    return;
  }
  // Not the current one: an engine made after it and still alive falls back past it, not to it.
  for (Engine* e = g_current; e; e = e->previous_)
    if (e->previous_ == this) {
      e->previous_ = previous_;
      break;
    }
}

void Engine::SetRandom(std::unique_ptr<RandomSource> r) {
  random_ = std::move(r);
  // Random was following the source just replaced, so it must be pointed at the new one. An engine
  // that is not current leaves it alone.
  if (g_current == this) Random::Follow(random_.get());
}

void Engine::SetAudio(std::unique_ptr<AudioOutput> a) {
  // Null selects silent output, so audio_ always holds an object.
  audio_ = a ? std::move(a) : std::make_unique<SilentAudio>();
}

Engine& Engine::current() {
  if (!g_current) {
    std::fputs("engine: no Engine exists\n", stderr);
    std::abort();
  }
  return *g_current;
}

bool Engine::exists() {
  return g_current != nullptr;
}

void Engine::Step(float dt) {
  time_.deltaTime = dt;
  time_.time += dt;
  ++time_.frameCount;
  {
    // The inner scope ends the walk before ProcessPendingLoad, so a load requested by a hook
    // happens only once no scene is being walked.
    Walking walking(*scenes_);
    scenes_->ForEachScene([](Scene& s) { s.RunStarts(); });
    scenes_->ForEachScene([](Scene& s) { s.RunUpdates(); });
    timers_->Run(time_.time);
    routines_->Run(time_.time, time_.frameCount);
    scenes_->ForEachScene([](Scene& s) { s.RunLateUpdates(); });
    ProcessDestroys();
  }
  scenes_->ProcessPendingLoad();
}

void Engine::SetBackground(bool background) {
  if (background == background_) return;
  background_ = background;
  Walking walking(*scenes_);
  scenes_->ForEachScene([background](Scene& s) { s.BroadcastPause(background); });
}

void Engine::Quit() {
  if (quitDone_) return;
  // Set before the broadcast, so a quit handler that calls Quit again returns at once.
  quitDone_ = true;
  quitRequested_ = true;
  {
    Walking walking(*scenes_);
    scenes_->ForEachScene([](Scene& s) { s.BroadcastQuit(); });
  }
  // Saved after the handlers, to include what they wrote.
  prefs_->Save();
}

void Engine::ScheduleDestroy(GameObject& obj, double due) {
  pendingObjects_.push_back({obj.weak_from_this(), &obj, due});
}

void Engine::ScheduleDestroy(Component& c) {
  pendingComponents_.push_back(c.weak_from_this());
}

void Engine::ProcessDestroys() {
  if (!pendingComponents_.empty()) {
    // Taken out of the member first, so removals that schedule more components do not change the
    // list being walked; those wait for the next call.
    auto list = std::move(pendingComponents_);
    pendingComponents_.clear();
    for (auto& w : list)
      if (auto c = w.lock()) Scene::RemoveComponent(*c);
  }
  if (pendingObjects_.empty()) return;
  std::vector<std::shared_ptr<GameObject>> due;
  for (size_t i = 0; i < pendingObjects_.size();) {
    auto& p = pendingObjects_[i];
    // Objects live on this thread: one not expired is there to read without taking a hold.
    const bool gone = p.obj.expired() || p.raw->destroyed();
    // An object whose time equals the current time is already due.
    if (!gone && p.due > time_.time) {
      ++i;
      continue;
    }
    if (!gone) due.push_back(p.obj.lock());
    // The last entry fills the gap, so i stays put to examine it next. Order is not kept.
    pendingObjects_[i] = std::move(pendingObjects_.back());
    pendingObjects_.pop_back();
  }
  // Destroyed only after the scan, because a hook may schedule further objects and so change
  // pendingObjects_. The strong references in due keep each object alive until its turn.
  for (auto& o : due) Scene::DestroyNow(*o);
}

float Time::deltaTime() {
  return Engine::current().time().deltaTime;
}
double Time::time() {
  return Engine::current().time().time;
}
int64_t Time::frameCount() {
  return Engine::current().time().frameCount;
}

}  // namespace engine
