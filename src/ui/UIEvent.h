#pragma once

#include <functional>
#include <utility>
#include <vector>

namespace ui {

// A list of actions run when something happens (a click, a new value).
//
// Actions set up by the scene are persistent: code cannot remove them. Actions that code adds
// get an id; RemoveAllListeners removes only those, so a row can be bound anew while the
// scene's own actions (a click sound, say) stay.
template <class... Args>
class UIEvent {
 public:
  using Action = std::function<void(Args...)>;

  void AddPersistentListener(Action a) { persistent_.push_back(std::move(a)); }
  int AddListener(Action a) {
    int id = ++lastId_;
    runtime_.push_back({id, std::move(a)});
    return id;
  }
  bool RemoveListener(int id) {
    for (auto it = runtime_.begin(); it != runtime_.end(); ++it)
      if (it->first == id) {
        runtime_.erase(it);
        return true;
      }
    return false;
  }
  void RemoveAllListeners() { runtime_.clear(); }

  size_t persistentCount() const { return persistent_.size(); }
  size_t listenerCount() const { return runtime_.size(); }

  // Scene actions first, then code's, in the order added. Works on a copy, so an action may
  // add or remove actions (or destroy the owner) without disturbing this run.
  void Invoke(Args... args) const {
    InvokeWhile([] { return true; }, args...);
  }
  // The same, but stops as soon as keepGoing() turns false: the owner an action destroyed must
  // not run the actions bound to it after that (they hold pointers into it).
  template <class Pred>
  void InvokeWhile(const Pred& keepGoing, Args... args) const {
    if (persistent_.empty() && runtime_.empty()) return;
    std::vector<Action> run;
    run.reserve(persistent_.size() + runtime_.size());
    for (auto& a : persistent_) run.push_back(a);
    for (auto& [id, a] : runtime_) run.push_back(a);
    for (auto& a : run) {
      if (!keepGoing()) return;
      if (a) a(args...);
    }
  }

 private:
  std::vector<Action> persistent_;
  std::vector<std::pair<int, Action>> runtime_;
  int lastId_ = 0;
};

}  // namespace ui
