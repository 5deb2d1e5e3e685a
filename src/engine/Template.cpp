/*
 * Creates, removes and keeps objects on behalf of components, leaving the actual work to the scene
 * or the engine.
 */
#include "engine/Template.h"

#include "engine/Engine.h"
#include "engine/Scene.h"

namespace engine {

GameObject* Instantiate(const Template& t, GameObject& parent) {
  if (!t || parent.destroyed()) return nullptr;
  Scene* s = parent.scene();
  s->BeginBuild();
  GameObject& made = t(parent);
  s->EndBuild(&made);
  return &made;
}

void Destroy(GameObject& obj, float delay) {
  Engine::current().ScheduleDestroy(obj, Time::time() + (delay > 0 ? delay : 0));
}

void Destroy(Component& c) {
  Engine::current().ScheduleDestroy(c);
}

void DestroyImmediate(GameObject& obj) {
  Scene::DestroyNow(obj);
}

void DontDestroyOnLoad(GameObject& obj) {
  // Climbs to the object just below the scene's root: from C in root/A/B/C it stops at A, so the
  // whole branch moves.
  GameObject* top = &obj;
  while (top->parent() && top->parent()->parent()) top = top->parent();
  Scene& keep = Engine::current().scenes().persistent();
  if (top->scene() == &keep) return;
  // Read before the move, because Adopt points the subtree at its new scene.
  Scene* from = top->scene();
  keep.Adopt(from->Release(*top));
  if (from->building()) from->WakeAfterBuild(*top);
}

}  // namespace engine
