#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/AudioOutput.h"
#include "engine/Clock.h"
#include "engine/Culture.h"
#include "engine/Device.h"
#include "engine/LocalNotificationService.h"
#include "engine/PreferenceStore.h"
#include "engine/Random.h"
#include "engine/SceneManager.h"
#include "engine/Time.h"

namespace engine {

class TimerQueue;
class RoutineScheduler;

// The runtime: owns the scenes, time, random source, clock, preference store, culture and
// device facts, and runs one frame at a time. Exactly one exists while the game or a test runs;
// the static access points (Time, Random, PlayerPrefs, Culture::current) read it.
class Engine {
 public:
  // Starts with an in-memory store, the system clock, the invariant culture and seed 1.
  Engine();
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  static Engine& current();
  static bool exists();

  TimeState& time() { return time_; }
  SceneManager& scenes() { return *scenes_; }
  Device& device() { return device_; }
  Input& input() { return input_; }
  TimerQueue& timers() { return *timers_; }
  RoutineScheduler& routines() { return *routines_; }

  RandomSource& random() { return *random_; }
  void SetRandom(std::unique_ptr<RandomSource> r);
  Clock& clock() { return *clock_; }
  void SetClock(std::unique_ptr<Clock> c) { clock_ = std::move(c); }
  PreferenceStore& prefs() { return *prefs_; }
  void SetPrefs(std::unique_ptr<PreferenceStore> p) { prefs_ = std::move(p); }
  // The local-notification service; one that only keeps the schedule unless the platform
  // supplies its own.
  LocalNotificationService& notifications() { return *notifications_; }
  void SetNotifications(std::unique_ptr<LocalNotificationService> n) {
    notifications_ = std::move(n);
  }
  const Culture& culture() const { return culture_; }
  void SetCulture(Culture c) { culture_ = std::move(c); }
  // Silence until the platform gives an output; null gives silence again.
  AudioOutput& audio() { return *audio_; }
  void SetAudio(std::unique_ptr<AudioOutput> a);

  // One frame of dt seconds: starts, updates, timers, routines, late updates, then the
  // end of the frame (removals, scene load).
  void Step(float dt);
  // Going to the background (true) and coming back (false).
  void SetBackground(bool background);
  bool inBackground() const { return background_; }
  // Asks the loop to end; the loop then calls Quit.
  void RequestQuit() { quitRequested_ = true; }
  bool quitRequested() const { return quitRequested_; }
  // Runs the quit handlers and flushes the store. Safe to call twice.
  void Quit();
  bool quitDone() const { return quitDone_; }

  // Removals at the end of the frame (due = game time from which the removal happens).
  void ScheduleDestroy(GameObject& obj, double due);
  void ScheduleDestroy(Component& c);
  // Runs the removals that are due; called at the end of every frame.
  void ProcessDestroys();

 private:
  TimeState time_;
  Device device_;
  Input input_;
  std::unique_ptr<RandomSource> random_;
  std::unique_ptr<Clock> clock_;
  std::unique_ptr<PreferenceStore> prefs_;
  std::unique_ptr<LocalNotificationService> notifications_;
  std::unique_ptr<AudioOutput> audio_;
  Culture culture_;
  std::unique_ptr<TimerQueue> timers_;
  std::unique_ptr<RoutineScheduler> routines_;
  std::unique_ptr<SceneManager> scenes_;
  bool background_ = false;
  bool quitRequested_ = false;
  bool quitDone_ = false;
  Engine* previous_ = nullptr;
  struct PendingObject {
    std::weak_ptr<GameObject> obj;
    GameObject* raw;  // read only while obj has not expired
    double due;
  };
  std::vector<PendingObject> pendingObjects_;
  std::vector<std::weak_ptr<Component>> pendingComponents_;
};

}  // namespace engine
